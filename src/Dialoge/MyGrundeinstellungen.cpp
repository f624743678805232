#include "Dialoge/MyGrundeinstellungen.h"
#include "Dialoge/Steuerwerte.h"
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
    Ankreuzwert export_beim_Speichern(dlg.check_export_on_save);
    export_beim_Speichern.set(int(zahl), zahl > 0);
    // The stored text stays as it was until the user changes the box.
    if (zeigen(dlg) == wxID_OK && export_beim_Speichern.geaendert())
        reg.write_string("export_on_save", export_beim_Speichern.get() ? "1" : "0");
}
