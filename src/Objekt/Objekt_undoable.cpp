// The undoable setters of the property dialogs and the dimensions dialog's
// take-over: the dialog's change is told before the first change (one undo
// step), not at all when nothing changes.
#include "Objekt/Objekt.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Text_attributes.h"

void Objekt::vor_Aenderung(Aenderung& aenderung)
{
    aenderung.vorher();
}

namespace {
template <class T>
bool set_plain(Aenderung& aenderung, T& feld, const T& wert)
{
    if (feld == wert)
        return false;
    aenderung.vorher();
    feld = wert;
    return true;
}

bool same_texts_and_colours(const Text_attributes& a, const Text_attributes& b)
{
    return a.Text == b.Text && a.VorText == b.VorText && a.NachText == b.NachText &&
           a.back_colour == b.back_colour && a.font_colour == b.font_colour &&
           a.align == b.align && a.invisible == b.invisible;
}

// Copies the three texts, the font value and the five numbers.
void assign_text_part(Text_attributes& to, const Text_attributes& from)
{
    to = from;
}
}

bool Objekt::set_undoable_int(Aenderung& aenderung, int32_t& feld, int32_t wert)
{
    return set_plain(aenderung, feld, wert);
}

bool Objekt::set_undoable_uint(Aenderung& aenderung, uint32_t& feld, uint32_t wert)
{
    return set_plain(aenderung, feld, wert);
}

bool Objekt::set_undoable_string(Aenderung& aenderung, wxString& feld, const wxString& wert)
{
    return set_plain(aenderung, feld, wert);
}

bool Objekt::set_undoable_colour(Aenderung& aenderung, wxColour& feld, const wxColour& wert)
{
    return set_plain(aenderung, feld, wert);
}

bool Objekt::set_undoable_Text_Basis_Qztech(Aenderung& aenderung, Text_Basis_Qztech& feld,
                                            const Text_Basis_Qztech& wert)
{
    if (same_texts_and_colours(feld, wert) && feld.get_pixel_font() == wert.get_pixel_font())
        return false;
    aenderung.vorher();
    assign_text_part(feld, wert);
    return true;
}

bool Objekt::set_undoable_Text_Basis_Pontor(Aenderung& aenderung, Text_Basis_Pontor& feld,
                                            const Text_Basis_Pontor& wert)
{
    if (same_texts_and_colours(feld, wert) && feld.get_font_desc() == wert.get_font_desc())
        return false;
    aenderung.vorher();
    assign_text_part(feld, wert);
    return true;
}

void Objekt::uebernimm_Position(Objektliste* liste, int left, int top, int right, int bottom)
{
    const int mode = get_Position_mode();
    if (mode == -1)
        return;
    // Compared through the undoable setter on copies of what the dialog
    // showed: one step at most, and none when nothing changed.
    Aenderung aenderung(liste);
    int32_t l = x_l, t = y_o, r = shown_x_r, b = y_u;
    set_undoable_int(aenderung, l, left);
    set_undoable_int(aenderung, t, top);
    set_undoable_int(aenderung, r, right);
    set_undoable_int(aenderung, b, bottom);

    switch (mode) {
    case 1:
        x_l = left;
        y_o = top;
        x_r = right;
        y_u = bottom;
        break;
    case 2:
        set_rect(left, top, right - left, bottom - top);
        break;
    default:
        save_Position();
        move_by(left - x_l, top - y_o, false);
        break;
    }
    aenderung.fertig();
}
