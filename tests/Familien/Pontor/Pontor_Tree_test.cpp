// The interface-device tree: its element items in order, the Trell data
// sets with their 176 values and codes, the special objects, template groups
// and the items of imported controller values, parameters and switches.
#include <gtest/gtest.h>
#include "Verwaltung/projekt_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Trees/Baumobjekte.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "registry/Registry.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Trees/baum_testhilfen.h"
#include <memory>
#include <typeinfo>

namespace Pontor_Tree_test {

using baumtest::finde;
using baumtest::kinder;
using baumtest::texte;

namespace {

// Points the global Datenverzeichnis at a temporary directory for the length of a test, so a
// definition file is found there just when the test has written it. The helpers build a tree and
// collect its items for checking.
class PontorBaum : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        // The old directory is kept before the global is overwritten; TearDown puts it back before
        // the base class cleans up, the reverse of the order here.
        saved = Datenverzeichnis;
        Datenverzeichnis = daten.path() + "/";
    }
    void TearDown() override
    {
        Datenverzeichnis = saved;
        ProjektTest::TearDown();
    }
    // Each call builds a separate tree, so items and prototypes taken from one result belong to
    // that tree and last as long as its pointer. Write Spez_Bez.txt before the call, because the
    // special objects are already in the tree when it comes back.
    std::unique_ptr<Pontor_Tree> baum() { return std::make_unique<Pontor_Tree>(nullptr); }

    // Walks the subtree depth first and appends the items that hold data, a parent ahead of its
    // children. It goes on below an item whether or not that item has data, and it doesn't clear
    // r, so several calls can add up in one list.
    static void werte(const myTrees& t, const Katalogitem& e, std::vector<Katalogitem>& r)
    {
        for (const Katalogitem& k : kinder(t, e)) {
            if (t.GetItemData(k))
                r.push_back(k);
            werte(t, k, r);
        }
    }

    hvtest::TempDir daten;
    wxString saved;
};

}  // namespace

TEST_F(PontorBaum, ElementItemsInTheirOrderWithImagesAndPrototypes)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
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
        {uebersetzt("animiertes Bild") + " - QZ-tech", 36, &typeid(Toggle_Img_Obj), false},
        {uebersetzt("animierter Text") + " - QZ-tech", 37, &typeid(Toggle_Text_Obj), false},
        {uebersetzt("wertabhängige Link Fläche") + " - QZ-tech", 3, &typeid(Toggle_Link), false},
        {uebersetzt("Schaltfläche Wertänderung"), 3, &typeid(PM_Obj), false},
        {uebersetzt("Pontor Daten"), 30, nullptr, true},
        {"Trell 1", 29, nullptr, true},
        {"Trell 2", 29, nullptr, true},
    };
    const std::vector<Katalogitem> k = kinder(*t, root);
    // The count is asserted first because the loop indexes both lists together. The positions
    // matter further down as well: k[4], k[13] or k[15] are fixed places in this order, so an item
    // added in the middle shifts the later checks.
    ASSERT_EQ(k.size(), std::size(erwartet));
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetItemText(k[i]), erwartet[i].text);
        EXPECT_EQ(t->GetItemImage(k[i]), erwartet[i].bild);
        EXPECT_EQ(t->GetItemImage(k[i], Katalogknoten::AUSGEWAEHLT), erwartet[i].bild);
        EXPECT_EQ(t->IsBold(k[i]), erwartet[i].fett);
        Objekt* o = t->get_Objekt(k[i]);
        if (!erwartet[i].klasse) {
            EXPECT_FALSE(o);
            continue;
        }
        // The null check has to come before typeid, which throws on a dereferenced null pointer.
        // Through the reference typeid gives the dynamic class, so a subclass of the expected
        // prototype doesn't pass.
        ASSERT_TRUE(o);
        EXPECT_EQ(typeid(*o), *erwartet[i].klasse);
        // The value-dependent items add the family mark to the prototype's name.
        wxString bez = erwartet[i].text;
        // EndsWith writes the rest back into bez when the suffix is there and leaves bez alone
        // otherwise. One line thus serves both sorts of item: the animated picture loses its
        // suffix, and Linie stays as it is.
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
        // The text is compared just for the rows that name one; the others make no claim about it.
        if (*l.text) {
            EXPECT_EQ(o->Text, l.text);
        }
    }
    // Place 4 of the list is the plain text item. It carries a placeholder text and the special
    // type 100, the same type that an imported value gets when it is added with its designation
    // flag set.
    auto* text = dynamic_cast<Pontor_Obj*>(t->get_Objekt(k[4]));
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Sondertype, 100);

    // The animated picture, the animated text and the value-dependent link are different classes,
    // so they are checked through their common base Toggle_Basis.
    for (size_t i : {10, 11, 12}) {
        auto* wert = dynamic_cast<Toggle_Basis*>(t->get_Objekt(k[i]));
        ASSERT_TRUE(wert);
        EXPECT_EQ(wert->anz, 2);
        EXPECT_EQ(wert->can_bez, "");
    }

    // The value-change button holds its two ready-made groups.
    EXPECT_EQ(texte(*t, k[13]), (std::vector<wxString>{"Plus/Minus", "Pfeil_auf/Pfeil_ab"}));
    // Both groups must have the same outer size, 300 wide and 100 high, whatever their children
    // are.
    for (const Katalogitem& g : kinder(*t, k[13])) {
        auto* gruppe = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(g));
        ASSERT_TRUE(gruppe);
        EXPECT_EQ(gruppe->x_r - gruppe->x_l, 300);
        EXPECT_EQ(gruppe->y_u - gruppe->y_o, 100);
    }

    const std::vector<Katalogitem> d = kinder(*t, k[14]);
    ASSERT_EQ(d.size(), 2u);
    const struct
    {
        wxString text, code;
    } daten_items[] = {{uebersetzt("Zeit"), "c i t %T"}, {uebersetzt("Datum"), "c i t %d.%m.%Y"}};
    // Time and date have one code for both syntax fields, unlike most of the bus values tested
    // below, where the two codes differ in one digit.
    for (size_t i = 0; i < 2; ++i) {
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(d[i]));
        ASSERT_TRUE(o);
        EXPECT_EQ(t->GetItemText(d[i]), daten_items[i].text);
        EXPECT_EQ(t->GetItemImage(d[i]), 30);
        EXPECT_EQ(o->Syntax, daten_items[i].code);
        EXPECT_EQ(o->Syntax2, daten_items[i].code);
    }
    for (size_t b = 15; b <= 16; ++b) {
        EXPECT_EQ(texte(*t, k[b]), (std::vector<wxString>{uebersetzt("Datensatz 1"), uebersetzt("Datensatz 2")}));
        for (const Katalogitem& s : kinder(*t, k[b])) {
            EXPECT_TRUE(t->IsBold(s));
            EXPECT_EQ(t->GetItemImage(s), 29);
        }
    }
    EXPECT_TRUE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
}

