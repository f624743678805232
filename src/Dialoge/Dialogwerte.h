#pragma once
// The values a property dialog shows and edits, one small record per dialog.
// The object fills the record before the dialog opens and takes the values
// back after OK; the dialogs know these records, never the object classes.
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>
#include <variant>

// The style of a filled shape: fill, shadow, gradient and border. The shapes
// hold their style as this record (Geometrie_Obj), so the dialog's values and
// the objects' fields are one list.
struct Rechteckstil
{
    wxColour farbe_rechteck{0, 255, 0};
    int32_t deckkraft = 100;
    int32_t schatten = 0;
    wxColour farbe_schatten{0, 0, 0};
    int32_t deckkraft_schatten = 50;
    int32_t winkel = -45;
    int32_t abstand = 4;
    int32_t groesse = 3;
    int32_t verlauf = 0;
    wxColour farbe_verlauf{0, 0, 0};
    int32_t richtung = 0;
    int32_t deckkraft_verlauf = 100;
    int32_t rahmen = 0;
    wxColour farbe_rahmen{0, 0, 0};
    int32_t deckkraftrahmen = 100;
    int32_t dicke = 1;
};

// The rectangle and circle dialog (myrechteck_prop): the style and the
// rounding of a rectangle.
struct Rechteckwerte : Rechteckstil
{
    // Only a rectangle has a rounding: without it rundung and radius are
    // neither shown nor read.
    bool mit_rundung = false;
    int32_t rundung = 0;
    int32_t radius = 3;
};

// One state's text in the value-dependent object dialog (MyToggle_Obj_prop):
// texts, font (a bitmap-font number or a font description, as the object's
// family holds it), colours, alignment, whether the background is left out,
// and the longest text the object's own text dialog allows (-1 its default).
// The dialog carries the record whole and reads only what its preview needs.
struct Zustandstext
{
    wxString Text;
    wxString VorText;
    wxString NachText;
    std::variant<std::monostate, uint32_t, wxString> font;
    uint32_t back_colour = 65151;
    uint32_t font_colour = 0;
    uint32_t align = 0;
    uint32_t invisible = 1;
    int32_t max_Text_length = -1;
};

// One state's link target in the same dialog: the page number (-1 none) and a
// path the dialog carries through unchanged.
struct Zustandslink
{
    int32_t Ziel = -1;
    wxString Pfad;
};
