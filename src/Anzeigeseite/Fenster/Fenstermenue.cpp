#include "Anzeigeseite/Fenster/Fenstermenue.h"
#include "Anzeigeseite/Menue.h"
#include <wx/menu.h>

namespace {

// The toolkit's menu of the page's entries, in their order and with their states.
void fuelle(wxMenu& menue, const std::vector<Menue::Eintrag>& eintraege)
{
    for (const Menue::Eintrag& e : eintraege) {
        if (e.art == Menue::Eintrag::trenner) {
            menue.AppendSeparator();
            continue;
        }
        if (e.mit_Untermenue) {
            auto* unter = new wxMenu;
            fuelle(*unter, e.untermenue);
            menue.Append(e.id, e.text, unter);
        } else {
            const wxItemKind art = e.art == Menue::Eintrag::haken     ? wxITEM_CHECK
                                   : e.art == Menue::Eintrag::auswahl ? wxITEM_RADIO
                                                                      : wxITEM_NORMAL;
            menue.Append(e.id, e.text, wxString(), art);
        }
        if (!e.an)
            menue.Enable(e.id, false);
        if (e.art == Menue::Eintrag::haken || e.art == Menue::Eintrag::auswahl)
            menue.Check(e.id, e.gesetzt);
    }
}

}  // namespace

std::unique_ptr<wxMenu> mache_Fenstermenue(Menue& menue)
{
    auto fenstermenue = std::make_unique<wxMenu>();
    fuelle(*fenstermenue, menue.get_Eintraege());
    // The toolkit has toggled a check item when it reports it chosen: the
    // command reads the new state from the page's menu.
    wxMenu* m = fenstermenue.get();
    m->Bind(wxEVT_MENU, [m, &menue](wxCommandEvent& event) {
        const int id = event.GetId();
        if (const wxMenuItem* item = m->FindItem(id); item && item->IsCheckable())
            menue.set_gesetzt(id, item->IsChecked());
        menue.waehle(id);
    });
    return fenstermenue;
}

void leere_Fenstermenue(wxMenu& menue)
{
    while (menue.GetMenuItemCount() > 0)
        menue.Destroy(menue.FindItemByPosition(0));
}
