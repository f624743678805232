#pragma once
// The children of a tree item and their texts, for the tree tests.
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

}  // namespace baumtest
