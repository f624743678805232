// The touch button's property dialog: the button dialog in the touch mode,
// registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
// The text part is stored by hand, without names: its text, the colours and
// fonts of both states and the inactive alignment go by hand, beside the
// buttons' shared controls.
void bearbeite_Lirvo_Button(Button_Obj_Lirvo& b, Objektliste* liste)
{
    MyMorsk_button_prop dlg(nullptr);
    dlg.set_dialog_mode(0);
    zeige_Knopfdialog(dlg, b, b.Text, b, b.m_typ == 1);
    // The limit comes after the texts, so that a longer one stays whole.
    dlg.set_Text_max_length(33);
    dlg.set_font_colour_aktiv(static_cast<int>(b.font_colour_a));
    dlg.set_font_size_aktiv(static_cast<int>(b.font_size_a));
    zeige_Knopfformat(dlg, static_cast<int>(b.font_colour),
                      b.has_font_number() ? static_cast<int>(b.get_pixel_font_or_0()) : -1, static_cast<int>(b.align),
                      b.auto_text);
    Aenderung aenderung(liste);
    if (!frage_Knopfdialog(aenderung, b, b.Text, b, dlg))
        return;
    Objekt::set_undoable_uint(aenderung, b.font_colour, static_cast<uint32_t>(dlg.get_font_colour()));
    Objekt::set_undoable_uint(aenderung, b.font_colour_a, static_cast<uint32_t>(dlg.get_font_colour_aktiv()));
    if (dlg.get_font_size_aktiv() >= 0)
        Objekt::set_undoable_uint(aenderung, b.font_size_a, static_cast<uint32_t>(dlg.get_font_size_aktiv()));
    uebernimm_Knopfformat(aenderung, dlg, b.align, b);
    const int font = dlg.get_font_size();
    if (b.has_font_number() && font >= 0) {
        uint32_t f = b.get_pixel_font_or_0();
        if (Objekt::set_undoable_uint(aenderung, f, static_cast<uint32_t>(font)))
            b.set_font_number(f);
    }
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Lirvo_Button);
}  // namespace
