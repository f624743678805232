// The web page's object menu: built for the selected text, and the commands
// it sends back.
#include "Anzeigeseite/Fenster/Webseiteneditor.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Webseite.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"

Webseiteneditor::Webseiteneditor(Webseite& s) : Seiteneditor(s), webseite(s)
{
    // The command captures this, so it must not run, not even from a copy of the menu, once the
    // editor is gone.
    Objekt_Kontextmenu.set_Befehl([this](int id) { on_Objektmenue(id); });
}

bool Webseiteneditor::on_right_down(const Mauseingabe& maus)
{
    if (!webseite.hat_eigenes_Objektmenue())
        return Seiteneditor::on_right_down(maus);
    on_right_down_Web();
    return true;
}

std::vector<Webseiteneditor::Objektaktion> Webseiteneditor::Objektaktionen() const
{
    // wxTRANSLATE only marks the labels for the catalogue; they are translated when the menu is
    // filled. The order of the rows fixes their ids: 0 and 1 here, the family's from 2 on.
    std::vector<Objektaktion> aktionen = {
        {wxTRANSLATE("Gesperrt"), true, false,
         [](Webseiteneditor& e, Objekt* o) { return e.get_Webseite().ist_sperrbar(o); },
         [](Webseiteneditor&, Objekt* o) { return o->Sperre != 0; },
         [](Webseiteneditor&, Objekt* o, bool angehakt) { o->Sperre = angehakt ? 1 : 0; }},
        {wxTRANSLATE("Eigenschaften..."),
         false,
         false,
         {},
         {},
         [](Webseiteneditor& e, Objekt* o, bool) { bearbeite_Eigenschaften(*o, e.liste()); }},
    };
    // The returned vector is a temporary that lives as long as the loop, so its rows can be moved
    // out.
    for (Objektaktion& a : Familienobjektaktionen())
        aktionen.push_back(std::move(a));
    return aktionen;
}

void Webseiteneditor::on_right_down_Web()
{
    Objekt* o = webseite.Webauswahl();
    if (!o)
        return;
    Objekt_Kontextmenu.leeren();
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    for (size_t id = 0; id < aktionen.size(); ++id) {
        const Objektaktion& a = aktionen[id];
        // A hidden row is passed over together with its separator, but its id stays reserved.
        if (a.zeigen && !a.zeigen(*this, o))
            continue;
        if (a.trenner)
            Objekt_Kontextmenu.anhaengen_Trenner();
        if (a.haken) {
            Objekt_Kontextmenu.anhaengen(int(id), uebersetzt(a.text), Menue::Eintrag::haken).gesetzt =
                a.gesetzt && a.gesetzt(*this, o);
        } else {
            Objekt_Kontextmenu.anhaengen(int(id), uebersetzt(a.text));
        }
    }
    if (Seitenumgebung* u = get_Umgebung())
        u->show_Kontextmenu(&webseite, Objekt_Kontextmenu);
    else if (Seitenansicht* ansicht = webseite.get_Ansicht())
        ansicht->zeige_Menue(Objekt_Kontextmenu);
}

void Webseiteneditor::on_Objektmenue(int id)
{
    // The selection is read again because it may have changed or gone since the menu was opened.
    Objekt* o = webseite.Webauswahl();
    if (!o)
        return;
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    if (id >= 0 && size_t(id) < aktionen.size() && aktionen[size_t(id)].ausfuehren) {
        // The check state comes from the menu entry, so whoever shows the menu must store the new
        // state there before the command runs. Plain rows get false.
        const bool angehakt = aktionen[size_t(id)].haken && Objekt_Kontextmenu.is_gesetzt(id);
        aktionen[size_t(id)].ausfuehren(*this, o, angehakt);
    }
    // The overlay is redrawn even when the id matched no row.
    draw_overlay_layer(zustand().Shift_gedrueckt, false);
}
