#pragma once
// Drawing helpers shared by the object classes: one glyph of the device
// bitmap fonts. The frame and name box are Objekt members, the text layouts
// members of the family text bases.
#include <wx/colour.h>
#include <cstdint>

class wxDC;

// The transparent key colour of the bitmap fonts: RGB565 65151 widened.
const wxColour& Farbe_transparent_Schluessel();

// RGB colour number (red | green << 8 | blue << 16).
wxColour rgb_zu_Farbe(uint32_t c);

// Draws one glyph at (x, y), each coordinate used as a 16-bit value: a
// background box unless the background is the key colour, and the glyph's
// coverage in the text colour unless that is the key colour (with a
// transparent text over a painted background the glyph is cut out of the box).
// Returns the advance (the glyph width), 0 when the glyph is missing.
uint16_t draw_pixel_glyph(wxDC& dc, int font_nr, uint16_t zeichen, int x, int y,
                          const wxColour& text, const wxColour& hintergrund);

// The four corner handles of a selected object inside (x_l, y_o)-(x_r, y_u):
// black 8 x 8 squares with a white 6 x 6 frame. Leaves a transparent brush and
// the white pen set.
void draw_Eckgriffe(wxDC& dc, int x_l, int y_o, int x_r, int y_u);
