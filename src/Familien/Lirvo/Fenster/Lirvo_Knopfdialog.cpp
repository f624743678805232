// The touch button's property dialog: the button dialog in the touch mode,
// registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
using Knopfdialog_Lirvo = MyMorsk_button_prop;

// Beside the buttons' shared controls: the active state's text colour and
// touch size (a list without a selection keeps it).
const Dialogbindung<Knopfdialog_Lirvo> aktiv_bindung{
    Steuerbindung<Knopfdialog_Lirvo>("font_colour_a", &Knopfdialog_Lirvo::set_font_colour_aktiv,
                                     &Knopfdialog_Lirvo::get_font_colour_aktiv),
    auswahl_ueber<Knopfdialog_Lirvo>("font_size_a", &Knopfdialog_Lirvo::set_font_size_aktiv,
                                     &Knopfdialog_Lirvo::get_font_size_aktiv),
};

// The inactive size goes back only while the font part holds a number.
void bearbeite_Lirvo_Button(Button_Obj_Lirvo& b, Objektliste* liste)
{
    Knopfdialog_Lirvo dlg(nullptr);
    dlg.set_dialog_mode(0);
    zeige_Knopfdialog(dlg, b, b, b.m_typ == 1);
    // The limit comes after the texts, so that a longer one stays whole.
    dlg.set_Text_max_length(33);
    aktiv_bindung.fuelle(dlg, b);
    zeige_Knopfformat(dlg, b.has_font_number() ? static_cast<int>(b.get_pixel_font_or_0()) : -1, b.auto_text);
    Aenderung aenderung(liste);
    if (!frage_Knopfdialog(aenderung, b, b, dlg))
        return;
    aktiv_bindung.uebernimm(aenderung, b, dlg);
    uebernimm_Autotext(aenderung, dlg, b);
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
