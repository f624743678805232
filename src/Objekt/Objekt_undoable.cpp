// The undoable setters of the property dialogs: one undo snapshot before the
// first change of a dialog, none when nothing changes.
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Text_attributes.h"

void Objekt::take_undo_once(Objektliste* liste, bool& erste)
{
    if (erste)
        return;
    if (liste)
        liste->save_Undo();
    erste = true;
}

namespace {
template <class T>
bool set_plain(Objektliste* liste, T& feld, const T& wert, bool& erste)
{
    if (feld == wert)
        return false;
    Objekt::take_undo_once(liste, erste);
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

bool Objekt::set_undoable_int(Objektliste* liste, int32_t& feld, int32_t wert, bool& erste)
{
    return set_plain(liste, feld, wert, erste);
}

bool Objekt::set_undoable_uint(Objektliste* liste, uint32_t& feld, uint32_t wert, bool& erste)
{
    return set_plain(liste, feld, wert, erste);
}

bool Objekt::set_undoable_string(Objektliste* liste, wxString& feld, const wxString& wert,
                                 bool& erste)
{
    return set_plain(liste, feld, wert, erste);
}

bool Objekt::set_undoable_colour(Objektliste* liste, wxColour& feld, const wxColour& wert,
                                 bool& erste)
{
    return set_plain(liste, feld, wert, erste);
}

bool Objekt::set_undoable_Text_Basis_Qztech(Objektliste* liste, Text_Basis_Qztech& feld,
                                            const Text_Basis_Qztech& wert, bool& erste)
{
    if (same_texts_and_colours(feld, wert) && feld.get_pixel_font() == wert.get_pixel_font())
        return false;
    take_undo_once(liste, erste);
    assign_text_part(feld, wert);
    return true;
}

bool Objekt::set_undoable_Text_Basis_Pontor(Objektliste* liste, Text_Basis_Pontor& feld,
                                            const Text_Basis_Pontor& wert, bool& erste)
{
    if (same_texts_and_colours(feld, wert) && feld.get_font_desc() == wert.get_font_desc())
        return false;
    take_undo_once(liste, erste);
    assign_text_part(feld, wert);
    return true;
}
