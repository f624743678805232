#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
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
    : Knopfdialog_Ablauf(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    richte_ein();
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

// ---- handlers ----

void MyPontor_button_prop::on_font(wxFontPickerEvent&)
{
    update_preview();
}

void MyPontor_button_prop::on_font_aktiv(wxFontPickerEvent&)
{
    update_preview();
}

// ---- preview ----

wxBitmapBundle MyPontor_button_prop::draw_preview(const wxString& text, const wxFont& font,
                                                  const wxColour& farbe, int align)
{
    return zeichne_Knopfvorschau(text, font, farbe, align, m_preview_farbe1, m_preview_farbe2);
}

wxBitmapBundle MyPontor_button_prop::zustand_vorschau(bool aktiv)
{
    const wxFontPickerCtrl* picker = aktiv ? picker_font_aktiv : picker_font;
    return draw_preview((aktiv ? text_Text2 : text_Text)->GetValue(), picker->GetSelectedFont(),
                        picker->GetSelectedColour(),
                        (aktiv ? choice_align_aktiv : choice_align)->GetSelection());
}

// ---- one-state buttons ----

void MyPontor_button_prop::verberge_Schrift_aktiv()
{
    picker_font_aktiv->Hide();
}
