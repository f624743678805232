#pragma once
// Layout of the function data exchange dialog: a warning picture beside three
// warning lines, the question, the choice of the file to replace, OK and
// Cancel. It binds no events: OK and Cancel end the modal run by themselves.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

class update_dat : public wxDialog
{
public:
    wxStaticBitmap* bitmap_Warnung;
    wxStaticText* text_Achtung;
    wxStaticText* text_Veraendert;
    wxStaticText* text_Endgueltig;
    wxStaticText* text_Frage;
    wxChoice* choice_Funktionsdaten;
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;

    update_dat(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_DIALOG_STYLE);
    ~update_dat() override = default;
};
