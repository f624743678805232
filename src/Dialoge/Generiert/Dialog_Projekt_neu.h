#pragma once
// Layout of the new-project dialog: project name and parent folder, OK and
// Cancel. The folder picker's change event goes to a handler that only passes
// it on; Dialog_Projekt_neu_mein gives it behaviour.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Dialog_Projekt_neu : public wxDialog
{
public:
    wxStaticText* label_Projektname;
    wxTextCtrl* text_Projektname;
    wxStaticText* label_Verzeichnis;
    wxDirPickerCtrl* dirPicker_Verzeichnis;
    wxStdDialogButtonSizer* buttonSizer;
    wxButton* button_OK;
    wxButton* button_Cancel;

    Dialog_Projekt_neu(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);
    ~Dialog_Projekt_neu() override;

    virtual void on_Verzeichnis_changed(wxFileDirPickerEvent& event) { event.Skip(); }
};
