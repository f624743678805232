#pragma once
// The editing commands of the current page: undo and redo, the align, centre
// and distribute tools, which act on the selected group, and the grid. Each is
// a command handler of the command table and works on the page the main
// window shows.
class Hauptfenster_mein;
class wxCommandEvent;

namespace Bearbeitungsbefehle {
void undo(Hauptfenster_mein& fenster, wxCommandEvent& event);
void redo(Hauptfenster_mein& fenster, wxCommandEvent& event);
void align_left(Hauptfenster_mein& fenster, wxCommandEvent& event);
void align_right(Hauptfenster_mein& fenster, wxCommandEvent& event);
void align_bottom(Hauptfenster_mein& fenster, wxCommandEvent& event);
void align_top(Hauptfenster_mein& fenster, wxCommandEvent& event);
void center_vertical(Hauptfenster_mein& fenster, wxCommandEvent& event);
void center_horizontal(Hauptfenster_mein& fenster, wxCommandEvent& event);
void distribute_vertical(Hauptfenster_mein& fenster, wxCommandEvent& event);
void distribute_horizontal(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The format transfer tool (Formatuebertragung).
void format_uebertragen(Hauptfenster_mein& fenster, wxCommandEvent& event);
// The grid tool: the editor state follows the tool, the current page is drawn afresh.
void raster(Hauptfenster_mein& fenster, wxCommandEvent& event);
}
