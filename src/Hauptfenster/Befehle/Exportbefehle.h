#pragma once
// The export commands: the menu items and tools 1000 (all devices) and the
// families' own export commands, and the export run the save asks for.
#include "Hauptfenster/Befehle/Projektfragen.h"

class Hauptfenster_mein;
class Projektverwaltung;
class wxCommandEvent;
class wxWindow;

namespace Exportbefehle {
// A command of the menu runs its export; one of the tool bar goes to export_Tool.
void exportieren(Hauptfenster_mein& fenster, wxCommandEvent& event);
// A tool runs its family's extra around its export (the controller display
// starts its simulator after an export that wrote everything).
void export_Tool(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The export run of a command id for the current project; also the save's
// export. False when it left something unwritten.
bool run_export(Hauptfenster_mein& fenster, int befehl);
// The same for the current project of `projekte`, over the shown window
// (null: none, as in a run from the command line, which makes no window:
// no progress, no busy pointer, the questions answered as without a window).
bool exportiere_Projekt(Projektverwaltung& projekte, int befehl, wxWindow* fenster);
// The save's export run of the main window (for speichere_mit_Export).
Exportaufruf beim_Speichern(Hauptfenster_mein& fenster);
// Whether the last export run left something unwritten.
bool is_fehlgeschlagen();
}
