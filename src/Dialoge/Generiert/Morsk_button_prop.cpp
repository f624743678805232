#include "Dialoge/Generiert/Morsk_button_prop.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
wxStaticText* beschriftung(wxWindow* eltern, const char* text)
{
    auto* l = new wxStaticText(eltern, wxID_ANY, uebersetzt(text));
    l->Wrap(-1);
    return l;
}

wxArrayString ausrichtungen()
{
    wxArrayString a;
    a.Add(uebersetzt("Linksbündig"));
    a.Add(uebersetzt("Rechtsbündig"));
    a.Add(uebersetzt("Zentriert"));
    return a;
}
}  // namespace

Morsk_button_prop::Morsk_button_prop(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);
    const int normal_pt = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    const wxFont feld_font(normal_pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                           wxFONTWEIGHT_NORMAL, false, wxEmptyString);

    // Box "Text".
    auto* box_text = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Text")),
                                          wxVERTICAL);
    check_auto_text = new wxCheckBox(this, wxID_ANY, uebersetzt("Text vom Regler beziehen"));
    check_auto_text->SetValue(true);
    box_text->Add(check_auto_text, 0, wxALL, 5);
    auto* grid_text = new wxFlexGridSizer(0, 2, 0, 0);
    grid_text->AddGrowableCol(1);
    grid_text->SetFlexibleDirection(wxHORIZONTAL);
    grid_text->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_ALL);
    label_Text = beschriftung(this, wxTRANSLATE("nicht aktiv:"));
    grid_text->Add(label_Text, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    text_Text = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    text_Text->SetMaxLength(31);
    text_Text->SetFont(feld_font);
    grid_text->Add(text_Text, 1, wxEXPAND | wxALL, 5);
    label_Text2 = beschriftung(this, wxTRANSLATE("aktiv:"));
    grid_text->Add(label_Text2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    text_Text2 = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    text_Text2->SetMaxLength(31);
    text_Text2->SetFont(feld_font);
    grid_text->Add(text_Text2, 1, wxEXPAND | wxALL, 5);
    box_text->Add(grid_text, 0, wxEXPAND, 5);
    label_max_length = beschriftung(this, wxTRANSLATE("Maximal xx Zeichen"));
    label_max_length->SetFont(wxFont(normal_pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC,
                                     wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    box_text->Add(label_max_length, 0, wxALL, 5);
    sizer_main->Add(box_text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // Box "Textformatierung": label column, inactive column, active column.
    auto* box_format = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")), wxVERTICAL);
    auto* grid_format = new wxFlexGridSizer(0, 3, 0, 0);
    grid_format->SetFlexibleDirection(wxBOTH);
    grid_format->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const int inaktiv = wxEXPAND | wxALL | wxALIGN_CENTER_VERTICAL;
    const int aktiv = wxEXPAND | wxALL;
    grid_format->Add(0, 0, 1, wxEXPAND, 5);
    label_format_nicht_aktiv = beschriftung(this, wxTRANSLATE("nicht aktiv"));
    grid_format->Add(label_format_nicht_aktiv, 0, wxALL, 5);
    label_format_aktiv = beschriftung(this, wxTRANSLATE("aktiv"));
    grid_format->Add(label_format_aktiv, 0, wxALL, 5);

    label_font_size = beschriftung(this, wxTRANSLATE("Schriftgröße:"));
    grid_format->Add(label_font_size, 0, wxALL, 5);
    choice_font_size = new wxChoice(this, wxID_ANY);
    choice_font_size->SetSelection(0);
    grid_format->Add(choice_font_size, 0, inaktiv, 5);
    choice_font_size_aktiv = new wxChoice(this, wxID_ANY);
    choice_font_size_aktiv->SetSelection(0);
    grid_format->Add(choice_font_size_aktiv, 0, aktiv, 5);

    label_align = beschriftung(this, wxTRANSLATE("Textausrichtung:"));
    grid_format->Add(label_align, 0, wxALL, 5);
    choice_align = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ausrichtungen());
    choice_align->SetSelection(1);
    grid_format->Add(choice_align, 0, inaktiv, 5);
    choice_align_aktiv =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ausrichtungen());
    choice_align_aktiv->SetSelection(2);
    grid_format->Add(choice_align_aktiv, 0, aktiv, 5);

    label_font_colour = beschriftung(this, wxTRANSLATE("Schriftfarbe:"));
    grid_format->Add(label_font_colour, 0, wxALL, 5);
    picker_font_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    grid_format->Add(picker_font_colour, 0, inaktiv, 5);
    picker_font_colour_aktiv = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    grid_format->Add(picker_font_colour_aktiv, 0, aktiv, 5);
    box_format->Add(grid_format, 1, wxEXPAND, 5);
    sizer_main->Add(box_format, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // The three colour schemes, each in an untitled box.
    sizer_farbschema = new wxBoxSizer(wxVERTICAL);
    auto schema_box = [&](wxBoxSizer*& innen) {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxEmptyString),
                                         wxHORIZONTAL);
        innen = new wxBoxSizer(wxVERTICAL);
        box->Add(innen, 1, wxEXPAND, 5);
        sizer_farbschema->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    };
    auto vorschau_grid = [&](wxBoxSizer* innen, wxStaticText* l1, wxWindow* w1, wxStaticText* l2,
                             wxWindow* w2) {
        auto* g = new wxFlexGridSizer(0, 3, 0, 0);
        g->SetFlexibleDirection(wxBOTH);
        g->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
        g->Add(30, 0, 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(l1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(w1, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        g->Add(0, 0, 1, wxEXPAND, 5);
        g->Add(l2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(w2, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        innen->Add(g, 1, wxEXPAND, 5);
    };

    wxBoxSizer* innen = nullptr;
    schema_box(innen);
    radio_kein_farbschema = new wxRadioButton(this, wxID_ANY, uebersetzt("Kein Farbschema"));
    innen->Add(radio_kein_farbschema, 0, wxALL, 5);

    schema_box(innen);
    radio_standard_farbschema =
        new wxRadioButton(this, wxID_ANY, uebersetzt("Standard Farbschema"));
    innen->Add(radio_standard_farbschema, 0, wxALL, 5);
    label_standard_nicht_aktiv = beschriftung(this, wxTRANSLATE("nicht aktiv"));
    bitmap_standard = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    bitmap_standard->SetMinSize(wxSize(250, 30));
    label_standard_aktiv = beschriftung(this, wxTRANSLATE("aktiv"));
    // No stored picture for the active preview: the derived dialog draws both.
    bitmap_standard_aktiv = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    bitmap_standard_aktiv->SetMinSize(wxSize(250, 30));
    vorschau_grid(innen, label_standard_nicht_aktiv, bitmap_standard, label_standard_aktiv,
                  bitmap_standard_aktiv);

    schema_box(innen);
    radio_benutzer_farbschema =
        new wxRadioButton(this, wxID_ANY, uebersetzt("Benutzderdefiniertes Farbschema "));
    innen->Add(radio_benutzer_farbschema, 0, wxALL, 5);
    label_custom_nicht_aktiv = beschriftung(this, wxTRANSLATE("nicht aktiv"));
    button_custom_colour = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                              wxDefaultSize, wxBU_AUTODRAW);
    button_custom_colour->SetMinSize(wxSize(260, 40));
    label_custom_aktiv = beschriftung(this, wxTRANSLATE("aktiv"));
    button_custom_colour_aktiv = new wxBitmapButton(this, wxID_ANY, wxNullBitmap,
                                                    wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    button_custom_colour_aktiv->SetMinSize(wxSize(260, 40));
    vorschau_grid(innen, label_custom_nicht_aktiv, button_custom_colour, label_custom_aktiv,
                  button_custom_colour_aktiv);
    sizer_main->Add(sizer_farbschema, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);

    sizer_buttons = new wxStdDialogButtonSizer();
    button_OK = new wxButton(this, wxID_OK);
    sizer_buttons->AddButton(button_OK);
    button_Cancel = new wxButton(this, wxID_CANCEL);
    sizer_buttons->AddButton(button_Cancel);
    sizer_buttons->Realize();
    sizer_main->Add(sizer_buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    SetSizer(sizer_main);
    Layout();
    sizer_main->Fit(this);
    Centre(wxBOTH);

    verbinden(true);
}

Morsk_button_prop::~Morsk_button_prop()
{
    verbinden(false);
}

void Morsk_button_prop::verbinden(bool an)
{
    auto v = [&](wxWindow* w, wxEventType typ, wxObjectEventFunction f) {
        if (an)
            w->Connect(typ, f, nullptr, this);
        else
            w->Disconnect(typ, f, nullptr, this);
    };
    v(check_auto_text, wxEVT_COMMAND_CHECKBOX_CLICKED,
      wxCommandEventHandler(Morsk_button_prop::on_auto_text));
    v(text_Text, wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(Morsk_button_prop::on_Text));
    v(text_Text2, wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(Morsk_button_prop::on_Text2));
    v(choice_font_size, wxEVT_COMMAND_CHOICE_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_font_size));
    v(choice_font_size_aktiv, wxEVT_COMMAND_CHOICE_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_font_size_aktiv));
    v(choice_align, wxEVT_COMMAND_CHOICE_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_align));
    v(choice_align_aktiv, wxEVT_COMMAND_CHOICE_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_align_aktiv));
    v(picker_font_colour, wxEVT_COMMAND_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(Morsk_button_prop::on_font_colour));
    v(picker_font_colour_aktiv, wxEVT_COMMAND_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(Morsk_button_prop::on_font_colour_aktiv));
    v(radio_standard_farbschema, wxEVT_COMMAND_RADIOBUTTON_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_standard_farbschema));
    v(radio_benutzer_farbschema, wxEVT_COMMAND_RADIOBUTTON_SELECTED,
      wxCommandEventHandler(Morsk_button_prop::on_benutzer_farbschema));
    v(button_custom_colour, wxEVT_COMMAND_BUTTON_CLICKED,
      wxCommandEventHandler(Morsk_button_prop::on_custom_colour));
    v(button_custom_colour_aktiv, wxEVT_COMMAND_BUTTON_CLICKED,
      wxCommandEventHandler(Morsk_button_prop::on_custom_colour_aktiv));
}
