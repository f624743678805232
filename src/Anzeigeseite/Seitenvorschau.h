#pragma once
// What the page classes share beyond the base: the page-list thumbnail and
// the renumbering of link targets when a page of the family goes.
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class Objekt;
class wxDC;

// The ground of a 96 x 96 thumbnail: white, `bild` (when valid) at scale `s`,
// a black frame, and the bold font of its labels selected.
void zeichne_Vorschaugrund(wxDC& dc, const wxImage& bild, double s);

// A label of a thumbnail at (x, y) on white, in the font selected, smaller where
// the text would not fit inside the frame. Returns the label's size.
wxSize zeichne_Vorschauschild(wxDC& dc, const wxString& text, int x, int y);

// The mark of a page whose bus objects are invalid (status 2, red) or
// outdated (1, orange): two framed lines below the labels; nothing for 0.
void zeichne_Gueltigkeitsmarke(wxDC& dc, int status);

// The 96 x 96 thumbnail (device-independent pixels at scale `skala`): the
// background with the objects `im_Bild` picks (rebuilt into `basis` when
// `neu` or when it is empty), a black frame, the label, "Startseite" for page
// 1 and the invalid or outdated mark of the objects.
wxImage zeichne_Seitenvorschau(wxImage& basis, const wxBitmap& hintergrund, Objekt* first, double skala, bool neu,
                               const wxString& beschriftung, int seiten_nr, bool (*im_Bild)(const Objekt*));

namespace seitenlinks {
// Link areas (and value-dependent link entries) aiming at page `a` lose their
// target; areas are renamed "Link Fläche". Groups are searched through.
void loese_Ziel(int a, Objekt* first, bool (*ist_Link)(const Objekt*));
// Targets beyond page `a` move one down; an area's name becomes the new number,
// ":" and what followed the first ":" of its old name.
void nummeriere_nach(int a, Objekt* first, bool (*ist_Link)(const Objekt*));
}  // namespace seitenlinks
