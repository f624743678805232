#include "Dialoge/Textfeldzeile.h"
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Textfeldzeile::Textfeldzeile(wxWindow* eltern)
{
    Raster = new wxFlexGridSizer(0, 1, 0, 0);
    Raster->AddGrowableCol(0);
    Raster->SetFlexibleDirection(wxBOTH);
    Beschriftung = new wxStaticText(eltern, wxID_ANY, wxEmptyString);
    Raster->Add(Beschriftung, 0, wxALL, 5);
    Textfeld = new wxTextCtrl(eltern, wxID_ANY, wxEmptyString);
    Raster->Add(Textfeld, 0, wxALL | wxEXPAND, 5);
    Linie = new wxStaticLine(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    Raster->Add(Linie, 0, wxEXPAND | wxALL, 5);
}

// The rows are labelled with names from templates and function data: an "&"
// in them is text, not a mnemonic.
void Textfeldzeile::set_Beschriftung(const wxString& text)
{
    Beschriftung->SetLabelText(text);
}

wxString Textfeldzeile::get_Beschriftung() const
{
    return Beschriftung->GetLabelText();
}

void Textfeldzeile::set_Text(const wxString& text)
{
    Textfeld->ChangeValue(text);
}

wxString Textfeldzeile::get_Text() const
{
    return Textfeld->GetValue();
}