// Collects the values of both buses in one list and checks what they have in common, then compares
// single paths with their names and codes, and last looks at the shape of one data set.
TEST_F(PontorBaum, TrellDataSetsHold176ValuesWithTheirCodes)
{
    auto t = baum();
    std::vector<Katalogitem> alle;
    for (const char* bus : {"Trell 1", "Trell 2"})
        werte(*t, finde(*t, t->GetRootItem(), {bus}), alle);
    ASSERT_EQ(alle.size(), 176u);
    for (const Katalogitem& i : alle) {
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(i));
        ASSERT_TRUE(o);
        // The cast above would also accept a subclass; this line insists on the plain class.
        EXPECT_EQ(typeid(*o), typeid(Pontor_Obj));
        EXPECT_EQ(t->GetItemImage(i), 29);
        EXPECT_EQ(o->Sperre, 10);
        EXPECT_EQ(o->Einheit, 1);
    }

    const wxString E = uebersetzt("Eingänge"), ANE = uebersetzt("Analoge Netzwerk-Eingänge"),
                   DNE = uebersetzt("Digitale Netzwerk-Eingänge"), DS = uebersetzt("Drehzahlstufen"),
                   SA = uebersetzt("Steuerausgänge"), L = uebersetzt("Leistung");
    const wxString d1 = uebersetzt("Datensatz 1"), d2 = uebersetzt("Datensatz 2");
    // The number after "c o d" joins bus and data set as bus + 2 * (set - 1): Trell 2 with set 1
    // gives 2, Trell 1 with set 2 gives 3. In codes such as e010 and e110 the digit after the
    // letter tells Syntax from Syntax2, and the value's own number follows, here 10. Digital
    // network inputs and speed steps have no such digit, so both codes are equal. The name leaves
    // out the data set, and item text and name may differ, as in A6 and 6.
    const struct
    {
        std::vector<wxString> pfad;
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
        // The path is followed by item texts, so this also proves that the value hangs under the
        // right data set and branch.
        const Katalogitem i = finde(*t, t->GetRootItem(), f.pfad);
        ASSERT_TRUE(i.IsOk());
        auto* o = dynamic_cast<Pontor_Obj*>(t->get_Objekt(i));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->get_Bezeichnung(), f.bez);
        EXPECT_EQ(o->Syntax, f.syntax);
        EXPECT_EQ(o->Syntax2, f.syntax2);
    }

    // The branches of a data set and the speed steps that exist.
    const Katalogitem satz = finde(*t, t->GetRootItem(), {"Trell 2", d2});
    // The second data set has no branch for the plain inputs; the cases above find those under the
    // first.
    EXPECT_EQ(texte(*t, satz), (std::vector<wxString>{ANE, DNE, DS, SA, L}));
    for (const Katalogitem& z : kinder(*t, satz)) {
        EXPECT_TRUE(t->IsBold(z));
        EXPECT_FALSE(t->GetItemData(z));
    }
    const wxString S = uebersetzt("Drehzahlstufe");
    // The steps jump from A2 to A6, so a step's number can't be worked out from its place in the
    // branch. The code takes the number: A6 is the third item and has the code d6.
    EXPECT_EQ(texte(*t, finde(*t, satz, {DS})), (std::vector<wxString>{S + " A1", S + " A2", S + " A6", S + " A7"}));
    EXPECT_EQ(kinder(*t, finde(*t, satz, {L})).size(), 9u);
}

// The special objects come from a text file with fixed columns. The test covers a missing file,
// good and bad lines, the fields of a good one, and the two results of add_Spezialobjekte.
TEST_F(PontorBaum, SpecialObjectsFromTheSpecialDesignationFile)
{
    EXPECT_FALSE(finde(*baum(), baum()->GetRootItem(), {uebersetzt("Spezialobjekte")}).IsOk());
    // After the key come node, index and subindex in hex, the lock digit and the text. 0G is no
    // hex number and the line ending in 12 is too short, so both drop out. In the last line other
    // characters fill the first eight columns and the key stands in the text instead; the fields
    // are still read from their places, and the item is called "Spez_Obj Taste".
    daten.write("Spez_Bez.txt", "Spez_Obj 3E 2f01 a0 1 Helligkeit\r\n"
                                "; Kommentar\r\n\r\nSpez_Obj 0G 1234 01 0 Kaputt\r\nSpez_Obj 05 12\r\n"
                                "12345678 05 1234 01 0 Spez_Obj Taste\r\n");
    auto t = baum();
    const Katalogitem zweig = t->GetLastChild(t->GetRootItem());
    EXPECT_EQ(t->GetItemText(zweig), uebersetzt("Spezialobjekte"));
    EXPECT_TRUE(t->IsBold(zweig));
    EXPECT_EQ(t->GetItemImage(zweig), 3);
    // The first line counts; the bad ones are skipped; the columns stay fixed.
    ASSERT_EQ(texte(*t, zweig), (std::vector<wxString>{"Helligkeit", "Spez_Obj Taste"}));
    const std::vector<Katalogitem> k = kinder(*t, zweig);
    auto* w = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(k[0]));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->can_knoten, 0x3E);
    EXPECT_EQ(w->can_index, 0x2F01);
    EXPECT_EQ(w->can_subindex, 0xA0);
    // The lock digit 1 in the file becomes level 10 and picture 5; a 0 stays level 0 with picture
    // 3, as the second item shows.
    EXPECT_EQ(w->Sperre, 10);
    EXPECT_EQ(w->dev_id, 128);
    EXPECT_EQ(w->dat_numb, -1);
    EXPECT_EQ(t->GetItemImage(k[0]), 5);
    EXPECT_EQ(t->GetItemImage(k[1]), 3);
    EXPECT_EQ(dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(k[1]))->Sperre, 0);
    // A null result means that the file could be read; otherwise the reason comes back as text.
    // Building a tree without the file still works, it just reports the failure when asked.
    EXPECT_STREQ(t->add_Spezialobjekte(), nullptr);
    wxRemoveFile(daten.file("Spez_Bez.txt"));
    EXPECT_STREQ(baum()->add_Spezialobjekte(), "File not found");
}

TEST_F(PontorBaum, TemplateGroupsAreReaddressedAndNamed)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    const size_t vorher = kinder(*t, root).size();
    // A null group, as from a template that could not be loaded, must add nothing to the tree, not
    // even an empty item.
    t->add_Gruppen_Items(nullptr, "memory:Vorlagen/12_Kaskade.xml", root, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(kinder(*t, root).size(), vorher);

    // The index 12 is the one address value that must survive. Node, subindex, file number,
    // function id, function kind and device id are replaced by the arguments of the call, so the
    // template decides what is shown and the call decides for which device.
    auto* wert = new CAN_Pontor_Obj(1, 12, 1, "W", 0, 135, "XXX", "w", 0, -1, -1);
    auto* g = new Gruppe_Obj("Kaskade");
    g->add_Child(wert, false);
    // dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id
    t->add_Gruppen_Items(g, "memory:Vorlagen/12_Heizkreis.xml", root, 7, 32, 3, 9, 8, 140);
    const Katalogitem i = t->GetLastChild(root);
    // The item is named after the file: the directory, the number in front with its underscore and
    // the extension fall away, so 12_Heizkreis.xml becomes Heizkreis.
    EXPECT_EQ(t->GetItemText(i), uebersetzt("Heizkreis"));
    EXPECT_EQ(t->GetItemImage(i), 28);
    // The tree item holds the very group that was passed in, not a copy, which is why the test
    // does not delete it and can go on looking at wert.
    EXPECT_EQ(t->get_Objekt(i), g);
    EXPECT_EQ(wert->can_knoten, 32);
    EXPECT_EQ(wert->can_index, 12);
    EXPECT_EQ(wert->can_subindex, 3);
    EXPECT_EQ(wert->dat_numb, 7);
    EXPECT_EQ(wert->fkt_id, 9);
    EXPECT_EQ(wert->fkt_typ, 8);
    EXPECT_EQ(wert->dev_id, 140);
}

