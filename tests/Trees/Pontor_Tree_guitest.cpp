// The interface-device tree: its element items in order, the Trell data
// sets with their 176 values and codes, the special objects, template groups
// and the items of imported controller values, parameters and switches.
#include <gtest/gtest.h>
#include "../Verwaltung/projekt_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Objekt/Button_Obj_Pontor.h"
#include "Objekt/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/PontorLinkObj.h"
#include "Objekt/Pontor_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Objekt/Toggle_Text_Obj.h"
#include "Trees/Baumobjekte.h"
#include "Trees/Pontor_Tree.h"
#include "registry/Registry.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "baum_testhilfen.h"
#include <memory>
#include <typeinfo>

using baumtest::kinder;
using baumtest::texte;

namespace {

// Fixture that points the global data directory at a temporary folder of its own. Definition files
// such as Spez_Bez.txt are therefore there only when a test writes them, and that has to happen
// before the tree is built or the data loaded.
class PontorBaum : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        // The directory is a global, so the old value is kept for TearDown(). Without that, later
        // tests would look for their files in a folder that is gone by then.
        saved = Datenverzeichnis;
        // The closing slash is needed because file names are appended to this string directly.
        Datenverzeichnis = daten.path() + "/";
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(): first the fixture's own change, then the base.
        Datenverzeichnis = saved;
        ProjektTest::TearDown();
    }
    std::unique_ptr<Pontor_Tree> baum() { return std::make_unique<Pontor_Tree>(rahmen, nullptr); }

    // Follows a path of item texts downwards from von, one level for each step, and gives back the
    // item at its end. For {"Trell 1", "Datensatz 1"} it looks for the first text among the
    // children of von and for the second among the children of that match. A missing step gives an
    // invalid item, so callers test IsOk(). An empty path gives von itself.
    static wxTreeItemId finde(const wxTreeCtrl& t, const wxTreeItemId& von, const std::vector<wxString>& pfad)
    {
        wxTreeItemId item = von;
        for (const wxString& schritt : pfad) {
            wxTreeItemId naechstes;
            for (const wxTreeItemId& k : kinder(t, item))
                if (t.GetItemText(k) == schritt) {
                    naechstes = k;
                    // Where siblings share a text the first one wins, so a later twin cannot be
                    // reached by path.
                    break;
                }
            if (!naechstes.IsOk())
                return naechstes;
            item = naechstes;
        }
        return item;
    }
    // Collects the items that carry data, depth first, and appends them to r. Branches without
    // data are not collected but are still searched, as the values lie several levels below them.
    static void werte(const wxTreeCtrl& t, const wxTreeItemId& e, std::vector<wxTreeItemId>& r)
    {
        for (const wxTreeItemId& k : kinder(t, e)) {
            if (t.GetItemData(k))
                r.push_back(k);
            werte(t, k, r);
        }
    }

    // Removed together with the fixture object, which is after TearDown() has put the old
    // directory back.
    hvtest::TempDir daten;
    wxString saved;
};

}  // namespace

