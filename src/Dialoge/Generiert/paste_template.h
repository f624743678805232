#pragma once
// Layout of the assignment dialog of a pasted page template: in a scrolled
// area the description group (caption, read-only field, line) and the
// instruction line, then the rows the derived class adds; under it OK and
// Cancel. It binds no events: OK and Cancel end the modal run by themselves.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class paste_template : public wxDialog
{
public:
    wxScrolledWindow* Bereich;
    wxFlexGridSizer* Bereichsizer;
    wxBoxSizer* Beschreibungssizer;
    wxStaticText* text_Beschreibung;
    wxTextCtrl* feld_Beschreibung;
    wxStaticLine* linie_Beschreibung;
    wxStaticText* text_Anleitung;
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;

    paste_template(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~paste_template() override = default;
};
