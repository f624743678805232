#include "Dialoge/MyMorsk_button_prop.h"
#include "Basis/Textfeldgrenze.h"
#include "Dialoge/Auswahl.h"
#include "Dialoge/Knopfvorschau.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Dialoge/Touchgroessen.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MyMorsk_button_prop::MyMorsk_button_prop(wxWindow*)
    : Morsk_button_prop(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition,
                        wxSize(-1, -1), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    GlyphCache::init_font_names(&font_names);
    bitmap_standard->SetMinSize(wxSize(250, 30));
    bitmap_standard_aktiv->SetMinSize(wxSize(250, 30));
    button_custom_colour->SetMinSize(wxSize(260, 40));
    button_custom_colour_aktiv->SetMinSize(wxSize(260, 40));
    radio_kein_farbschema->Bind(wxEVT_RADIOBUTTON, &MyMorsk_button_prop::on_kein_farbschema, this);
    update_preview();
    label_Text->SetLabel(uebersetzt("nicht aktiv") + ":");
    label_Text2->SetLabel(uebersetzt("aktiv") + ":");
    Layout();
    Fit();
}

MyMorsk_button_prop::~MyMorsk_button_prop()
{
    radio_kein_farbschema->Unbind(wxEVT_RADIOBUTTON, &MyMorsk_button_prop::on_kein_farbschema,
                                  this);
}

void MyMorsk_button_prop::set_dialog_mode(int mode)
{
    dialog_mode = mode;
    wxArrayString namen;
    if (mode == 0) {
        fuelle_Touchgroessen(choice_font_size);
        fuelle_Touchgroessen(choice_font_size_aktiv);
    } else if (mode == 1) {
        GlyphCache::add_controller_font_names(&font_names, namen);
    } else if (mode == 2) {
        GlyphCache::add_text_page_font_names(&font_names, namen);
        label_font_colour->Hide();
        picker_font_colour->Hide();
        picker_font_colour_aktiv->Hide();
        for (size_t i = 0; i < sizer_farbschema->GetItemCount(); ++i)
            sizer_farbschema->Show(i, false);
    }
    if (!namen.empty()) {
        choice_font_size->Append(namen);
        choice_font_size_aktiv->Append(namen);
    }
    Layout();
    sizer_main->Fit(this);
}

// ---- texts ----

void MyMorsk_button_prop::set_Text(const wxString& t)
{
    setze_Feldtext(text_Text, t);
}

void MyMorsk_button_prop::set_Text2(const wxString& t)
{
    setze_Feldtext(text_Text2, t);
}

wxString MyMorsk_button_prop::get_Text() const
{
    return text_Text->GetValue();
}

wxString MyMorsk_button_prop::get_Text2() const
{
    return text_Text2->GetValue();
}

void MyMorsk_button_prop::set_Text_max_length(int n)
{
    setze_Knopftext_Laenge(text_Text, text_Text2, label_max_length, n);
}

void MyMorsk_button_prop::set_auto_text(int flag)
{
    check_auto_text->SetValue(flag != 0);
    wxCommandEvent e(wxEVT_CHECKBOX, check_auto_text->GetId());
    e.SetEventObject(check_auto_text);
    on_auto_text(e);
}

bool MyMorsk_button_prop::get_auto_text() const
{
    return check_auto_text->GetValue();
}

// ---- colour scheme ----

void MyMorsk_button_prop::waehle_schema(int code)
{
    waehle_Knopf_Farbschema(radio_kein_farbschema, radio_standard_farbschema,
                            radio_benutzer_farbschema, button_custom_colour,
                            button_custom_colour_aktiv, code);
}

void MyMorsk_button_prop::set_farbschema(int code)
{
    if (code >= 0 && code <= 2)
        waehle_schema(code);
}

int MyMorsk_button_prop::get_farbschema() const
{
    return lies_Knopf_Farbschema(radio_kein_farbschema, radio_standard_farbschema);
}

// ---- fonts ----

void MyMorsk_button_prop::setze_font(wxChoice* choice, int c)
{
    if (dialog_mode == 0) {
        waehle_Touchgroesse(choice, c);
        return;
    }
    if (dialog_mode != 1 && dialog_mode != 2)
        return;
    int pos = wxNOT_FOUND;
    if (c >= 0 && c < GLYPH_FONT_COUNT)
        pos = dialog_mode == 1 ? font_names.controller_order[c] : font_names.text_page_order[c];
    select_or_none(choice, pos);
}

int MyMorsk_button_prop::lese_font(const wxChoice* choice) const
{
    const int p = choice->GetSelection();
    // No selection: the object keeps its font.
    if (p == wxNOT_FOUND)
        return -1;
    if (dialog_mode == 1)
        return GlyphCache::get_controller_font_by_index(&font_names, p);
    if (dialog_mode == 2)
        return GlyphCache::get_text_page_font_by_index(&font_names, p);
    return dialog_mode == 0 ? lese_Touchgroesse(choice) : p;
}