TEST_F(PontorBaum, ElementItemsInTheirOrderWithImagesAndPrototypes)
{
    auto t = baum();
    const wxTreeItemId root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), uebersetzt("Elemente"));
    EXPECT_TRUE(t->IsExpanded(root));
    struct Erwartet
    {
        wxString text;
        int bild;
        const std::type_info* klasse;  // null: a branch without data
        bool fett;
    } erwartet[] = {
        {uebersetzt("Link Fläche"), 1, &typeid(PontorLinkObj), false},
        {uebersetzt("Link Text"), 32, &typeid(PontorLinkObj), false},
        {uebersetzt("externer Link - Text"), 33, &typeid(PontorLinkObj), false},
        {uebersetzt("externer Link - Fläche"), 1, &typeid(PontorLinkObj), false},
        {uebersetzt("Text"), 2, &typeid(Pontor_Obj), false},
        {uebersetzt("Linie"), 7, &typeid(Linie_Obj), false},
        {uebersetzt("Seite vor"), 34, &typeid(PontorLinkObj), false},
        {uebersetzt("Seite zurück"), 35, &typeid(PontorLinkObj), false},
        {uebersetzt("Rechteck"), 8, &typeid(Rectangle_Obj), false},
        {uebersetzt("Kreis"), 9, &typeid(Circle_Obj), false},
        // The value-dependent picture (before the text) and the value-change
        // button (after the link area) come here once their classes are part
        // of the program.
        {uebersetzt("animierter Text") + " - QZ-tech", 37, &typeid(Toggle_Text_Obj), false},
        {uebersetzt("wertabhängige Link Fläche") + " - QZ-tech", 3, &typeid(Toggle_Link), false},
        {uebersetzt("Pontor Daten"), 30, nullptr, true},
        {"Trell 1", 29, nullptr, true},
        {"Trell 2", 29, nullptr, true},
    };
    const std::vector<wxTreeItemId> k = kinder(*t, root);
    // The table has to match the tree item for item, because the checks further down use fixed
    // positions from it: 12 is the branch with time and date, 13 and 14 are the two Trell
    // branches.
    ASSERT_EQ(k.size(), std::size(erwartet));
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetItemText(k[i]), erwartet[i].text);
        EXPECT_EQ(t->GetItemImage(k[i]), erwartet[i].bild);
        EXPECT_EQ(t->GetItemImage(k[i], wxTreeItemIcon_Selected), erwartet[i].bild);
        EXPECT_EQ(t->IsBold(k[i]), erwartet[i].fett);
        Objekt* o = t->get_Objekt(k[i]);
        if (!erwartet[i].klasse) {
            EXPECT_FALSE(o);
            // The remaining checks read the prototype, and a branch has none.
            continue;
        }
        ASSERT_TRUE(o);
        EXPECT_EQ(typeid(*o), *erwartet[i].klasse);
        // The value-dependent items add the family mark to the prototype's name.
        wxString bez = erwartet[i].text;
        // EndsWith() writes to bez only when the suffix is there. "animierter Text - QZ-tech"
        // becomes "animierter Text", while a text without the mark stays as it is.
        bez.EndsWith(" - QZ-tech", &bez);
        EXPECT_EQ(o->get_Bezeichnung(), bez);
    }
    // Link kinds by mode; the page links by special type.
    const struct
    {
        size_t i;
        int mode, sondertype;
        const char* text;
    } links[] = {{0, 0, 0, ""}, {1, 1, 0, "Link"}, {2, 2, 0, "Link"}, {3, 3, 0, "Link"}, {6, 0, 102, ""},
                 {7, 0, 103, ""}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.i);
        auto* o = dynamic_cast<PontorLinkObj*>(t->get_Objekt(k[l.i]));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->get_Mode(), l.mode);
        EXPECT_EQ(o->Sondertype, l.sondertype);
        EXPECT_EQ(o->Sperre, 10);
        // An empty text in the table means that Text is not checked for this link, not that it has
        // to be empty.
        if (*l.text) {
            EXPECT_EQ(o->Text, l.text);
        }
    }
    auto* text = dynamic_cast<Pontor_Obj*>(t->get_Objekt(k[4]));
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Sondertype, 100);

    // The two items are of different classes, so they are checked through the base class they
    // share.
    for (size_t i : {10, 11}) {
        auto* wert = dynamic_cast<Toggle_Basis*>(t->get_Objekt(k[i]));
        ASSERT_TRUE(wert);
        EXPECT_EQ(wert->anz, 2);
        EXPECT_EQ(wert->can_bez, "");
    }

    const std::vector<wxTreeItemId> d = kinder(*t, k[12]);
    ASSERT_EQ(d.size(), 2u);
    const struct
    {
        wxString text, code;
    } daten_items[] = {{uebersetzt("Zeit"), "c i t %T"}, {uebersetzt("Datum"), "c i t %d.%m.%Y"}};
    for (size_t i = 0; i < 2; ++i) {
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(d[i]));
        ASSERT_TRUE(o);
        EXPECT_EQ(t->GetItemText(d[i]), daten_items[i].text);
        EXPECT_EQ(t->GetItemImage(d[i]), 30);
        // Time and date have the same code in both fields, unlike the Trell inputs, whose two
        // codes differ in one digit.
        EXPECT_EQ(o->Syntax, daten_items[i].code);
        EXPECT_EQ(o->Syntax2, daten_items[i].code);
    }
    for (size_t b = 13; b <= 14; ++b) {
        EXPECT_EQ(texte(*t, k[b]), (std::vector<wxString>{uebersetzt("Datensatz 1"), uebersetzt("Datensatz 2")}));
        for (const wxTreeItemId& s : kinder(*t, k[b])) {
            EXPECT_TRUE(t->IsBold(s));
            EXPECT_EQ(t->GetItemImage(s), 29);
        }
    }
    EXPECT_TRUE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
}

