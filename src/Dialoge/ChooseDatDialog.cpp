/*
 * Builds a modal picker from top to bottom: an optional message, a drop-down with the given
 * entries, and OK and Cancel, whose standard ids let wxDialog end the modal run by itself.
 */
#include "Dialoge/ChooseDatDialog.h"
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/choice.h>
#include <wx/button.h>

ChooseDatDialog::ChooseDatDialog(wxWindow* parent, const wxArrayString& choices, wxWindowID id,
                                 const wxString& title, const wxString& message, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* box = new wxBoxSizer(wxVERTICAL);

    if (!message.empty())
        box->Add(new wxStaticText(this, wxID_ANY, message), 0, wxALL | wxEXPAND, 5);

    m_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices);
    // SetSelection needs an existing index, so an empty list stays at wxNOT_FOUND and
    // get_Auswahl_Text then returns an empty string.
    if (!choices.empty())
        m_choice->SetSelection(0);
    box->Add(m_choice, 0, wxALL, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    // AddButton only notes the buttons; Realize puts them into the sizer in the platform's order.
    m_sdbSizer->Realize();
    box->Add(m_sdbSizer, 1, wxALL | wxEXPAND, 5);

    SetSizer(box);
    Fit();
    CentreOnScreen(wxBOTH);
}

wxString ChooseDatDialog::get_Auswahl_Text() const
{
    return m_choice->GetSelection() == wxNOT_FOUND ? wxString() : m_choice->GetStringSelection();
}