// Feeds single lines of tab-separated fields to the three import methods and checks both results:
// the items below p, and the objects that the methods place in the outer groups.
TEST_F(PontorBaum, ValueParameterAndSwitchItemsOfImportedControllerData)
{
    auto t = baum();
    const Katalogitem p = t->AppendItem(t->GetRootItem(), "Regler");
    // The outer groups are passed as an array of five, with null for a group that doesn't exist.
    // They are not part of the tree, so the test has to own the two real ones itself.
    Gruppe_Obj* gruppen[5] = {new Gruppe_Obj("g1"), new Gruppe_Obj("g2"), nullptr, nullptr, nullptr};
    std::unique_ptr<Gruppe_Obj> g1(gruppen[0]), g2(gruppen[1]);

    // Value: lock flag 1, designation flag with empty label.
    CAN_Pontor_Obj* aus = nullptr;
    // The fields are a code, the index in hex, the lock digit, the group digit and the text. The
    // lock digit 1 gives level 10. The item text is label, blank and text, so with no label it
    // begins with the blank; file name, colon and another blank go in front for the designation,
    // hence two blanks there. The new object is handed back through the pointer argument.
    t->add_Wert_Item("X\t2f0a\t1\t0\tVorlauf", "", 12, 2, 135, "R.dat", p, true, &aus, 4, 7);
    ASSERT_TRUE(aus);
    const Katalogitem w = t->GetLastChild(p);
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
    // Nothing may be left half added: the number of children has to stay the same after a line
    // with missing fields, after an index that isn't hex, and after a short parameter line. The
    // first two calls also pass null for the returned object.
    t->add_Wert_Item("X\t2f", "L", 12, 2, 135, "R.dat", p, false, nullptr, 4, 7);
    t->add_Wert_Item("X\tzz0a\t0\t0\tA", "L", 12, 2, 135, "R.dat", p, false, nullptr, 4, 7);
    t->add_Parameter_Group("X\t20", 12, 2, 135, "R", p, true, gruppen, -1, 4, 7, 8);
    EXPECT_EQ(kinder(*t, p).size(), n);

    // Parameter in outer group 2: one row below what the group held.
    gruppen[1]->add_Child(new Pontor_Obj("schon da"), false);
    // The group digit counts from 1, so 2 means gruppen[1], which already holds one object. The
    // number 3 is appended to the names, giving "Soll 3"; with -1, as in the call for Ist below,
    // the name stays bare.
    t->add_Parameter_Group("X\t3001\t0\t2\tSoll", 12, 2, 135, "R", p, true, gruppen, 3, 4, 7, 8);
    const Katalogitem a = t->GetLastChild(p);
    EXPECT_EQ(t->GetItemText(a), "Soll 3");
    EXPECT_EQ(t->GetItemImage(a), 3);
    const wxString B = uebersetzt("Bezeichnung"), W = uebersetzt("Wert");
    EXPECT_EQ(texte(*t, a),
              (std::vector<wxString>{"Soll 3 " + uebersetzt("Text"), "Soll 3 " + B, "Soll 3 " + W, "Soll 3"}));
    // The children are text, designation, value and the group of them, in that order; the checks
    // below pick them by position.
    const std::vector<Katalogitem> ak = kinder(*t, a);
    EXPECT_EQ((std::vector<int>{t->GetItemImage(ak[0]), t->GetItemImage(ak[1]), t->GetItemImage(ak[2]),
                                t->GetItemImage(ak[3])}),
              (std::vector<int>{2, 5, 3, 27}));
    auto* bez = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(ak[1]));
    ASSERT_TRUE(bez);
    // The designation of a parameter is read 0x1000 above its value, so index 0x3001 leads to
    // 0x4001. Its text is the bare name without the appended number.
    EXPECT_EQ(bez->can_index, 0x4001);
    EXPECT_EQ(bez->Text, "Soll");
    auto* grp = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(ak[3]));
    ASSERT_TRUE(grp);
    EXPECT_EQ(grp->get_IsTemp(), 3);
    // The outer group receives a group of its own beside the one in the tree. The object that was
    // there stays first, so the new one is reached with get_next.
    ASSERT_EQ(gruppen[1]->count_Childs(), 2);
    auto* kopie = dynamic_cast<Gruppe_Obj*>(gruppen[1]->get_Childs()->get_next());
    ASSERT_TRUE(kopie);
    auto* v = dynamic_cast<CAN_Pontor_Obj*>(kopie->get_Childs());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->align, 1u);
    // The copy is shifted against the tree's group: x goes from 400 to 380 and y from 10 to 35.
    // The checks on eigen below make sure that moving the copy has not moved the tree's prototype.
    EXPECT_EQ(v->get_x_l(), 380);
    EXPECT_EQ(v->get_y_o(), 35);
    auto* eigen = dynamic_cast<CAN_Pontor_Obj*>(grp->get_Childs());
    ASSERT_TRUE(eigen);
    EXPECT_EQ(eigen->get_x_l(), 400);
    EXPECT_EQ(eigen->get_y_o(), 10);

    // A group digit past the outer groups is ignored.
    t->add_Parameter_Group("X\t3002\t0\t9\tIst", 12, 2, 135, "R", p, false, gruppen, -1, 4, 7, 8);
    // The array has five places and the digit is 9, so there is no outer group to fill. The
    // parameter must still appear in the tree.
    EXPECT_EQ(t->GetItemText(t->GetLastChild(p)), "Ist");

    // Switch in row 1 of outer group 1: a 300 x 40 button with its pressed-state text.
    t->add_Schalter_Item("X\t2a00\t1\t1\tPumpe", "an", 12, 2, 135, "R", p, gruppen, 2, 4, 7, 8);
    // The button, then its switch group: a textless button over the switch picture.
    const Katalogitem sg = t->GetLastChild(p);
    // One switch line adds two items to p. The group comes last, so the button is the sibling
    // before it.
    const Katalogitem s = t->GetPrevSibling(sg);
    EXPECT_EQ(t->GetItemText(sg), "Pumpe");
    EXPECT_EQ(t->GetItemImage(sg), 28);
    auto* g = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(sg));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->get_IsTemp(), 5);
    ASSERT_EQ(g->count_Childs(), 2);
    // The order of the children matters: the picture is first and the button follows it, so the
    // button lies on top.
    auto* bild = dynamic_cast<Toggle_Img_Obj*>(g->get_Childs());
    ASSERT_TRUE(bild);
    auto* leer = dynamic_cast<Button_Obj_Pontor*>(bild->next);
    ASSERT_TRUE(leer);
    EXPECT_EQ(bild->typ, 1);
    // Just the end of the path is compared, since the front depends on where the program's files
    // are. The first picture belongs to the off state, the second to the on state.
    EXPECT_TRUE(bild->Pfad[0].EndsWith(wxString::FromUTF8("/Symbols/Schaltflächen_2017/Wert_aus.png")));
    EXPECT_TRUE(bild->Pfad[1].EndsWith(wxString::FromUTF8("/Symbols/Schaltflächen_2017/Wert_ein.png")));
    EXPECT_EQ(bild->can_knoten, 12);
    EXPECT_EQ(bild->can_index, 0x2a00);
    EXPECT_EQ(leer->Text, "");
    EXPECT_EQ(leer->get_Text2(), "");
    EXPECT_EQ(leer->m_farbschema, 0);
    // Picture and button share one rectangle, so the button covers the whole picture and nothing
    // beyond it.
    for (Objekt* o : {static_cast<Objekt*>(bild), static_cast<Objekt*>(leer)})
        EXPECT_EQ((std::vector<int>{o->x_l, o->y_o, o->x_r, o->y_u}), (std::vector<int>{0, 0, 101, 100}));
    EXPECT_EQ(t->GetItemText(s), "Pumpe");
    EXPECT_EQ(t->GetItemImage(s), 25);
    auto* knopf = dynamic_cast<Button_Obj_Pontor*>(t->get_Objekt(s));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->get_Bezeichnung(), "R Pumpe");
    EXPECT_EQ(knopf->get_Text2(), "an");
    // A 1 in the third field gives an imported value lock level 10, but the button made from such
    // a line stays at level 0.
    EXPECT_EQ(knopf->Sperre, 0);
    EXPECT_EQ(knopf->get_x_l(), 90);
    EXPECT_EQ(knopf->get_y_o(), 30);
    EXPECT_EQ(knopf->get_x_r() - knopf->get_x_l(), 300);
    EXPECT_EQ(knopf->get_y_u() - knopf->get_y_o(), 40);
    // The outer group gets one object for the switch, on the same row as the button in the tree.
    ASSERT_EQ(gruppen[0]->count_Childs(), 1);
    EXPECT_EQ(gruppen[0]->get_Childs()->get_y_o(), 30);
    // Button kinds 1 and 6 keep no pressed-state text.
    t->add_Schalter_Item("X\t2a01\t0\t0\tTaster", "an", 12, 2, 135, "R", p, gruppen, 1, 4, 7, 8);
    // For kind 1 the last child of p is the button itself, with no switch group after it as for
    // kind 2. The cast would give null for a group.
    EXPECT_EQ(dynamic_cast<Button_Obj_Pontor*>(t->get_Objekt(t->GetLastChild(p)))->get_Text2(), "");
}

