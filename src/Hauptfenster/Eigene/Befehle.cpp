#include "Hauptfenster/Eigene/Befehle.h"
#include <wx/debug.h>
#include <algorithm>

namespace {
std::vector<Befehl_Zeile>& tabelle()
{
    static std::vector<Befehl_Zeile> zeilen;
    return zeilen;
}
}

Befehl_Eintrag::Befehl_Eintrag(int id, Befehlshandler handler, Freigabe menue, Freigabe werkzeug, int regel,
                               Befehlsart art)
{
    std::vector<Befehl_Zeile>& zeilen = tabelle();
    const auto stelle = std::lower_bound(zeilen.begin(), zeilen.end(), id,
                                         [](const Befehl_Zeile& z, int i) { return z.id < i; });
    const bool doppelt = stelle != zeilen.end() && stelle->id == id;
    wxASSERT_MSG(!doppelt, "command id registered twice");
    if (!doppelt)
        zeilen.insert(stelle, Befehl_Zeile{id, handler, menue, werkzeug, regel, art});
}

const std::vector<Befehl_Zeile>& get_Befehle()
{
    return tabelle();
}

const Befehl_Zeile* find_Befehl(int id)
{
    const std::vector<Befehl_Zeile>& zeilen = tabelle();
    const auto stelle = std::lower_bound(zeilen.begin(), zeilen.end(), id,
                                         [](const Befehl_Zeile& z, int i) { return z.id < i; });
    return stelle != zeilen.end() && stelle->id == id ? &*stelle : nullptr;
}
