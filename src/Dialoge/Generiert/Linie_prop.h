#pragma once
// Generated base of the line style dialog: line and border width with their
// range hints, line and border colour, OK and Cancel. The OK handler lets the
// event pass; Linie_prop_mein checks the ranges there.
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Linie_prop : public wxDialog
{
protected:
    wxStaticText* label_line_with;
    wxTextCtrl* text_line_with;
    wxStaticText* hint_line_with;
    wxStaticText* label_boarder_with;
    wxTextCtrl* text_boarder_with;
    wxStaticText* hint_boarder_with;
    wxStaticText* label_line_colour;
    wxColourPickerCtrl* picker_line_colour;
    wxStaticText* label_boarder_colour;
    wxColourPickerCtrl* picker_boarder_colour;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }

public:
    Linie_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
               const wxSize& size, long style);
    ~Linie_prop() override;
};