void MyMorsk_button_prop::set_font_size(int c)
{
    setze_font(choice_font_size, c);
}

void MyMorsk_button_prop::set_font_size_aktiv(int c)
{
    setze_font(choice_font_size_aktiv, c);
}

int MyMorsk_button_prop::get_font_size() const
{
    return lese_font(choice_font_size);
}

int MyMorsk_button_prop::get_font_size_aktiv() const
{
    return lese_font(choice_font_size_aktiv);
}

void MyMorsk_button_prop::set_align(int a)
{
    select_or_none(choice_align, a);
}

void MyMorsk_button_prop::set_align_aktiv(int a)
{
    select_or_none(choice_align_aktiv, a);
}

int MyMorsk_button_prop::get_align() const
{
    return choice_align->GetSelection();
}

int MyMorsk_button_prop::get_align_aktiv() const
{
    return choice_align_aktiv->GetSelection();
}

// ---- font colours ----

namespace {
void setze_Schriftfarbe(wxColourPickerCtrl* picker, int v)
{
    if (v == RGB565_TRANSPARENT) {
        picker->Enable(false);
        return;
    }
    picker->Enable(true);
    picker->SetColour(RGB565_zu_Farbe(v));
}

int lese_Schriftfarbe(const wxColourPickerCtrl* picker)
{
    // A transparent text has no picker to change it; it stays transparent.
    if (!picker->IsEnabled())
        return RGB565_TRANSPARENT;
    return Farbe_zu_RGB565(picker->GetColour());
}
}  // namespace

void MyMorsk_button_prop::set_font_colour(int v)
{
    setze_Schriftfarbe(picker_font_colour, v);
}

void MyMorsk_button_prop::set_font_colour_aktiv(int v)
{
    setze_Schriftfarbe(picker_font_colour_aktiv, v);
}

int MyMorsk_button_prop::get_font_colour() const
{
    return lese_Schriftfarbe(picker_font_colour);
}

int MyMorsk_button_prop::get_font_colour_aktiv() const
{
    return lese_Schriftfarbe(picker_font_colour_aktiv);
}

// ---- one-state buttons ----

void MyMorsk_button_prop::hide_aktiv_controls()
{
    label_Text->SetLabel(uebersetzt("Schaltflächentext") + ":");
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             label_format_nicht_aktiv, label_Text2, text_Text2, label_standard_nicht_aktiv,
             label_custom_nicht_aktiv, label_standard_aktiv, bitmap_standard_aktiv,
             label_custom_aktiv, button_custom_colour_aktiv, label_format_aktiv,
             choice_font_size_aktiv, choice_align_aktiv, picker_font_colour_aktiv})
        w->Hide();
    Layout();
    sizer_main->Fit(this);
}

// ---- handlers ----

void MyMorsk_button_prop::on_auto_text(wxCommandEvent&)
{
    const bool frei = !check_auto_text->GetValue();
    for (wxWindow* w : std::initializer_list<wxWindow*>{label_Text, text_Text, label_Text2, text_Text2})
        w->Enable(frei);
}

