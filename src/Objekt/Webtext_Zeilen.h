#pragma once
// The rows the web-text property dialogs share (prefix, text, suffix and the
// format rows), for any dialog with the same accessors, so that the shared
// web text and each family's dialog fill and read them alike.
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext.h"
#include <wx/colour.h>
#include <wx/font.h>
#include <cstdint>

namespace webtext {

inline uint32_t Farbwort(const wxColour& c)
{
    return uint32_t(c.Red()) | uint32_t(c.Green()) << 8 | uint32_t(c.Blue()) << 16;
}

// The dialogs of both families offer the same accessors for these rows.
template <class Dialog>
void fuelle_Format(Dialog& dlg, const Text_attributes& t)
{
    const wxFont f = Webtext_Schrift(t);
    if (f.IsOk())
        dlg.set_font(f);
    dlg.set_font_colour(rgb_zu_Farbe(t.font_colour));
    dlg.set_align(int(t.align));
    dlg.set_back_colour(rgb_zu_Farbe(t.back_colour));
    dlg.set_transparent(int(t.invisible));
}

template <class Dialog>
void uebernimm_Format(const Dialog& dlg, Aenderung& aenderung, Text_attributes& t)
{
    Objekt::set_undoable_uint(aenderung, t.font_colour, Farbwort(dlg.get_font_colour()));
    if (dlg.get_align() >= 0)
        Objekt::set_undoable_uint(aenderung, t.align, uint32_t(dlg.get_align()));
    Objekt::set_undoable_uint(aenderung, t.invisible, uint32_t(dlg.get_transparent()));
    Objekt::set_undoable_uint(aenderung, t.back_colour, Farbwort(dlg.get_back_colour()));
    wxString schrift = t.get_font_desc();
    if (Objekt::set_undoable_string(aenderung, schrift, dlg.get_font().GetNativeFontInfoDesc()))
        t.set_font_desc(schrift);
}

template <class Dialog>
void fuelle_Dialog(Dialog& dlg, const Objekt& o, const Text_attributes& t)
{
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + o.Bezeichnung);
    dlg.set_VorText(t.VorText);
    dlg.set_Text(t.Text);
    dlg.set_NachText(t.NachText);
    fuelle_Format(dlg, t);
}

template <class Dialog>
void uebernimm_Dialog(const Dialog& dlg, Aenderung& aenderung, Text_attributes& t)
{
    Objekt::set_undoable_string(aenderung, t.VorText, dlg.get_VorText());
    Objekt::set_undoable_string(aenderung, t.Text, dlg.get_Text());
    Objekt::set_undoable_string(aenderung, t.NachText, dlg.get_NachText());
    uebernimm_Format(dlg, aenderung, t);
}

}  // namespace webtext
