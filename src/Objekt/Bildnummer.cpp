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

}  // namespace

Bildnummer::~Bildnummer()
{
    if (nummer == 0)
        return;
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    v.nummern.erase(nummer);
}

size_t Bildnummer::get(size_t vorschlag)
{
    if (nummer != 0)
        return nummer;
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    if (wunsch != 0 && v.nummern.insert(wunsch).second) {
        nummer = wunsch;
        return nummer;
    }
    size_t n = vorschlag == 0 ? 1 : vorschlag;
    while (v.nummern.count(n) > 0)
        n = n + 1 == 0 ? 1 : n + 1;
    v.nummern.insert(n);
    nummer = n;
    return nummer;
}

void Bildnummer::uebernimm(size_t n)
{
    if (nummer != 0 || n == 0)
        return;
    Vergeben& v = vergeben();
    const std::lock_guard<std::mutex> halt(v.sperre);
    if (v.nummern.insert(n).second)
        nummer = n;
}

size_t Bildnummer::aus_Name(const wxString& name, const wxString& praefix)
{
    if (!name.StartsWith(praefix))
        return 0;
    const wxString rest = name.Mid(praefix.length());
    const int punkt = rest.Find('.');
    const wxString ziffern = punkt == wxNOT_FOUND ? rest : rest.Left(size_t(punkt));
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
