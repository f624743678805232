#include "Dialoge/Generiert/Obj_prop.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// One colour grid: font colour row, background row.
wxFlexGridSizer* farb_grid(wxWindow* p, wxStaticText*& lf, wxColourPickerCtrl*& pf,
                           wxCheckBox*& cf, wxStaticText*& lb, const char* lb_text,
                           wxColourPickerCtrl*& pb, wxCheckBox*& cb)
{
    auto* g = Dialograster(2, 3);
    fuege_Farbzeile_an(p, g, wxTRANSLATE("Schriftfarbe:"), {lf, pf, cf}, false);
    fuege_Farbzeile_an(p, g, lb_text, {lb, pb, cb}, true);
    return g;
}
}

Obj_prop::Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    const int f = wxALL | wxALIGN_CENTER_VERTICAL;
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* farben = new wxBoxSizer(wxHORIZONTAL);
    auto* normal = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Normal:")),
                                        wxVERTICAL);
    normal->Add(farb_grid(this, label_font_colour, picker_font_colour, check_font_transparent,
                          label_back_colour, wxTRANSLATE("Hintergrund:"), picker_back_colour,
                          check_back_transparent),
                1, wxEXPAND, 5);
    farben->Add(normal, 1, wxEXPAND, 5);
    sizer_selected = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, uebersetzt("Ausgewählt:")), wxVERTICAL);
    sizer_selected->Add(farb_grid(this, label_font_colour_a, picker_font_colour_a,
                                  check_font_transparent_a, label_back_colour_a, wxTRANSLATE("Hintergrund"),
                                  picker_back_colour_a, check_back_transparent_a),
                        1, wxEXPAND, 5);
    farben->Add(sizer_selected, 1, wxEXPAND, 5);
    // The boxes and the rows below keep the buttons' distance from the dialog's edges.
    main->Add(farben, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* body_row = new wxBoxSizer(wxHORIZONTAL);
    auto* text_col = new wxBoxSizer(wxVERTICAL);
    auto* text_grid = Dialograster(0, 2);
    label_VorText = Knopf_Beschriftung(this, wxTRANSLATE("Vor-Text:"));
    text_VorText = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_VorText, 31);
    label_Text = Knopf_Beschriftung(this, wxTRANSLATE("Test-Text:"));
    text_Text = new wxTextCtrl(this, wxID_ANY);
    label_NachText = Knopf_Beschriftung(this, wxTRANSLATE("Nach-Text:"));
    text_NachText = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_NachText, 31);
    text_grid->Add(label_VorText, 0, f, 5);
    text_grid->Add(text_VorText, 1, f | wxEXPAND, 5);
    text_grid->Add(label_Text, 0, f, 5);
    text_grid->Add(text_Text, 1, f | wxEXPAND, 5);
    text_grid->Add(label_NachText, 0, f, 5);
    text_grid->Add(text_NachText, 1, f | wxEXPAND, 5);
    text_col->Add(text_grid, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    body_row->Add(text_col, 1, wxEXPAND, 5);

    auto* format_col = new wxBoxSizer(wxVERTICAL);
    auto* format_box = new wxBoxSizer(wxVERTICAL);
    auto* choice_row = new wxBoxSizer(wxHORIZONTAL);
    choice_font_size = new wxChoice(this, wxID_ANY);
    choice_font_size->SetSelection(0);
    choice_align = Ausrichtungswahl(this);
    choice_row->Add(choice_font_size, 1, f, 5);
    choice_row->Add(choice_align, 1, f, 5);
    format_box->Add(choice_row, 1, wxEXPAND, 5);

    sizer_numb_comma = new wxBoxSizer(wxHORIZONTAL);
    label_numb_comma = Knopf_Beschriftung(this, wxTRANSLATE("Anzahl der Nachkommastellen"));
    wxArrayString stellen;
    stellen.Add(uebersetzt("Automatisch"));
    for (const char* z : {"0", "1", "2", "3", "4", "5"})
        stellen.Add(uebersetzt(z));
    choice_numb_comma = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, stellen);
    choice_numb_comma->SetSelection(0);
    sizer_numb_comma->Add(label_numb_comma, 0, f, 5);
    sizer_numb_comma->Add(choice_numb_comma, 1, f, 5);
    format_box->Add(sizer_numb_comma, 1, wxEXPAND, 5);
    check_show_unit = new wxCheckBox(this, wxID_ANY, uebersetzt("Einheit automatisch anzeigen"));
    format_box->Add(check_show_unit, 0, wxALL, 5);
    format_col->Add(format_box, 1, wxEXPAND, 5);
    body_row->Add(format_col, 1, wxEXPAND, 5);
    body->Add(body_row, 1, wxEXPAND, 5);
    main->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    sizer_buttons = schliesse_Dialog_ab(this, main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);
}