TEST_F(PontorBaum, TrellDataSetsHold176ValuesWithTheirCodes)
{
    auto t = baum();
    std::vector<wxTreeItemId> alle;
    // Both calls append to the same vector, so the total covers the two branches together.
    for (const char* bus : {"Trell 1", "Trell 2"})
        werte(*t, finde(*t, t->GetRootItem(), {bus}), alle);
    ASSERT_EQ(alle.size(), 176u);
    for (const wxTreeItemId& i : alle) {
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(i));
        ASSERT_TRUE(o);
        // The exact class is wanted here; a derived class would pass the cast above but not this
        // line.
        EXPECT_EQ(typeid(*o), typeid(Pontor_Obj));
        EXPECT_EQ(t->GetItemImage(i), 29);
        EXPECT_EQ(o->Sperre, 10);
        EXPECT_EQ(o->Einheit, 1);
    }

    const wxString E = uebersetzt("Eingänge"), ANE = uebersetzt("Analoge Netzwerk-Eingänge"),
                   DNE = uebersetzt("Digitale Netzwerk-Eingänge"), DS = uebersetzt("Drehzahlstufen"),
                   SA = uebersetzt("Steuerausgänge"), L = uebersetzt("Leistung");
    const wxString d1 = uebersetzt("Datensatz 1"), d2 = uebersetzt("Datensatz 2");
    // The number after "c o d" joins bus and data set: Trell 1 and 2 have 1 and 2 in the first set
    // and 3 and 4 in the second, so it is the bus plus 2 for the second set. For inputs, outputs
    // and power a digit 0 in syntax and 1 in syntax2 stands before the running number, which is
    // not padded: input 10 gives e010 and e110. Digital network inputs and speed steps lack that
    // digit, so both codes are equal.
    const struct
    {
        std::vector<wxString> pfad;
        // The object's name is not simply the item text with the bus in front. The item "A6" is
        // named with a plain 6, "S2" with a plain 2, and the kWh and MWh items lose the word for
        // power, whereas power 3 keeps it.
        wxString bez, syntax, syntax2;
    } faelle[] = {
        {{"Trell 1", d1, E, uebersetzt("Eingang") + " 1"}, "Trell 1 - " + uebersetzt("Eingang") + " 1", "c o d 1 e01",
         "c o d 1 e11"},
        {{"Trell 1", d1, E, uebersetzt("Eingang") + " 10"}, "Trell 1 - " + uebersetzt("Eingang") + " 10",
         "c o d 1 e010", "c o d 1 e110"},
        {{"Trell 1", d2, ANE, uebersetzt("Analoger Netzwerk-Eingang") + " 16"},
         "Trell 1 - " + uebersetzt("Analoger Netzwerk-Eingang") + " 16", "c o d 3 e016", "c o d 3 e116"},
        {{"Trell 2", d2, DNE, uebersetzt("Digitaler Netzwerk-Eingang") + " 13"},
         "Trell 2 - " + uebersetzt("Digitaler Netzwerk-Eingang") + " 13", "c o d 4 a13", "c o d 4 a13"},
        {{"Trell 1", d2, DS, uebersetzt("Drehzahlstufe") + " A6"}, "Trell 1 - " + uebersetzt("Drehzahlstufe") + " 6",
         "c o d 3 d6", "c o d 3 d6"},
        {{"Trell 2", d1, SA, uebersetzt("Steuerausgang") + " S2"}, "Trell 2 - " + uebersetzt("Steuerausgang") + " 2",
         "c o d 2 s02", "c o d 2 s12"},
        {{"Trell 1", d1, L, L + " kWh 2"}, "Trell 1 - kWh 2", "c o d 1 k02", "c o d 1 k12"},
        {{"Trell 2", d1, L, L + " 3"}, "Trell 2 - " + L + " 3", "c o d 2 l03", "c o d 2 l13"},
        {{"Trell 2", d2, L, L + " MWh 1"}, "Trell 2 - MWh 1", "c o d 4 m01", "c o d 4 m11"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bez);
        const wxTreeItemId i = finde(*t, t->GetRootItem(), f.pfad);
        ASSERT_TRUE(i.IsOk());
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(i));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->get_Bezeichnung(), f.bez);
        EXPECT_EQ(o->Syntax, f.syntax);
        EXPECT_EQ(o->Syntax2, f.syntax2);
    }

    // The branches of a data set and the speed steps that exist.
    const wxTreeItemId satz = finde(*t, t->GetRootItem(), {"Trell 2", d2});
    // The second data set has no branch for plain inputs; it begins with the analogue network
    // inputs.
    EXPECT_EQ(texte(*t, satz), (std::vector<wxString>{ANE, DNE, DS, SA, L}));
    for (const wxTreeItemId& z : kinder(*t, satz)) {
        EXPECT_TRUE(t->IsBold(z));
        // The branches carry no data, which keeps them out of the 176 that werte() counted.
        EXPECT_FALSE(t->GetItemData(z));
    }
    const wxString S = uebersetzt("Drehzahlstufe");
    // The steps are not numbered through: after 2 comes 6.
    EXPECT_EQ(texte(*t, finde(*t, satz, {DS})), (std::vector<wxString>{S + " A1", S + " A2", S + " A6", S + " A7"}));
    EXPECT_EQ(kinder(*t, finde(*t, satz, {L})).size(), 9u);
}

