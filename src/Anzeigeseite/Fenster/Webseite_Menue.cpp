// The web page's object menu: built for the selected text, and the commands
// it sends back.
#include "Anzeigeseite/Webseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"

void Webseite::on_right_down_Web()
{
    Objekt* o = Webauswahl();
    if (!o)
        return;
    Objekt_Kontextmenu.leeren();
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    // The row's index becomes its menu id even when earlier rows are left out: with row 0 hidden,
    // the next entry still has id 1. on_Objektmenue depends on this to index the rows directly.
    for (size_t id = 0; id < aktionen.size(); ++id) {
        const Objektaktion& a = aktionen[id];
        if (a.zeigen && !a.zeigen(*this, o))
            continue;
        if (a.trenner)
            Objekt_Kontextmenu.anhaengen_Trenner();
        if (a.haken) {
            // A check row without a gesetzt function appears unchecked.
            Objekt_Kontextmenu.anhaengen(int(id), uebersetzt(a.text), Menue::Eintrag::haken).gesetzt =
                a.gesetzt && a.gesetzt(*this, o);
        } else {
            Objekt_Kontextmenu.anhaengen(int(id), uebersetzt(a.text));
        }
    }
    if (Seitenumgebung* u = get_Umgebung())
        u->show_Kontextmenu(this, Objekt_Kontextmenu);
    else if (Ansicht)
        Ansicht->zeige_Menue(Objekt_Kontextmenu);
}

void Webseite::on_Objektmenue(int id)
{
    Objekt* o = Webauswahl();
    if (!o)
        return;
    // The rows are built anew, so an id fits only while Objektaktionen returns the same rows in
    // the same order as when the menu was filled.
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    if (id >= 0 && size_t(id) < aktionen.size() && aktionen[size_t(id)].ausfuehren) {
        const bool angehakt = aktionen[size_t(id)].haken && Objekt_Kontextmenu.is_gesetzt(id);
        aktionen[size_t(id)].ausfuehren(*this, o, angehakt);
    }
    draw_overlay_layer(zustand().Shift_gedrueckt, false);
}
