// The check of a project's bus objects against the values its object trees
// offer from the loaded function data: which pages hold objects that the data
// lack or hold only under another function data file, and the objects'
// validity marks that pages and thumbnails show.
#include "Basis/Wartezeiger.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/CAN_attributes.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/Funktionsdaten.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/intl.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <memory>
#include <set>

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

// The check lists, one list set per tree family: one list of address copies
// per function data file. They live for one check only.
class Prueflisten
{
public:
    Prueflisten() = default;
    Prueflisten(const Prueflisten&) = delete;
    Prueflisten& operator=(const Prueflisten&) = delete;
    ~Prueflisten()
    {
        for (const Funktionsdatentabelle& satz : listen)
            for (const std::vector<Objekt*>& liste : satz)
                for (Objekt* a : liste)
                    delete a;
    }

    const Funktionsdatentabelle& get(int familie) const { return listen[size_t(familie)]; }

    // Fills the list set of a family from the items below parent, depth first:
    // every function data file item opens a list, and the addresses of the
    // values that follow it in the tree go into that list.
    void sammle(const Katalogitem& parent, Projekt* projekt, int familie)
    {
        if (!projekt || familie < 0 || !parent.IsOk())
            return;
        myTrees* baum = projekt->get_Tree_by_Typ(familie);
        if (!baum)
            return;
        Funktionsdatentabelle& satz = listen[size_t(familie)];
        Kinderlauf lauf;
        for (Katalogitem kind = baum->GetFirstChild(parent, lauf); kind.IsOk();
             kind = baum->GetNextChild(parent, lauf)) {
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
                sammle(kind, projekt, familie);
            } else if (baum->ItemHasChildren(kind)) {
                sammle(kind, projekt, familie);
            }
        }
    }

private:
    Baumfeld<Funktionsdatentabelle> listen;
};

}  // namespace

void Projektverwaltung::CheckObjects(int projekt_index, wxArrayInt* seiten_indizes, wxArrayString* seiten_namen,
                                     bool markieren)
{
    Wartezeiger warten;
    Projekt* p = projekt_index == -1 ? get_current_Projekt() : get_Projekt(projekt_index);
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    Prueflisten listen;

    // Pages are walked by index: the yield lets paint and timer events run,
    // with every window disabled so that no command can start meanwhile. It
    // comes at the first page and then every tenth of a second, not at every
    // page: each yield visits every page window and the tools' rules.
    std::set<int> gesammelt;
    wxStopWatch seit_yield;
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        if (i == 0 || seit_yield.Time() >= 100) {
            wxSafeYield(nullptr, true);
            seit_yield.Start();
        }
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            break;
        const int t = s->get_Tree_Typ();
        if (t < 0 || !gesammelt.insert(t).second)
            continue;
        if (myTrees* baum = p->get_Tree_by_Typ(t))
            listen.sammle(baum->GetRootItem(), p, t);
    }

    // A page without an object tree of its own (the web-monitoring page) has
    // nothing to be checked against and is left out.
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            break;
        const int t = s->get_Tree_Typ();
        if (!p->get_Tree_by_Typ(t) || !s->check_Objekte(i, markieren, listen.get(t)))
            continue;
        if (seiten_indizes)
            seiten_indizes->Add(i);
        if (seiten_namen)
            seiten_namen->Add(s->get_Name());
    }
}

wxString Seitenliste_Text(const wxArrayInt& indizes, const wxArrayString& namen)
{
    wxString text;
    for (size_t i = 0; i < indizes.size() && i < namen.size(); ++i)
        text += namen[i] + " (" + _("Seite") + wxString::Format(" %i)", indizes[i] + 1) + ", ";
    // Only the last separator goes: a comma in a page name stays.
    const int komma = text.Find(',', true);
    return komma == wxNOT_FOUND ? text : text.Left(size_t(komma));
}
