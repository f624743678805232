// The text-page button's property dialog: the button dialog in the text-page
// mode, registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
void bearbeite_TextFo_Button(Button_Obj_TextFo& b, Objektliste* liste)
{
    MyMorsk_button_prop dlg(nullptr);
    dlg.set_dialog_mode(2);
    // The limit comes before the texts, so that the fields take them whole.
    dlg.set_Text_max_length(33);
    dlg.set_Text(b.Text);
    dlg.set_Text2(b.Text2);
    if (!b.has_aktiv_state())
        dlg.hide_aktiv_controls();
    dlg.set_font_size(int(b.get_pixel_font()));
    dlg.set_align(int(b.align));
    dlg.set_font_size_aktiv(b.font_aktiv);
    dlg.set_align_aktiv(b.align_aktiv);
    dlg.set_auto_text(b.auto_text);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    uebernimm_Buttontexte(aenderung, b.Text, b, dlg);
    uebernimm_Knopfzustaende(aenderung, dlg, b.align, b.font_aktiv, b.align_aktiv, b);
    b.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_TextFo_Button);
}  // namespace
