// The online schema's properties as the page list opens them: mode 0 a new
// background picture the user chooses, mode 1 the page settings dialog. The
// answer is always 0: the page list shows nothing of either anew.
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"
#include "Dialoge/Webseiten_Eigenschaften.h"

namespace {

int bearbeite_Onlineschema(Onlineschema_Quendel& seite, int modus)
{
    if (modus == 0) {
        wxString pfad;
        if (waehle_Hintergrundbild(Flaechenfenster(seite), "*.gif", pfad))
            seite.change_Hintergrund(pfad);
    } else if (modus == 1) {
        Quendel_GlobalEigenschaften_Mein dlg(nullptr);
        seite.zeige_Kopf(dlg);
        dlg.set_Grafikpfad(seite.get_Grafikpfad());
        dlg.set_Grafikpfad_amQuendel(seite.get_Grafikpfad_amQuendel());
        dlg.set_Refresh_Link(seite.get_Refresh_Link());
        if (dlg.ShowModal() == wxID_OK) {
            seite.nimm_Kopf(dlg);
            seite.set_Grafikpfad_amQuendel(dlg.get_Grafikpfad_amQuendel());
            seite.set_Grafikpfad(dlg.get_Grafikpfad());
            seite.set_Refresh_Link(dlg.get_Refresh_Link());
        }
    }
    return 0;
}

const Seitendialog_Eintrag onlineschema_Quendel_Seitendialog(&bearbeite_Onlineschema);

}  // namespace
