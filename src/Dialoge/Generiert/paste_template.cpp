#include "Dialoge/Generiert/paste_template.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

paste_template::paste_template(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);

    Bereich = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    Bereich->SetScrollRate(5, 5);
    Bereichsizer = Dialograster(0, 1, 0);

    Beschreibungssizer = new wxBoxSizer(wxVERTICAL);
    text_Beschreibung = Knopf_Beschriftung(Bereich, wxTRANSLATE("Beschreibung"));
    Beschreibungssizer->Add(text_Beschreibung, 0, wxALL, 5);
    feld_Beschreibung = new wxTextCtrl(Bereich, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    Beschreibungssizer->Add(feld_Beschreibung, 0, wxALL | wxEXPAND, 5);
    linie_Beschreibung = new wxStaticLine(Bereich, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    Beschreibungssizer->Add(linie_Beschreibung, 0, wxEXPAND | wxALL, 5);
    Bereichsizer->Add(Beschreibungssizer, 1, wxEXPAND, 5);

    text_Anleitung =
        new wxStaticText(Bereich, wxID_ANY, uebersetzt("Bitte ordnen Sie die Werte Ihren Funktionsdaten zu."));
    text_Anleitung->Wrap(-1);
    wxFont fett = wxNORMAL_FONT->Bold();
    text_Anleitung->SetFont(fett);
    Bereichsizer->Add(text_Anleitung, 0, wxALL | wxEXPAND, 5);

    Bereich->SetSizer(Bereichsizer);
    Bereich->Layout();
    Bereichsizer->Fit(Bereich);
    sizer_main->Add(Bereich, 1, wxEXPAND | wxALL, 5);

    buttonSizer = schliesse_Dialog_ab(this, sizer_main, button_OK, button_Cancel, 0, wxEXPAND | wxALL);
}
