/*
 * Moves values between the button object and the controls and keeps four preview pictures in step
 * with them. Input handlers for texts, fonts and alignments redraw all pictures, while a choice of
 * own colours redraws just the button concerned. The pictures take their colours from two shared
 * preview members, which have to be set before each drawing. The setters for fonts, colours and
 * alignments do not redraw, so the caller fills the dialog first and then calls update_preview().
 */
#include "Familien/Pontor/MyPontor_button_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Auswahl.h"
#include "Dialoge/Knopfvorschau.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MyPontor_button_prop::MyPontor_button_prop(wxWindow*)
    : Pontor_button_prop(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition,
                         wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // The minimum size matches the 250 x 30 preview picture; the colour buttons below get 10
    // pixels more each way for their border.
    bitmap_standard->SetMinSize(wxSize(250, 30));
    bitmap_standard_aktiv->SetMinSize(wxSize(250, 30));
    button_custom_colour->SetMinSize(wxSize(260, 40));
    button_custom_colour_aktiv->SetMinSize(wxSize(260, 40));
    // This handler is new in this class and overrides nothing in the base, so it is bound here and
    // unbound in the destructor.
    radio_kein_farbschema->Bind(wxEVT_RADIOBUTTON, &MyPontor_button_prop::on_kein_farbschema, this);
    // No own colours are assigned yet, so at this point the two colour buttons show the standard
    // active colours. The caller has to redraw after filling the dialog.
    update_preview();
    label_Text->SetLabel(uebersetzt("nicht aktiv") + ":");
    label_Text2->SetLabel(uebersetzt("aktiv") + ":");
    // Runs after the labels and minimum sizes are set, because the window is fitted to them.
    Layout();
    Fit();
}

MyPontor_button_prop::~MyPontor_button_prop()
{
    // Unbind finds the connection by event type, method and object, so these have to stay the same
    // as in the Bind call.
    radio_kein_farbschema->Unbind(wxEVT_RADIOBUTTON, &MyPontor_button_prop::on_kein_farbschema,
                                  this);
}

// ---- texts ----

void MyPontor_button_prop::set_Text(const wxString& t)
{
    setze_Feldtext(text_Text, t);
}

void MyPontor_button_prop::set_Text2(const wxString& t)
{
    setze_Feldtext(text_Text2, t);
}

wxString MyPontor_button_prop::get_Text() const
{
    return text_Text->GetValue();
}

wxString MyPontor_button_prop::get_Text2() const
{
    return text_Text2->GetValue();
}

void MyPontor_button_prop::set_Text_max_length(int n)
{
    setze_Knopftext_Laenge(text_Text, text_Text2, label_max_length, n);
}

void MyPontor_button_prop::set_auto_text(bool flag)
{
    check_auto_text->SetValue(flag);
    // SetValue sends no event, so the handler is called by hand to bring the text fields into the
    // matching state. With flag true both fields and their labels end up disabled.
    wxCommandEvent e(wxEVT_CHECKBOX, check_auto_text->GetId());
    e.SetEventObject(check_auto_text);
    on_auto_text(e);
}

bool MyPontor_button_prop::get_auto_text() const
{
    return check_auto_text->GetValue();
}

// ---- fonts, colours, alignment ----

void MyPontor_button_prop::set_font(const wxFont& f)
{
    picker_font->SetSelectedFont(f);
}

void MyPontor_button_prop::set_font_aktiv(const wxFont& f)
{
    picker_font_aktiv->SetSelectedFont(f);
}

wxFont MyPontor_button_prop::get_font() const
{
    return picker_font->GetSelectedFont();
}

wxFont MyPontor_button_prop::get_font_aktiv() const
{
    return picker_font_aktiv->GetSelectedFont();
}

void MyPontor_button_prop::set_font_colour(const wxColour& c)
{
    // The font picker holds the colour together with the font, so the user picks both in one font
    // dialog and there is no separate colour control.
    picker_font->SetSelectedColour(c);
}

void MyPontor_button_prop::set_font_colour_aktiv(const wxColour& c)
{
    picker_font_aktiv->SetSelectedColour(c);
}

wxColour MyPontor_button_prop::get_font_colour() const
{
    return picker_font->GetSelectedColour();
}

wxColour MyPontor_button_prop::get_font_colour_aktiv() const
{
    return picker_font_aktiv->GetSelectedColour();
}

void MyPontor_button_prop::set_align(int a)
{
    select_or_none(choice_align, a);
}

void MyPontor_button_prop::set_align_aktiv(int a)
{
    select_or_none(choice_align_aktiv, a);
}

int MyPontor_button_prop::get_align() const
{
    return choice_align->GetSelection();
}

int MyPontor_button_prop::get_align_aktiv() const
{
    return choice_align_aktiv->GetSelection();
}

// ---- colour scheme ----

void MyPontor_button_prop::waehle_schema(int code)
{
    waehle_Knopf_Farbschema(radio_kein_farbschema, radio_standard_farbschema,
                            radio_benutzer_farbschema, button_custom_colour,
                            button_custom_colour_aktiv, code);
}

void MyPontor_button_prop::set_farbschema(int code)
{
    // A code outside 0 to 2, such as -1 or 3, leaves the radio buttons and colour buttons as they
    // were.
    if (code >= 0 && code <= 2)
        waehle_schema(code);
}

int MyPontor_button_prop::get_farbschema() const
{
    // The user-defined radio button is not consulted here, only the other two.
    return lies_Knopf_Farbschema(radio_kein_farbschema, radio_standard_farbschema);
}

// ---- one-state buttons ----

