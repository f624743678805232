// A page's menu without the toolkit: its entries are found by id in the
// submenus too, by label without mnemonics, and choosing one runs the menu's
// command with the states as they are then.
#include <gtest/gtest.h>
#include "Anzeigeseite/Menue.h"
#include <vector>

namespace Menue_test {

namespace {

// Records the chosen ids and the chosen entry's check state at that moment.
struct Beispiel
{
    std::vector<int> gewaehlt;
    std::vector<bool> haken;
    Menue m;
    Beispiel();
};

Beispiel::Beispiel()
{
    m.set_Befehl([this](int id) {
        gewaehlt.push_back(id);
        haken.push_back(m.is_gesetzt(id));
    });
    m.anhaengen(3, "&Kopieren\tCtrl+C");
    m.anhaengen_Trenner();
    m.anhaengen(5, "Gesperrt", Menue::Eintrag::haken).gesetzt = true;
    Menue::Eintrag link;
    link.id = 40;
    link.text = "Seite &2";
    link.art = Menue::Eintrag::haken;
    m.anhaengen_Untermenue(30, "Link zu", {link}).an = false;
}

}  // namespace

TEST(Menue, FindsEntriesByIdInSubmenusAndByLabelWithoutMnemonics)
{
    Beispiel b;
    Menue& m = b.m;
    ASSERT_EQ(m.anzahl(), 4u);
    EXPECT_EQ(m.get_Eintraege()[1].art, Menue::Eintrag::trenner);
    // A separator is no entry of id -1.
    EXPECT_EQ(m.finde(-1), nullptr);
    ASSERT_NE(m.finde(40), nullptr);
    EXPECT_EQ(m.finde(40)->text, "Seite &2");
    EXPECT_EQ(m.finde(41), nullptr);
    EXPECT_EQ(m.finde_id("Kopieren"), 3);
    EXPECT_EQ(m.finde_id("&Kopieren"), 3);
    EXPECT_EQ(m.finde_id("Seite 2"), 40);
    EXPECT_EQ(m.finde_id("Einfuegen"), -1);
    EXPECT_EQ(Menue::Beschriftung(*m.finde(3)), "Kopieren");
    EXPECT_EQ(Menue::Beschriftung(*m.finde(40)), "Seite 2");

    EXPECT_TRUE(m.is_an(3));
    EXPECT_FALSE(m.is_an(30));
    EXPECT_TRUE(m.is_gesetzt(5));
    EXPECT_FALSE(m.is_gesetzt(40));
    // Unknown ids change nothing and are neither enabled nor checked.
    m.set_an(99, true);
    m.set_gesetzt(99, true);
    EXPECT_FALSE(m.is_an(99));
    EXPECT_FALSE(m.is_gesetzt(99));
    m.set_gesetzt(40, true);
    EXPECT_TRUE(m.is_gesetzt(40));

    m.leeren();
    EXPECT_EQ(m.anzahl(), 0u);
    EXPECT_EQ(m.finde(3), nullptr);
}

TEST(Menue, ChoosingRunsTheCommandWithTheStatesOfThatMoment)
{
    Beispiel b;
    Menue& m = b.m;
    m.waehle(3);
    m.set_gesetzt(5, false);
    m.waehle(5);
    m.set_gesetzt(40, true);
    m.waehle(40);
    EXPECT_EQ(b.gewaehlt, (std::vector<int>{3, 5, 40}));
    EXPECT_EQ(b.haken, (std::vector<bool>{false, false, true}));
    // Without a command choosing does nothing.
    Menue ohne;
    ohne.anhaengen(1, "Eins");
    ohne.waehle(1);
}

}  // namespace Menue_test
