#include "Dialoge/Generiert/txt_prop.h"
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

txt_prop::txt_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    SetSizeHints(wxSize(330, 330), wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")),
                                     wxVERTICAL);
    auto* grid = Dialograster(4, 3);
    const int f = wxALL | wxALIGN_CENTER_VERTICAL;

    label_font = Knopf_Beschriftung(this, wxTRANSLATE("Schriftart:"));
    choice_font_size = new wxChoice(this, wxID_ANY);
    grid->Add(label_font, 0, f, 5);
    grid->Add(choice_font_size, 0, f | wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 0);

    label_align = Knopf_Beschriftung(this, wxTRANSLATE("Textausrichtung:"));
    choice_align = Ausrichtungswahl(this);
    grid->Add(label_align, 0, f, 5);
    grid->Add(choice_align, 0, f | wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 0);

    fuege_Farbzeile_an(this, grid, wxTRANSLATE("Schriftfarbe:"),
                       {label_font_colour, picker_font_colour, check_font_transparent}, false);
    fuege_Farbzeile_an(this, grid, wxTRANSLATE("Hintergrund:"),
                       {label_back_colour, picker_back_colour, check_back_transparent}, true);

    box->Add(grid, 0, wxEXPAND, 5);
    main->Add(box, 0, wxEXPAND | wxALL, 5);
    main->Add(0, 20, 0, 0, 0);

    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    label_Text = Knopf_Beschriftung(this, wxTRANSLATE("Text:"));
    text_Text = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_Text, 128);
    zeile->Add(label_Text, 0, f, 5);
    zeile->Add(text_Text, 1, f, 5);
    main->Add(zeile, 1, wxEXPAND, 5);
    main->Add(0, 20, 0, 0, 0);

    sizer_buttons = schliesse_Dialog_ab(this, main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);
}
