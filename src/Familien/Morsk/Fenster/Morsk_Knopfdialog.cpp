// The controller button's property dialog: the button dialog in the
// controller mode, registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
void bearbeite_Morsk_Button(Button_Obj_Morsk& b, Objektliste* liste)
{
    MyMorsk_button_prop dlg(nullptr);
    dlg.set_dialog_mode(1);
    // The limit comes before the texts, so that the fields take them whole.
    dlg.set_Text_max_length(33);
    zeige_Buttondialog(dlg, b.Text, b, b, b.m_typ == 1 || b.m_typ == 6);
    zeige_Knopfformat(dlg, int(b.font_colour), b.has_font_number() ? int(b.get_pixel_font()) : -1, int(b.align),
                      b.font_colour_aktiv, b.font_aktiv, b.align_aktiv, b.auto_text);
    Aenderung aenderung(liste);
    if (!frage_Buttondialog(aenderung, b.Text, b, b, dlg))
        return;
    Objekt::set_undoable_uint(aenderung, b.font_colour, uint32_t(dlg.get_font_colour()));
    Objekt::set_undoable_int(aenderung, b.font_colour_aktiv, dlg.get_font_colour_aktiv());
    uebernimm_Knopfzustaende(aenderung, dlg, b.align, b.font_aktiv, b.align_aktiv, b);
    b.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Morsk_Button);
}  // namespace
