/*
 * Hands out picture numbers from one process-wide set under a mutex, so that no two cells hold the
 * same one. get and uebernimm enter a cell's number in the set, and the cell's destructor takes it
 * out. Copying shares the cell while a Fassungen lives on the thread; otherwise it passes on just
 * a wish, which get tries first.
 */
#include "Objekt/Bildnummer.h"
#include <mutex>
#include <unordered_set>

namespace {

// The numbers live objects hold.
struct Vergeben
{
    std::mutex sperre;
    std::unordered_set<size_t> nummern;
};

Vergeben& vergeben()
{
    static Vergeben v;
    return v;
}

// How many Fassungen live on this thread.
thread_local int fassungen = 0;

}  // namespace

Bildnummer::Fassungen::Fassungen()
{
    ++fassungen;
}

Bildnummer::Fassungen::~Fassungen()
{
    --fassungen;
}

Bildnummer::Zelle::~Zelle()
{
    if (nummer == 0)
        return;
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    v.nummern.erase(nummer);
}

Bildnummer::Zelle& Bildnummer::zelle_anlegen() const
{
    if (!zelle)
        zelle = std::make_shared<Zelle>();
    return *zelle;
}

Bildnummer::Bildnummer(const Bildnummer& original)
{
    if (fassungen > 0) {
        // Made even while the original has no number, so that one given later reaches both.
        original.zelle_anlegen();
        zelle = original.zelle;
        return;
    }
    const Zelle* o = original.zelle.get();
    // A copy not yet numbered hands its own wish on, so 12 survives a copy of a copy.
    const size_t wunsch = !o ? 0 : o->nummer != 0 ? o->nummer : o->wunsch;
    if (wunsch != 0)
        zelle_anlegen().wunsch = wunsch;
}

size_t Bildnummer::get(size_t vorschlag)
{
    Zelle& z = zelle_anlegen();
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    if (z.nummer != 0)
        return z.nummer;
    if (z.wunsch != 0 && v.nummern.insert(z.wunsch).second) {
        z.nummer = z.wunsch;
        return z.nummer;
    }
    size_t n = vorschlag == 0 ? 1 : vorschlag;
    // With 5 and 6 held, a proposal of 5 gives 7; the wrap skips 0, which means no number.
    while (v.nummern.count(n) > 0)
        n = n + 1 == 0 ? 1 : n + 1;
    v.nummern.insert(n);
    z.nummer = n;
    return z.nummer;
}

void Bildnummer::uebernimm(size_t n)
{
    if (n == 0)
        return;
    Zelle& z = zelle_anlegen();
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    if (z.nummer == 0 && v.nummern.insert(n).second)
        z.nummer = n;
}

size_t Bildnummer::aus_Name(const wxString& name, const wxString& praefix)
{
    if (!name.StartsWith(praefix))
        return 0;
    const wxString rest = name.Mid(praefix.length());
    const int punkt = rest.Find('.');
    const wxString ziffern = punkt == wxNOT_FOUND ? rest : rest.Left(size_t(punkt));
    // A leading zero is refused because "012" would be written back as "12".
    if (ziffern.empty() || ziffern.length() > 20 || ziffern[0] == '0')
        return 0;
    for (const wxUniChar c : ziffern)
        if (c < '0' || c > '9')
            return 0;
    unsigned long long n = 0;
    if (!ziffern.ToULongLong(&n) || n > static_cast<unsigned long long>(static_cast<size_t>(-1)))
        return 0;
    return static_cast<size_t>(n);
}
