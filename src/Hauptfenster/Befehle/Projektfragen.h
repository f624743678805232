#pragma once
// What the commands answer for the project model, which neither asks the user
// nor opens a window: the export question after a save, the file choices of
// the function data and template commands, and the question about links whose
// permission level is no longer offered.
#include <wx/string.h>
#include <functional>

class wxWindow;
class Projekt;
class Projektverwaltung;
class Hauptfensterdienste;
class Fortschrittsgeber;

// Runs the export of the current project for a command id (the main window's run_export).
using Exportaufruf = std::function<void(int befehl)>;

// Saves the project (with a new path: save as into that folder), then follows
// "export_on_save": unset, it asks 1.067 and stores the answer (a run without
// a window takes its fixed answer and stores nothing); "1" runs the export of
// every family. False when the save failed (the project said why); nothing is
// asked then. The save's progress goes to `fortschritt` (null: none).
bool speichere_mit_Export(Projekt& projekt, const wxString& neuer_pfad, Fortschrittsgeber* fortschritt,
                          const Exportaufruf& exportieren);
// The same for the project at a position (-1: the current one) after its
// messages were checked (Projektverwaltung::save_Projekt).
bool speichere_mit_Export(Projektverwaltung& projekte, int position, Fortschrittsgeber* fortschritt,
                          const Exportaufruf& exportieren);

// Asks for a file: title, start folder; true with the chosen path. By default
// the toolkit's file dialog; a test may put an answering function in its place
// (empty restores the dialog).
using Dat_Dateiwahl =
    std::function<bool(wxWindow* eltern, const wxString& titel, const wxString& ordner, wxString& pfad)>;
// The choice of the .dat file the function data commands add.
void set_Dat_Dateiwahl(Dat_Dateiwahl wahl);
// The same for the template file (".hlv") the template paste command reads.
void set_Vorlagen_Dateiwahl(Dat_Dateiwahl wahl);

// Lets the user pick a .dat file and adds it (Projekt::add_dat); false when
// cancelled. A run without a window chooses nothing.
bool waehle_dat(Projekt& projekt, wxWindow* eltern, bool ohne_Namenspruefung);
// Lets the user pick a template file and inserts it (Projekt::paste_Vorlage);
// false when cancelled or refused. A run without a window chooses nothing.
bool waehle_Vorlage(Projekt& projekt, wxWindow* eltern);

// For every link of the project at a position whose permission level is no
// longer offered: shows its page with the link selected and asks 1.064; Yes
// gives it a password (level 3) and opens its property dialog, No opens it (0).
// A run without a window keeps each stored level and names the link's page and
// level in a message instead.
void frage_Linkberechtigungen(Projektverwaltung& projekte, int position, Hauptfensterdienste* fenster);
