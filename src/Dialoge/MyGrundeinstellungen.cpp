#include "Dialoge/MyGrundeinstellungen.h"
#include "registry/Registry.h"
#include <wx/intl.h>

MyGrundeinstellungen::MyGrundeinstellungen(wxWindow* parent)
    : Grundeinstellungen(parent, wxID_ANY, _("Grundeinstellungen"), wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE)
{
}

void edit_Grundeinstellungen(const std::function<int(MyGrundeinstellungen&)>& zeigen)
{
    MyGrundeinstellungen dlg(nullptr);
    Registry reg;
    wxString wert = reg.read_string("export_on_save");
    if (wert.empty()) {
        reg.write_string("export_on_save", "1");
        wert = "1";
    }
    // A value that is no number (edited by hand) shows the box clear.
    long zahl = 0;
    if (!wert.ToLong(&zahl))
        zahl = 0;
    dlg.check_export_on_save->SetValue(zahl > 0);
    // A save exports on "1" alone: OK stores what the box says, so that a
    // ticked box never stands for a value with which no save exports.
    if (zeigen(dlg) == wxID_OK)
        reg.write_string("export_on_save", dlg.check_export_on_save->GetValue() ? "1" : "0");
}
