#pragma once
// The children of a tree item, their texts and the item at a path of texts,
// for the tree tests.
#include <wx/treectrl.h>
#include <vector>

namespace baumtest {

inline std::vector<wxTreeItemId> kinder(const wxTreeCtrl& t, const wxTreeItemId& e)
{
    std::vector<wxTreeItemId> r;
    wxTreeItemIdValue c;
    for (wxTreeItemId k = t.GetFirstChild(e, c); k.IsOk(); k = t.GetNextChild(e, c))
        r.push_back(k);
    return r;
}

inline std::vector<wxString> texte(const wxTreeCtrl& t, const wxTreeItemId& e)
{
    std::vector<wxString> r;
    for (const wxTreeItemId& k : kinder(t, e))
        r.push_back(t.GetItemText(k));
    return r;
}

// The item reached from `von` through the item texts of the path; an invalid
// item when a step is missing.
inline wxTreeItemId finde(const wxTreeCtrl& t, const wxTreeItemId& von, const std::vector<wxString>& pfad)
{
    wxTreeItemId item = von;
    for (const wxString& schritt : pfad) {
        wxTreeItemId naechstes;
        for (const wxTreeItemId& k : kinder(t, item))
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
