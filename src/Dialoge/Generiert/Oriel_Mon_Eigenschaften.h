#pragma once
// Generated base of the page properties dialog of the web-monitoring pages:
// title, system number, refresh time and the texts for on and off, OK and
// Cancel. The OK handler lets the event pass.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Oriel_Mon_Eigenschaften : public wxDialog
{
protected:
    wxStaticText* label_Titel;
    wxTextCtrl* text_Titel;
    wxStaticText* label_Systemnr;
    wxTextCtrl* text_Systemnr;
    wxStaticText* label_Refresh_Zeit;
    wxChoice* choice_Refresh_Zeit;
    wxStaticText* label_String_Ein;
    wxTextCtrl* text_String_Ein;
    wxStaticText* label_String_Aus;
    wxTextCtrl* text_String_Aus;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_OK(wxCommandEvent& event) { event.Skip(); }

public:
    Oriel_Mon_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style);
    ~Oriel_Mon_Eigenschaften() override;
};
