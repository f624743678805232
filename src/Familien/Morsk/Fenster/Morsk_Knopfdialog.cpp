// The controller button's property dialog: the button dialog in the
// controller mode, registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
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
    bool erste = false;
    if (!frage_Buttondialog(liste, b.Text, b, b, dlg, erste))
        return;
    Objekt::set_undoable_uint(liste, b.font_colour, uint32_t(dlg.get_font_colour()), erste);
    Objekt::set_undoable_int(liste, b.font_colour_aktiv, dlg.get_font_colour_aktiv(), erste);
    uebernimm_Knopfzustaende(liste, dlg, b.align, b.font_aktiv, b.align_aktiv, b, erste);
    b.set_Schrift(liste, dlg.get_font_size(), erste);
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Morsk_Button);
}  // namespace
