#pragma once
// The password of a touch page: at most 8 digits. Anything else typed or
// pasted is dropped at once, with one warning per dialog. The field is masked;
// the password is never logged.
#include "Dialoge/Generiert/passwort_lirvo.h"

class Passwort_Lirvo : public passwort_lirvo
{
public:
    Passwort_Lirvo(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                   const wxString& name = "konfigurieren");

    void set_Passwort(const wxString& p);
    wxString get_Passwort() const;
    wxTextCtrl* get_Feld() const { return m_textPasswort; }
    // The digits 0 to 9 of the text, at most 8.
    static wxString nur_Ziffern(const wxString& text);

protected:
    void on_text(wxCommandEvent& event) override;

private:
    bool gewarnt = false;
};