TEST_F(PontorBaum, SpecialObjectsFromTheSpecialDesignationFile)
{
    EXPECT_FALSE(finde(*baum(), baum()->GetRootItem(), {uebersetzt("Spezialobjekte")}).IsOk());
    // The columns are node, index, subindex, a lock digit and the name, the numbers in hex. 0G is
    // no hex number and "05 12" breaks off too early, so those two lines drop out along with the
    // comment and the blank line. The last line does not begin with Spez_Obj but has it in its
    // name; eight other characters stand in front, so its columns still line up and it is taken.
    daten.write("Spez_Bez.txt", "Spez_Obj 3E 2f01 a0 1 Helligkeit\r\n"
                                "; Kommentar\r\n\r\nSpez_Obj 0G 1234 01 0 Kaputt\r\nSpez_Obj 05 12\r\n"
                                "12345678 05 1234 01 0 Spez_Obj Taste\r\n");
    // Built after the file was written, since the tree reads the file during its construction.
    auto t = baum();
    const wxTreeItemId zweig = t->GetLastChild(t->GetRootItem());
    EXPECT_EQ(t->GetItemText(zweig), uebersetzt("Spezialobjekte"));
    EXPECT_TRUE(t->IsBold(zweig));
    EXPECT_EQ(t->GetItemImage(zweig), 3);
    // The first line counts; the bad ones are skipped; the columns stay fixed.
    ASSERT_EQ(texte(*t, zweig), (std::vector<wxString>{"Helligkeit", "Spez_Obj Taste"}));
    const std::vector<wxTreeItemId> k = kinder(*t, zweig);
    auto* w = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(k[0]));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->can_knoten, 0x3E);
    EXPECT_EQ(w->can_index, 0x2F01);
    EXPECT_EQ(w->can_subindex, 0xA0);
    // The lock digit 1 becomes 10 and 0 stays 0. The image follows it: 5 for the locked object, 3
    // for the other.
    EXPECT_EQ(w->Sperre, 10);
    EXPECT_EQ(w->dev_id, 128);
    EXPECT_EQ(w->dat_numb, -1);
    EXPECT_EQ(t->GetItemImage(k[0]), 5);
    EXPECT_EQ(t->GetItemImage(k[1]), 3);
    EXPECT_EQ(dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(k[1]))->Sperre, 0);
    // The result is null on success and an error text otherwise, hence the string comparisons.
    EXPECT_STREQ(t->add_Spezialobjekte(), nullptr);
    wxRemoveFile(daten.file("Spez_Bez.txt"));
    EXPECT_STREQ(baum()->add_Spezialobjekte(), "File not found");
}

