/*
 * Keeps the recent projects in the registry under "file1" to "file9" and mirrors them as menu
 * items. The registry is the only store: no list is held in memory, and each change writes the
 * slots first and then rebuilds the items from them.
 */
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "registry/Registry.h"
#include <wx/menu.h>

namespace {
wxString key(int k)
{
    return wxString::Format("file%d", k);
}
}

void LetzteProjekte::add_Separator(wxMenu* menu)
{
    if (menu)
        menu->AppendSeparator();
}

wxString LetzteProjekte::get_Pfad(int k)
{
    if (k < 1 || k > ANZAHL)
        return wxString();
    return Registry().read_string(key(k));
}

void LetzteProjekte::fill_Menu(wxMenu* menu)
{
    if (!menu)
        return;
    Registry reg;
    for (int k = 1; k <= ANZAHL; ++k) {
        // An empty slot is skipped but keeps its id: with slot 2 free, slot 3 still gets ERSTE_ID
        // + 2.
        const wxString pfad = reg.read_string(key(k));
        if (!pfad.empty())
            menu->Append(ERSTE_ID - 1 + k, pfad, wxEmptyString, wxITEM_NORMAL);
    }
}

void LetzteProjekte::remove_Items(wxMenu* menu)
{
    if (!menu)
        return;
    for (int id = ERSTE_ID; id < ERSTE_ID + ANZAHL; ++id) {
        if (wxMenuItem* item = menu->FindChildItem(id))
            menu->Destroy(item);
    }
}

void LetzteProjekte::add_Projekt(const wxString& pfad, wxMenu* menu)
{
    Registry reg;
    // All slots are read before the first write, which would otherwise overwrite entries still to
    // be moved. With A, B, C stored, adding C gives C, A, B.
    wxString alt[ANZAHL];
    for (int k = 1; k <= ANZAHL; ++k)
        alt[k - 1] = reg.read_string(key(k));
    reg.write_string(key(1), pfad);
    int naechster = 2;
    for (int i = 0; i < ANZAHL && naechster <= ANZAHL; ++i) {
        if (!alt[i].empty() && alt[i] != pfad)
            reg.write_string(key(naechster++), alt[i]);
    }
    for (; naechster <= ANZAHL; ++naechster)
        reg.write_string(key(naechster), wxString());
    remove_Items(menu);
    fill_Menu(menu);
}

void LetzteProjekte::remove_Eintrag(int k, wxMenu* menu)
{
    if (k < 1 || k > ANZAHL)
        return;
    Registry().write_string(key(k), wxString());
    remove_Items(menu);
    fill_Menu(menu);
}
