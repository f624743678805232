// A family that only the tests register brings its tree into the tree area:
// the tree its row builds (without a constructor, the plain tree with the
// row's root text) is the one shown for its pages, at a tree index past every
// other family's, and the page menu holds the row's entries, which open the
// page's dialogs. The other families' trees and menus stay as they are.
#include "hauptfenster_testhilfen.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Anzeigeseite/Familie.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/myTrees.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <wx/menu.h>
#include <wx/treectrl.h>

namespace {

constexpr int TESTFAMILIE = 17;  // family number and tree index: past every real family's

// The test family's own tree: a root and one item.
myTrees* testbaum(TreeVerwaltung* verwaltung)
{
    auto* b = new myTrees(verwaltung);
    const Katalogitem wurzel = b->AddRoot("Testelemente", 0, 0);
    b->AppendItem(wurzel, "Testwert", 3, 3);
    return b;
}

Familie testzeile(Baum_Erzeuger erzeuger)
{
    Familie f;
    f.nummer = TESTFAMILIE;
    f.name = "Testbaumfamilie";
    f.baum = TESTFAMILIE;
    f.baum_erzeuger = erzeuger;
    f.baum_wurzel = "Testwurzel";
    f.seitenmenue = {{1, "Testdialog..."}, {0, "Testbild..."}};
    return f;
}

class Baumfamilie : public hvtest::HauptfensterTest
{
protected:
    // The texts of the shown tree: its root, then the root's children.
    std::vector<wxString> gezeigter_Baum()
    {
        wxTreeCtrl* t = w->teile().shown_Tree;
        std::vector<wxString> r{t->GetItemText(t->GetRootItem())};
        wxTreeItemIdValue c;
        for (wxTreeItemId k = t->GetFirstChild(t->GetRootItem(), c); k.IsOk(); k = t->GetNextChild(t->GetRootItem(), c))
            r.push_back(t->GetItemText(k));
        return r;
    }
    std::vector<std::pair<int, wxString>> seitenmenue()
    {
        std::vector<std::pair<int, wxString>> r;
        for (const wxMenuItem* m : w->teile().menubar->GetMenu(1)->GetMenuItems())
            r.emplace_back(m->GetId(), m->GetItemLabel());
        return r;
    }

    // A project with a page of the test family (shown first) and a touch page.
    void pruefe(Baum_Erzeuger erzeuger, const std::vector<wxString>& baum)
    {
        const Familien_Eintrag zeile(testzeile(erzeuger));
        projekt_mit({"Test 1", "Lirvo 1"}, {TESTFAMILIE, 0});
        TreeVerwaltung* v = projekt()->get_TreeVerwaltung();
        ASSERT_EQ(v->get_Baumanzahl(), TESTFAMILIE + 1);
        for (unsigned i = 5; i < unsigned(TESTFAMILIE); ++i)
            EXPECT_EQ(v->get_Tree(i), nullptr) << i;  // no family has these trees

        EXPECT_EQ(w->teile().shown_Tree, Baumansichten_von(v)->get_Ansicht(TESTFAMILIE));
        EXPECT_TRUE(w->teile().shown_Tree->IsShown());
        EXPECT_EQ(gezeigter_Baum(), baum);
        EXPECT_EQ(seitenmenue(), (std::vector<std::pair<int, wxString>>{{1, "Testdialog..."}, {0, "Testbild..."}}));
        hvtest::befehl(w, 1);
        EXPECT_EQ(hvtest::Listenseite::dialog, 1);
        hvtest::befehl(w, 0);
        EXPECT_EQ(hvtest::Listenseite::dialog, 0);

        // The touch page brings back the touch tree and its menu.
        projekt()->set_current_Seite_index(1);
        w->update_Ansicht();
        w->show_Tree();
        EXPECT_EQ(w->teile().shown_Tree, Baumansichten_von(v)->get_Ansicht(0));
        EXPECT_FALSE(Baumansichten_von(v)->get_Ansicht(TESTFAMILIE)->IsShown());
        EXPECT_EQ(w->teile().shown_Tree->GetItemText(w->teile().shown_Tree->GetRootItem()), "Elemente");
        EXPECT_EQ(seitenmenue(), (std::vector<std::pair<int, wxString>>{{0, "Bild laden..."}, {1, "Passwort..."}}));
    }
};

TEST_F(Baumfamilie, ItsOwnTreeIsShownForItsPagesWithItsPageMenu)
{
    pruefe(&testbaum, {"Testelemente", "Testwert"});
}

TEST_F(Baumfamilie, WithoutATreeOfItsOwnItsPagesShowThePlainTreeWithTheRootText)
{
    pruefe(nullptr, {"Testwurzel"});
}

}  // namespace
