// The check of a project's bus objects against the values its object trees
// offer from the loaded function data: which pages hold objects that the data
// lack or hold only under another function data file, and the objects'
// validity marks that pages and thumbnails show.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/CAN_attributes.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/utils.h>
#include <memory>

namespace {

// Appends a copy of a value's address (node, index, subindex, function data
// number) to a check list.
void add_Adresse(std::vector<Objekt*>& liste, int knoten, int index, int subindex, int dat_numb)
{
    auto a = std::make_unique<can_dummy>();
    a->can_knoten = knoten;
    a->can_index = index;
    a->can_subindex = subindex;
    a->dat_numb = dat_numb;
    liste.push_back(a.get());
    a.release();
}

}  // namespace

void Hauptfenster_mein::free_Pruefliste()
{
    for (Funktionsdatentabelle& satz : m_pruefListen) {
        for (std::vector<Objekt*>& liste : satz)
            for (Objekt* a : liste)
                delete a;
        satz.clear();
    }
}

void Hauptfenster_mein::collect_Pruefliste(const wxTreeItemId& parent, Projekt* projekt, int familie)
{
    if (!projekt || familie < 0 || familie >= ANZAHL_BAEUME || !parent.IsOk())
        return;
    myTrees* baum = projekt->get_Tree_by_index(familie);
    if (!baum)
        return;
    Funktionsdatentabelle& satz = m_pruefListen[familie];
    wxTreeItemIdValue cookie;
    for (wxTreeItemId kind = baum->GetFirstChild(parent, cookie); kind.IsOk();
         kind = baum->GetNextChild(parent, cookie)) {
        Objekt* daten = baum->get_Objekt(kind);
        // Values before the first function data file belong to no list.
        if (!satz.empty()) {
            if (auto* c = dynamic_cast<CAN_attributes*>(daten))
                add_Adresse(satz.back(), c->can_knoten, c->can_index, c->can_subindex, c->dat_numb);
            else if (auto* q = dynamic_cast<Loggerwert_Eintrag*>(daten))
                add_Adresse(satz.back(), q->get_can_knoten(), q->get_can_index(), q->get_can_subindex(), -1);
        }
        if (dynamic_cast<datObjekt*>(daten)) {
            satz.emplace_back();
            collect_Pruefliste(kind, projekt, familie);
        } else if (baum->ItemHasChildren(kind)) {
            collect_Pruefliste(kind, projekt, familie);
        }
    }
}

void Hauptfenster_mein::CheckObjects(int projekt_index, wxArrayInt* seiten_indizes, wxArrayString* seiten_namen,
                                     bool markieren)
{
    wxBusyCursor warten;
    Projekt* p = projekt_index == -1 ? projekte->get_current_Projekt() : projekte->get_Projekt(projekt_index);
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    // The lists live for this call only, whichever way it ends.
    struct Listen_frei
    {
        Hauptfenster_mein* fenster;
        ~Listen_frei() { fenster->free_Pruefliste(); }
    } listen_frei{this};
    free_Pruefliste();

    // Pages are walked by index: the yield lets paint and timer events run,
    // with every window disabled so that no command can start meanwhile.
    bool gesammelt[ANZAHL_BAEUME] = {};
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        wxSafeYield(nullptr, true);
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            break;
        const int t = s->get_Tree_Typ();
        if (t < 0 || t >= ANZAHL_BAEUME || gesammelt[t])
            continue;
        gesammelt[t] = true;
        if (myTrees* baum = p->get_Tree_by_index(t))
            collect_Pruefliste(baum->GetRootItem(), p, t);
    }

    // A page without an object tree of its own (the web-monitoring page) has
    // nothing to be checked against and is left out.
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            break;
        const int t = s->get_Tree_Typ();
        if (t < 0 || t >= ANZAHL_BAEUME || !s->check_Objekte(i, markieren, m_pruefListen[t]))
            continue;
        if (seiten_indizes)
            seiten_indizes->Add(i);
        if (seiten_namen)
            seiten_namen->Add(s->get_Name());
    }
}
