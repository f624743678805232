// The toolkit's menu of a page's menu: the same entries in order, kinds and
// states; a chosen entry, in a submenu too, gives its id to the page's menu
// with the check state the toolkit toggled it to.
#include <gtest/gtest.h>
#include "Anzeigeseite/Fenster/Fenstermenue.h"
#include "Anzeigeseite/Menue.h"
#include <wx/menu.h>
#include <string>
#include <utility>
#include <vector>

namespace Fenstermenue_guitest {

namespace {

void schreibe(const wxMenu& menue, const std::string& einzug, std::string& aus)
{
    for (const wxMenuItem* item : menue.GetMenuItems()) {
        aus += einzug;
        if (item->IsSeparator()) {
            aus += "----\n";
            continue;
        }
        aus += std::to_string(item->GetId()) + " ";
        aus += item->IsCheck() ? "check" : item->IsRadio() ? "radio" : item->GetSubMenu() ? "sub" : "normal";
        aus += item->IsEnabled() ? " an" : " aus";
        if (item->IsCheckable())
            aus += item->IsChecked() ? " [x]" : " [ ]";
        aus += " " + std::string(item->GetItemLabel().utf8_str()) + "\n";
        if (item->GetSubMenu())
            schreibe(*item->GetSubMenu(), einzug + "  ", aus);
    }
}

struct Seitenmenue
{
    std::vector<std::pair<int, bool>> gewaehlt;  // the id and its check state then
    Menue m;
    Seitenmenue()
    {
        m.set_Befehl([this](int id) { gewaehlt.emplace_back(id, m.is_gesetzt(id)); });
        m.anhaengen(21, "&Kopieren");
        m.anhaengen(22, wxString::FromUTF8("Löschen")).an = false;
        m.anhaengen_Trenner();
        m.anhaengen(0, "Selektierbar", Menue::Eintrag::haken).gesetzt = true;
        m.anhaengen(5, "Gesperrt", Menue::Eintrag::haken).an = false;
        m.anhaengen(7, "Klein", Menue::Eintrag::auswahl);
        m.anhaengen(8, "Gross", Menue::Eintrag::auswahl).gesetzt = true;
        Menue unter;
        unter.anhaengen(40, "Start", Menue::Eintrag::haken);
        unter.anhaengen(41, "Heizung", Menue::Eintrag::haken).gesetzt = true;
        m.anhaengen_Untermenue(30, "Link zu", unter.get_Eintraege());
    }
};

}  // namespace

TEST(Fenstermenue, ShowsTheEntriesInTheirOrderKindsAndStates)
{
    Seitenmenue s;
    const std::unique_ptr<wxMenu> menue = mache_Fenstermenue(s.m);
    std::string aus;
    schreibe(*menue, "", aus);
    EXPECT_EQ(aus, "21 normal an &Kopieren\n"
                   "22 normal aus Löschen\n"
                   "----\n"
                   "0 check an [x] Selektierbar\n"
                   "5 check aus [ ] Gesperrt\n"
                   "7 radio an [ ] Klein\n"
                   "8 radio an [x] Gross\n"
                   "30 sub an Link zu\n"
                   "  40 check an [ ] Start\n"
                   "  41 check an [x] Heizung\n");
    EXPECT_TRUE(s.gewaehlt.empty());
    leere_Fenstermenue(*menue);
    EXPECT_EQ(menue->GetMenuItemCount(), 0u);
}

TEST(Fenstermenue, AChosenEntryReachesThePagesMenuWithTheToggledState)
{
    Seitenmenue s;
    const std::unique_ptr<wxMenu> menue = mache_Fenstermenue(s.m);
    // As the toolkit does: it toggles a check item, then reports it from the
    // menu that holds it.
    menue->Check(0, false);
    menue->SendEvent(0, 0);
    menue->SendEvent(21);
    wxMenu* unter = menue->FindItem(30)->GetSubMenu();
    unter->Check(40, true);
    unter->SendEvent(40, 1);
    const std::vector<std::pair<int, bool>> erwartet = {{0, false}, {21, false}, {40, true}};
    EXPECT_EQ(s.gewaehlt, erwartet);
    EXPECT_FALSE(s.m.is_gesetzt(0));
    EXPECT_TRUE(s.m.is_gesetzt(40));
    EXPECT_TRUE(s.m.is_gesetzt(41));
}

}  // namespace Fenstermenue_guitest
