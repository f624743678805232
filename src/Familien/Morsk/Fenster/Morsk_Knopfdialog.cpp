// The controller button's property dialog: the button dialog in the
// controller mode, registered for the class.
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Fenster/Buttondialog.h"
#include "Objekt/Eigenschaftsdialog.h"

namespace {
using Knopfdialog_Morsk = MyMorsk_button_prop;

// Beside the buttons' shared controls: the active state's font (a list
// without a selection keeps it) and text colour.
const Dialogbindung<Knopfdialog_Morsk> aktiv_bindung{
    auswahl_ueber<Knopfdialog_Morsk>("font_aktiv", &Knopfdialog_Morsk::set_font_size_aktiv,
                                     &Knopfdialog_Morsk::get_font_size_aktiv),
    Steuerbindung<Knopfdialog_Morsk>("font_colour_aktiv", &Knopfdialog_Morsk::set_font_colour_aktiv,
                                     &Knopfdialog_Morsk::get_font_colour_aktiv),
};

void bearbeite_Morsk_Button(Button_Obj_Morsk& b, Objektliste* liste)
{
    Knopfdialog_Morsk dlg(nullptr);
    dlg.set_dialog_mode(1);
    // The limit comes before the texts, so that the fields take them whole.
    dlg.set_Text_max_length(33);
    zeige_Knopfdialog(dlg, b, b, b.m_typ == 1 || b.m_typ == 6);
    aktiv_bindung.fuelle(dlg, b);
    zeige_Knopfformat(dlg, b.has_font_number() ? int(b.get_pixel_font()) : -1, b.auto_text);
    Aenderung aenderung(liste);
    if (!frage_Knopfdialog(aenderung, b, b, dlg))
        return;
    aktiv_bindung.uebernimm(aenderung, b, dlg);
    uebernimm_Autotext(aenderung, dlg, b);
    b.set_Schrift(aenderung, dlg.get_font_size());
    aenderung.fertig();
}

const Eigenschaftsdialog_Eintrag knopf(&bearbeite_Morsk_Button);
}  // namespace
