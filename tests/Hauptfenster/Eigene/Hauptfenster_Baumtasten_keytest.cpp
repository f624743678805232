// The keys of the main window's object tree, pressed through the X server:
// Delete on a function-data file's item takes that file out of every tree of
// the project; on any other item it takes nothing.
#include "hauptfenster_testhilfen.h"
#include "tastentest_hilfen.h"
#include "../../Verwaltung/funktionsdaten_testhilfen.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

class Baumtasten : public hvtest::HauptfensterTest
{
protected:
    hvtest::Test_Import import;
    hvtest::Tastenprotokoll protokoll;
    wxUIActionSimulator tasten;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        projekt_mit({"A"});
        wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
        const wxString dat = hvtest::schreibe_dat_Datei(tmp.file("quelle/A.dat"), hvtest::dat_Text(5, {{0x3000, 1}}));
        projekt()->add_dat(wxFileName(dat), false, false);
        // The interface-device tree lists the file too, as a file it reads leaves it.
        myTrees* touch = projekt()->get_Tree_by_index(0);
        ASSERT_EQ(touch->get_dat_Items().size(), 1u);
        const wxString pfad = static_cast<datObjekt*>(touch->GetItemData(touch->get_dat_Items()[0]))->get_Pfad();
        myTrees* pontor = projekt()->get_Tree_by_index(2);
        pontor->AppendItem(pontor->GetRootItem(), "A.dat", 26, 26, new datObjekt(pfad, "A.dat", 0, 5, 138));
        w->update_Ansicht();
        w->show_Tree();
    }
    // The data-file items of every tree of the project.
    size_t dateieintraege()
    {
        size_t n = 0;
        for (int i = 0; i < 5; ++i)
            if (myTrees* t = projekt()->get_Tree_by_Typ(i))
                n += t->get_dat_Items().size();
        return n;
    }
    // Selects the item of the shown tree that shows this catalogue item, gives
    // the tree the focus and presses Delete.
    void entf_auf(const Katalogitem& katalogitem)
    {
        auto* ansicht = dynamic_cast<Baumansicht*>(w->teile().shown_Tree);
        ASSERT_TRUE(ansicht);
        ASSERT_EQ(&ansicht->get_Baum(), projekt()->get_Tree());
        const wxTreeItemId zeile = ansicht->get_Ansichtsitem(katalogitem);
        ASSERT_TRUE(zeile.IsOk());
        ansicht->SelectItem(zeile);
        ASSERT_TRUE(hvtest::give_focus(ansicht));
        hvtest::druecke_Taste(w, protokoll, tasten, {WXK_DELETE, wxMOD_NONE});
        hvtest::pump_events(2);
    }
};

TEST_F(Baumtasten, DeleteOnAFunctionDataItemTakesTheFileOutOfEveryTree)
{
    const size_t vorher = dateieintraege();
    ASSERT_EQ(vorher, 2u);  // the touch tree's and the interface-device tree's items of the file
    myTrees* baum = projekt()->get_Tree();
    // Not on the root: the file stays.
    entf_auf(baum->GetRootItem());
    EXPECT_EQ(dateieintraege(), vorher);
    const std::vector<Katalogitem> dateien = baum->get_dat_Items();
    ASSERT_EQ(dateien.size(), 1u);
    entf_auf(dateien[0]);
    EXPECT_EQ(dateieintraege(), 0u);
}

}  // namespace
