#pragma once
// What the text objects of the two web page families (the logger's online
// schema and the web-monitoring page) share: a TrueType font held as a native
// font description, and one way of drawing prefix, text and suffix at an
// anchor with their frames and label box.
#include <wx/font.h>
#include <wx/string.h>

class wxDC;
class Objekt;
class Text_attributes;
class Registry;

// The font of the part's description; the default GUI font when the
// description is empty, an invalid font when it names none.
wxFont Webtext_Schrift(const Text_attributes& text);

// Draws the shown text (VorText + Text + NachText as a rule) at the object's anchor (x_l by the
// alignment, y_o), notes the drawn extent (shown_x_l, shown_x_r, y_u), then
// the frame and, with the position flag or Shift, the label box. An invalid
// value (gueltig false) is marked "UNGÜLTIG" in the plain view.
void zeichne_Webtext(wxDC& dc, Objekt& objekt, const Text_attributes& text, const wxString& gezeigt, bool selected,
                     bool shift, const wxString& label, bool position, bool gueltig);

// The label of a web text: its name, or its position while the position flag is set.
wxString Webtext_Label(const Objekt& objekt, bool position);

// Remembers the text's style for the next dropped web text: "Quendel_Font",
// "Quendel_Font_Colour", "Quendel_Back_Colour" and "Quendel_transp" ("%4d").
void merke_Webtext_Stil(const Text_attributes& text);
// The same four keys for any family prefix, each followed by `gruppe`.
void schreibe_Webtext_Stil(Registry& reg, const Text_attributes& text, const wxString& familie,
                           const wxString& gruppe);
