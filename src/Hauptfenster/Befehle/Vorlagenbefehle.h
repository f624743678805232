#pragma once
// The page template commands of the current project: "Vorlage einfügen",
// "Neue Vorlage speichern" and the editing command, which has no dialog yet.
class Hauptfenster_mein;
class wxCommandEvent;

namespace Vorlagenbefehle {
// Inserts a page template file into the current project.
void paste_Vorlage(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The save-template dialog for the current project; 6.005 when it has no page.
void save_Vorlage(Hauptfenster_mein& fenster, wxCommandEvent& event);
// Does nothing until the template editor exists.
void edit_Vorlage(Hauptfenster_mein& fenster, wxCommandEvent& event);
}
