#pragma once
// Controls of the touch page's password dialog: one masked field and OK/Cancel.
#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class passwort_lirvo : public wxDialog
{
public:
    passwort_lirvo(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, const wxString& name);

protected:
    wxStaticText* m_staticPasswort = nullptr;
    wxTextCtrl* m_textPasswort = nullptr;

    virtual void on_text(wxCommandEvent& event) { event.Skip(); }
};
