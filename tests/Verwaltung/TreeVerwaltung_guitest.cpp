/*
 * Checks how TreeVerwaltung owns its trees, shows them through Baumansichten, takes data files in
 * and out and reports to the main window. Every fixture test builds its own TreeVerwaltung on the
 * recorder haupt, and those that look at controls, menus or keys attach it to the frame with
 * zeige_Baeume before asking for them. Items reach the trees either straight through dat_Eintrag,
 * past TreeVerwaltung, or through load_dat_Datei with files in the temporary folder. Whether data
 * is present is then read from get_dat_vorhanden and from the calls haupt recorded.
 */
#include "Verwaltung/TreeVerwaltung.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Anzeigeseite/Familie.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/myTrees.h"
#include "Trees/Baumobjekte.h"
#include "projekt_testhilfen.h"
#include "support/wx_asserts.h"
#include <wx/imaglist.h>
#include <wx/menuitem.h>

namespace TreeVerwaltung_guitest {

namespace {

// Stands in for the main window. Both overrides write to one list, so a test can check the order
// of the calls across the two kinds and not just their counts.
struct Aufzeichnung : Hauptfensterdienste
{
    // The first member points at a string literal, so it stays valid but has to be compared by
    // content, as EXPECT_STREQ does.
    std::vector<std::pair<const char*, bool>> rufe;
    void check_dat_exchange(bool b) override { rufe.emplace_back("check", b); }
    void enable_dat_exchange(bool b) override { rufe.emplace_back("enable", b); }
};

class Baumverwaltung : public hvtest::ProjektTest
{
protected:
    // A data-file item in the tree, as a loaded file leaves it.
    static void dat_Eintrag(myTrees* t, const wxString& pfad)
    {
        t->AppendItem(t->GetRootItem(), "x", 26, 26, new datObjekt(pfad, "x", 1, 2, 138));
    }
    // A fixture member, so it outlives the TreeVerwaltung that each test makes as a local and
    // hands its address to.
    Aufzeichnung haupt;
};

TEST(Beschreibungsdateien, ByLanguage)
{
    struct Fall
    {
        const char* lang;
        const char* code;
    } faelle[] = {{"de", "de"}, {"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"es", "es"}, {"nl", "nl"},
                  {"cs", "cs"}, {"hu", "hu"}, {"ro", "ro"}, {"da", "de"}, {"sv", "de"}, {"", "de"}};
    // Nine languages have files of their own. The others fall back to German: "sv", for example,
    // expects Fkt_Bez_de.txt.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lang);
        const Beschreibungsdateien d = beschreibungsdateien_fuer(f.lang);
        const wxString c = f.code;
        EXPECT_EQ(d.Fkt_Bez_txt, "Fkt_Bez_" + c + ".txt");
        EXPECT_EQ(d.Fkt_Bez_cry, "Fkt_Bez_" + c + ".cry");
        EXPECT_EQ(d.Can_Objekte_txt, "Can_Objekte2_" + c + ".txt");
        EXPECT_EQ(d.Can_Objekte_cry, "Can_Objekte2_" + c + ".cry");
    }
}

// A tree's control is made when it is first asked for, as one more hidden
// child of the window, and shows what its tree holds by then.
TEST_F(Baumverwaltung, ATreesControlIsMadeWhenFirstAskedForAndShowsTheTreeAsItIsThen)
{
    // Counted beforehand because the frame may have children already; the checks below compare
    // with this number and not with zero.
    const size_t kinder = rahmen->GetChildren().size();
    {
        // The inner block ends the life of v before the last check, which shows that the control
        // leaves the frame together with its TreeVerwaltung.
        TreeVerwaltung v(&haupt);
        const Baumansichten& ansichten = zeige_Baeume(v, rahmen);
        EXPECT_EQ(Baumansichten_von(&v), &ansichten);
        EXPECT_EQ(rahmen->GetChildren().size(), kinder);
        myTrees* baum = v.get_Tree(0);
        ASSERT_TRUE(baum);
        // Appended after zeige_Baeume but before the control is asked for. A control filled at
        // attach time would miss this item.
        const Katalogitem neu = baum->AppendItem(baum->GetRootItem(), "Nachher");
        Baumansicht* a = ansichten.get_Ansicht_von(baum);
        ASSERT_TRUE(a);
        EXPECT_EQ(a, ansichten.get_Ansicht(0));
        EXPECT_EQ(&a->get_Baum(), baum);
        EXPECT_EQ(a->GetParent(), rahmen);
        EXPECT_FALSE(a->IsShown());
        EXPECT_EQ(rahmen->GetChildren().size(), kinder + 1);
        // Tree and control have separate item handles; get_Ansichtsitem translates the tree's
        // handle into the control's.
        const wxTreeItemId gezeigt = a->get_Ansichtsitem(neu);
        ASSERT_TRUE(gezeigt.IsOk());
        EXPECT_EQ(a->GetItemText(gezeigt), "Nachher");
        EXPECT_EQ(a->GetImageList()->GetImageCount(), 40);
    }
    EXPECT_EQ(rahmen->GetChildren().size(), kinder);
}

TEST_F(Baumverwaltung, BuildsFiveTreesMenusAndFileNames)
{
    // Has to be written before v is built, since the file names checked below follow this
    // language.
    Registry().write_string("lang", "hu");
    TreeVerwaltung v(&haupt);
    const Baumansichten& ansichten = zeige_Baeume(v, rahmen);
    for (unsigned i = 0; i < 5; ++i) {
        ASSERT_TRUE(v.get_Tree(i));
        EXPECT_TRUE(v.get_Tree(i)->GetRootItem().IsOk());
        // The logger tree keeps the seven pictures it brings.
        EXPECT_EQ(ansichten.get_Ansicht(i)->GetImageList()->GetImageCount(), i == 1 ? 7 : 40);
        EXPECT_EQ(ansichten.get_Ansicht(i)->GetName(), "treeCtrl");
    }
    EXPECT_EQ(v.get_Fkt_Bez_cry(), "Fkt_Bez_hu.cry");
    EXPECT_EQ(v.get_Fkt_Bez_Morsk_cry(), "Fkt_Bez_Morsk.cry");
    EXPECT_EQ(v.get_Can_Objekte_Morsk_txt(), "Can_Objekte_Morsk.txt");
    // Copies id and label out of the menu items so that a whole menu compares in one step, order
    // included. It dereferences the list pointer, so it may be called only with an index that has
    // a list, here 0 to 4.
    auto labels = [&](unsigned i) {
        std::vector<std::pair<int, wxString>> l;
        for (wxMenuItem* m : *ansichten.get_Menu_Items(i))
            l.emplace_back(m->GetId(), m->GetItemLabel());
        return l;
    };
    EXPECT_EQ(labels(0), (std::vector<std::pair<int, wxString>>{{0, "Bild laden..."}, {1, "Passwort..."}}));
    EXPECT_EQ(labels(1), (std::vector<std::pair<int, wxString>>{{0, "Hintergrund..."}, {1, "Einstellungen..."}}));
    EXPECT_EQ(labels(2), (std::vector<std::pair<int, wxString>>{{0, "Bild laden..."}, {1, "Einstellungen..."}}));
    EXPECT_EQ(labels(3), (std::vector<std::pair<int, wxString>>{{0, "Bild laden..."}}));
    // The last tree has an empty menu list, not a null one.
    EXPECT_TRUE(labels(4).empty());
    // The starting state: exchange is permitted, but there is no data yet.
    EXPECT_TRUE(v.get_Austausch_erlaubt());
    EXPECT_FALSE(v.get_dat_vorhanden());
}

TEST_F(Baumverwaltung, AnIndexAboveFourIsReportedAndGivesNull)
{
    TreeVerwaltung v(&haupt);
    const Baumansichten& ansichten = zeige_Baeume(v, rahmen);
    // Made only after the set-up, and read right after get_Tree(5), so the count of one belongs to
    // that call.
    hvtest::ExpectAssert erwartet;
    EXPECT_EQ(v.get_Tree(5), nullptr);
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_EQ(ansichten.get_Menu_Items(5), nullptr);
    EXPECT_EQ(v.get_Menu_Eintraege(5), nullptr);
}

TEST_F(Baumverwaltung, ExchangeIsEnabledOnlyWithDataAndPermission)
{
    TreeVerwaltung v(&haupt);
    v.set_Austausch_erlaubt(true);
    EXPECT_TRUE(haupt.rufe.empty());  // true alone enables nothing
    // Data and permission now hold together, which gives the first recorded call, enable with
    // true.
    v.set_dat_vorhanden(true);
    v.set_Austausch_erlaubt(false);
    // Data is present again but the permission is gone, so exchange has to end up disabled: the
    // record closes with check false and enable false.
    v.set_dat_vorhanden(true);
    const std::vector<std::pair<const char*, bool>> erwartet = {{"enable", true}, {"check", false}, {"enable", false}};
    ASSERT_EQ(haupt.rufe.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_STREQ(haupt.rufe[i].first, erwartet[i].first);
        EXPECT_EQ(haupt.rufe[i].second, erwartet[i].second);
    }
}

TEST_F(Baumverwaltung, RemovingADataFileTakesEveryItemOfThatPathFromAllTrees)
{
    TreeVerwaltung v(&haupt);
    for (unsigned i = 0; i < 5; ++i) {
        dat_Eintrag(v.get_Tree(i), "/p/a.dat");
        dat_Eintrag(v.get_Tree(i), "/p/b.dat");
        dat_Eintrag(v.get_Tree(i), "/p/a.dat");
    }
    // Two items of that path in each of five trees make 10; the one item of the other path stays
    // in each tree.
    EXPECT_EQ(v.remove_dat_Datei("/p/a.dat"), 10);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(v.get_Tree(i)->get_dat_Items().size(), 1u);
    EXPECT_TRUE(v.get_dat_vorhanden());
    v.remove_dat_Datei("/p/b.dat");
    EXPECT_FALSE(v.get_dat_vorhanden());
    // back() on an empty vector is undefined, so the test must stop here if nothing was recorded.
    ASSERT_FALSE(haupt.rufe.empty());
    EXPECT_STREQ(haupt.rufe.back().first, "enable");
    EXPECT_FALSE(haupt.rufe.back().second);
}

TEST_F(Baumverwaltung, OtherKeysPassAndDeleteOnAnotherItemRecomputesOnly)
{
    TreeVerwaltung v(&haupt);
    Baumansichten& ansichten = zeige_Baeume(v, rahmen);
    dat_Eintrag(v.get_Tree(0), "/p/a.dat");
    wxKeyEvent anderer(wxEVT_KEY_DOWN);
    anderer.m_keyCode = 'A';
    ansichten.on_Key_Down(anderer);
    // A skipped event goes on to other handlers; the delete key below is consumed even though it
    // removes nothing.
    EXPECT_TRUE(anderer.GetSkipped());
    wxKeyEvent entf(wxEVT_KEY_DOWN);
    entf.m_keyCode = WXK_DELETE;
    ansichten.on_Key_Down(entf);  // no tree has the focus on a data-file item
    EXPECT_FALSE(entf.GetSkipped());
    EXPECT_EQ(v.get_Tree(0)->get_dat_Items().size(), 1u);
    // The item went into the tree directly, so this flag shows that the key handler looked through
    // the trees again.
    EXPECT_TRUE(v.get_dat_vorhanden());
}

TEST_F(Baumverwaltung, LoadingAFileThatCannotBeReadFails)
{
    TreeVerwaltung v(&haupt);
    // The file exists and can be opened, but its content is no function data, so the load itself
    // has to fail.
    const wxString kaputt = tmp.write("kaputt.dat", "keine Funktionsdaten");
    int numb = 1;
    EXPECT_FALSE(v.load_dat_Datei(kaputt, false, &numb));
    EXPECT_FALSE(v.get_dat_vorhanden());
}

TEST(HexHelfer, DigitsAndBytes)
{
    int w = -1;
    EXPECT_TRUE(parse_hex_byte("aF", &w));
    EXPECT_EQ(w, 0xAF);
    // Failed parses must leave the output alone: w still holds 0xAF (10 * 16 + 15) after a wrong
    // digit and after a string of one digit.
    EXPECT_FALSE(parse_hex_byte("g0", &w));
    EXPECT_FALSE(parse_hex_byte("1", &w));
    EXPECT_EQ(w, 0xAF);
    EXPECT_TRUE(parse_hex_digit('9', &w));
    EXPECT_EQ(w, 9);
    EXPECT_FALSE(parse_hex_digit('x', &w));
    EXPECT_EQ(w, 9);
}

TEST_F(Baumverwaltung, DeviceList)
{
    TreeVerwaltung v(&haupt);
    myTrees* t = v.get_Tree(0);
    t->add_Device(135);
    EXPECT_TRUE(t->has_Device(135, true));
    EXPECT_FALSE(t->has_Device(145, true));
    // With false the comparison is looser: 135 in the list also answers for 145, but not for 138.
    EXPECT_TRUE(t->has_Device(145, false));
    EXPECT_FALSE(t->has_Device(138, false));
}

}

// A current controller's file, which no tree's own loader takes, goes to the
// controller data import: its data-file item carries the bus node its image
// holds, and nothing asks or reports, from the user's command or not.
TEST_F(Baumverwaltung, AControllerFileNoTreeTakesGoesToTheControllerImport)
{
    TreeVerwaltung v(&haupt);
    DatFixture fx;
    wxString fehler;
    ASSERT_TRUE(lese_DatFixture("device 135\nversion 16\nu8 24 12\n", fx, fehler)) << fehler;
    const wxString pfad = tmp.file("Regler.dat");
    ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;

    Dat_Ladeauftrag auftrag;
    auftrag.pfad = pfad;
    // The caller's number ends up in dat_numb of the new items, which is how remove_dat_Objekt
    // finds them later.
    int numb = 4;
    ASSERT_TRUE(v.load_dat_Datei(auftrag, &numb));
    EXPECT_TRUE(boxen.empty());
    auftrag.fortschritt = true;
    ASSERT_TRUE(v.load_dat_Datei(auftrag, &numb));
    EXPECT_TRUE(boxen.empty());
    const std::vector<Katalogitem> items = v.get_Tree(0)->get_dat_Items();
    // The same path was loaded twice, and the second load adds an item instead of replacing the
    // first.
    ASSERT_EQ(items.size(), 2u);
    // The import fills the interface-device, controller and text-page trees too, with the sections of the file.
    EXPECT_EQ(v.get_Tree(2)->get_dat_Items().size(), 2u);
    EXPECT_EQ(v.get_Tree(3)->get_dat_Items().size(), 2u);
    EXPECT_EQ(v.get_Tree(4)->get_dat_Items().size(), 2u);
    EXPECT_TRUE(v.get_Tree(0)->ItemHasChildren(items[0]));
    auto* d = static_cast<datObjekt*>(v.get_Tree(0)->GetItemData(items[0]));
    EXPECT_EQ(d->can_knoten, 12);
    EXPECT_EQ(d->dat_numb, 4);
    EXPECT_EQ(d->dev_id, 135);
    EXPECT_EQ(d->get_Pfad(), pfad);

    // Read from bytes that are not at the named place yet: the item names the place.
    const std::string bytes = hvtest::read_file(pfad);
    const std::vector<uint8_t> inhalt(bytes.begin(), bytes.end());
    Dat_Ladeauftrag woanders;
    woanders.pfad = tmp.file("gibt_es_noch_nicht/Regler.dat");
    // The order holds only a pointer, so inhalt has to live until the load returns.
    woanders.inhalt = &inhalt;
    // A number of its own, so that the removal below takes this load's four items and leaves the
    // two earlier loads in place.
    numb = 5;
    ASSERT_TRUE(v.load_dat_Datei(woanders, &numb));
    EXPECT_EQ(v.remove_dat_Objekt(5), 4);  // from the touch, interface-device, controller and text-page trees
    EXPECT_EQ(v.get_Tree(0)->get_dat_Items().size(), 2u);
}

// A family's tree at an index past the others: the indices between have no
// tree, and a controller file still reaches the trees that take it; the plain
// tree of the row takes nothing, and its page menu is the row's.
TEST_F(Baumverwaltung, ATreeIndexPastTheOthersLeavesTheIndicesBetweenWithoutTree)
{
    Familie f;
    f.nummer = 23;
    f.name = "Testbaumfamilie";
    f.baum = 9;
    f.seitenmenue = {{0, "Testbild..."}};
    // Declared before v, so the row is there when the trees are built and goes away only after v
    // has been destroyed.
    const Familien_Eintrag zeile(f);
    TreeVerwaltung v(&haupt);
    const Baumansichten& ansichten = zeige_Baeume(v, rahmen);
    // The count follows the highest index, 9 + 1, and not the number of trees that exist, which is
    // six.
    ASSERT_EQ(v.get_Baumanzahl(), 10);
    EXPECT_EQ(v.get_Dateibaum(), v.get_Tree(0));  // the touch tree's row says it lists the files
    for (unsigned i = 5; i < 9; ++i) {
        EXPECT_EQ(v.get_Tree(i), nullptr) << i;
        // An index inside the row of trees without a tree still has a menu list, an empty one;
        // past the end the getter returns null.
        ASSERT_NE(ansichten.get_Menu_Items(i), nullptr);
        EXPECT_TRUE(ansichten.get_Menu_Items(i)->empty());
    }
    myTrees* t = v.get_Tree(9);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetItemText(t->GetRootItem()), "Testbaumfamilie");
    EXPECT_EQ(ansichten.get_Ansicht(9)->GetImageList()->GetImageCount(), 40);
    ASSERT_EQ(ansichten.get_Menu_Items(9)->size(), 1u);
    EXPECT_EQ(ansichten.get_Menu_Items(9)->front()->GetItemLabel(), "Testbild...");

    DatFixture fx;
    wxString fehler;
    ASSERT_TRUE(lese_DatFixture("device 135\nversion 16\nu8 24 12\n", fx, fehler)) << fehler;
    const wxString pfad = tmp.file("Regler.dat");
    ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
    int numb = 4;
    ASSERT_TRUE(v.load_dat_Datei(pfad, true, &numb));
    // One load gives one item in each tree that takes controller files; the logger tree, index 1,
    // is not among them.
    for (unsigned i : {0u, 2u, 3u, 4u})
        EXPECT_EQ(v.get_Tree(i)->get_dat_Items().size(), 1u) << i;
    EXPECT_FALSE(t->ItemHasChildren(t->GetRootItem()));
    EXPECT_EQ(v.remove_dat_Objekt(4), 4);
}

}  // namespace TreeVerwaltung_guitest
