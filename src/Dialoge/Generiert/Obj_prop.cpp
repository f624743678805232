#include "Dialoge/Generiert/Obj_prop.h"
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
wxStaticText* label(wxWindow* parent, const char* text)
{
    auto* l = new wxStaticText(parent, wxID_ANY, uebersetzt(text));
    l->Wrap(-1);
    return l;
}

wxFlexGridSizer* flex_grid(int rows, int cols)
{
    auto* g = new wxFlexGridSizer(rows, cols, 0, 0);
    g->AddGrowableCol(1);
    g->SetFlexibleDirection(wxBOTH);
    g->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return g;
}

// One colour grid: font colour row, background row.
wxFlexGridSizer* farb_grid(wxWindow* p, wxStaticText*& lf, wxColourPickerCtrl*& pf,
                           wxCheckBox*& cf, wxStaticText*& lb, const char* lb_text,
                           wxColourPickerCtrl*& pb, wxCheckBox*& cb)
{
    const int f = wxALL | wxALIGN_CENTER_VERTICAL;
    auto* g = flex_grid(2, 3);
    lf = label(p, wxTRANSLATE("Schriftfarbe:"));
    pf = new wxColourPickerCtrl(p, wxID_ANY, *wxBLACK);
    cf = new wxCheckBox(p, wxID_ANY, uebersetzt("transparent"));
    lb = label(p, lb_text);
    pb = new wxColourPickerCtrl(p, wxID_ANY, *wxBLACK);
    pb->Enable(false);
    cb = new wxCheckBox(p, wxID_ANY, uebersetzt("transparent"));
    cb->SetValue(true);
    g->Add(lf, 0, f, 5);
    g->Add(pf, 0, f | wxEXPAND, 5);
    g->Add(cf, 0, f, 5);
    g->Add(lb, 0, f, 5);
    g->Add(pb, 0, f | wxEXPAND, 5);
    g->Add(cb, 0, f, 5);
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
    main->Add(farben, 1, wxEXPAND, 5);

    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* body_row = new wxBoxSizer(wxHORIZONTAL);
    auto* text_col = new wxBoxSizer(wxVERTICAL);
    auto* text_grid = flex_grid(0, 2);
    label_VorText = label(this, wxTRANSLATE("Vor-Text:"));
    text_VorText = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_VorText, 31);
    label_Text = label(this, wxTRANSLATE("Test-Text:"));
    text_Text = new wxTextCtrl(this, wxID_ANY);
    label_NachText = label(this, wxTRANSLATE("Nach-Text:"));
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
    wxArrayString ausrichtung;
    ausrichtung.Add(uebersetzt("Linksbündig"));
    ausrichtung.Add(uebersetzt("Rechtsbündig"));
    ausrichtung.Add(uebersetzt("Zentriert"));
    choice_align = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ausrichtung);
    choice_align->SetSelection(0);
    choice_row->Add(choice_font_size, 1, f, 5);
    choice_row->Add(choice_align, 1, f, 5);
    format_box->Add(choice_row, 1, wxEXPAND, 5);

    sizer_numb_comma = new wxBoxSizer(wxHORIZONTAL);
    label_numb_comma = label(this, wxTRANSLATE("Anzahl der Nachkommastellen"));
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
    main->Add(body, 1, wxEXPAND, 5);

    sizer_buttons = new wxStdDialogButtonSizer();
    button_ok = new wxButton(this, wxID_OK);
    sizer_buttons->AddButton(button_ok);
    button_cancel = new wxButton(this, wxID_CANCEL);
    sizer_buttons->AddButton(button_cancel);
    sizer_buttons->Realize();
    main->Add(sizer_buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    SetSizer(main);
    Layout();
    main->Fit(this);
    Centre(wxBOTH);
}
