// The controller page's properties as the page list opens them: mode 0 adds
// a picture the user chooses, mode 1 shows the page settings dialog (1 after
// OK, 0 after Cancel or without a project); other modes change nothing.
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"

namespace {

int bearbeite_Morsk_Seite(Morsk_Seite& seite, int modus)
{
    if (modus == 1)
        return seite.get_Projekt() ? zeige_Webseitendialog(seite) : 0;
    if (modus != 0)
        return 1;
    return waehle_Seitenbild(seite, [&seite](const wxString& pfad) { return seite.add_Bild(pfad); });
}

const Seitendialog_Eintrag morsk_Morsk_Seitendialog(&bearbeite_Morsk_Seite);

}  // namespace
