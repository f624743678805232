#pragma once
// The application's commands: quit and the language items.
class Hauptfenster_mein;
class wxCommandEvent;

namespace Anwendungsbefehle {
// "Beenden": the save question per project, then the window closes.
void quit(Hauptfenster_mein& fenster, wxCommandEvent& event);
// A language item: stores the language for the next start and checks its item.
void waehle_Sprache(Hauptfenster_mein& fenster, wxCommandEvent& event);
}
