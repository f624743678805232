#include "Dialoge/Generiert/passwort_lirvo.h"
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

passwort_lirvo::passwort_lirvo(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    m_staticPasswort = new wxStaticText(this, wxID_ANY, _("Passwort:"));
    zeile->Add(m_staticPasswort, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_textPasswort = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(140, -1), wxTE_PASSWORD);
    m_textPasswort->SetMaxLength(8);
    zeile->Add(m_textPasswort, 1, wxALL | wxEXPAND, 5);
    haupt->Add(zeile, 0, wxEXPAND | wxALL, 5);
    haupt->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(haupt);
    Centre();
    m_textPasswort->Bind(wxEVT_TEXT, &passwort_lirvo::on_text, this);
}
