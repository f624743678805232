#pragma once
// The function data commands: loading and exchanging .dat files, the check of
// the page objects against the loaded data and the update of outdated objects.
// Each handler works on the main window's current project.
class Hauptfenster_mein;
class wxCommandEvent;

namespace Funktionsdatenbefehle {
void load_dat(Hauptfenster_mein& fenster, wxCommandEvent& event);
void exchange_dat(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The check tool: on, it marks and reports (check_veraltete_Objekte); off, every mark goes.
void validate(Hauptfenster_mein& fenster, wxCommandEvent& event);
void update_veraltete_Objekte(Hauptfenster_mein& fenster, wxCommandEvent& event);
// Marks every bus object of the current project and reports the pages
// with invalid or outdated objects (2.042), or that there are none (2.043).
void check_veraltete_Objekte(Hauptfenster_mein& fenster);
}