TEST_F(PontorBaum, TemplateGroupsAreReaddressedAndNamed)
{
    auto t = baum();
    const wxTreeItemId root = t->GetRootItem();
    // Counted instead of written as a number, so this test does not depend on how many element
    // items the tree has.
    const size_t vorher = kinder(*t, root).size();
    t->add_Gruppen_Items(nullptr, "memory:Vorlagen/12_Kaskade.xml", root, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(kinder(*t, root).size(), vorher);

    auto* wert = new CAN_Pontor_Obj(1, 12, 1, "W", 0, 135, "XXX", "w", 0, -1, -1);
    // The group and the file have different names on purpose of the check below: the item must
    // show the file's name, Heizkreis, and not the group's.
    auto* g = new Gruppe_Obj("Kaskade");
    g->add_Child(wert, false);
    // dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id
    t->add_Gruppen_Items(g, "memory:Vorlagen/12_Heizkreis.xml", root, 7, 32, 3, 9, 8, 140);
    const wxTreeItemId i = t->GetLastChild(root);
    EXPECT_EQ(t->GetItemText(i), uebersetzt("Heizkreis"));
    EXPECT_EQ(t->GetItemImage(i), 28);
    // The tree has taken over the group itself and not a copy, so wert can still be read to see
    // what the call changed in it.
    EXPECT_EQ(t->get_Objekt(i), g);
    EXPECT_EQ(wert->can_knoten, 32);
    // The index is the one part of the address that is left alone; node, subindex and device are
    // replaced.
    EXPECT_EQ(wert->can_index, 12);
    EXPECT_EQ(wert->can_subindex, 3);
    EXPECT_EQ(wert->dat_numb, 7);
    EXPECT_EQ(wert->fkt_id, 9);
    EXPECT_EQ(wert->fkt_typ, 8);
    EXPECT_EQ(wert->dev_id, 140);
}

TEST_F(PontorBaum, ValueParameterAndSwitchItemsOfImportedControllerData)
{
    auto t = baum();
    const wxTreeItemId p = t->AppendItem(t->GetRootItem(), "Regler");
    // Five slots for outer groups, of which two are filled. The digit in an imported line counts
    // from 1, so digit 2 means gruppen[1].
    Gruppe_Obj* gruppen[5] = {new Gruppe_Obj("g1"), new Gruppe_Obj("g2"), nullptr, nullptr, nullptr};
    // The outer groups are not handed to the tree, so the test has to delete them.
    std::unique_ptr<Gruppe_Obj> g1(gruppen[0]), g2(gruppen[1]);

    // Value: lock flag 1, designation flag with empty label.
    CAN_Pontor_Obj* aus = nullptr;
    // The line's fields are parted by tabs: the second is the index in hex, the third the lock
    // flag and the last the name. aus receives the object that the tree item holds, so it must not
    // be deleted here.
    t->add_Wert_Item("X\t2f0a\t1\t0\tVorlauf", "", 12, 2, 135, "R.dat", p, true, &aus, 4, 7);
    ASSERT_TRUE(aus);
    const wxTreeItemId w = t->GetLastChild(p);
    // Label, blank and name are joined, and with an empty label the blank stays in front. The full
    // name puts "R.dat: " before that, which is why it has two blanks.
    EXPECT_EQ(t->GetItemText(w), " Vorlauf");
    EXPECT_EQ(t->GetItemImage(w), 5);
    EXPECT_EQ(aus->get_Bezeichnung(), "R.dat:  Vorlauf");
    EXPECT_EQ(aus->can_index, 0x2F0A);
    EXPECT_EQ(aus->Sperre, 10);
    EXPECT_EQ(aus->Sondertype, 100);
    EXPECT_EQ(aus->Text, "Vorlauf");
    EXPECT_EQ(aus->fkt_typ, -1);

    // Short and non-hex lines add nothing.
    const size_t n = kinder(*t, p).size();
    // The first line ends after the index, the second has an index that is no hex number, and the
    // parameter line is cut short as well. The null in place of aus shows that the caller need not
    // ask for the object.
    t->add_Wert_Item("X\t2f", "L", 12, 2, 135, "R.dat", p, false, nullptr, 4, 7);
    t->add_Wert_Item("X\tzz0a\t0\t0\tA", "L", 12, 2, 135, "R.dat", p, false, nullptr, 4, 7);
    t->add_Parameter_Group("X\t20", 12, 2, 135, "R", p, true, gruppen, -1, 4, 7, 8);
    EXPECT_EQ(kinder(*t, p).size(), n);

    // Parameter in outer group 2: one row below what the group held.
    gruppen[1]->add_Child(new Pontor_Obj("schon da"), false);
    // The 2 in the fourth field picks the outer group. The argument 3 after the groups is appended
    // to the name and gives "Soll 3"; with -1, as further down for "Ist", the name stays bare.
    t->add_Parameter_Group("X\t3001\t0\t2\tSoll", 12, 2, 135, "R", p, true, gruppen, 3, 4, 7, 8);
    const wxTreeItemId a = t->GetLastChild(p);
    EXPECT_EQ(t->GetItemText(a), "Soll 3");
    EXPECT_EQ(t->GetItemImage(a), 3);
    const wxString B = uebersetzt("Bezeichnung"), W = uebersetzt("Wert");
    // One parameter gives a branch with four items: the designation as fixed text, the designation
    // as a bus value, the value, and a group. The first two share a text, so they are told apart
    // by position and image.
    EXPECT_EQ(texte(*t, a), (std::vector<wxString>{"Soll 3 " + B, "Soll 3 " + B, "Soll 3 " + W, "Soll 3"}));
    const std::vector<wxTreeItemId> ak = kinder(*t, a);
    EXPECT_EQ((std::vector<int>{t->GetItemImage(ak[0]), t->GetItemImage(ak[1]), t->GetItemImage(ak[2]),
                                t->GetItemImage(ak[3])}),
              (std::vector<int>{2, 5, 3, 27}));
    auto* bez = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(ak[1]));
    ASSERT_TRUE(bez);
    // The designation is read 0x1000 above the parameter's own index: 0x3001 becomes 0x4001.
    EXPECT_EQ(bez->can_index, 0x4001);
    EXPECT_EQ(bez->Text, "Soll");
    auto* grp = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(ak[3]));
    ASSERT_TRUE(grp);
    EXPECT_EQ(grp->get_IsTemp(), 3);
    ASSERT_EQ(gruppen[1]->count_Childs(), 2);
    // The first child is the object put in beforehand, so the new group is the second one.
    auto* kopie = dynamic_cast<Gruppe_Obj*>(gruppen[1]->get_Childs()->get_next());
    ASSERT_TRUE(kopie);
    auto* v = dynamic_cast<CAN_Pontor_Obj*>(kopie->get_Childs());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->align, 1u);
    // The group in the outer group and the one on the tree item are separate objects with places
    // of their own. The value lies at 380, 35 here and at 400, 10 in the item's group, so it is 25
    // lower and 20 further left.
    EXPECT_EQ(v->get_x_l(), 380);
    EXPECT_EQ(v->get_y_o(), 35);
    auto* eigen = dynamic_cast<CAN_Pontor_Obj*>(grp->get_Childs());
    ASSERT_TRUE(eigen);
    EXPECT_EQ(eigen->get_x_l(), 400);
    EXPECT_EQ(eigen->get_y_o(), 10);

    // A group digit past the outer groups is ignored.
    t->add_Parameter_Group("X\t3002\t0\t9\tIst", 12, 2, 135, "R", p, false, gruppen, -1, 4, 7, 8);
    EXPECT_EQ(t->GetItemText(t->GetLastChild(p)), "Ist");

    // Switch in row 1 of outer group 1: a 300 x 40 button with its pressed-state text.
    t->add_Schalter_Item("X\t2a00\t1\t1\tPumpe", "an", 12, 2, 135, "R", p, gruppen, 2, 4, 7, 8);
    const wxTreeItemId s = t->GetLastChild(p);
    EXPECT_EQ(t->GetItemText(s), "Pumpe");
    EXPECT_EQ(t->GetItemImage(s), 25);
    auto* knopf = dynamic_cast<Button_Obj_Pontor*>(t->get_Objekt(s));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->get_Bezeichnung(), "R Pumpe");
    // The kind passed here is 2, which keeps the second text.
    EXPECT_EQ(knopf->get_Text2(), "an");
    // Sperre stays 0 although the third field is 1, the digit that locks an object on a value
    // line.
    EXPECT_EQ(knopf->Sperre, 0);
    EXPECT_EQ(knopf->get_x_l(), 90);
    EXPECT_EQ(knopf->get_y_o(), 30);
    EXPECT_EQ(knopf->get_x_r() - knopf->get_x_l(), 300);
    EXPECT_EQ(knopf->get_y_u() - knopf->get_y_o(), 40);
    // The outer group was empty before and now holds the switch as well, at the same height as the
    // one on the tree item.
    ASSERT_EQ(gruppen[0]->count_Childs(), 1);
    EXPECT_EQ(gruppen[0]->get_Childs()->get_y_o(), 30);
    // Button kinds 1 and 6 keep no pressed-state text.
    t->add_Schalter_Item("X\t2a01\t0\t0\tTaster", "an", 12, 2, 135, "R", p, gruppen, 1, 4, 7, 8);
    EXPECT_EQ(dynamic_cast<Button_Obj_Pontor*>(t->get_Objekt(t->GetLastChild(p)))->get_Text2(), "");
}