void MyMorsk_button_prop::on_Text(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_Text2(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_size(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_size_aktiv(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_align(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_align_aktiv(wxCommandEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_colour(wxColourPickerEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_font_colour_aktiv(wxColourPickerEvent&)
{
    update_preview();
}

void MyMorsk_button_prop::on_kein_farbschema(wxCommandEvent&)
{
    waehle_schema(0);
}

void MyMorsk_button_prop::on_standard_farbschema(wxCommandEvent&)
{
    waehle_schema(1);
}

void MyMorsk_button_prop::on_benutzer_farbschema(wxCommandEvent&)
{
    waehle_schema(2);
}

void MyMorsk_button_prop::on_custom_colour(wxCommandEvent&)
{
    waehle_eigene_farben(m_button1_farbe1, m_button1_farbe2, false);
}

void MyMorsk_button_prop::on_custom_colour_aktiv(wxCommandEvent&)
{
    waehle_eigene_farben(m_button2_farbe1, m_button2_farbe2, true);
}

// ---- preview ----

wxFont MyMorsk_button_prop::vorschau_font(int p) const
{
    int punkte = 0;
    wxFontWeight gewicht = wxFONTWEIGHT_NORMAL;
    if (dialog_mode == 0) {
        static const int groessen[5] = {13, 16, 22, 30, 40};
        punkte = (p >= 0 && p <= 4) ? groessen[p] : 22;
    } else if (dialog_mode == 1) {
        struct Eintrag { int punkte; wxFontWeight gewicht; };
        static const Eintrag liste[9] = {
            {10, wxFONTWEIGHT_LIGHT}, {10, wxFONTWEIGHT_BOLD}, {10, wxFONTWEIGHT_NORMAL},
            {14, wxFONTWEIGHT_NORMAL}, {18, wxFONTWEIGHT_BOLD}, {20, wxFONTWEIGHT_NORMAL},
            {20, wxFONTWEIGHT_BOLD}, {30, wxFONTWEIGHT_NORMAL}, {30, wxFONTWEIGHT_BOLD}};
        if (p >= 0 && p <= 8) {
            punkte = liste[p].punkte;
            gewicht = liste[p].gewicht;
        } else if (p >= 9) {
            punkte = p + 8;
        } else {
            punkte = 7;
        }
    } else {
        return wxNullFont;
    }
    return wxFont(punkte, wxFONTFAMILY_SCRIPT, wxFONTSTYLE_NORMAL, gewicht, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}

wxBitmap MyMorsk_button_prop::skaliere_vorschau(const wxBitmap& bild, double f)
{
    return skaliere_Knopfvorschau(bild, f);
}

wxBitmapBundle MyMorsk_button_prop::draw_preview(const wxString& text, int position,
                                                 const wxColour& farbe, int align)
{
    return zeichne_Knopfvorschau(text, vorschau_font(position), farbe, align, m_preview_farbe1,
                                 m_preview_farbe2);
}

void MyMorsk_button_prop::update_preview()
{
    m_preview_farbe1 = Knopf_Standard_inaktiv_1;
    m_preview_farbe2 = Knopf_Standard_inaktiv_2;
    bitmap_standard->SetBitmap(draw_preview(text_Text->GetValue(), choice_font_size->GetSelection(),
                                            picker_font_colour->GetColour(),
                                            choice_align->GetSelection()));
    m_preview_farbe1 = Knopf_Standard_aktiv_1;
    m_preview_farbe2 = Knopf_Standard_aktiv_2;
    bitmap_standard_aktiv->SetBitmap(draw_preview(
        text_Text2->GetValue(), choice_font_size_aktiv->GetSelection(),
        picker_font_colour_aktiv->GetColour(), choice_align_aktiv->GetSelection()));

    // An unassigned own colour keeps the colour of the picture before.
    if (m_button1_farbe1.IsOk())
        m_preview_farbe1 = Knopf_deckend(m_button1_farbe1);
    if (m_button1_farbe2.IsOk())
        m_preview_farbe2 = Knopf_deckend(m_button1_farbe2);
    button_custom_colour->SetBitmap(draw_preview(text_Text->GetValue(),
                                                 choice_font_size->GetSelection(),
                                                 picker_font_colour->GetColour(),
                                                 choice_align->GetSelection()),
                                    wxLEFT);
    if (m_button2_farbe1.IsOk())
        m_preview_farbe1 = Knopf_deckend(m_button2_farbe1);
    if (m_button2_farbe2.IsOk())
        m_preview_farbe2 = Knopf_deckend(m_button2_farbe2);
    button_custom_colour_aktiv->SetBitmap(
        draw_preview(text_Text2->GetValue(), choice_font_size_aktiv->GetSelection(),
                     picker_font_colour_aktiv->GetColour(), choice_align_aktiv->GetSelection()),
        wxLEFT);
}

// ---- user-defined colours ----

void MyMorsk_button_prop::save_custom_colour(int index, const wxColour& farbe,
                                             wxColourData& daten)
{
    speichere_eigene_Farbe(index, farbe, daten);
}

void MyMorsk_button_prop::load_custom_colours(wxColourData& daten)
{
    lade_eigene_Farben(daten);
}

void MyMorsk_button_prop::waehle_eigene_farben(wxColour& farbe1, wxColour& farbe2, bool aktiv)
{
    if (!frage_eigene_Farben(this, farbe1, farbe2))
        return;
    m_preview_farbe1 = Knopf_deckend(farbe1);
    m_preview_farbe2 = Knopf_deckend(farbe2);
    wxTextCtrl* text = aktiv ? text_Text2 : text_Text;
    wxChoice* size = aktiv ? choice_font_size_aktiv : choice_font_size;
    wxColourPickerCtrl* picker = aktiv ? picker_font_colour_aktiv : picker_font_colour;
    wxChoice* ausr = aktiv ? choice_align_aktiv : choice_align;
    wxBitmapButton* knopf = aktiv ? button_custom_colour_aktiv : button_custom_colour;
    knopf->SetBitmap(draw_preview(text->GetValue(), size->GetSelection(), picker->GetColour(),
                                  ausr->GetSelection()),
                     wxLEFT);
}