TEST_F(PontorBaum, TheTreeManagerBuildsTheInterfaceDeviceTreeAtIndexTwo)
{
    TreeVerwaltung v(nullptr);
    // The cast yields null both for a missing tree and for one of another class, so the next check
    // covers the two cases. It has to be an ASSERT, because t is dereferenced after it.
    auto* t = dynamic_cast<Pontor_Tree*>(v.get_Tree(2));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(finde(*t, t->GetRootItem(), {uebersetzt("Pontor Daten"), uebersetzt("Zeit")}).IsOk());
}

namespace {

// A bus-object line: the code in front, the index at 7-10, the lock digit at
// 60, the text from 70.
std::string objektzeile(const std::string& code, const std::string& index, char sperre, const std::string& text)
{
    // Each resize brings the line to the column where the next field starts. It pads a short line
    // with blanks and cuts a long one, so a code keeps at most seven characters. For IO_INP with
    // index 200A, column 6 is blank, the index fills 7 to 10 and the lock digit lands on 60.
    std::string z = code;
    z.resize(7, ' ');
    z += index;
    z.resize(60, ' ');
    z += sperre;
    z.resize(70, ' ');
    return z + text;
}

// Like werte, but it collects just the items whose data is a CAN_Pontor_Obj. Branches without data
// give null in the cast, and function items hold another class; both are passed over, yet the
// search goes on below them.
void prototypen(const myTrees& t, const Katalogitem& e, std::vector<Katalogitem>& r)
{
    for (const Katalogitem& k : kinder(t, e)) {
        if (dynamic_cast<CAN_Pontor_Obj*>(static_cast<Objekt*>(t.GetItemData(k))))
            r.push_back(k);
        prototypen(t, k, r);
    }
}

}  // namespace

TEST_F(PontorBaum, OlderDevicesFunctionDataByDeviceId)
{
    Registry().write_string("DefDatei_Klartext", "1");
    daten.write("Fkt_Bez_de.txt", "Kopf\r\nFunktion 1, # Spez. Bezeichner: 01\r\nFkt_1_1 [Heizkreis]\r\n");
    const std::string zeilen[] = {objektzeile("Kopf IO_INP EZ_INP BC_M-B Fkt_01", "1111", '0', " nie"),
                                  objektzeile("IO_INP", "200A", '1', " Temperatur"),
                                  objektzeile("EZ_INP", "200B", '0', " Zaehler"),
                                  objektzeile("BC_M-B", "200C", '1', " Bus"),
                                  objektzeile("Fkt_01", "2000", '1', " Takt")};
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    daten.write("Can_Objekte2_de.txt", s);

    // The bus node comes from a different address for each device, such as 0x1A00 for device 128
    // and 0x90 for 130 and 131. The top bit of the byte doesn't belong to it: 0x85 means node 5
    // and 0x8C node 12, while 0x04 is simply 4. Devices 129 and 134 are not taken.
    const struct
    {
        const char* beschreibung;
        const char* name;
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
        // A fresh tree for every case, so that the device list starts empty and holds one entry
        // after the first load.
        auto t = baum();
        const size_t vorher = kinder(*t, t->GetRootItem()).size();
        DatFixture fx;
        wxString fehler;
        ASSERT_TRUE(lese_DatFixture(f.beschreibung, fx, fehler)) << fehler;
        const wxString pfad = tmp.file(f.name);
        ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        // The fixture goes through a real file and the normal loading, so the tree gets the same
        // kind of DatDatei as in use.
        ASSERT_TRUE(dat.load_dat_File(pfad, false));
        int numb = 4;
        EXPECT_EQ(t->load_Funktionsdaten(&dat, pfad, &numb), f.genommen);
        const std::vector<Katalogitem> k = kinder(*t, t->GetRootItem());
        // A refused file must leave no trace, neither an item nor an entry in the device list.
        if (!f.genommen) {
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
        std::vector<Katalogitem> w;
        prototypen(*t, k.back(), w);
        ASSERT_FALSE(w.empty());
        for (const Katalogitem& i : w) {
            auto* o = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(i));
            SCOPED_TRACE(o->get_Bezeichnung());
            EXPECT_TRUE(o->get_Bezeichnung().StartsWith(wxString(f.name) + ": "));
            // The item text is the designation after its first colon, with the blank kept. For
            // bus:konv.dat that cuts inside the file name, so the texts there begin with konv.dat.
            EXPECT_EQ(t->GetItemText(i), o->get_Bezeichnung().AfterFirst(':'));
            // The text " nie" stands in the first line of the object list. The header must not
            // supply values.
            EXPECT_FALSE(o->get_Bezeichnung().Contains(" nie"));
            EXPECT_EQ(o->can_knoten, f.knoten);
            EXPECT_EQ(o->dev_id, f.geraet);
            EXPECT_EQ(o->dat_numb, 4);
            // Lock level 0 gives picture 3 and level 10 gives 3 + 2 * 1 = 5.
            EXPECT_EQ(t->GetItemImage(i), 3 + 2 * (o->Sperre / 10));
        }
        if (f.geraet == 128) {
            // The function's values carry its id and kind.
            const Katalogitem fkt = finde(*t, k.back(), {"Funktionen", "Heizkreis", " Heizkreis Takt"});
            ASSERT_TRUE(fkt.IsOk());
            auto* o = dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(fkt));
            EXPECT_EQ(o->can_index, 0x2000);
            EXPECT_EQ(o->can_subindex, 1);
            // Of the four bytes 01 01 00 10 at 0x1D00, the first is the function's kind and the
            // last its id, 0x10. The name Heizkreis comes from the designation file for that kind.
            EXPECT_EQ(o->fkt_id, 0x10);
            EXPECT_EQ(o->fkt_typ, 1);
            EXPECT_EQ(o->Sperre, 10);
        } else {
            // The other devices' values belong to no function, which is marked by -1.
            EXPECT_EQ(dynamic_cast<CAN_Pontor_Obj*>(t->get_Objekt(w[0]))->fkt_id, -1);
        }
        // A second file of the same kind: a second item, the device listed once.
        EXPECT_TRUE(t->load_Funktionsdaten(&dat, pfad, &numb));
        EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher + 2);
        EXPECT_EQ(t->get_Devices().size(), 1u);
    }
}

