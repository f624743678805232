#include "Dialoge/Generiert/Pontor_button_prop.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Pontor_button_prop::Pontor_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
    : Knopfdialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_main->Add(
        baue_Knopf_Textbox(this, {check_auto_text, label_Text, text_Text, label_Text2, text_Text2, label_max_length}),
        0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    wxStaticBoxSizer* box_format = nullptr;
    wxFlexGridSizer* grid_format =
        baue_Knopf_Formatraster(this, box_format, label_format_nicht_aktiv, label_format_aktiv);

    label_font = Knopf_Beschriftung(this, wxTRANSLATE("Text:"));
    grid_format->Add(label_font, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    auto font_picker = [&] {
        auto* p = new wxFontPickerCtrl(this, wxID_ANY, wxNullFont, wxDefaultPosition, wxDefaultSize,
                                       wxFNTP_DEFAULT_STYLE & ~(wxFNTP_FONTDESC_AS_LABEL | wxFNTP_USE_TEXTCTRL));
        p->SetMaxPointSize(100);
        grid_format->Add(p, 0, wxALL | wxEXPAND, 5);
        return p;
    };
    picker_font = font_picker();
    picker_font_aktiv = font_picker();

    baue_Knopf_Ausrichtung(this, grid_format, label_align, choice_align, choice_align_aktiv,
                           wxALL | wxALIGN_CENTER_VERTICAL, 2);
    box_format->Add(grid_format, 1, wxEXPAND, 5);
    sizer_main->Add(box_format, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    sizer_main->Add(
        baue_Knopf_Farbschemata(this, {radio_kein_farbschema, radio_standard_farbschema, label_standard_nicht_aktiv,
                                       bitmap_standard, label_standard_aktiv, bitmap_standard_aktiv,
                                       radio_benutzer_farbschema, label_custom_nicht_aktiv, button_custom_colour,
                                       label_custom_aktiv, button_custom_colour_aktiv}),
        1, wxEXPAND | wxTOP | wxBOTTOM, 5);

    sizer_buttons = baue_OK_Abbrechen(this, button_OK, button_Cancel);
    sizer_main->Add(sizer_buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    SetSizer(sizer_main);
    Layout();
    sizer_main->Fit(this);
    Centre(wxBOTH);

    verbinden(true);
}

Pontor_button_prop::~Pontor_button_prop()
{
    verbinden(false);
}

void Pontor_button_prop::on_font(wxFontPickerEvent& event)
{
    event.Skip();
}

void Pontor_button_prop::on_font_aktiv(wxFontPickerEvent& event)
{
    event.Skip();
}

void Pontor_button_prop::verbinden(bool an)
{
    auto v = [this, an](wxEvtHandler* w, wxEventType typ, wxObjectEventFunction f) {
        verbinde_Ereignis(an, w, typ, f, this);
    };
    v(check_auto_text, wxEVT_CHECKBOX, wxCommandEventHandler(Pontor_button_prop::on_auto_text));
    v(text_Text, wxEVT_TEXT, wxCommandEventHandler(Pontor_button_prop::on_Text));
    v(text_Text2, wxEVT_TEXT, wxCommandEventHandler(Pontor_button_prop::on_Text2));
    v(picker_font, wxEVT_FONTPICKER_CHANGED, wxFontPickerEventHandler(Pontor_button_prop::on_font));
    v(picker_font_aktiv, wxEVT_FONTPICKER_CHANGED, wxFontPickerEventHandler(Pontor_button_prop::on_font_aktiv));
    v(choice_align, wxEVT_CHOICE, wxCommandEventHandler(Pontor_button_prop::on_align));
    v(choice_align_aktiv, wxEVT_CHOICE, wxCommandEventHandler(Pontor_button_prop::on_align_aktiv));
    v(radio_standard_farbschema, wxEVT_RADIOBUTTON, wxCommandEventHandler(Pontor_button_prop::on_standard_farbschema));
    v(radio_benutzer_farbschema, wxEVT_RADIOBUTTON, wxCommandEventHandler(Pontor_button_prop::on_benutzer_farbschema));
    v(button_custom_colour, wxEVT_BUTTON, wxCommandEventHandler(Pontor_button_prop::on_custom_colour));
    v(button_custom_colour_aktiv, wxEVT_BUTTON, wxCommandEventHandler(Pontor_button_prop::on_custom_colour_aktiv));
}
