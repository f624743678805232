#pragma once
// Small modal dialog in which the user picks one function data file for the simulator.
#include <wx/dialog.h>
#include <wx/arrstr.h>

class wxChoice;
class wxStdDialogButtonSizer;
class wxButton;

class ChooseDatDialog : public wxDialog
{
public:
    // The first choice is selected. ShowModal returns wxID_OK (5100) when the
    // selected entry is to be used.
    ChooseDatDialog(wxWindow* parent, const wxArrayString& choices, wxWindowID id = wxID_ANY,
                    const wxString& title = wxEmptyString, const wxString& message = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    wxChoice* get_Auswahl() const { return m_choice; }
    // The text of the selected entry; empty when there is none.
    wxString get_Auswahl_Text() const;

protected:
    wxChoice* m_choice = nullptr;
    wxStdDialogButtonSizer* m_sdbSizer = nullptr;
    wxButton* m_sdbSizerOK = nullptr;
    wxButton* m_sdbSizerCancel = nullptr;
};
