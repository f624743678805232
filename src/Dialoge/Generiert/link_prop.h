#pragma once
// Generated base of the link password dialog: a framed check box
// "Passwort", a masked password field of at most 24 characters with its
// length hint, OK and Cancel. The check box handler skips its event;
// Mylink_prop overrides it.
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class link_prop : public wxDialog
{
protected:
    wxStaticBoxSizer* sizer_rahmen;
    wxCheckBox* check_Passwort;
    wxTextCtrl* text_Passwort;
    wxStaticText* label_Laenge;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_check_Passwort(wxCommandEvent& event) { event.Skip(); }

public:
    link_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style);
    ~link_prop() override;
};
