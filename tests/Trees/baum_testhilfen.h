#pragma once
// The children of a tree item, their texts and the item at a path of texts,
// for the tree tests (a tree's catalogue or a control alike), and a tree shown
// in a control of a test window, as the main window shows it.
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/myTrees.h"
#include <wx/treectrl.h>
#include <memory>
#include <utility>
#include <vector>

namespace baumtest {

// A control that owns the tree it shows: the window that holds it takes both.
class Eigene_Ansicht : private std::unique_ptr<myTrees>, public Baumansicht
{
public:
    Eigene_Ansicht(wxWindow* eltern, myTrees* baum) : std::unique_ptr<myTrees>(baum), Baumansicht(eltern, *baum) {}
};

// A new tree of class B, shown in a control that `eltern` holds (and deletes);
// `ansicht` (may be null) receives the control.
template <class B>
B* neuer_Baum(wxWindow* eltern, Baumansicht** ansicht = nullptr)
{
    auto* b = new B(nullptr);
    auto* a = new Eigene_Ansicht(eltern, b);
    if (ansicht)
        *ansicht = a;
    return b;
}

// Trees made without a control, owned by the test that made them.
using Baumhalter = std::vector<std::unique_ptr<myTrees>>;

// As above where `eltern` is a window (the window tests); without one (the
// plain tests) no control is made and `halter` keeps the tree.
template <class B>
B* neuer_Baum(wxWindow* eltern, Baumhalter& halter)
{
    if (eltern)
        return neuer_Baum<B>(eltern);
    auto* b = new B(nullptr);
    halter.emplace_back(b);
    return b;
}

// The items of a tree and the walk over an item's children: the catalogue's
// for a tree, the control's for a tree control.
template <class Baum>
using Item_von = decltype(std::declval<const Baum&>().GetRootItem());
inline Kinderlauf neuer_Lauf(const myTrees&)
{
    return {};
}
inline wxTreeItemIdValue neuer_Lauf(const wxTreeCtrl&)
{
    return nullptr;
}

template <class Baum>
std::vector<Item_von<Baum>> kinder(const Baum& t, const Item_von<Baum>& e)
{
    std::vector<Item_von<Baum>> r;
    auto c = neuer_Lauf(t);
    for (Item_von<Baum> k = t.GetFirstChild(e, c); k.IsOk(); k = t.GetNextChild(e, c))
        r.push_back(k);
    return r;
}

template <class Baum>
std::vector<wxString> texte(const Baum& t, const Item_von<Baum>& e)
{
    std::vector<wxString> r;
    for (const Item_von<Baum>& k : kinder(t, e))
        r.push_back(t.GetItemText(k));
    return r;
}

// The item reached from `von` through the item texts of the path; an invalid
// item when a step is missing.
template <class Baum>
Item_von<Baum> finde(const Baum& t, const Item_von<Baum>& von, const std::vector<wxString>& pfad)
{
    Item_von<Baum> item = von;
    for (const wxString& schritt : pfad) {
        Item_von<Baum> naechstes;
        for (const Item_von<Baum>& k : kinder(t, item))
            if (t.GetItemText(k) == schritt) {
                naechstes = k;
                break;
            }
        if (!naechstes.IsOk())
            return naechstes;
        item = naechstes;
    }
    return item;
}

}  // namespace baumtest