namespace {

wxString U(const char* s)
{
    // Converts explicitly from UTF-8, since building a wxString straight from a char pointer goes
    // by the current locale and could spoil the umlauts in the expected texts.
    return wxString::FromUTF8(s);
}

// The older devices' branches as the interface-device tree offers them.
class PontorLader : public PontorBaum
{
protected:
    void SetUp() override
    {
        PontorBaum::SetUp();
        Registry().write_string("DefDatei_Klartext", "1");
        Registry().write_string("S_C_O", "");
        // A header without designations. A test that needs names writes this file again before it
        // builds its tree.
        daten.write("Fkt_Bez_de.txt", "Kopf\r\n");
    }
    // Writes the object list from which the loader takes index, lock digit and text of the values.
    // Call it before lade, and once per test with everything needed, because a second call
    // replaces the file.
    void objekte(const std::vector<std::string>& zeilen)
    {
        // The header holds every key and is never matched.
        std::string s = "Kopf IO_INP IO_OUT EZ_INP EZ_AZ BC_M-B Ein_00 Fkt_11 Mel_00\r\n";
        for (const std::string& z : zeilen)
            s += z + "\r\n";
        daten.write("Can_Objekte2_de.txt", s);
    }
    // With `bytes`, the image ends there, as a damaged file's would.
    bool lade(Pontor_Tree& t, const std::string& beschreibung, const wxString& name, size_t bytes = 0)
    {
        DatFixture fx;
        wxString fehler;
        // EXPECT is used here because the ASSERT macros return without a value and so don't
        // compile in a function that returns bool.
        EXPECT_TRUE(lese_DatFixture(beschreibung, fx, fehler)) << fehler;
        const wxString pfad = tmp.file(name);
        EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        DatDatei dat;
        EXPECT_TRUE(dat.load_dat_File(pfad, false));
        // The image is cut after loading, so reading the file succeeds and the short data is met
        // by the tree. With 0 it stays whole.
        if (bytes)
            dat.get_Eeprom().get_Daten().resize(bytes);
        // This number ends up as dat_numb of the loaded values, which the I/O module test checks.
        int numb = 6;
        return t.load_Funktionsdaten(&dat, pfad, &numb);
    }
    // Each child of the item at `pfad` (from the root) as one line: its text,
    // then for a value its index, subindex, lock level and image; for
    // another item its image, whether it is bold and whether it holds data.
    std::vector<wxString> zeilen(const Pontor_Tree& t, const std::vector<wxString>& pfad)
    {
        const Katalogitem e = finde(t, t.GetRootItem(), pfad);
        EXPECT_TRUE(e.IsOk()) << pfad.back();
        std::vector<wxString> r;
        // A missing path is already reported above. The empty list returned here would otherwise
        // look the same as a branch that exists but has no children, which one of the tests
        // expects.
        if (!e.IsOk())
            return r;
        for (const Katalogitem& k : kinder(t, e)) {
            wxString z = t.GetItemText(k);
            EXPECT_EQ(t.GetItemImage(k), t.GetItemImage(k, Katalogknoten::AUSGEWAEHLT));
            if (auto* o = dynamic_cast<CAN_Pontor_Obj*>(static_cast<Objekt*>(t.GetItemData(k)))) {
                EXPECT_EQ(t.GetItemText(k), o->get_Bezeichnung().AfterFirst(':'));
                // A value becomes, for example, " Eingang 1 Temperatur|200A|1|0|3": index in hex,
                // subindex, lock level and picture.
                z += wxString::Format("|%04X|%d|%d|%d", o->can_index, o->can_subindex, o->Sperre, t.GetItemImage(k));
            } else {
                // A bold branch reads "Eingänge|3|fett". One that isn't bold keeps the empty
                // field, as in "Digital|3|", so a function item with data comes out as
                // "Analog|3||daten".
                z += wxString::Format("|%d|%s", t.GetItemImage(k), t.IsBold(k) ? "fett" : "");
                if (t.GetItemData(k))
                    z += "|daten";
            }
            r.push_back(z);
        }
        return r;
    }
    CAN_Pontor_Obj* wert(const Pontor_Tree& t, const std::vector<wxString>& pfad)
    {
        const Katalogitem i = finde(t, t.GetRootItem(), pfad);
        // Gives null both for a path that doesn't exist and for an item that holds something else,
        // so check the result before using it.
        return i.IsOk() ? dynamic_cast<CAN_Pontor_Obj*>(t.get_Objekt(i)) : nullptr;
    }

    // One expected branch: the item texts from below the root down to it, then its children in the
    // format of zeilen. Both are UTF-8 and are converted in pruefe. The path must not be empty,
    // since its last part names the case in messages.
    struct Fall
    {
        std::vector<const char*> pfad;
        std::vector<const char*> zeilen;
    };
    void pruefe(const Pontor_Tree& t, std::initializer_list<Fall> faelle)
    {
        for (const Fall& f : faelle) {
            std::vector<wxString> pfad, erwartet;
            for (const char* s : f.pfad)
                pfad.push_back(U(s));
            for (const char* s : f.zeilen)
                erwartet.push_back(U(s));
            SCOPED_TRACE(pfad.back());
            EXPECT_EQ(zeilen(t, pfad), erwartet);
        }
    }
};

}  // namespace

