#include "Dialoge/Textfeldzeile.h"

Textfeldzeile::Textfeldzeile(wxWindow* parent)
{
    Zeilensizer = new wxFlexGridSizer(0, 1, 0, 0);
    Zeilensizer->AddGrowableCol(0);
    Zeilensizer->SetFlexibleDirection(wxBOTH);
    Zeilensizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    Bezeichnung = new wxStaticText(parent, wxID_ANY, wxEmptyString);
    Zeilensizer->Add(Bezeichnung, 0, wxALL | wxEXPAND, 5);
    Textfeld = new wxTextCtrl(parent, wxID_ANY, wxEmptyString);
    Zeilensizer->Add(Textfeld, 0, wxALL | wxEXPAND, 5);
    Linie = new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    Zeilensizer->Add(Linie, 0, wxEXPAND | wxALL, 5);
}
