#include "Dialoge/Mylink_prop.h"
#include "Basis/uebersetzt.h"

Mylink_prop::Mylink_prop(wxWindow* parent)
    : link_prop(parent, wxID_ANY, uebersetzt("Berechtigung"), wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE)
{
    label_Laenge->SetLabel(wxString::Format(uebersetzt("Maximal %d Zeichen"), 24));
    text_Passwort->Enable(false);
    // A link that asks for a password opens for typing it: the keyboard goes
    // to the field, not to the tick above it.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        event.Skip();
        if (text_Passwort->IsEnabled())
            text_Passwort->SetFocus();
    });
}

void Mylink_prop::set_Berechtigung(int level)
{
    check_Passwort->SetValue(level != 0);
    text_Passwort->Enable(level != 0);
}

int Mylink_prop::get_Berechtigung() const
{
    return check_Passwort->GetValue() ? 3 : 0;
}

wxString Mylink_prop::get_PW() const
{
    return text_Passwort->GetValue();
}

void Mylink_prop::on_check_Passwort(wxCommandEvent&)
{
    text_Passwort->Enable(check_Passwort->GetValue());
}