TEST_F(PontorLader, IOModuleBranchesLeaveOutTheOutputStatesTheWebPagesDoWithout)
{
    // The outputs have two lines marked " nie", with the indexes 20A1 and 20C2. Their keys fit, so
    // they can be dropped by index alone. The values of a branch follow the order of the lines
    // here.
    objekte({objektzeile("IO_INP", "200A", '0', " Temperatur"), objektzeile("IO_OUT", "2100", '0', " Zustand"),
             objektzeile("IO_OUT", "20A1", '0', " nie"), objektzeile("IO_ANA", "2200", '1', " Wert"),
             objektzeile("IO_ANA", "20C2", '0', " nie"), objektzeile("IO_M01", "2301", '0', " Auf"),
             objektzeile("IO_M02", "2302", '0', " Zu"), objektzeile("IO_M00", "2300", '0', " Soll"),
             objektzeile("IO_P01", "2401", '0', " Regel"), objektzeile("IO_P02", "2402", '0', " Kp"),
             objektzeile("IO_P00", "2400", '1', " Basis")});
    auto t = baum();
    // 0x103 = 0x80 shows the IO_M01 values, 0x105 = 1 hides IO_M02, 0x126 =
    // 0x80 hides IO_P02 in both controllers.
    ASSERT_TRUE(lade(*t, "device 131\nsize 1024\nu8 0x90 0x85\nu8 0x103 0x80\nu8 0x105 1\nu8 0x126 0x80\n", "io.dat"));
    // The number in a name is the number of the input or output, not its position: this device
    // offers inputs 1, 3 and 4, and the subindex goes with that number. The mixer loses Zu and
    // both controllers lose Kp, while the values with key 00 stay.
    pruefe(*t, {
                   {{"io.dat"}, {"Eingänge|3|fett", "Ausgänge|3|fett", "Mischer|3|fett", "PID 1|3|fett", "PID 2|3|fett"}},
                   {{"io.dat", "Eingänge"},
                    {" Eingang 1 Temperatur|200A|1|0|3", " Eingang 3 Temperatur|200A|3|0|3",
                     " Eingang 4 Temperatur|200A|4|0|3"}},
                   {{"io.dat", "Ausgänge"},
                    {" Schaltausgang 1 Zustand|2100|1|0|3", " Schaltausgang 2 Zustand|2100|2|0|3",
                     " Schaltausgang 3 Zustand|2100|3|0|3", " Analogausgang 1 Wert|2200|1|10|5",
                     " Analogausgang 2 Wert|2200|2|10|5"}},
                   {{"io.dat", "Mischer"}, {" Mischer Auf|2301|1|0|3", " Mischer Soll|2300|1|0|3"}},
                   {{"io.dat", "PID 1"}, {" PID 1  Regel|2401|1|0|3", " PID 1  Basis|2400|1|10|5"}},
                   {{"io.dat", "PID 2"}, {" PID 2  Regel|2401|2|0|3", " PID 2  Basis|2400|2|10|5"}},
               });
    auto* w = wert(*t, {"io.dat", "PID 2", " PID 2  Basis"});
    ASSERT_NE(w, nullptr);
    // Values of this device must be of the plain class and belong to no function, hence the two -1
    // below.
    EXPECT_EQ(typeid(*w), typeid(CAN_Pontor_Obj));
    EXPECT_EQ(w->get_Bezeichnung(), "io.dat: PID 2  Basis");
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->dev_id, 131);
    EXPECT_EQ(w->dat_numb, 6);
    EXPECT_EQ(w->fkt_id, -1);
    EXPECT_EQ(w->fkt_typ, -1);
    EXPECT_EQ(w->Sondertype, 0);
    EXPECT_EQ(w->simple_bez, "");

    // Device 130: four inputs, one analog output, one controller.
    ASSERT_TRUE(lade(*t, "device 130\nsize 1024\nu8 0x90 3\nu8 0x103 1\nu8 0x123 1\n", "io2.dat"));
    // The second file goes into the same tree under its own name. With 1 at 0x103 and at 0x123 the
    // mixer offers Zu instead of Auf and the controller Kp instead of Regel, the reverse of the
    // first file.
    pruefe(*t, {
                   {{"io2.dat"}, {"Eingänge|3|fett", "Ausgänge|3|fett", "Mischer|3|fett", "PID 1|3|fett"}},
                   {{"io2.dat", "Eingänge"},
                    {" Eingang 1 Temperatur|200A|1|0|3", " Eingang 2 Temperatur|200A|2|0|3",
                     " Eingang 3 Temperatur|200A|3|0|3", " Eingang 4 Temperatur|200A|4|0|3"}},
                   {{"io2.dat", "Ausgänge"},
                    {" Schaltausgang 1 Zustand|2100|1|0|3", " Schaltausgang 2 Zustand|2100|2|0|3",
                     " Schaltausgang 3 Zustand|2100|3|0|3", " Analogausgang 1 Wert|2200|1|10|5"}},
                   {{"io2.dat", "Mischer"}, {" Mischer Zu|2302|1|0|3", " Mischer Soll|2300|1|0|3"}},
                   {{"io2.dat", "PID 1"}, {" PID 1  Kp|2402|1|0|3", " PID 1  Basis|2400|1|10|5"}},
               });
}

