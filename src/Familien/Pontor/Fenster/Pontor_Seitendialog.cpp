// The interface-device page's properties as the page list opens them:
// mode 0 adds a picture the user chooses, mode 1 shows the page settings
// dialog (1 after OK, 0 after Cancel); other modes change nothing. Nothing
// opens without a project.
#include "Familien/Pontor/Pontor_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"

namespace {

int bearbeite_Pontor_Seite(Pontor_Seite& seite, int modus)
{
    if (!seite.get_Projekt())
        return 0;
    if (modus == 0)
        return waehle_Seitenbild(seite, [&seite](const wxString& pfad) { return seite.add_Bild(pfad); });
    return modus == 1 ? zeige_Webseitendialog(seite) : 1;
}

const Seitendialog_Eintrag pontor_Pontor_Seitendialog(&bearbeite_Pontor_Seite);

}  // namespace
