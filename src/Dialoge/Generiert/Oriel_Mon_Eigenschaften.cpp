#include "Dialoge/Generiert/Oriel_Mon_Eigenschaften.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"

Oriel_Mon_Eigenschaften::Oriel_Mon_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_main->SetMinSize(wxSize(-1, 180));
    auto* grid = Dialograster(5, 3, 2);

    auto zeile = [this, grid](const char* text, wxWindow* w) {
        auto* l = Knopf_Beschriftung(this, text);
        grid->Add(l, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(0, 0, 1, wxEXPAND, 5);
        grid->Add(w, 0, wxALL | wxEXPAND, 5);
        return l;
    };
    auto textfeld = [this](const wxString& text, wxSize groesse, unsigned long laenge) {
        auto* t = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, groesse);
        if (laenge)
            begrenze_Textfeld(t, laenge);
        return t;
    };

    text_Titel = textfeld(uebersetzt("Oriel Monitoring"), wxSize(200, -1), 0);
    label_Titel = zeile(wxTRANSLATE("Titel:"), text_Titel);
    text_Systemnr = textfeld(wxEmptyString, wxDefaultSize, 32);
    label_Systemnr = zeile(wxTRANSLATE("Systemnr.:"), text_Systemnr);
    choice_Refresh_Zeit = new wxChoice(this, wxID_ANY);
    label_Refresh_Zeit = zeile(wxTRANSLATE("Refresh Zeit:"), choice_Refresh_Zeit);
    text_String_Ein = textfeld(wxEmptyString, wxDefaultSize, 64);
    label_String_Ein = zeile(wxTRANSLATE("Text \"Ein\":"), text_String_Ein);
    text_String_Aus = textfeld(wxEmptyString, wxDefaultSize, 64);
    label_String_Aus = zeile(wxTRANSLATE("Text \"Aus\":"), text_String_Aus);

    sizer_main->Add(grid, 0, wxEXPAND, 5);
    sizer_main->Add(0, 0, 1, wxEXPAND, 5);

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);

    button_ok->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(Oriel_Mon_Eigenschaften::on_OK), nullptr,
                       this);
}

Oriel_Mon_Eigenschaften::~Oriel_Mon_Eigenschaften()
{
    button_ok->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(Oriel_Mon_Eigenschaften::on_OK), nullptr,
                          this);
}
