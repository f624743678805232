#pragma once
// The page editor's state: what a press, a drag or a key started, and the
// switches the drawing reads. One state serves every page of a main window
// (the page shown uses it); pages reach it through their Seitenumgebung.

struct Editorzustand
{
    int Edit_Modus = 0;     // 0 none, 2 move, 3..6 corner, 7/8 line end, 9 rubber band
    int Zieh_Status = 0;    // 0 pressed, 1 moved, 2 really dragged
    int Tasten_Modus = 0;   // 0 none, 1..4 move left/right/up/down, 5..8 wider/narrower/taller/shorter
    int Start_X = 0, Start_Y = 0;
    int Start_Rechteck[6] = {0, 0, 0, 0, 0, 0};  // x_l, y_o, x_r, y_u, shown_x_l, shown_x_r
    bool Raster = false;
    bool Alt_gedrueckt = false;
    bool Shift_gedrueckt = false;
};
