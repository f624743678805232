#pragma once
// Generated-style base of the basic settings dialog: one check box and the
// OK and Cancel buttons, which end the modal run by the toolkit's defaults.
#include <wx/checkbox.h>
#include <wx/dialog.h>

class Grundeinstellungen : public wxDialog
{
public:
    Grundeinstellungen(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);

    wxCheckBox* check_export_on_save;
};
