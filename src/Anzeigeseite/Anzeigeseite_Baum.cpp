// The page's bus objects against the project's object trees: refreshing
// objects from their items (found through the tree lookups), the validity
// marks and the page's link check.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Toggle_Basis.h"
#include "Trees/Baumsuche.h"
#include "Trees/myTrees.h"
#include <functional>

namespace {

// Every object of the chain, groups first themselves and then their children.
void for_each_object(Objekt* first, const std::function<void(Objekt*)>& f)
{
    // Pre-order walk: the callback sees a group before its children. The next pointer is read
    // after the callback returns, so a callback may change an object but must not delete it or
    // unlink it from the chain.
    for (Objekt* o = first; o; o = o->get_next()) {
        f(o);
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            for_each_object(g->get_Childs(), f);
    }
}

// Whether the object is bound to a value: an object placed without one keeps the unset
// address, which the tree's own prototypes carry as well, so a lookup would take one of
// them for its value.
bool hat_Adresse(const CAN_attributes& c)
{
    // All three parts must be zero or above, so 0 counts as a real address part, and one negative
    // part is enough to leave the object unbound. The data number is not asked for here.
    return c.can_knoten >= 0 && c.can_index >= 0 && c.can_subindex >= 0;
}
}

void Anzeigeseite::search_in_Tree(Katalogitem item, bool focus)
{
    Seitenumgebung* u = get_Umgebung();
    if (u && item.IsOk())
        u->waehle_Baumitem(item, focus);
}

bool Anzeigeseite::find_Baumvorlage(const CAN_attributes& can, Objekt*& vorlage)
{
    // Cleared before the first exit, so the caller gets null with each false result and cannot go
    // on with a prototype from an earlier call.
    vorlage = nullptr;
    Seitenumgebung* u = get_Umgebung();
    myTrees* baum = u ? u->get_Tree() : nullptr;
    if (!baum)
        return false;
    const Katalogitem item = find_Tree_Item_by_Adresse(baum, baum->GetRootItem(), can.can_knoten, can.can_index,
                                                       can.can_subindex, can.dat_numb);
    if (!item.IsOk())
        return false;
    vorlage = baum->get_Objekt(item);
    return true;
}

bool Anzeigeseite::update_Objekte_from_Tree(int& seiten_index, Objekt* first)
{
    Seitenumgebung* u = get_Umgebung();
    myTrees* tree = u ? u->get_Tree_for_Seite_index(seiten_index) : nullptr;
    if (!tree)
        return false;
    const Katalogitem root = tree->GetRootItem();
    bool geaendert = false;
    for_each_object(first, [&](Objekt* o) {
        auto* c = dynamic_cast<CAN_attributes*>(o);
        if (!c || !hat_Adresse(*c))
            return;
        const Katalogitem item =
            find_Tree_Item_for_Adresse(tree, root, c->can_knoten, c->can_index, c->can_subindex, c->dat_numb);
        if (!item.IsOk())
            return;
        Objekt* quelle = tree->get_Objekt(item);
        // The cast yields null both for an item without an object and for one whose object carries
        // no bus attributes; the page's object then stays as it is.
        auto* qc = dynamic_cast<CAN_attributes*>(quelle);
        if (!qc)
            return;
        const wxString name = quelle->get_Bezeichnung();
        // A toggle keeps the bus value's name in its own field, so its Bezeichnung is neither
        // compared nor overwritten here.
        auto* t = dynamic_cast<Toggle_Basis*>(o);
        // Only a match in the name and in all three numbers leaves early. With the same name but
        // fkt_typ 2 against 3, all of them are written again and the result becomes true, so true
        // stands for a real difference.
        if (t ? t->can_bez == name : o->get_Bezeichnung() == name)
            if (c->dat_numb == qc->dat_numb && c->fkt_id == qc->fkt_id && c->fkt_typ == qc->fkt_typ)
                return;
        if (t)
            t->can_bez = name;
        else
            o->set_Bezeichnung(name);
        c->dat_numb = qc->dat_numb;
        c->fkt_id = qc->fkt_id;
        c->fkt_typ = qc->fkt_typ;
        geaendert = true;
    });
    return geaendert;
}

