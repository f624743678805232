#include "Familien/Pontor/Fenster/Pontor_Obj_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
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

Pontor_Obj_prop::Pontor_Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_textformatierung = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")), wxVERTICAL);
    wxWindow* gruppe = sizer_textformatierung->GetStaticBox();

    auto* grid = Freiraster(0, 3);
    auto label = [&](const char* text, int flags) {
        auto* l = Knopf_Beschriftung(gruppe, text);
        grid->Add(l, 0, wxALL | flags, 5);
        return l;
    };
    auto spacer = [&] { grid->Add(0, 0, 1, wxEXPAND, 0); };

    label_font = label(wxTRANSLATE("Text:"), wxALIGN_CENTER_VERTICAL);
    button_font = new wxButton(gruppe, wxID_ANY, uebersetzt("Wähle Schriftart"));
    grid->Add(button_font, 0, wxALL | wxEXPAND, 5);
    spacer();

    label_align = label(wxTRANSLATE("Textausrichtung:"), wxALIGN_CENTER_VERTICAL);
    const wxString richtungen[] = {uebersetzt("Linksbündig"), uebersetzt("Rechtsbündig"),
                                   uebersetzt("Zentriert")};
    choice_align = new wxChoice(gruppe, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, richtungen);
    grid->Add(choice_align, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    spacer();

    label_font_colour = label(wxTRANSLATE("Schriftfarbe:"), 0);
    picker_font_colour = new wxColourPickerCtrl(gruppe, wxID_ANY, *wxBLACK);
    grid->Add(picker_font_colour, 0, wxALL | wxEXPAND, 5);
    spacer();

    label_back_colour = label(wxTRANSLATE("Hintergrund:"), wxALIGN_CENTER_VERTICAL);
    picker_back_colour = new wxColourPickerCtrl(gruppe, wxID_ANY, *wxBLACK);
    grid->Add(picker_back_colour, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    check_transparent = new wxCheckBox(gruppe, wxID_ANY, uebersetzt("transparent"));
    grid->Add(check_transparent, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    label_underline = label(wxTRANSLATE("Unterstrichen:"), wxALIGN_CENTER_VERTICAL);
    check_underline = new wxCheckBox(gruppe, wxID_ANY, wxEmptyString);
    grid->Add(check_underline, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    choice_align->SetSelection(0);
    picker_font_colour->SetColour(wxColour(0, 0, 0));
    picker_back_colour->SetColour(wxColour(0, 0, 0));
    check_transparent->SetValue(true);
    sizer_textformatierung->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    sizer_main->Add(sizer_textformatierung, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);

    auto* texte = Dialograster(3, 2);
    auto zeile = [&](const char* text, wxStaticText*& l, wxTextCtrl*& feld) {
        l = Knopf_Beschriftung(this, text);
        texte->Add(l, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        feld = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
        begrenze_Textfeld(feld, 64);
        feld->SetMinSize(wxSize(240, -1));
        texte->Add(feld, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    };
    zeile(wxTRANSLATE("Vor-Text:"), label_VorText, text_VorText);
    zeile(wxTRANSLATE("Test-Text:"), label_Text, text_Text);
    zeile(wxTRANSLATE("Nach-Text:"), label_NachText, text_NachText);
    sizer_main->Add(texte, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    check_show_unit = new wxCheckBox(this, wxID_ANY, uebersetzt("Einheit automatisch anzeigen"));
    sizer_main->Add(check_show_unit, 0, wxALL, 10);
    check_newTab = new wxCheckBox(this, wxID_ANY, uebersetzt("Link in neuem Tab öffnen"));
    sizer_main->Add(check_newTab, 0, wxALL, 5);
    sizer_main->Add(0, 20, 0, 0, 0);

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_OK, button_Cancel, 1, wxALL | wxALIGN_RIGHT);

    verbinden(true);
}

Pontor_Obj_prop::~Pontor_Obj_prop()
{
    verbinden(false);
}

void Pontor_Obj_prop::on_update_back_colour(wxUpdateUIEvent& event)
{
    event.Skip();
}

void Pontor_Obj_prop::verbinden(bool an)
{
    auto v = [&](wxWindow* w, wxEventType typ, wxObjectEventFunction f) {
        if (an)
            w->Connect(typ, f, nullptr, this);
        else
            w->Disconnect(typ, f, nullptr, this);
    };
    v(button_font, wxEVT_BUTTON, wxCommandEventHandler(Pontor_Obj_prop::on_font_button));
    v(picker_back_colour, wxEVT_UPDATE_UI,
      wxUpdateUIEventHandler(Pontor_Obj_prop::on_update_back_colour));
    v(check_transparent, wxEVT_CHECKBOX, wxCommandEventHandler(Pontor_Obj_prop::on_transparent));
    v(button_OK, wxEVT_BUTTON, wxCommandEventHandler(Pontor_Obj_prop::on_OK));
}
