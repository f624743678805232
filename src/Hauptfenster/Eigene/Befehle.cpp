/*
 * Keeps the command rows sorted by id and finds them by binary search. Static entries fill one
 * list and register sources; the first read copies that list into the full table and adds the
 * sources' rows. Later registrations only mark the table stale, and the next read rebuilds it.
 */
#include "Hauptfenster/Eigene/Befehle.h"
#include <wx/debug.h>
#include <algorithm>

namespace {
// Like the other stores here, a local static, ready whenever another file's static entry first
// needs it.
std::vector<Befehl_Zeile>& tabelle()
{
    static std::vector<Befehl_Zeile> zeilen;
    return zeilen;
}

std::vector<Befehl_Quelle>& quellen()
{
    static std::vector<Befehl_Quelle> q;
    return q;
}

// The search yields the first row whose id is not smaller, which is both the insertion place and
// the one spot where a duplicate could be. A duplicate is not inserted.
void einfuegen(std::vector<Befehl_Zeile>& zeilen, const Befehl_Zeile& zeile)
{
    const auto stelle = std::lower_bound(zeilen.begin(), zeilen.end(), zeile.id,
                                         [](const Befehl_Zeile& z, int i) { return z.id < i; });
    const bool doppelt = stelle != zeilen.end() && stelle->id == zeile.id;
    wxASSERT_MSG(!doppelt, "command id registered twice");
    if (!doppelt)
        zeilen.insert(stelle, zeile);
}

// The rows of the static entries, without the sources' rows.
std::vector<Befehl_Zeile>& eigene()
{
    static std::vector<Befehl_Zeile> zeilen;
    return zeilen;
}

bool& gelesen()
{
    static bool g = false;
    return g;
}

// The table with the rows of the sources, which join on the first read.
const std::vector<Befehl_Zeile>& vollstaendig()
{
    if (!gelesen()) {
        // Raised before the sources are called, so a read from inside one does not start the merge
        // again.
        gelesen() = true;
        tabelle() = eigene();
        for (Befehl_Quelle q : quellen()) {
            std::vector<Befehl_Zeile> neu;
            q(neu);
            for (const Befehl_Zeile& z : neu)
                einfuegen(tabelle(), z);
        }
    }
    return tabelle();
}
}

Befehl_Eintrag::Befehl_Eintrag(int id, Befehlshandler handler, Freigabe menue, Freigabe werkzeug, int regel,
                               Befehlsart art)
{
    einfuegen(eigene(), Befehl_Zeile{id, handler, menue, werkzeug, regel, art});
    gelesen() = false;
}

Befehl_Quelle_Eintrag::Befehl_Quelle_Eintrag(Befehl_Quelle quelle)
{
    quellen().push_back(quelle);
    gelesen() = false;
}

void lies_Befehlsquellen()
{
    gelesen() = false;
}

const std::vector<Befehl_Zeile>& get_Befehle()
{
    return vollstaendig();
}

// The end test must precede the id test: for an id above all rows the search returns the end. The
// pointer holds until the table is rebuilt.
const Befehl_Zeile* find_Befehl(int id)
{
    const std::vector<Befehl_Zeile>& zeilen = vollstaendig();
    const auto stelle = std::lower_bound(zeilen.begin(), zeilen.end(), id,
                                         [](const Befehl_Zeile& z, int i) { return z.id < i; });
    return stelle != zeilen.end() && stelle->id == id ? &*stelle : nullptr;
}
