// The web-monitoring page's properties as the page list opens them: mode 0
// the page settings dialog. The answer is always 0: the page list shows
// nothing of it anew.
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Dialoge/Webseiten_Eigenschaften.h"

namespace {

int bearbeite_Monitoringseite(Oriel_Mon_Seite& seite, int modus)
{
    if (modus != 0)
        return 0;
    Oriel_Mon_GlobalEigenschaften_Mein dlg(nullptr);
    seite.zeige_Kopf(dlg);
    dlg.set_Systemnr(seite.get_Systemnr());
    dlg.set_String_Ein(seite.get_String_Ein());
    dlg.set_String_Aus(seite.get_String_Aus());
    if (dlg.ShowModal() == wxID_OK) {
        seite.nimm_Kopf(dlg);
        seite.set_Systemnr(dlg.get_Systemnr());
        seite.set_String_Ein(dlg.get_String_Ein());
        seite.set_String_Aus(dlg.get_String_Aus());
    }
    return 0;
}

const Seitendialog_Eintrag monitoring_Oriel_Seitendialog(&bearbeite_Monitoringseite);

}  // namespace
