#include "Familien/Quendel/Fenster/Onlineschema_Editor.h"
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/Objektliste.h"
#include "Trees/Baumsuche.h"
#include "Trees/myTrees.h"

namespace {
const Seiteneditor_Eintrag quendel_editor(familien::QUENDEL, [](Anzeigeseite& s) -> std::unique_ptr<Seiteneditor> {
    if (auto* seite = dynamic_cast<Onlineschema_Quendel*>(&s))
        return std::make_unique<Onlineschema_Editor>(*seite);
    return std::make_unique<Seiteneditor>(s);
});
}

Onlineschema_Editor::Onlineschema_Editor(Onlineschema_Quendel& s) : Webseiteneditor(s), schema(s)
{
}

std::vector<Webseiteneditor::Objektaktion> Onlineschema_Editor::Familienobjektaktionen() const
{
    const auto ist_Wert = [](Webseiteneditor&, Objekt* o) { return dynamic_cast<CAN_Quendel_Obj*>(o) != nullptr; };
    const auto suchen = [](Webseiteneditor& e, Objekt* o, bool) {
        if (auto* w = dynamic_cast<CAN_Quendel_Obj*>(o))
            static_cast<Onlineschema_Editor&>(e).suche_im_Baum(w);
    };
    return {{wxTRANSLATE("Im Auswahlbaum suchen"), false, true, ist_Wert, {}, suchen}};
}

void Onlineschema_Editor::suche_im_Baum(CAN_Quendel_Obj* w)
{
    Seitenumgebung* u = get_Umgebung();
    myTrees* baum = u ? u->get_Tree() : nullptr;
    Katalogitem item;
    if (baum)
        item = find_Tree_Item_by_Adresse(baum, baum->GetRootItem(), w->get_can_knoten(), w->get_can_index(),
                                         w->get_can_subindex(), -1);
    if (item.IsOk())
        schema.search_in_Tree(item, true);
    else
        schema.melde_Seite(
            uebersetzt("Das gewählte Objekt befindet sich nicht in den aktuell geladenen Funktionsdaten."),
            Meldungstitel("3.003"), wxOK);
}

bool Onlineschema_Editor::on_leave(const Mauseingabe& maus)
{
    if (!schema.hat_eigenes_Verlassen())
        return Webseiteneditor::on_leave(maus);
    Editorzustand& z = zustand();
    Objekt* o = liste()->get_Objekt(liste()->Auswahl);
    if (z.Edit_Modus == 2 && o) {
        const int x = int(maus.x / zoom()), y = int(maus.y / zoom());
        const int* r = z.Start_Rechteck;  // x_l, y_o, x_r, y_u
        if (maus.Alt) {
            const int dx = x / 5 * 5 - z.Start_X / 5 * 5, dy = y / 5 * 5 - z.Start_Y / 5 * 5;
            o->x_l = r[0] / 5 * 5 + dx;
            o->x_r = r[2] / 5 * 5 + dx;
            o->y_o = r[1] / 5 * 5 + dy;
            o->y_u = r[3] / 5 * 5 + dy;
        } else {
            o->x_l = r[0] + x - z.Start_X;
            o->x_r = r[2] + x - z.Start_X;
            o->y_o = r[1] + y - z.Start_Y;
            o->y_u = r[3] + y - z.Start_Y;
        }
        draw_overlay_layer(z.Shift_gedrueckt, false);
        schema.keep_in_Hintergrund(o);
        draw_overlay_layer(z.Shift_gedrueckt, false);
    }
    z.Alt_gedrueckt = false;
    finish_Edit();
    return true;
}
