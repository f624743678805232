/*
 * Adapts one generated dialog to the different kinds of web text by hiding, relabelling and
 * limiting its rows. The shared base class handles font, transparency and the text row; the two
 * derived classes add their modes on top of nur_Text. A mode only hides rows and never brings back
 * all of them, so a dialog is meant for one mode.
 */
#include "Dialoge/Webtext_prop_mein.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Textzeilen.h"

Webtext_prop_mein::Webtext_prop_mein(wxWindow* parent, Art art, const wxSize& size)
    : Webtext_prop(parent, art, uebersetzt("Eigenschaften"), size)
{
    check_transparent->Bind(wxEVT_CHECKBOX, &Webtext_prop_mein::on_back_transparent, this);
    button_OK->SetFocus();
}

Webtext_prop_mein::~Webtext_prop_mein()
{
    check_transparent->Unbind(wxEVT_CHECKBOX, &Webtext_prop_mein::on_back_transparent, this);
}

void Webtext_prop_mein::set_transparent(uint32_t v)
{
    transparent.set(int(v));
    // Setting the box from code raises no check box event, so the picker is switched here too.
    picker_back_colour->Enable(v == 0);
}

wxString Webtext_prop_mein::get_Text() const
{
    // Hidden rows still count: a prefix or suffix left in its field keeps an empty text from
    // becoming a blank.
    return Text_oder_Leerzeichen(text_VorText, text_Text, text_NachText);
}

void Webtext_prop_mein::on_font_changed(wxFontPickerEvent&)
{
    passe_an_Schriftnamen_an();
    button_OK->SetFocus();
}

void Webtext_prop_mein::on_back_transparent(wxCommandEvent& event)
{
    // For a check box event GetInt is 1 when ticked and 0 when clear.
    picker_back_colour->Enable(event.GetInt() == 0);
}

void Webtext_prop_mein::nur_Text()
{
    label_VorText->Hide();
    text_VorText->Hide();
    label_NachText->Hide();
    text_NachText->Hide();
    label_Text->SetLabel(uebersetzt("Text:"));
}

// ---------------------------------------------------------------- logger

MyQuendel_Obj_prop::MyQuendel_Obj_prop(wxWindow* parent) : Webtext_prop_mein(parent, Art::Quendel, wxDefaultSize)
{
}

void MyQuendel_Obj_prop::set_dialog_mode_text(int laenge)
{
    nur_Text();
    check_show_unit->Hide();
    begrenze_Textfeld(text_Text, laenge);
    Layout();
    // Comes after the rows are hidden, since a sizer leaves hidden controls out of its size and
    // the dialog can shrink around the rest.
    sizer_main->Fit(this);
}

void MyQuendel_Obj_prop::focus_Text()
{
    fokus_am_Ende(text_Text);
}

// ---------------------------------------------------------------- monitoring

MyOriel_Mon_Obj_prop::MyOriel_Mon_Obj_prop(wxWindow* parent) : Webtext_prop_mein(parent, Art::Oriel, wxSize(292, 379))
{
}

void MyOriel_Mon_Obj_prop::set_dialog_mode_text()
{
    nur_Text();
    label_Analog_Digital->Hide();
    choice_Analog_Digital->Hide();
}

void MyOriel_Mon_Obj_prop::set_dialog_mode_text128()
{
    set_dialog_mode_text();
    // Replaces whatever limit the text field had before.
    begrenze_Textfeld(text_Text, 128);
}

void MyOriel_Mon_Obj_prop::set_dialog_mode_link()
{
    set_dialog_mode_text();
    // The suffix row, just hidden by nur_Text, returns as the link row, so the link target is read
    // from text_NachText.
    label_NachText->SetLabel(uebersetzt("Link:"));
    label_NachText->Show();
    text_NachText->Show();
}