TEST_F(PontorLader, EnergyMeterAndBusConverterBranches)
{
    // Each key feeds one sort of branch, and the texts differ, so a value that lands in the wrong
    // place shows up by its name as well as by its index.
    objekte({objektzeile("EZ_INP", "3000", '0', " Temp"), objektzeile("EZ_IPW", "3001", '0', " Impuls"),
             objektzeile("EZ_AZ", "3100", '1', " JAZ"), objektzeile("EZ_WMZ", "3200", '0', " Energie"),
             objektzeile("EZ_NWD", "3300", '0', " Ein"), objektzeile("EZ_NWA", "3400", '0', " Wert"),
             objektzeile("BC_M-B", "4000", '0', " Zaehler"), objektzeile("BC_NWD", "4100", '1', " Aus"),
             objektzeile("BC_NWA", "4200", '0', " Wert")});
    auto t = baum();
    // Closed on purpose, so that the last check of this test can show that loading these two
    // devices leaves the root as it was.
    t->Collapse(t->GetRootItem());
    // Digital network inputs 1..5 with nodes 0x00, 0x3F, 0x81, 0xBE, 0x80
    // (3 and 4 in use); analog 2 with 0x01 and a second byte that counts for nothing.
    ASSERT_TRUE(lade(*t,
                     "device 133\nsize 1024\nu8 0x30 0x8C\nbytes 0x40 00 00 3F 00 81 00 BE 00 80 00\n"
                     "bytes 0x60 00 05 01 00\n",
                     "ez.dat"));
    // Without the top bit, 0x81 and 0xBE are nodes 1 and 0x3E and count as used, but 0x80 is 0
    // like the first input, and 0x3F doesn't count either. Analog inputs continue the numbering
    // after 16 digital ones, so analog 2 has subindex 18. Input 7 takes its value from another key
    // than inputs 1 to 6.
    pruefe(*t, {
                   {{"ez.dat"}, {"Eingänge|3|fett", "Funktionen|3|fett", "Netzwerk-Eingänge|3|fett"}},
                   {{"ez.dat", "Eingänge"},
                    {" Eingang 1 Temp|3000|1|0|3", " Eingang 2 Temp|3000|2|0|3", " Eingang 3 Temp|3000|3|0|3",
                     " Eingang 4 Temp|3000|4|0|3", " Eingang 5 Temp|3000|5|0|3", " Eingang 6 Temp|3000|6|0|3",
                     " Eingang 7 Impuls|3001|7|0|3"}},
                   {{"ez.dat", "Funktionen"},
                    {"Arbeitszahl|3|", "Zähler 1|3|", "Zähler 2|3|", "Zähler 3|3|", "Zähler 4|3|"}},
                   {{"ez.dat", "Funktionen", "Arbeitszahl"}, {" Arbeitszahl JAZ|3100|1|10|5"}},
                   {{"ez.dat", "Funktionen", "Zähler 4"}, {" Zähler 4 Energie|3200|4|0|3"}},
                   {{"ez.dat", "Netzwerk-Eingänge"}, {"Digital|3|", "Analog|3|"}},
                   {{"ez.dat", "Netzwerk-Eingänge", "Digital"},
                    {"3: NW-Eingang digital 3|3|", "4: NW-Eingang digital 4|3|"}},
                   {{"ez.dat", "Netzwerk-Eingänge", "Digital", "4: NW-Eingang digital 4"},
                    {" NW-Eingang digital 4  Ein|3300|4|0|3"}},
                   {{"ez.dat", "Netzwerk-Eingänge", "Analog"}, {"2: NW-Eingang analog 2|3|"}},
                   {{"ez.dat", "Netzwerk-Eingänge", "Analog", "2: NW-Eingang analog 2"},
                    {" NW-Eingang analog 2  Wert|3400|18|0|3"}},
               });
    // The value of a branch is named after the branch; the file name stands in front, though the
    // item text doesn't show it.
    auto* az = wert(*t, {"ez.dat", "Funktionen", "Arbeitszahl", " Arbeitszahl JAZ"});
    ASSERT_NE(az, nullptr);
    EXPECT_EQ(az->get_Bezeichnung(), "ez.dat: Arbeitszahl JAZ");
    EXPECT_EQ(az->can_knoten, 12);
    EXPECT_EQ(az->dev_id, 133);

    // Digital output 16 by its second byte only; analog 8 and 9 (from the
    // second line); analog 2 with only its third byte set is left out.
    ASSERT_TRUE(lade(*t, "device 132\nsize 1024\nu8 0x80 0x85\nu8 671 1\nu8 541 1\nu8 544 2\nu8 518 9\n", "bk.dat"));
    // The addresses fit analog outputs of four bytes each from 512 on: 541 is the second byte of
    // output 8, 544 the first of output 9 and 518 the third of output 2. Unlike the meter's
    // network inputs, analog outputs keep their own number as subindex, so output 9 has 9.
    pruefe(*t, {
                   {{"bk.dat"}, {"M-Bus|3|fett", "Netzwerkausgänge|3|fett"}},
                   {{"bk.dat", "M-Bus"}, {"Adresse 1|3|", "Adresse 2|3|", "Adresse 3|3|"}},
                   {{"bk.dat", "M-Bus", "Adresse 3"}, {" Adresse 3 Zaehler|4000|3|0|3"}},
                   {{"bk.dat", "Netzwerkausgänge"}, {"Digital|3|", "Analog|3|"}},
                   {{"bk.dat", "Netzwerkausgänge", "Digital"}, {"16: NW-Ausgang digital 16|3|"}},
                   {{"bk.dat", "Netzwerkausgänge", "Digital", "16: NW-Ausgang digital 16"},
                    {" NW-Ausgang digital 16  Aus|4100|16|10|5"}},
                   {{"bk.dat", "Netzwerkausgänge", "Analog"},
                    {"8: NW-Ausgang analog 8|3|", "9: NW-Ausgang analog 9|3|"}},
                   {{"bk.dat", "Netzwerkausgänge", "Analog", "9: NW-Ausgang analog 9"},
                    {" NW-Ausgang analog 9  Wert|4200|9|0|3"}},
               });
    EXPECT_EQ(wert(*t, {"bk.dat", "M-Bus", "Adresse 3", " Adresse 3 Zaehler"})->can_knoten, 5);
    // The list keeps the order of loading and collects the devices of both files.
    EXPECT_EQ(t->get_Devices(), (std::vector<int>{133, 132}));
    EXPECT_FALSE(t->IsExpanded(t->GetRootItem()));
}

namespace {

// The header repeats a count key with another number, so a search that took in the first line
// would go wrong. The entry "nach Menge" is a decoy: it is filed under the quantity 4, and it
// would turn up as the input's name if the key used that in place of the mode.
const char* const ALT_FKT_BEZ = "Kopf Eing_Anzahl_Bez_1_1 9\r\n"
                                "Eing_Anzahl_Bez_1_1 3\r\n"
                                "Eing_1_4_0_03 [nach Menge]\r\n"
                                "Eing_1_1_0_03 [Vorlauf]\r\n"
                                "Ausg_Anzahl_Bez_1 2\r\n"
                                "Ausg_1_0_01 [Pumpe]\r\n"
                                "Funktion 11, # Spez. Bezeichner: 01\r\n"
                                "Fkt_11_1 [Analog]\r\n"
                                "Meld_2_02 [Störung]\r\n";

// Node 0x85; input 1 of kind 1, quantity 4 and mode 6 (counted as 1), number
// 23; input 2 unused; output 1 of kind 1; digital network input 1; an
// analog-input function (id 0x20) with two inputs, the first without, the
// second with an offset; message 3 of group 2 with number 15.
const char* const ALT_REGLER = "device 128\n"
                               "u8 0x1A00 0x85\n"
                               "bytes 0x1B00 41 C0 00 17 00\n"
                               "bytes 0x1C00 01 00 00 01 00\n"
                               "u8 0x1AC0 0x85\n"
                               "bytes 0x1D00 0B 01 00 20\n"
                               "u8 0x0100 2\n"
                               "u8 0x0142 1\n"
                               "bytes 0x18A0 00 00 00 00 00 00 00 00 00 00 00 00 0F 41\n";

}  // namespace