TEST_F(PontorBaum, TheTreeManagerBuildsTheInterfaceDeviceTreeAtIndexTwo)
{
    TreeVerwaltung v(rahmen, nullptr);
    // The cast gives null for a tree of another class, so this line checks the position in the
    // manager and the class at once.
    auto* t = dynamic_cast<Pontor_Tree*>(v.get_Tree(2));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(finde(*t, t->GetRootItem(), {uebersetzt("Pontor Daten"), uebersetzt("Zeit")}).IsOk());
}

namespace {

// A bus-object line: the code in front, the index at 7-10, the lock digit at
// 60, the text from 70.
std::string objektzeile(const std::string& code, const std::string& index, char sperre, const std::string& text)
{
    // resize() fills a short string with blanks and cuts a long one, so each part begins at its
    // column whatever the length of the code. The index has to have four digits to end at column
    // 10.
    std::string z = code;
    z.resize(7, ' ');
    z += index;
    z.resize(60, ' ');
    z += sperre;
    z.resize(70, ' ');
    return z + text;
}

void prototypen(const wxTreeCtrl& t, const wxTreeItemId& e, std::vector<wxTreeItemId>& r)
{
    for (const wxTreeItemId& k : kinder(t, e)) {
        // Both casts let null through, so an item without data is passed over without a test of
        // its own. The device item's datObjekt is not collected either, but the walk continues
        // below it.
        if (dynamic_cast<CAN_Pontor_Obj*>(static_cast<Objekt*>(t.GetItemData(k))))
            r.push_back(k);
        prototypen(t, k, r);
    }
}

}  // namespace

