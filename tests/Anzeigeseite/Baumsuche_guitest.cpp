// Bus objects against an object tree: lookups by address, refreshing from the
// tree, validity marks, the page status and the link check.
#include <gtest/gtest.h>
#include <wx/treectrl.h>
#include "Objekt/Link_Basis.h"
#include "Objekt/Toggle_Basis.h"
#include "Trees/Baumsuche.h"
#include "seite_testhilfen.h"

namespace Baumsuche_guitest {

using namespace seitentest;

namespace {

// Tree data for a device. The searches read the node from here, which lets them pass over
// everything below a device with another node.
class Datei : public Objekt, public Datendatei_Eintrag
{
public:
    int knoten;
    explicit Datei(int k) : knoten(k) {}
    int get_Datei_Knoten() const override { return knoten; }
};

// Adds nothing to the box but the interface, by which a function item can be told from an ordinary
// value.
class Funktion : public Kasten, public Funktion_Eintrag
{
};

// Reports a fixed address, node 4, index 40, subindex 1, through the interface's methods, and
// names no data set.
class Loggerwert : public Objekt, public Loggerwert_Eintrag
{
public:
    int get_can_knoten() const override { return 4; }
    int get_can_index() const override { return 40; }
    int get_can_subindex() const override { return 1; }
};

// A box that is also a toggle: refreshing from the tree treats its name differently from that of a
// plain box.
class Umschalttext : public Kasten, public Toggle_Basis
{
};

// Holds link targets, of which only the first anz are in use; entries behind them may be left over
// and must not count as links.
class Werteliste : public Objekt, public Link_Basis
{
public:
    std::vector<int> ziele;
    int anz = 0;
    Linkart get_Linkart() const override { return WERT_LINK; }
    bool has_Link_to(int s) const override
    {
        // Both limits are needed: anz may be smaller than the list, as in the link test, and if it
        // were larger the loop would run past the end.
        for (int i = 0; i < anz && i < static_cast<int>(ziele.size()); ++i)
            if (ziele[i] == s)
                return true;
        return false;
    }
};

// Makes a box with a bus address. The function id is derived from the data set, 7 giving 70, so a
// test can see whether it was taken over along with it.
Kasten* wert(int knoten, int index, int sub, int dat, const wxString& name = wxString())
{
    auto* k = new Kasten();
    k->can_knoten = knoten;
    k->can_index = index;
    k->can_subindex = sub;
    k->dat_numb = dat;
    k->Bezeichnung = name;
    k->fkt_id = dat * 10;
    return k;
}

}

// Gives the page's environment a small object tree in which one address appears under two devices,
// so that lookups have to choose the right one.
class Baumsuche : public SeitenTest
{
protected:
    myTrees* baum = nullptr;
    Katalogitem root, erstes, zweites, logger;

