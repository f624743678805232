#pragma once
// The project commands: new project, open, save, save as, the conversions of
// "Konvertieren", and the save question of a closing window. Each handler
// works on the main window's project management.
#include <wx/string.h>
#include <functional>

class Hauptfenster_mein;
class Projekt;
class wxCommandEvent;
class wxWindow;

// What the new-project dialog hands back after it created the folder
// ordner/name and the empty file name.xml in it.
struct Neues_Projekt_Wahl
{
    wxString ordner;
    wxString name;
};
// The dialog's answer: true for OK.
using Neues_Projekt_Dialog =
    std::function<bool(wxWindow* eltern, const wxString& titel, const wxString& ordner, Neues_Projekt_Wahl& wahl)>;

namespace Projektbefehle {
// The new-project dialog is shown through this: by default the program's own
// dialog; a test may put an answering function in its place (empty restores it).
void set_Neues_Projekt_Dialog(Neues_Projekt_Dialog dialog);

void new_Projekt(Hauptfenster_mein& fenster, wxCommandEvent& event);
void open_Projekt(Hauptfenster_mein& fenster, wxCommandEvent& event);
void save_Projekt(Hauptfenster_mein& fenster, wxCommandEvent& event);
void save_as(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The six conversions of "Konvertieren": the pages of one family of the
// current project become pages of another in a new project.
void convert_Seiten(Hauptfenster_mein& fenster, wxCommandEvent& event);
// Asks the save question for a project; false when the user cancelled or
// the save failed.
bool frage_speichern(Hauptfenster_mein& fenster, Projekt* p, const char* nummer, bool titel_zuruecksetzen);
}
