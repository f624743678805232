// The touch button's property dialog: the button dialog in the touch mode,
// registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
void bearbeite_Lirvo_Button(Button_Obj_Lirvo& b, Objektliste* liste)
{
    MyMorsk_button_prop dlg(nullptr);
    dlg.set_dialog_mode(0);
    zeige_Buttondialog(dlg, b.Text, b, b, b.m_typ == 1);
    // The limit comes after the texts, so that a longer one stays whole.
    dlg.set_Text_max_length(33);
    zeige_Knopfformat(dlg, static_cast<int>(b.font_colour),
                      b.has_font_number() ? static_cast<int>(b.get_pixel_font_or_0()) : -1, static_cast<int>(b.align),
                      static_cast<int>(b.font_colour_a), static_cast<int>(b.font_size_a), b.align_aktiv, b.auto_text);
    bool erste = false;
    if (!frage_Buttondialog(liste, b.Text, b, b, dlg, erste))
        return;
    Objekt::set_undoable_uint(liste, b.font_colour, static_cast<uint32_t>(dlg.get_font_colour()), erste);
    Objekt::set_undoable_uint(liste, b.font_colour_a, static_cast<uint32_t>(dlg.get_font_colour_aktiv()), erste);
    uebernimm_Knopfzustaende(liste, dlg, b.align, b.font_size_a, b.align_aktiv, b, erste);
    const int font = dlg.get_font_size();
    if (b.has_font_number() && font >= 0) {
        uint32_t f = b.get_pixel_font_or_0();
        if (Objekt::set_undoable_uint(liste, f, static_cast<uint32_t>(font), erste))
            b.set_font_number(f);
    }
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Lirvo_Button);
}  // namespace
