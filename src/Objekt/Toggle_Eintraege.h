#pragma once
// What the value-dependent objects share beyond their state part: the entry
// list of their XML form (Toggle_Eintragsliste.h makes it a part of
// their composition), their derived name and the pieces of their web
// export that every kind writes alike.
#include "Basis/XmlZiel.h"
#include "Objekt/Toggle_Basis.h"
#include <wx/string.h>
#include <wx/bitmap.h>
#include <functional>

class wxDC;
class wxXmlNode;
class CAN_attributes;

namespace toggle {

// How many states the device distinguishes: two for the digital kind, else
// the states in use.
inline int Exportzustaende(const Toggle_Basis& t)
{
    return t.typ == 1 ? 2 : t.anz;
}

// The object's name: its label, then ": " and the value's name when there is one.
wxString Name(const wxString& label, const wxString& can_bez);

// Appends the child `liste` to the element, holding one element `praefix` + i
// for each of the first `anzahl` states; each gets "value" (threshold i)
// first, then what `eintrag` adds; `vorher`, when given, adds its attributes
// before "value".
void save_Eintraege(XmlZiel element, const char* liste, const char* praefix, const Toggle_Basis& t, int anzahl,
                    const std::function<void(XmlZiel, int)>& eintrag,
                    const std::function<void(XmlZiel, int)>& vorher = {});

// The entries from the children of the element's first child element, in
// document order and whatever their names, at most ten: "value" into the
// threshold (kept when missing or unreadable), the rest through `eintrag`.
// Entries without a child keep their contents.
void load_Eintraege(XmlKnoten element, Toggle_Basis& t, const std::function<void(XmlKnoten, int)>& eintrag);

// The value command's address: subindex, index (four digits), node and device
// as upper-case hexadecimal; a field still at -1 gives eight F.
wxString Adresscode(const CAN_attributes& a);

// The upper bound of state i in the value script: " bis=" with the threshold
// on every analog state but the last, with 0 on the first digital state,
// empty otherwise.
wxString bis_Attribut(const Toggle_Basis& t, int i);

// A state's text preview in the dialog: 250 x 50 pixels on white, drawn at
// 1:1 by `zeichne` at the x of the alignment (left 10, right 240, centre 125)
// and scaled to the window.
wxBitmap Textvorschau(uint32_t align, double scale, const std::function<void(wxDC&, int x)>& zeichne);

}  // namespace toggle
