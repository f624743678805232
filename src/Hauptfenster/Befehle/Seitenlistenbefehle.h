#pragma once
// The page list's commands: new page, delete, copy, paste, reorder, start page,
// the page dialog of the background tool and the list's context menu. Each
// works on the page list's selection and the main window's current project.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include <vector>

namespace Seitenlistenbefehle {
// The new-page dialog is shown through this (empty: the program's own).
void set_Neue_Seite_Dialog(Neue_Seite_Dialog dialog);
// Entries of the page list with the selected state, ascending.
std::vector<int> selected_Eintraege(Hauptfenster_mein& fenster);
void new_Seite(Hauptfenster_mein& fenster);
void delete_Seiten(Hauptfenster_mein& fenster);
// Copies the selected pages into the main window's page store.
void copy_Seiten(Hauptfenster_mein& fenster);
void copy_Seiten_Befehl(Hauptfenster_mein& fenster, wxCommandEvent& event);
void paste_Seiten(Hauptfenster_mein& fenster);
void paste_Seiten_Befehl(Hauptfenster_mein& fenster, wxCommandEvent& event);
// Moves the selected pages one place towards the end (true) or the start.
void move_Seiten(Hauptfenster_mein& fenster, bool zum_Ende);
void set_Startseite(Hauptfenster_mein& fenster);
// The background tool: the current page's own dialog.
void Hintergrund(Hauptfenster_mein& fenster, wxCommandEvent& event);

// The list's context menu (emptied), filled for a click at a point of the
// list: the entries the page there offers, each the action of its entry; on no
// page, "Einfügen".
void fuelle_Menue(Hauptfenster_mein& fenster, wxMenu& menue, const wxPoint& listenpunkt);
// An entry of the context menu chosen: runs its action's handler.
void Menuebefehl(Hauptfenster_mein& fenster, wxCommandEvent& event);
}
