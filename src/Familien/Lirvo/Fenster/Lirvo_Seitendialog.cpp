// The touch page's properties as the page list opens them: mode 0 the
// background picture the user chooses (0 after Cancel), mode 1 the page
// password; nothing opens without a project.
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"
#include "Basis/uebersetzt.h"
#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"

namespace {

int bearbeite_Lirvo_Seite(Lirvo_Seite& seite, int modus)
{
    if (!seite.get_Projekt())
        return 0;
    if (modus == 0) {
        wxString pfad;
        if (!waehle_Hintergrundbild(Flaechenfenster(seite), "*.bmp;*.jpg;*.png;*.svg", pfad))
            return 0;
        seite.nimm_Hintergrundbild(pfad);
        return 1;
    }
    if (modus == 1) {
        Passwort_Lirvo dlg(nullptr, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
                           wxDEFAULT_DIALOG_STYLE, uebersetzt("konfigurieren"));
        dlg.set_Passwort(seite.get_passwort());
        if (dlg.ShowModal() == wxID_OK)
            seite.set_passwort(dlg.get_Passwort());
    }
    return 1;
}

const Seitendialog_Eintrag lirvo_Lirvo_Seitendialog(&bearbeite_Lirvo_Seite);

}  // namespace
