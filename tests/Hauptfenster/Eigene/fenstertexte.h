#pragma once
// The texts a window shows, for the tests that look for another language in the
// interface: the labels of a menu and its submenus, and those of a window's
// controls (static texts and boxes, check and radio boxes, buttons, the
// entries of choices and the rows of property grids), in their order.
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <vector>

namespace hvtest {

inline void menue_texte(wxMenu* menue, std::vector<wxString>& texte)
{
    for (wxMenuItem* item : menue->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        texte.push_back(item->GetItemLabelText());
        if (item->IsSubMenu())
            menue_texte(item->GetSubMenu(), texte);
    }
}

// With `knoepfe` the buttons' labels too.
inline void fenster_texte(wxWindow* w, std::vector<wxString>& texte, bool knoepfe = false)
{
    for (wxWindow* k : w->GetChildren()) {
        if (auto* g = dynamic_cast<wxPropertyGrid*>(k)) {
            for (wxPropertyGridIterator it = g->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
                texte.push_back((*it)->GetLabel());
            continue;
        }
        if (auto* c = dynamic_cast<wxChoice*>(k)) {
            for (const wxString& s : c->GetStrings())
                texte.push_back(s);
        } else if (dynamic_cast<wxStaticText*>(k) || dynamic_cast<wxStaticBox*>(k) || dynamic_cast<wxCheckBox*>(k) ||
                   dynamic_cast<wxRadioButton*>(k) || (knoepfe && dynamic_cast<wxAnyButton*>(k))) {
            texte.push_back(static_cast<wxControl*>(k)->GetLabelText());
        }
        fenster_texte(k, texte, knoepfe);
    }
}

}  // namespace hvtest