TEST_F(PontorLader, OldControllerBranchesWithTheirOwnKeysAndLeftOutObjects)
{
    // Replaces the bare header written by SetUp, before the tree is built.
    daten.write("Fkt_Bez_de.txt", ALT_FKT_BEZ);
    // Three lines marked " nie" fit their keys but have indexes that are left out: 20C9 for the
    // analog outputs, 301F and 3020 for the analog function. Ein_01 is expected just with the
    // setting tried at the end of this test.
    objekte({objektzeile("Ein_00", "3000", '0', " T"), objektzeile("Ein_01", "3001", '1', " Abgleich"),
             objektzeile("Aus_00", "3100", '0', " S"), objektzeile("Ana_00", "3200", '1', " A"),
             objektzeile("Ana_00", "20C9", '0', " nie"), objektzeile("Nwe_00", "3300", '0', " N"),
             objektzeile("Fkt_11", "301D", '0', " Freigabe"), objektzeile("Fkt_11", "301F", '0', " nie"),
             objektzeile("Fkt_11", "3020", '0', " nie"), objektzeile("Mel_00", "3400", '0', " M")});
    auto t = baum();
    // Closed first, so that the check after loading can tell that the loader opened it.
    t->Collapse(t->GetRootItem());
    ASSERT_TRUE(lade(*t, ALT_REGLER, "regler.dat"));
    // Only the old controller's loader opens the root.
    EXPECT_TRUE(t->IsExpanded(t->GetRootItem()));
    // The function's inputs use index ranges with the input number added: designation 3550, value
    // 3560, offset 3520 and sum 3570. Input 2 therefore has 3552, 3562, 3522 and 3572, all with
    // the function's subindex 1. Its value is locked because an offset exists, while input 1
    // without one can be changed. The analog network branch is kept even though it is empty.
    pruefe(*t, {
                   {{"regler.dat"},
                    {"Eingänge|3|fett", "Ausgänge|3|fett", "Netzwerk-Eingänge|3|fett", "Funktionen|3|fett",
                     "Meldungen|3|fett"}},
                   // The designation key takes the mode, as the count key does.
                   {{"regler.dat", "Eingänge"}, {"1: Vorlauf 2|3|"}},
                   {{"regler.dat", "Eingänge", "1: Vorlauf 2"}, {" Vorlauf 2 T|3000|1|0|3"}},
                   {{"regler.dat", "Ausgänge"}, {"1: Pumpe|3|", "15: Ausgang 15 (analog)|3|", "16: Ausgang 16 (analog)|3|"}},
                   {{"regler.dat", "Ausgänge", "1: Pumpe"}, {" Pumpe S|3100|1|0|3"}},
                   {{"regler.dat", "Ausgänge", "16: Ausgang 16 (analog)"}, {" Ausgang 16 (analog)  A|3200|16|10|5"}},
                   {{"regler.dat", "Netzwerk-Eingänge", "Digital"}, {"1: NW-Eingang digital 1|3|"}},
                   {{"regler.dat", "Netzwerk-Eingänge", "Digital", "1: NW-Eingang digital 1"},
                    {" NW-Eingang digital 1  N|3300|1|0|3"}},
                   {{"regler.dat", "Netzwerk-Eingänge", "Analog"}, {}},
                   {{"regler.dat", "Funktionen"}, {"Analog|3||daten"}},
                   // The value of an input without offset is changeable; with
                   // one, the sum follows value and offset.
                   {{"regler.dat", "Funktionen", "Analog"},
                    {" Analog Freigabe|301D|1|0|3", " Analog Ergebnis wenn Freigabe=Aus|350D|1|0|3",
                     " Analog Analogeingang 1 Bezeichnung|3551|1|10|5", " Analog Analogeingang 1 Wert|3561|1|0|3",
                     " Analog Analogeingang 2 Bezeichnung|3552|1|10|5", " Analog Analogeingang 2 Wert|3562|1|10|5",
                     " Analog Analogeingang 2 Offset |3522|1|0|3", " Analog Analogeingang 2 Wert+Offset |3572|1|10|5"}},
                   {{"regler.dat", "Meldungen"}, {"Störung 4|3|"}},
                   {{"regler.dat", "Meldungen", "Störung 4"}, {" Störung 4  M|3400|3|0|3"}},
               });
    // The function item carries data of its own: id and kind from the bytes 0B 01 00 20, the
    // subindex and the node.
    auto* f = dynamic_cast<fktObjekt*>(t->get_Objekt(finde(*t, t->GetRootItem(), {"regler.dat", "Funktionen", "Analog"})));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fkt_id, 0x20);
    EXPECT_EQ(f->fkt_typ, 11);
    EXPECT_EQ(f->can_subindex, 1);
    EXPECT_EQ(f->can_knoten, 5);
    auto* w = wert(*t, {"regler.dat", "Funktionen", "Analog", " Analog Analogeingang 2 Offset "});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fkt_id, 0x20);
    EXPECT_EQ(w->fkt_typ, 11);
    EXPECT_EQ(w->dev_id, 128);
    EXPECT_EQ(w->get_Bezeichnung(), "regler.dat: Analog Analogeingang 2 Offset ");
    // A message belongs to no function, although it comes from the same device.
    EXPECT_EQ(wert(*t, {"regler.dat", "Meldungen", U("Störung 4"), U(" Störung 4  M")})->fkt_id, -1);

    // Only the exact setting "1" adds the second values of every input.
    for (const char* s : {"1 ", "true", "1"}) {
        Registry().write_string("S_C_O", s);
        // A new tree for each setting, so the path can't lead to an item that an earlier load put
        // there. The setting is written first and must be in place when the file is loaded.
        auto t2 = baum();
        ASSERT_TRUE(lade(*t2, ALT_REGLER, "regler.dat"));
        // The first value is expected for all three settings; the second, a locked one, joins it
        // just for the exact text.
        std::vector<const char*> erwartet{" Vorlauf 2 T|3000|1|0|3"};
        if (wxString(s) == "1")
            erwartet.push_back(" Vorlauf 2 Abgleich|3001|1|10|5");
        SCOPED_TRACE(s);
        pruefe(*t2, {{{"regler.dat", "Eingänge", "1: Vorlauf 2"}, erwartet}});
    }
}

// An analog-input function whose result is locked while its enable is off:
// the result comes locked, then its changeable offset.
TEST_F(PontorLader, OldControllerAnalogInputFunctionWithLockedResult)
{
    daten.write("Fkt_Bez_de.txt", ALT_FKT_BEZ);
    // With no lines in the object list, the values expected below must come from the loader
    // itself.
    objekte({});
    auto t = baum();
    ASSERT_TRUE(lade(*t, "device 128\nbytes 0x1D00 0B 01 00 20\nu8 0x0100 1\nu8 0x0106 1\n", "r.dat"));
    // The locked result has level 10 and picture 5, and its offset at 350F stays at level 0. The
    // byte at 0x0100 is 1, so just one input follows.
    pruefe(*t, {{{"r.dat", "Funktionen", "Analog"},
                 {" Analog Ergebnis wenn Freigabe=Aus|350D|1|10|5",
                  " Analog Ergebnis wenn Freigabe=Aus Offset|350F|1|0|3",
                  " Analog Analogeingang 1 Bezeichnung|3551|1|10|5", " Analog Analogeingang 1 Wert|3561|1|0|3"}}});
}

// An image that ends before the device's bus node refuses the file and tells
// the user; one that ends later loses its begun branch the same way.
TEST_F(PontorLader, DamagedImagesAreRefusedWithAMessage)
{
    objekte({objektzeile("BC_M-B", "4000", '0', " Zaehler"), objektzeile("IO_INP", "200A", '0', " T")});
    auto t = baum();
    // All cases share one tree. Comparing with the count from the start therefore also shows that
    // no refused file left something for the next.
    const size_t vorher = kinder(*t, t->GetRootItem()).size();
    // In the first two cases the image is shorter than the address of the node: 100 is below 0x80
    // = 128 and 40 below 0x30 = 48. In the third, 200 bytes still reach the node at 0x90 = 144 but
    // not 0x103 = 259, so loading fails when it has already begun.
    const struct
    {
        const char* beschreibung;
        size_t bytes;
        const char* fehler;
    } faelle[] = {
        {"device 132\nsize 1024\n", 100, "Error"},  // node at 0x80
        {"device 133\nsize 1024\n", 40, "Error"},   // node at 0x30
        {"device 130\nsize 1024\n", 200, "Error"},  // mixer condition at 0x103
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        // The recorded message boxes are emptied for each case, so the count of one below belongs
        // to this load.
        boxen.clear();
        EXPECT_FALSE(lade(*t, f.beschreibung, "kaputt.dat", f.bytes));
        // Even if loading got as far as a branch, the tree must look as before and the device must
        // not be listed.
        EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
        EXPECT_TRUE(t->get_Devices().empty());
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.008");
        // The message names the file without its directory, although the loader was given the full
        // path.
        EXPECT_EQ(boxen[0].text, U("Die Funktionsdaten \"kaputt.dat\" konnten nicht in den Baum des Pontor geladen "
                                   "werden (") + f.fehler + ").");
    }
    // A file of another device is refused without a word.
    boxen.clear();
    // Both kinds of refusal return false, so the message box is what tells a damaged file from one
    // that isn't meant for this tree.
    EXPECT_FALSE(lade(*t, "device 129\nsize 1024\n", "fremd.dat"));
    EXPECT_TRUE(boxen.empty());
}

}  // namespace Pontor_Tree_test
