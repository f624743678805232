#pragma once
// The link password dialog of link areas and text-page link lines. The
// password field opens empty and masks what is typed: the objects keep only
// the digest, so there is nothing to show.
#include "Dialoge/Generiert/link_prop.h"

class Mylink_prop : public link_prop
{
public:
    explicit Mylink_prop(wxWindow* parent);

    // A level other than 0 ticks "Passwort" and enables the field.
    void set_Berechtigung(int level);
    // 3 when "Passwort" is ticked, else 0: a stored 1 or 2, no longer offered,
    // becomes 3, which is what the ticked box says.
    int get_Berechtigung() const;
    // The field's text, whether the field is enabled or not.
    wxString get_PW() const;

    // For tests: the controls.
    wxCheckBox* get_check_Passwort() const { return check_Passwort; }
    wxTextCtrl* get_text_Passwort() const { return text_Passwort; }
    wxStaticText* get_label_Laenge() const { return label_Laenge; }

protected:
    void on_check_Passwort(wxCommandEvent& event) override;
};
