#pragma once
// Drawing helpers shared by the object classes: one glyph of the device
// bitmap fonts. The frame and name box are Objekt members, the text layouts
// members of the family text bases.
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class wxDC;
class Objekt;

// While it lives, an object's name reads `name` for its drawing (frame, name
// box and label show the translated label of the class); the stored name is
// back afterwards, since drawing never changes what a save writes.
class Gezeichneter_Name
{
public:
    Gezeichneter_Name(wxString& bezeichnung, const wxString& name) : ort(bezeichnung), gespeichert(bezeichnung)
    {
        ort = name;
    }
    ~Gezeichneter_Name() { ort = gespeichert; }
    Gezeichneter_Name(const Gezeichneter_Name&) = delete;
    Gezeichneter_Name& operator=(const Gezeichneter_Name&) = delete;
    // The name as it is drawn, changed further (the value's name after the label).
    wxString& name() { return ort; }

private:
    wxString& ort;
    const wxString gespeichert;
};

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

// The body of a button over its rectangle: scheme 0 a plain black frame with a
// white inner frame, open inside; scheme 1 the fixed blue (red when active)
// face, scheme 2 the own colours (inactive face and gradient top, active face
// and gradient top): a rounded face with a gradient in its lower half. Sets
// the drawn extent to the rectangle.
void zeichne_Buttonkoerper(wxDC& dc, Objekt& o, int schema, bool aktiv, const wxColour (&farben)[4]);

// Brings a button back to 250 : 30, the largest such rectangle inside it,
// anchored at the corner opposite the dragged one (1 top left ... 4 bottom
// right), then at least 20 wide and 20 high. Sets the drawn extent.
void fit_Buttonproportionen(Objekt& o, int ecke);

// The lines of a button text for the available width: start and end index of
// each, the end without the breaking blank. Leading blanks are skipped; a line
// ends at its last blank once the summed character widths reach the width; a
// word longer than the line is not broken.
std::vector<std::pair<size_t, size_t>> umbreche_Buttontext(const wxString& text, int breite,
                                                           const std::function<int(wxUniChar)>& zeichenbreite);

// The design-time label of an area object inside its frame (x_l, y_o)-(x_r, y_u) in
// the font set: 5 pixels in, broken at blanks to the frame's width (as a button
// text), and cut off at the inner frame. With kasten the lines stand in a white box
// with a black border (the name tag shown when names are on).
void zeichne_Flaechenbeschriftung(wxDC& dc, const wxString& text, int x_l, int y_o, int x_r, int y_u,
                                  bool kasten = false);
