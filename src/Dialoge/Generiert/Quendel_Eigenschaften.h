#pragma once
// Generated base of the page properties dialog of the logger's online schema:
// title, picture path with the box "am Quendel", refresh time and refresh
// link, OK and Cancel.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Quendel_Eigenschaften : public wxDialog
{
protected:
    wxStaticText* label_Titel;
    wxTextCtrl* text_Titel;
    wxStaticText* label_Grafikpfad;
    wxCheckBox* check_amQuendel;
    wxTextCtrl* text_Grafikpfad;
    wxStaticText* label_Refresh_Zeit;
    wxChoice* choice_Refresh_Zeit;
    wxStaticText* label_Refresh_Link;
    wxTextCtrl* text_Refresh_Link;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

public:
    Quendel_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style);
};
