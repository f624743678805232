// The trees' page-menu items: the toolkit's menu items of the entries the
// families' rows name.
#include "Verwaltung/TreeVerwaltung.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include <wx/menu.h>

void TreeVerwaltung::erzeuge_Menu_Items(const Baumfeld<const Familie*>& familien)
{
    auto eintrag = [](int id, const wxString& text) {
        return new wxMenuItem(nullptr, id, text, wxEmptyString, wxITEM_NORMAL);
    };
    for (int i = 0; i < familien.size(); ++i) {
        std::vector<wxMenuItem*>& menue = Menu_Items[size_t(i)];
        if (const Familie* f = familien[size_t(i)])
            for (const Familie::Seitenmenue_Eintrag& m : f->seitenmenue)
                menue.push_back(eintrag(m.dialog, uebersetzt(m.text)));
    }
}

void TreeVerwaltung::loesche_Menu_Items()
{
    for (int i = Menu_Items.size() - 1; i >= 0; --i) {
        // Items appended to a menu belong to that menu; those still here are ours.
        for (wxMenuItem* m : Menu_Items[size_t(i)])
            if (!m->GetMenu())
                delete m;
        Menu_Items[size_t(i)].clear();
    }
}
