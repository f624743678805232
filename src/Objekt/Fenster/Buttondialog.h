#pragma once
// Showing a button dialog of the families, window-side: the dialog is filled
// through the button parts' exchange (Buttonteil_Felder.h) and the controls
// bound to the buttons' property names, shown here and read back through them
// after OK.
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include <wx/defs.h>

// Shows the button dialog; after OK takes what uebernimm_Buttondialog takes
// and returns true. A scheme code the dialog does not know shows a radio
// button anyway; it is kept unless the user picks another scheme.
template <class Dialog>
bool frage_Buttondialog(Aenderung& aenderung, wxString& text, Buttonteil& teil, Buttonfarben& farben, Dialog& dlg)
{
    const int schema_gezeigt = dlg.get_farbschema();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    uebernimm_Buttondialog(aenderung, text, teil, farben, dlg, schema_gezeigt);
    return true;
}

// The controls every family's button describes by name: the texts of both
// states and their alignments (a list without a selection keeps its own).
template <class Dialog>
const Dialogbindung<Dialog>& Knopfbindung()
{
    static const Dialogbindung<Dialog> bindung{
        Steuerbindung<Dialog>("Text", &Dialog::set_Text, &Dialog::get_Text),
        Steuerbindung<Dialog>("Text2", &Dialog::set_Text2, &Dialog::get_Text2),
        auswahl_ueber<Dialog>("align", &Dialog::set_align, &Dialog::get_align),
        auswahl_ueber<Dialog>("align_aktiv", &Dialog::set_align_aktiv, &Dialog::get_align_aktiv),
    };
    return bindung;
}

// The colour rows of the buttons with colour schemes: the inactive text
// colour (RGB565) and the user-defined scheme's four colours.
template <class Dialog>
const Dialogbindung<Dialog>& Knopffarben_Bindung()
{
    static const Dialogbindung<Dialog> bindung{
        Steuerbindung<Dialog>("font_colour", &Dialog::set_font_colour, &Dialog::get_font_colour),
        Steuerbindung<Dialog>("m_button1_farbe1", &Dialog::m_button1_farbe1),
        Steuerbindung<Dialog>("m_button1_farbe2", &Dialog::m_button1_farbe2),
        Steuerbindung<Dialog>("m_button2_farbe1", &Dialog::m_button2_farbe1),
        Steuerbindung<Dialog>("m_button2_farbe2", &Dialog::m_button2_farbe2),
    };
    return bindung;
}

// Before the dialog of a button with colour schemes shows: the scheme, the
// bound controls (Knopfbindung, Knopffarben_Bindung), the one-state form
// when `ohne_aktiv`, and the previews drawn from them.
template <class Dialog>
void zeige_Knopfdialog(Dialog& dlg, const Objekt& knopf, const Buttonfarben& farben, bool ohne_aktiv)
{
    dlg.set_farbschema(farben.m_farbschema);
    Knopfbindung<Dialog>().fuelle(dlg, knopf);
    Knopffarben_Bindung<Dialog>().fuelle(dlg, knopf);
    if (ohne_aktiv)
        dlg.hide_aktiv_controls();
    dlg.update_preview();
}

// Shows that dialog; after OK takes the scheme (a code the dialog does not
// know is kept unless the user picks another) and the bound controls, and
// returns true.
template <class Dialog>
bool frage_Knopfdialog(Aenderung& aenderung, Objekt& knopf, Buttonfarben& farben, Dialog& dlg)
{
    const int schema_gezeigt = dlg.get_farbschema();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    uebernimm_Farbschema(aenderung, farben, dlg, schema_gezeigt);
    Knopfbindung<Dialog>().uebernimm(aenderung, knopf, dlg);
    Knopffarben_Bindung<Dialog>().uebernimm(aenderung, knopf, dlg);
    return true;
}