TEST_F(PontorBaum, OlderDevicesFunctionDataByDeviceId)
{
    // The definition files of this test are written as plain text. The setting goes in before a
    // tree is built or data is loaded.
    Registry().write_string("DefDatei_Klartext", "1");
    daten.write("Fkt_Bez_de.txt", "Kopf\r\nFunktion 1, # Spez. Bezeichner: 01\r\nFkt_1_1 [Heizkreis]\r\n");
    // The first line has the name " nie", and the loop below checks that no value carries it. The
    // other lines differ in code, index and lock digit, so both lock states can occur.
    const std::string zeilen[] = {objektzeile("Kopf IO_INP EZ_INP BC_M-B Fkt_01", "1111", '0', " nie"),
                                  objektzeile("IO_INP", "200A", '1', " Temperatur"),
                                  objektzeile("EZ_INP", "200B", '0', " Zaehler"),
                                  objektzeile("BC_M-B", "200C", '1', " Bus"),
                                  objektzeile("Fkt_01", "2000", '1', " Takt")};
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    daten.write("Can_Objekte2_de.txt", s);

    const struct
    {
        // Describes a device file: the device number, for most a size, and single bytes by
        // address. The node expected in knoten is in the u8 byte, whose address depends on the
        // device. Its top bit does not belong to the node: 0x85 gives 5 and 0x8C gives 12.
        const char* beschreibung;
        const char* name;
        // False for devices 129 and 134, whose files load but are turned down by the tree.
        bool genommen;
        int knoten, geraet;
    } faelle[] = {
        {"device 128\nu8 0x1A00 0x85\nbytes 0x1D00 01 01 00 10\n", "regler.dat", true, 5, 128},
        {"device 130\nsize 1024\nu8 0x90 0x83\n", "io.dat", true, 3, 130},
        {"device 131\nsize 1024\nu8 0x90 0x04\n", "io2.dat", true, 4, 131},
        {"device 133\nsize 1024\nu8 0x30 0x8C\n", "ez.dat", true, 12, 133},
        // A colon in the file name: the item text begins after it.
        {"device 132\nsize 1024\nu8 0x80 0x07\n", "bus:konv.dat", true, 7, 132},
        {"device 129\nsize 1024\n", "a.dat", false, 0, 129},
        {"device 134\nsize 1024\n", "b.dat", false, 0, 134},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh tree for each case, so that the device list starts empty and can be compared
        // with this one device.
        auto t = baum();
        const size_t vorher = kinder(*t, t->GetRootItem()).size();
        DatFixture fx;
        wxString fehler;
        // The description goes the whole way: it is parsed, written as a file and read back by
        // DatDatei, so the tree gets its data as it would from a file on disk.
        ASSERT_TRUE(lese_DatFixture(f.beschreibung, fx, fehler)) << fehler;
        const wxString pfad = tmp.file(f.name);
        ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        ASSERT_TRUE(dat.load_dat_File(pfad, false));
        // Becomes dat_numb of the device item and of the values below it.
        int numb = 4;
        EXPECT_EQ(t->load_Funktionsdaten(&dat, pfad, &numb), f.genommen);
        const std::vector<wxTreeItemId> k = kinder(*t, t->GetRootItem());
        if (!f.genommen) {
            // A refused file must leave no trace, neither an item nor an entry in the device list.
            EXPECT_EQ(k.size(), vorher);
            EXPECT_TRUE(t->get_Devices().empty());
            continue;
        }
        ASSERT_EQ(k.size(), vorher + 1);
        EXPECT_EQ(t->get_Devices(), std::vector<int>{f.geraet});
        auto* d = dynamic_cast<datObjekt*>(t->get_Objekt(k.back()));
        ASSERT_TRUE(d);
        EXPECT_EQ(t->GetItemText(k.back()), f.name);
        EXPECT_TRUE(t->IsBold(k.back()));
        EXPECT_EQ(t->GetItemImage(k.back()), 3);
        EXPECT_EQ(d->can_knoten, f.knoten);
        EXPECT_EQ(d->dev_id, f.geraet);
        EXPECT_EQ(d->dat_numb, 4);
        std::vector<wxTreeItemId> w;
        prototypen(*t, k.back(), w);
        ASSERT_FALSE(w.empty());
        for (const wxTreeItemId& i : w) {
            auto* o = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(i));
            SCOPED_TRACE(o->get_Bezeichnung());
            EXPECT_TRUE(o->get_Bezeichnung().StartsWith(wxString(f.name) + ": "));
            // The item text is what follows the first colon of the name. For "io.dat: X" that is "
            // X", but for "bus:konv.dat: X" it is "konv.dat: X", because the file name has a colon
            // itself.
            EXPECT_EQ(t->GetItemText(i), o->get_Bezeichnung().AfterFirst(':'));
            EXPECT_FALSE(o->get_Bezeichnung().Contains(" nie"));
            EXPECT_EQ(o->can_knoten, f.knoten);
            EXPECT_EQ(o->dev_id, f.geraet);
            EXPECT_EQ(o->dat_numb, 4);
            // A Sperre of 0 gives image 3 and one of 10 gives 3 + 2 * 1 = 5.
            EXPECT_EQ(t->GetItemImage(i), 3 + 2 * (o->Sperre / 10));
        }
        if (f.geraet == 128) {
            // The function's values carry its id and kind.
            const wxTreeItemId fkt = finde(*t, k.back(), {"Funktionen", "Heizkreis", " Heizkreis Takt"});
            ASSERT_TRUE(fkt.IsOk());
            auto* o = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(fkt));
            EXPECT_EQ(o->can_index, 0x2000);
            EXPECT_EQ(o->can_subindex, 1);
            // The last byte of the device file's second entry, 10 in hex, comes back as the
            // function's id.
            EXPECT_EQ(o->fkt_id, 0x10);
            EXPECT_EQ(o->fkt_typ, 1);
            EXPECT_EQ(o->Sperre, 10);
        } else {
            // The other devices have no functions, and -1 marks a value that belongs to none.
            EXPECT_EQ(dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(w[0]))->fkt_id, -1);
        }
        // A second file of the same kind: a second item, the device listed once.
        EXPECT_TRUE(t->load_Funktionsdaten(&dat, pfad, &numb));
        EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher + 2);
        EXPECT_EQ(t->get_Devices().size(), 1u);
    }
}