void MyPontor_button_prop::hide_aktiv_controls()
{
    // With a single state there is nothing to tell apart, so the row gets a neutral label and the
    // inactive captions are hidden along with the active controls. Hidden controls keep their
    // values, so the getters of the active state still return what was filled in.
    label_Text->SetLabel(uebersetzt("Schaltflächentext") + ":");
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             label_format_nicht_aktiv, label_Text2, text_Text2, label_standard_nicht_aktiv,
             label_custom_nicht_aktiv, label_standard_aktiv, bitmap_standard_aktiv,
             label_custom_aktiv, button_custom_colour_aktiv, label_format_aktiv,
             picker_font_aktiv, choice_align_aktiv})
        w->Hide();
    // Hidden windows take no room in a sizer, so laying out and fitting again shrinks the dialog
    // to the remaining rows.
    Layout();
    sizer_main->Fit(this);
}

// ---- handlers ----

void MyPontor_button_prop::on_auto_text(wxCommandEvent&)
{
    // Automatic text locks both text rows but does not clear them; the typed texts come back into
    // use when the box is unticked.
    const bool frei = !check_auto_text->GetValue();
    for (wxWindow* w : std::initializer_list<wxWindow*>{label_Text, text_Text, label_Text2, text_Text2})
        w->Enable(frei);
}

void MyPontor_button_prop::on_Text(wxCommandEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_Text2(wxCommandEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_font(wxFontPickerEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_font_aktiv(wxFontPickerEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_align(wxCommandEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_align_aktiv(wxCommandEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_kein_farbschema(wxCommandEvent&)
{
    waehle_schema(0);
}

void MyPontor_button_prop::on_standard_farbschema(wxCommandEvent&)
{
    waehle_schema(1);
}

void MyPontor_button_prop::on_benutzer_farbschema(wxCommandEvent&)
{
    waehle_schema(2);
}

void MyPontor_button_prop::on_custom_colour(wxCommandEvent&)
{
    // The members are passed by reference, so the chosen colours remain in the dialog for the
    // caller to read after OK.
    waehle_eigene_farben(m_button1_farbe1, m_button1_farbe2, false);
}

void MyPontor_button_prop::on_custom_colour_aktiv(wxCommandEvent&)
{
    waehle_eigene_farben(m_button2_farbe1, m_button2_farbe2, true);
}

// ---- preview ----

wxBitmapBundle MyPontor_button_prop::draw_preview(const wxString& text, const wxFont& font,
                                                  const wxColour& farbe, int align)
{
    // Background and gradient are not parameters: they come from the preview members, so whoever
    // calls this sets those first.
    return zeichne_Knopfvorschau(text, font, farbe, align, m_preview_farbe1, m_preview_farbe2);
}

wxBitmapBundle MyPontor_button_prop::zustand_vorschau(bool aktiv)
{
    const wxFontPickerCtrl* picker = aktiv ? picker_font_aktiv : picker_font;
    return draw_preview((aktiv ? text_Text2 : text_Text)->GetValue(), picker->GetSelectedFont(),
                        picker->GetSelectedColour(),
                        (aktiv ? choice_align_aktiv : choice_align)->GetSelection());
}

// Draws standard inactive, standard active, own inactive, own active, in that order. The order
// matters because an unassigned own colour falls back to whatever the preview members still hold.
// With no own colour assigned, both colour buttons appear in the standard active colours. With
// only m_button1_farbe1 assigned, both use it as first colour and Knopf_Standard_aktiv_2 as
// second.
void MyPontor_button_prop::update_preview()
{
    m_preview_farbe1 = Knopf_Standard_inaktiv_1;
    m_preview_farbe2 = Knopf_Standard_inaktiv_2;
    bitmap_standard->SetBitmap(zustand_vorschau(false));
    m_preview_farbe1 = Knopf_Standard_aktiv_1;
    m_preview_farbe2 = Knopf_Standard_aktiv_2;
    bitmap_standard_aktiv->SetBitmap(zustand_vorschau(true));

    // An unassigned own colour keeps the colour of the picture before.
    if (m_button1_farbe1.IsOk())
        m_preview_farbe1 = Knopf_deckend(m_button1_farbe1);
    if (m_button1_farbe2.IsOk())
        m_preview_farbe2 = Knopf_deckend(m_button1_farbe2);
    // The picture is drawn from the current texts, font and alignment, so the colour buttons
    // follow those inputs too, not just the colours.
    button_custom_colour->SetBitmap(zustand_vorschau(false), wxLEFT);
    if (m_button2_farbe1.IsOk())
        m_preview_farbe1 = Knopf_deckend(m_button2_farbe1);
    if (m_button2_farbe2.IsOk())
        m_preview_farbe2 = Knopf_deckend(m_button2_farbe2);
    button_custom_colour_aktiv->SetBitmap(zustand_vorschau(true), wxLEFT);
}

// ---- user-defined colours ----

void MyPontor_button_prop::save_custom_colour(int index, const wxColour& farbe,
                                              wxColourData& daten)
{
    speichere_eigene_Farbe(index, farbe, daten);
}

void MyPontor_button_prop::load_custom_colours(wxColourData& daten)
{
    lade_eigene_Farben(daten);
}

void MyPontor_button_prop::waehle_eigene_farben(wxColour& farbe1, wxColour& farbe2, bool aktiv)
{
    // After a cancelled choice neither the preview members nor the picture change.
    if (!frage_eigene_Farben(this, farbe1, farbe2))
        return;
    // Both preview members are set again, since they still hold the colours of the last picture
    // drawn, which may belong to the other state.
    m_preview_farbe1 = Knopf_deckend(farbe1);
    m_preview_farbe2 = Knopf_deckend(farbe2);
    (aktiv ? button_custom_colour_aktiv : button_custom_colour)->SetBitmap(zustand_vorschau(aktiv), wxLEFT);
}
