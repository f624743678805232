// The web page's object menu: built for the selected text, and the commands
// it sends back.
#include "Anzeigeseite/Webseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include <wx/menu.h>

void Webseite::binde_Objektmenue()
{
    Objekt_Kontextmenu.beim_Erzeugen([this](wxMenu& m) { m.Bind(wxEVT_MENU, &Webseite::on_Objektmenue, this); });
}

void Webseite::on_right_down_Web()
{
    Objekt* o = Webauswahl();
    if (!o)
        return;
    clear_Menu(Objekt_Kontextmenu());
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    for (size_t id = 0; id < aktionen.size(); ++id) {
        const Objektaktion& a = aktionen[id];
        if (a.zeigen && !a.zeigen(*this, o))
            continue;
        if (a.trenner)
            Objekt_Kontextmenu().AppendSeparator();
        if (a.haken) {
            Objekt_Kontextmenu().AppendCheckItem(int(id), uebersetzt(a.text));
            Objekt_Kontextmenu().Check(int(id), a.gesetzt && a.gesetzt(*this, o));
        } else {
            Objekt_Kontextmenu().Append(int(id), uebersetzt(a.text));
        }
    }
    if (Seitenumgebung* u = get_Umgebung())
        u->show_Kontextmenu(this, Objekt_Kontextmenu());
    else if (Ansicht)
        Ansicht->zeige_Menue(Objekt_Kontextmenu());
}

void Webseite::on_Objektmenue(wxCommandEvent& event)
{
    Objekt* o = Webauswahl();
    if (!o)
        return;
    const std::vector<Objektaktion> aktionen = Objektaktionen();
    const int id = event.GetId();
    if (id >= 0 && size_t(id) < aktionen.size() && aktionen[size_t(id)].ausfuehren) {
        const bool angehakt = aktionen[size_t(id)].haken && Objekt_Kontextmenu().IsChecked(id);
        aktionen[size_t(id)].ausfuehren(*this, o, angehakt);
    }
    draw_overlay_layer(zustand().Shift_gedrueckt, false);
}