    void SetUp() override
    {
        // The base class goes first, because the tree is built on its frame and its environment.
        SeitenTest::SetUp();
        baum = baumtest::neuer_Baum<myTrees>(frame, &umgebung.ansicht);
        umgebung.baum = baum;
        root = baum->AddRoot("Wurzel");
        // Two devices on nodes 1 and 2 offer the same index and subindex.
        const Katalogitem d1 = baum->AppendItem(root, "Regler 1", -1, -1, new Datei(1));
        // The object itself says node 2 although it hangs below the device on node 1. A search
        // that trusted the object and not the device above it would wrongly stop here.
        erstes = baum->AppendItem(d1, "Wert", -1, -1, wert(2, 100, 1, 5, "aus Datei 1"));
        const Katalogitem d2 = baum->AppendItem(root, "Regler 2", -1, -1, new Datei(2));
        // The folder carries no data, so the search has to descend through items that are not
        // objects.
        const Katalogitem ordner = baum->AppendItem(d2, "Ordner");
        zweites = baum->AppendItem(ordner, "Wert", -1, -1, wert(2, 100, 1, 7, "Vorlauf"));
        logger = baum->AppendItem(root, "Logger", -1, -1, new Loggerwert());
    }
};

TEST_F(Baumsuche, SkipsTheSubtreesOfOtherNodes)
{
    // Data set -1 matches any, 7 matches the item's own, and 6 finds nothing. The logger value is
    // found even with 99, so its data set is not compared. A null tree gives an invalid item.
    EXPECT_EQ(find_Tree_Item_by_Adresse(baum, root, 2, 100, 1, -1), zweites);
    EXPECT_EQ(find_Tree_Item_by_Adresse(baum, root, 2, 100, 1, 7), zweites);
    EXPECT_FALSE(find_Tree_Item_by_Adresse(baum, root, 2, 100, 1, 6).IsOk());
    EXPECT_EQ(find_Tree_Item_by_Adresse(baum, root, 4, 40, 1, 99), logger);
    EXPECT_FALSE(find_Tree_Item_by_Adresse(nullptr, root, 2, 100, 1, -1).IsOk());
    EXPECT_EQ(baum->GetItemText(find_dat_Item(baum, root, 2, 0, 0, 0)), "Regler 2");
}

TEST_F(Baumsuche, FunctionItemsMatchBySubindexAndDataSet)
{
    auto* f = new Funktion();
    f->can_subindex = 3;
    f->dat_numb = 8;
    // The parent of erstes is the first device, and its next sibling is the second one, on node 2.
    const Katalogitem d2 = baum->GetNextSibling(baum->GetItemParent(erstes));
    const Katalogitem item = baum->AppendItem(d2, "Funktion", -1, -1, f);
    // The index plays no part for functions: 999 and 0 both find the item. What counts is the node
    // of the device, the subindex and the data set, with -1 again matching any.
    EXPECT_EQ(find_fkt_Item(baum, root, 2, 999, 3, 8), item);
    EXPECT_EQ(find_fkt_Item(baum, root, 2, 0, 3, -1), item);
    EXPECT_FALSE(find_fkt_Item(baum, root, 1, 0, 3, -1).IsOk());
}

TEST_F(Baumsuche, UpdateTakesNameAndDataSetFromTheItem)
{
    // The box starts with data set 3 while the tree item has 7, so the update has to match by
    // address alone. It then takes over name, data set and function id.
    Kasten* k = seite->add(wert(2, 100, 1, 3, "alt"));
    auto* t = new Umschalttext();
    t->can_knoten = 2;
    t->can_index = 100;
    t->can_subindex = 1;
    t->Bezeichnung = "bleibt";
    auto* g = new Gruppe_Obj(wxString());
    g->add_Child(t, true);
    seite->liste()->add_Objekt(g, false);
    int index = 0;
    seite->update_Objekte_from_Tree(index, seite->liste()->first);
    EXPECT_EQ(k->Bezeichnung, "Vorlauf");
    EXPECT_EQ(k->dat_numb, 7);
    EXPECT_EQ(k->fkt_id, 70);
    EXPECT_EQ(k->can_index, 100);
    // The toggle keeps its own name, and the name from the tree goes into can_bez. It sits in a
    // group, so the update must reach children too.
    EXPECT_EQ(t->Bezeichnung, "bleibt");
    EXPECT_EQ(t->can_bez, "Vorlauf");

    // The table has one row for each device, started by an entry that carries the node. The empty
    // first row must simply be passed over.
    Funktionsdatentabelle tabelle = {{}, {wert(1, 0, 0, 0)}, {wert(2, 0, 0, 0), wert(2, 100, 1, 7)}};
    EXPECT_TRUE(Anzeigeseite::check_Adresse(k, tabelle, true));
    // The table holds plain pointers, so the test deletes its entries itself.
    for (auto& geraet : tabelle)
        for (Objekt* o : geraet)
            delete o;
}

TEST_F(Baumsuche, ValidityMarksAndPageStatus)
{
    // The three boxes stand for the possible results. Index 100 matches fully; 101 exists but with
    // data set 7 instead of 6, so it is valid but not current; 102 is missing and is neither.
    Funktionsdatentabelle tabelle = {{wert(2, 0, 0, 0), wert(2, 100, 1, 7), wert(2, 101, 1, 7)}};
    Kasten* gut = seite->add(wert(2, 100, 1, 7));
    Kasten* alt = seite->add(wert(2, 101, 1, 6));
    seite->add(new Kasten());  // a box without an address on node -1
    auto* g = new Gruppe_Obj(wxString());
    Kasten* weg = wert(2, 102, 1, 7);
    g->add_Child(weg, true);
    seite->liste()->add_Objekt(g, false);
    seite->liste()->select_Objekt(-1, false, true);

    EXPECT_TRUE(seite->check_Objekte(0, false, tabelle));
    EXPECT_EQ(weg->gueltig, 1) << "without mark nothing changes";
    EXPECT_TRUE(seite->check_Objekte(0, true, tabelle));
    EXPECT_EQ(std::make_pair(gut->gueltig, gut->aktuell), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(alt->gueltig, alt->aktuell), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(weg->gueltig, weg->aktuell), std::make_pair(0, 0));
    // The status is handed over by reference, so it is set to 0 before each call. The missing
    // address inside the group is enough for status 2, and resetting the marks brings it back to
    // 0.
    int status = 0;
    Anzeigeseite::get_Objekt_Status(seite->liste()->first, status);
    EXPECT_EQ(status, 2);
    seite->reset_Gueltigkeit();
    status = 0;
    Anzeigeseite::get_Objekt_Status(seite->liste()->first, status);
    EXPECT_EQ(status, 0);
    for (Objekt* o : tabelle[0])
        delete o;
}

// Target 5 is in the list but at position 2, and only 2 entries are in use, so it is no link.
// Target 2 is found through the group.
TEST_F(Baumsuche, LinkCheckWalksGroupsAndCountsOnlyTheUsedEntries)
{
    auto* w = new Werteliste();
    w->ziele = {1, 2, 5};
    w->anz = 2;
    auto* g = new Gruppe_Obj(wxString());
    g->add_Child(w, true);
    seite->liste()->add_Objekt(g, false);
    EXPECT_TRUE(Anzeigeseite::has_Link_to(2, seite->liste()->first));
    EXPECT_FALSE(Anzeigeseite::has_Link_to(5, seite->liste()->first));
}

}  // namespace Baumsuche_guitest
