/*
 * Builds a dialog for the width and colour of a line and of its border: a two-column grid of
 * labels and inputs above an OK and Cancel row. Three lambdas in the constructor each add one grid
 * cell, so the order of their calls is the layout. The destructor takes back the one event
 * connection the constructor makes.
 */
#include "Dialoge/Generiert/Linie_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

Linie_prop::Linie_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
{
    // The base was default-constructed, so the window exists from here on; the controls below need
    // it as their parent.
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    auto* grid = Dialograster(0, 2);

    auto label = [this, grid](const char* text) {
        auto* l = Knopf_Beschriftung(this, text);
        grid->Add(l, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return l;
    };
    // Field and hint share one cell through a nested sizer; as two separate items they would shift
    // every later cell of the two-column grid.
    auto width_row = [this, grid](const char* start, const char* hinweis, wxTextCtrl*& feld,
                                  wxStaticText*& hint) {
        auto* box = new wxBoxSizer(wxHORIZONTAL);
        feld = new wxTextCtrl(this, wxID_ANY, uebersetzt(start));
        box->Add(feld, 1, wxALL, 5);
        hint = Knopf_Beschriftung(this, hinweis);
        box->Add(hint, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(box, 1, wxEXPAND, 5);
    };
    auto colour_row = [this, grid]() {
        auto* p = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
        grid->Add(p, 1, wxALL | wxEXPAND, 5);
        return p;
    };

    label_line_with = label(wxTRANSLATE("Linienstärke:"));
    width_row("1", "(1-20)", text_line_with, hint_line_with);
    label_boarder_with = label(wxTRANSLATE("Randstärke:"));
    width_row("2", "(0-10)", text_boarder_with, hint_boarder_with);
    label_line_colour = label(wxTRANSLATE("Linienfarbe:"));
    picker_line_colour = colour_row();
    label_boarder_colour = label(wxTRANSLATE("Randfarbe:"));
    picker_boarder_colour = colour_row();
    sizer_main->Add(grid, 1, wxALL, 5);

    // Sets button_ok, so it has to run before the Connect below.
    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxEXPAND | wxLEFT | wxRIGHT);

    // on_OK is virtual, so an override in a derived class receives the click.
    button_ok->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(Linie_prop::on_OK),
                       nullptr, this);
}

Linie_prop::~Linie_prop()
{
    // Event, method and sink must match the Connect call, or the entry is not found.
    button_ok->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(Linie_prop::on_OK),
                          nullptr, this);
}
