#pragma once
#include "Familien/Lirvo/Zugang.h"
// The password dialog of a touch-display page: one field of at most 8
// digits, masked. Whatever else is typed or pasted is dropped with one warning;
// the stored password it is opened with is shown whole.
#include <wx/dialog.h>

class wxTextCtrl;

class Passwort_Lirvo : public wxDialog
{
public:
    Passwort_Lirvo(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxString& title = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "Passwort_Lirvo");

    void set_Passwort(const wxString& text);
    wxString get_Passwort() const;
    // The field, for tests.
    wxTextCtrl* get_Feld() const { return feld; }
    // The text with every character but 0-9 dropped, cut to 8.
    static wxString nur_Ziffern(const wxString& text);

private:
    void on_Text(wxCommandEvent& event);

    wxTextCtrl* feld = nullptr;
    bool in_Korrektur = false;
};
