// The page list's entries in the canvas's menu on the empty page.
#include "Anzeigeseite/Seitenlisteneintrag.h"
#include "Basis/uebersetzt.h"
#include "Anzeigeseite/Menue.h"
#include <wx/translation.h>

namespace seitenmenue {

void fuelle_auf_der_Seite(Menue& menu, const Seitenlisteneintraege& eintraege)
{
    using E_Seitenlisteneintrag_Menue = Seitenlisteneintrag;
    for (Seitenlisteneintrag e : eintraege) {
        const Punkt p = punkt(e);
        if (!p.text) {
            menu.anhaengen_Trenner();
            continue;
        }
        // Beside the page's object entries the label says that it is the page that is copied
        // or deleted.
        const char* text = p.text;
        if (e == E_Seitenlisteneintrag_Menue::Kopieren)
            text = wxTRANSLATE("Seite kopieren");
        else if (e == E_Seitenlisteneintrag_Menue::Loeschen)
            text = wxTRANSLATE("Seite löschen");
        // The entry acts on the page shown, which is never deleted while it is shown.
        menu.anhaengen(p.id, uebersetzt(text)).an = e != E_Seitenlisteneintrag_Menue::Loeschen;
    }
}

}  // namespace seitenmenue
