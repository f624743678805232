// The text-page button's property dialog: the button dialog in the text-page
// mode, registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
using Knopfdialog_TextFo = MyMorsk_button_prop;

// Beside the buttons' shared controls: the active state's font (a list
// without a selection keeps it).
const Dialogbindung<Knopfdialog_TextFo> aktiv_bindung{
    auswahl_ueber<Knopfdialog_TextFo>("font_aktiv", &Knopfdialog_TextFo::set_font_size_aktiv,
                                      &Knopfdialog_TextFo::get_font_size_aktiv),
};

// The mode has no colour rows and no schemes.
void bearbeite_TextFo_Button(Button_Obj_TextFo& b, Objektliste* liste)
{
    Knopfdialog_TextFo dlg(nullptr);
    dlg.set_dialog_mode(2);
    // The limit comes before the texts, so that the fields take them whole.
    dlg.set_Text_max_length(33);
    Knopfbindung<Knopfdialog_TextFo>().fuelle(dlg, b);
    aktiv_bindung.fuelle(dlg, b);
    if (!b.has_aktiv_state())
        dlg.hide_aktiv_controls();
    dlg.set_font_size(int(b.get_pixel_font()));
    dlg.set_auto_text(b.auto_text);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    Knopfbindung<Knopfdialog_TextFo>().uebernimm(aenderung, b, dlg);
    aktiv_bindung.uebernimm(aenderung, b, dlg);
    uebernimm_Autotext(aenderung, dlg, b);
    b.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_TextFo_Button);
}  // namespace