bool Anzeigeseite::check_Adresse(Objekt* obj, const Funktionsdatentabelle& tabelle, bool markieren)
{
    // An object without bus attributes has nothing to look up and counts as matching, so its marks
    // are not touched.
    auto* c = dynamic_cast<CAN_attributes*>(obj);
    if (!c)
        return true;
    // Three outcomes are marked as gueltig/aktuell: 1/1 for an exact match, 1/0 for a known
    // address with another data number, 0/0 for an address not found. Without markieren the result
    // is the same but the object stays unchanged.
    auto mark = [&](int gueltig, int aktuell) {
        if (markieren) {
            c->gueltig = gueltig;
            c->aktuell = aktuell;
        }
    };
    for (const std::vector<Objekt*>& geraet : tabelle) {
        if (geraet.empty() || !geraet.front())
            continue;
        // The front entry decides for the whole device: when its node differs, none of the
        // device's other entries are compared.
        auto* kopf = dynamic_cast<CAN_attributes*>(geraet.front());
        if (!kopf || kopf->can_knoten != c->can_knoten)
            continue;
        for (Objekt* o : geraet) {
            auto* a = dynamic_cast<CAN_attributes*>(o);
            if (!a || a->can_index != c->can_index || a->can_knoten != c->can_knoten ||
                a->can_subindex != c->can_subindex)
                continue;
            if (a->dat_numb == c->dat_numb) {
                mark(1, 1);
                return true;
            }
            // The first entry with the same address settles the answer. An object with dat_numb 4
            // that meets its address with dat_numb 6 gets 1/0 and false, and the search ends
            // there.
            mark(1, 0);
            return false;
        }
    }
    mark(0, 0);
    return false;
}

bool Anzeigeseite::check_Objekte(int, bool markieren, const Funktionsdatentabelle& tabelle)
{
    // The list is rebuilt on each call, so the names describe the latest check only.
    Fehlende_Objekte.Clear();
    for_each_object(aktuelle_Liste->first, [&](Objekt* o) {
        if (dynamic_cast<CAN_attributes*>(o) && !check_Adresse(o, tabelle, markieren))
            Fehlende_Objekte.Add(o->get_Bezeichnung());
    });
    return !Fehlende_Objekte.IsEmpty();
}

void Anzeigeseite::reset_Gueltigkeit()
{
    for_each_object(aktuelle_Liste->first, [](Objekt* o) {
        if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
            // 1/1 is the state that get_Objekt_Status passes over, so afterwards no object of the
            // page raises the status.
            c->gueltig = 1;
            c->aktuell = 1;
        }
    });
}

void Anzeigeseite::get_Objekt_Status(Objekt* first, int& status)
{
    // status is carried in and out, also through the recursion into groups, so the caller has to
    // set its start value. From 0, an object marked 1/0 raises it to 1 and one with gueltig 0 to
    // 2; at 2 nothing worse can come and the walk stops.
    for (Objekt* o = first; o && status <= 1; o = o->get_next()) {
        if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
            if (c->gueltig == 0)
                status = 2;
            else if (c->aktuell == 0)
                status = 1;
        }
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            get_Objekt_Status(g->get_Childs(), status);
    }
}

bool Anzeigeseite::has_Link_to(int seite, Objekt* first)
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (auto* l = dynamic_cast<Link_Basis*>(o))
            if (l->has_Link_to(seite))
                return true;
        // Links inside groups count too, at any depth; the first hit ends the search, and an empty
        // chain gives false.
        if (auto* g = dynamic_cast<Gruppe_Obj*>(o))
            if (has_Link_to(seite, g->get_Childs()))
                return true;
    }
    return false;
}
