#include "Dialoge/Generiert/txt_prop.h"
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

txt_prop::txt_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    SetSizeHints(wxSize(330, 330), wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")),
                                     wxVERTICAL);
    auto* grid = new wxFlexGridSizer(4, 3, 0, 0);
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const int f = wxALL | wxALIGN_CENTER_VERTICAL;

    label_font = new wxStaticText(this, wxID_ANY, uebersetzt("Schriftart:"));
    label_font->Wrap(-1);
    choice_font_size = new wxChoice(this, wxID_ANY);
    grid->Add(label_font, 0, f, 5);
    grid->Add(choice_font_size, 0, f | wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 0);

    label_align = new wxStaticText(this, wxID_ANY, uebersetzt("Textausrichtung:"));
    label_align->Wrap(-1);
    wxArrayString ausrichtung;
    ausrichtung.Add(uebersetzt("Linksbündig"));
    ausrichtung.Add(uebersetzt("Rechtsbündig"));
    ausrichtung.Add(uebersetzt("Zentriert"));
    choice_align = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ausrichtung);
    choice_align->SetSelection(0);
    grid->Add(label_align, 0, f, 5);
    grid->Add(choice_align, 0, f | wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 0);

    label_font_colour = new wxStaticText(this, wxID_ANY, uebersetzt("Schriftfarbe:"));
    label_font_colour->Wrap(-1);
    picker_font_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    check_font_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
    grid->Add(label_font_colour, 0, f, 5);
    grid->Add(picker_font_colour, 0, f | wxEXPAND, 5);
    grid->Add(check_font_transparent, 0, f, 5);

    label_back_colour = new wxStaticText(this, wxID_ANY, uebersetzt("Hintergrund:"));
    label_back_colour->Wrap(-1);
    picker_back_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    picker_back_colour->Enable(false);
    check_back_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
    check_back_transparent->SetValue(true);
    grid->Add(label_back_colour, 0, f, 5);
    grid->Add(picker_back_colour, 0, f | wxEXPAND, 5);
    grid->Add(check_back_transparent, 0, f, 5);

    box->Add(grid, 0, wxEXPAND, 5);
    main->Add(box, 0, wxEXPAND | wxALL, 5);
    main->Add(0, 20, 0, 0, 0);

    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    label_Text = new wxStaticText(this, wxID_ANY, uebersetzt("Text:"));
    label_Text->Wrap(-1);
    text_Text = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_Text, 128);
    zeile->Add(label_Text, 0, f, 5);
    zeile->Add(text_Text, 1, f, 5);
    main->Add(zeile, 1, wxEXPAND, 5);
    main->Add(0, 20, 0, 0, 0);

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
