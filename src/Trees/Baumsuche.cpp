/*
 * One depth-first walk serves all the lookups here: each hands it a predicate that recognises the
 * wanted item and a second one that prunes data-file items of other bus nodes. The walk returns
 * the first hit in tree order, or an invalid item when the tree is null, the start is invalid or
 * nothing matches. The start item itself is not tested, only what lies below it.
 */
#include "Trees/Baumsuche.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Trees/myTrees.h"
#include <functional>

namespace {

// Depth first over the children of start in tree order. `match` decides an
// item; `skip` drops an item with its whole subtree.
Katalogitem walk(const myTrees* tree, const Katalogitem& start, const std::function<bool(Objekt*)>& match,
                 const std::function<bool(Objekt*)>& skip)
{
    if (!tree || !start.IsOk())
        return Katalogitem();
    Kinderlauf lauf;
    for (Katalogitem c = tree->GetFirstChild(start, lauf); c.IsOk(); c = tree->GetNextChild(start, lauf)) {
        Objekt* o = tree->get_Objekt(c);
        if (o && match(o))
            return c;
        if (o && skip(o))
            continue;
        // An item without an object can neither match nor be pruned, so plain grouping items are
        // still descended into.
        if (tree->ItemHasChildren(c)) {
            const Katalogitem found = walk(tree, c, match, skip);
            if (found.IsOk())
                return found;
        }
    }
    return Katalogitem();
}

std::function<bool(Objekt*)> other_node(int knoten)
{
    return [knoten](Objekt* o) {
        // Only data-file items can be pruned; for any other object this is false and its children
        // are searched.
        auto* d = dynamic_cast<Datendatei_Eintrag*>(o);
        return d && d->get_Datei_Knoten() != knoten;
    };
}

}

Katalogitem find_Tree_Item_by_Adresse(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex,
                                      int dat_numb)
{
    return walk(
        tree, start,
        [=](Objekt* o) {
            if (auto* c = dynamic_cast<CAN_attributes*>(o))
                if (c->can_knoten == knoten && c->can_index == index && c->can_subindex == subindex &&
                    (c->dat_numb == dat_numb || dat_numb == -1))
                    return true;
            if (auto* q = dynamic_cast<Loggerwert_Eintrag*>(o))
                return q->get_can_knoten() == knoten && q->get_can_index() == index &&
                       q->get_can_subindex() == subindex;
            return false;
        },
        other_node(knoten));
}

Katalogitem find_Tree_Item_for_Adresse(const myTrees* tree, Katalogitem start, int knoten, int index, int subindex,
                                       int dat_numb)
{
    const Katalogitem item = find_Tree_Item_by_Adresse(tree, start, knoten, index, subindex, dat_numb);
    // If the value is missing under file number 3, say, the second pass takes the first item with
    // the same address whatever its file number.
    return item.IsOk() ? item : find_Tree_Item_by_Adresse(tree, start, knoten, index, subindex, -1);
}

Katalogitem find_fkt_Item(const myTrees* tree, Katalogitem start, int knoten, int, int subindex, int dat_numb)
{
    return walk(
        tree, start,
        [=](Objekt* o) {
            auto* c = dynamic_cast<CAN_attributes*>(o);
            // The node is not compared here; it takes effect only through the pruning of other
            // nodes' data files.
            return dynamic_cast<Funktion_Eintrag*>(o) && c && c->can_subindex == subindex &&
                   (c->dat_numb == dat_numb || dat_numb == -1);
        },
        other_node(knoten));
}

Katalogitem find_dat_Item(const myTrees* tree, Katalogitem start, int knoten, int, int, int)
{
    return walk(
        tree, start,
        [=](Objekt* o) {
            auto* d = dynamic_cast<Datendatei_Eintrag*>(o);
            return d && d->get_Datei_Knoten() == knoten;
        },
        other_node(knoten));
}

