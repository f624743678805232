#pragma once
// A colour row of the touch-display dialogs: a colour picker with a
// "transparent" box beside it, exchanged as an RGB565 word in which 0xFE7F
// means transparent. The picker is enabled exactly while the box is clear.
class wxColourPickerCtrl;
class wxCheckBox;
class wxColour;

constexpr int RGB565_TRANSPARENT = 0xFE7F;

// 0xFE7F ticks the box and disables the picker, which keeps its colour; any
// other value clears the box, enables the picker and shows the colour.
void setze_RGB565(wxColourPickerCtrl* picker, wxCheckBox* box, int wert);
// 0xFE7F while the box is ticked; else the picker's colour, a colour that
// packs to 0xFE7F given as 0xFE80.
int lese_RGB565(const wxColourPickerCtrl* picker, const wxCheckBox* box);
// The packing and widening of one colour (low channel bits zero).
int Farbe_zu_RGB565(const wxColour& c);
wxColour RGB565_zu_Farbe(int wert);
