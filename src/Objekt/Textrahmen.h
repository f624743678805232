#pragma once
// How text and value objects mark themselves on the design canvas, the same
// in every family: the label box, the frame and label of a one-line text, and
// the mark of a value that failed the object check.
#include <wx/arrstr.h>
#include <wx/colour.h>

class wxDC;
class Objekt;
class CAN_attributes;

// A white box with a black frame at (x, y) holding the lines in Arial 10
// bold, in the given colour; the box is as wide as the widest line + 4.
void zeichne_Schild(wxDC& dc, int x, int y, const wxArrayString& zeilen, const wxColour& farbe);
// The frame and label of a one-line text object over its drawn extent: with
// `koord` (Alt or the grid) a black frame, red for the selected object or a
// drop mark; without it red for a drop mark, black when selected or with
// Shift. The label (the position readout when `koordinaten`, else the name;
// red for a locked object while Shift is held) only with `koord` or Shift and
// only on selectable objects.
void zeichne_Textrahmen(wxDC& dc, const Objekt& o, bool selected, bool shift, bool koord, bool koordinaten);
// The label of a value that failed the object check ("UNGÜLTIG" red,
// "VERALTET" orange) at (x, y); nothing for a valid value.
void zeichne_Pruefmarke(wxDC& dc, int x, int y, const CAN_attributes& werte);
