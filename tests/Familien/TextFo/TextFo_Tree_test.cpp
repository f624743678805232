// The text-page tree: its four elements, value and switch items from
// definition lines (broken lines are skipped), the ready-made groups per
// function type, and every prototype dropped onto a text page landing as its
// own class.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include <wx/filename.h>
#include <functional>
#include <memory>
#include <typeinfo>
#include "Anzeigeseite/seitenziel.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Basis/uebersetzt.h"
#include "LirvoApp.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Trees/baum_testhilfen.h"
#include "Trees/zieh_testhilfen.h"

namespace TextFo_Tree_test {

using baumtest::kinder;
using baumtest::texte;

namespace {

// The main window as a dropped group sees it: the tree of the page's family.
class Baumumgebung : public Seitenumgebung
{
public:
    // Keeps the pointer without owning the tree, so the tree has to outlive this object.
    explicit Baumumgebung(myTrees* baum) : baum(baum) {}
    myTrees* get_Tree() override { return baum; }

private:
    myTrees* baum;
};

// Builds trees without a parent window. Objects read from a tree item still belong to the tree,
// and the helpers only hand out pointers to them.
class TextFoBaum : public hvtest::ProjektTest
{
protected:
    std::unique_ptr<TextFo_Tree> baum() { return std::make_unique<TextFo_Tree>(nullptr); }

    // Collects the direct children by following their next pointers; groups inside the group are
    // not opened.
    static std::vector<Objekt*> kinder_von(Gruppe_Obj* g)
    {
        std::vector<Objekt*> r;
        for (Objekt* o = g->get_Childs(); o; o = o->get_next())
            r.push_back(o);
        return r;
    }
    // Gives null, with a recorded failure, when the item holds no group. Callers that go on to use
    // the group check it first.
    Gruppe_Obj* gruppe(TextFo_Tree& t, const Katalogitem& item)
    {
        auto* g = dynamic_cast<Gruppe_Obj*>(t.get_Objekt(item));
        EXPECT_TRUE(g);
        return g;
    }
};

}  // namespace

// These four items are there right after construction, which is why the other tests expect four
// children before their own additions.
TEST_F(TextFoBaum, FourElementsUnderAnExpandedRoot)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), uebersetzt("Elemente"));
    EXPECT_EQ(t->GetItemImage(root), 0);
    EXPECT_TRUE(t->IsExpanded(root));
    const std::vector<Katalogitem> k = kinder(*t, root);
    ASSERT_EQ(k.size(), 4u);
    struct Erwartet
    {
        wxString text;
        int bild;
        const std::type_info* klasse;
    } erwartet[] = {
        {uebersetzt("Text"), 2, &typeid(Text_Obj_TextFo)},
        {uebersetzt("Link"), 32, &typeid(Link_Obj_TextFo)},
        {uebersetzt("Abstand"), 38, &typeid(Spacer_Obj_TextFo)},
        {uebersetzt("Linie"), 39, &typeid(Line_Obj_TextFo)},
    };
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetItemText(k[i]), erwartet[i].text);
        EXPECT_EQ(t->GetItemImage(k[i]), erwartet[i].bild);
        EXPECT_EQ(t->GetItemImage(k[i], Katalogknoten::AUSGEWAEHLT), erwartet[i].bild);
        Objekt* o = t->get_Objekt(k[i]);
        ASSERT_TRUE(o);
        // Compares the exact class, so a base or a derived class in the wrong place would fail.
        EXPECT_EQ(typeid(*o), *erwartet[i].klasse);
        EXPECT_EQ(o->get_Bezeichnung(), erwartet[i].text);
    }
    EXPECT_FALSE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
    wxXmlNode e(wxXML_ELEMENT_NODE, "Tree");
    // The tree has nothing to save: the element stays without children and attributes.
    t->save_dat_Files_xml(&e);
    EXPECT_EQ(e.GetChildren(), nullptr);
    EXPECT_EQ(e.GetAttributes(), nullptr);
}

// A definition line is split at tabs: the second field is the index in hex, the third the lock and
// the last the name. The remaining values come from the call's arguments.
TEST_F(TextFoBaum, ValueItemsTakeIndexLockAndNameFromTheLine)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    struct Fall
    {
        // The index is read in either letter case. A lock of "1" becomes level 10 and changes the
        // image from 3 to 5; other entries such as "0" or "ja" give no lock. The last line has
        // only four fields and its name is still found.
        const char* zeile;
        int index, sperre, bild;
    } faelle[] = {
        {"x\t2b0B\t1\tq\tWort", 0x2B0B, 10, 5},
        {"x\t2B0b\t0\tq\tWort", 0x2B0B, 0, 3},
        {"x\t1234\tja\tWort", 0x1234, 0, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Value_Obj_TextFo* aus = nullptr;
        t->add_Wert_Item(f.zeile, "Name", 5, 3, 140, "Regler", root, false, &aus, 2, 7);
        ASSERT_TRUE(aus);
        const Katalogitem item = kinder(*t, root).back();
        // The out pointer is the object held by the new item, not a copy, so it is good only while
        // the tree lives.
        EXPECT_EQ(t->get_Objekt(item), aus);
        EXPECT_EQ(t->GetItemText(item), "Name Wort");
        EXPECT_EQ(t->GetItemImage(item), f.bild);
        EXPECT_EQ(aus->can_index, f.index);
        EXPECT_EQ(aus->can_knoten, 5);
        EXPECT_EQ(aus->can_subindex, 3);
        EXPECT_EQ(aus->dev_id, 140);
        EXPECT_EQ(aus->dat_numb, 2);
        EXPECT_EQ(aus->fkt_id, 7);
        EXPECT_EQ(aus->fkt_typ, -1);
        EXPECT_EQ(aus->Sperre, f.sperre);
        // The same name appears in three forms: with the device in front, as "Name Wort" on the
        // item, and alone as simple_bez.
        EXPECT_EQ(aus->get_Bezeichnung(), "Regler: Name Wort");
        EXPECT_EQ(aus->simple_bez, "Wort");
        EXPECT_EQ(aus->Text, "XXX");
        EXPECT_EQ(aus->align, 1);
    }
}

// With the flag set the object shows text in place of the "XXX" sample. The given name wins; if it
// is empty, the last field of the line is used. Alignment and Sondertype change along with it.
TEST_F(TextFoBaum, TheTextFlagShowsTheNameOrTheLastField)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    Value_Obj_TextFo* ohne = nullptr;
    t->add_Wert_Item("x\t2B0B\t0\tWort", "", 5, 3, 140, "R", root, true, &ohne, 0, 0);
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->Text, "Wort");
    EXPECT_EQ(ohne->align, 0);
    EXPECT_EQ(ohne->Sondertype, 100);
    Value_Obj_TextFo* mit = nullptr;
    t->add_Wert_Item("x\t2B0B\t0\tWort", "Name", 5, 3, 140, "R", root, true, &mit, 0, 0);
    ASSERT_TRUE(mit);
    EXPECT_EQ(mit->Text, "Name");
}

// A line needs at least four fields and an index of four hex digits. "2B0" is too short and "2G0B"
// has a letter outside the hex range.
TEST_F(TextFoBaum, ShortOrNonHexLinesAddNothing)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    for (const char* zeile : {"", "x\t2B0B\tWort", "x\t2B0\t0\tWort", "x\t2G0B\t0\tWort", "x\tzz0B\t0\tWort",
                              "nur ein Feld"}) {
        SCOPED_TRACE(zeile);
        // Starts as null, so the check below shows that a skipped line leaves the out pointer
        // alone.
        Value_Obj_TextFo* aus = nullptr;
        t->add_Wert_Item(zeile, "Name", 5, 3, 140, "R", root, false, &aus, 0, 0);
        t->add_Schalter_Item(zeile, "an", 5, 3, 140, "R", root, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(aus, nullptr);
        // Still the four elements of the constructor, after both the value and the switch were
        // tried with the same line.
        EXPECT_EQ(kinder(*t, root).size(), 4u);
    }
}

// Both texts are longer than 31 characters, 40 and 35, so each cut can be seen. Of the kinds
// tried, 0 and 3 keep a second text and 1 and 6 drop it.
TEST_F(TextFoBaum, SwitchItemsCutTheirTextsTo31Characters)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    const wxString lang(40, 'a');
    const wxString zweiter(35, 'b');
    struct Fall
    {
        int m_typ;
        bool text2;
    } faelle[] = {{0, true}, {1, false}, {6, false}, {3, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.m_typ);
        t->add_Schalter_Item("x\t2F00\t1\t" + lang, zweiter, 5, 3, 140, "R", root, nullptr, f.m_typ, 2, 7, 12);
        const Katalogitem item = kinder(*t, root).back();
        auto* b = dynamic_cast<Button_Obj_TextFo*>(t->get_Objekt(item));
        ASSERT_TRUE(b);
        EXPECT_EQ(t->GetItemText(item), lang.Left(31));
        EXPECT_EQ(t->GetItemImage(item), 25);
        EXPECT_EQ(b->Text, lang.Left(31));
        // A switch puts just a space behind the device name, where a value has a colon. The cut is
        // made before the device name is added.
        EXPECT_EQ(b->get_Bezeichnung(), "R " + lang.Left(31));
        EXPECT_EQ(b->Text2, f.text2 ? zweiter.Left(31) : wxString());
        EXPECT_EQ(b->can_index, 0x2F00);
        EXPECT_EQ(b->m_typ, f.m_typ);
        EXPECT_EQ(b->fkt_typ, 12);
        // The line has "1" in its lock field, but a switch does not take the lock over as a value
        // does.
        EXPECT_EQ(b->Sperre, 0);
    }
}

// Unknown function types, the negative one included, are passed over without an item or an empty
// group.
TEST_F(TextFoBaum, ATypeOutsideTheCatalogueAddsNoGroup)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    for (int typ : {0, 5, 14, 42, -1})
        t->add_Gruppen_Items(root, 1, 5, 3, 7, typ, 140);
    EXPECT_EQ(kinder(*t, root).size(), 4u);
}

// Checks one group in depth: a heading followed by five pairs of name and value, 1 + 2 * 5 = 11
// children.
TEST_F(TextFoBaum, TheHeatingGroupHoldsTheHeadingAndFivePairs)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    // After the parent item come the data file number 2, node 5, subindex 3, function id 7,
    // function type 1 and device 140; the loop at the end finds them in the children.
    t->add_Gruppen_Items(root, 2, 5, 3, 7, 1, 140);
    const Katalogitem item = kinder(*t, root).back();
    EXPECT_EQ(t->GetItemText(item), tr8("Heizkreisregelung", "Qztech"));
    EXPECT_EQ(t->GetItemImage(item), 27);
    EXPECT_EQ(t->GetItemImage(item, Katalogknoten::AUSGEWAEHLT), 27);
    Gruppe_Obj* g = gruppe(*t, item);
    ASSERT_TRUE(g);
    // The title stands only on the tree item; the group itself has no name.
    EXPECT_EQ(g->get_Bezeichnung(), "");
    EXPECT_EQ(g->get_IsTemp(), 1);
    const std::vector<Objekt*> k = kinder_von(g);
    ASSERT_EQ(k.size(), 11u);
    auto* h = dynamic_cast<Value_Obj_TextFo*>(k[0]);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->can_index, 0x280F);
    EXPECT_EQ(h->Sperre, 10);
    EXPECT_EQ(h->align, 2);
    EXPECT_EQ(h->get_Bezeichnung(), "XXX");
    auto* name = dynamic_cast<Value_Obj_TextFo*>(k[1]);
    auto* wert = dynamic_cast<Value_Obj_TextFo*>(k[2]);
    ASSERT_TRUE(name && wert);
    EXPECT_EQ(name->Text, tr8("Betrieb", "Qztech"));
    // The name line reads its text from an index 0x1000 above the one of its value: 0x383B beside
    // 0x283B.
    EXPECT_EQ(name->can_index, 0x383B);
    EXPECT_EQ(name->align, 0);
    EXPECT_EQ(name->get_Bezeichnung(), "");
    EXPECT_EQ(wert->can_index, 0x283B);
    EXPECT_EQ(wert->Text, "XXX");
    EXPECT_EQ(wert->align, 1);
    EXPECT_EQ(wert->get_Bezeichnung(), "XXX");
    for (Objekt* o : k) {
        // The bus address sits in a second base class, so the cast goes across from Objekt. It
        // would give null for a child without an address.
        auto* c = dynamic_cast<CAN_attributes*>(o);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->can_knoten, 5);
        EXPECT_EQ(c->can_subindex, 3);
        EXPECT_EQ(c->dat_numb, 2);
        EXPECT_EQ(c->fkt_id, 7);
        EXPECT_EQ(c->fkt_typ, 1);
        EXPECT_EQ(c->dev_id, 140);
    }
}

// Titles and child counts are parallel lists, the first count belonging to the first title. Type
// 41 is the one that adds several groups, four of them, in this order.
TEST_F(TextFoBaum, EveryCatalogueTypeGivesItsGroupsWithTheirSizes)
{
    struct Fall
    {
        int typ;
        std::vector<const char*> titel;
        std::vector<size_t> kinder;
    } faelle[] = {
        {1, {"Heizkreisregelung"}, {11}},         {2, {"Anforderung Heizung"}, {16}},
        {3, {"Anforderung Warmwasser"}, {16}},    {6, {"Solarregelung"}, {15}},
        {12, {"Wärmemengenzähler"}, {20}},        {13, {"Wartungsfunktion"}, {8}},
        {15, {"Zeitprogramm 1 + 2"}, {30}},       {17, {"Zähler"}, {20}},
        {26, {"Energiezähler"}, {22}},            {28, {"Kühlkreisregelung"}, {15}},
        {34, {"Einzelraumregelung"}, {11}},       {40, {"Jalousiesteuerung"}, {11}},
        {41, {"Tageswerte", "Monatswerte", "Jahreswerte", "Stichtagspeicher"}, {64, 28, 64, 64}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        // A new tree per type, so the groups start at index 4 right behind the fixed elements.
        auto t = baum();
        const Katalogitem root = t->GetRootItem();
        t->add_Gruppen_Items(root, 0, 1, 1, 0, f.typ, 140);
        std::vector<Katalogitem> k = kinder(*t, root);
        ASSERT_EQ(k.size(), 4 + f.titel.size());
        for (size_t i = 0; i < f.titel.size(); ++i) {
            EXPECT_EQ(t->GetItemText(k[4 + i]), tr8(f.titel[i], "Qztech"));
            Gruppe_Obj* g = gruppe(*t, k[4 + i]);
            ASSERT_TRUE(g);
            EXPECT_EQ(kinder_von(g).size(), f.kinder[i]);
        }
    }
}

// With the English interface the ready-made groups, their tree items and their
// lines speak English (the controller catalog).
TEST_F(TextFoBaum, ReadyMadeGroupsSpeakTheInterfaceLanguage)
{
    // Loaded before the tree is built, since the tree takes its texts then. The locale object has
    // to stay alive through the test, as wxWidgets goes back to the earlier one when it is
    // destroyed.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    t->add_Gruppen_Items(root, 2, 5, 3, 7, 1, 140);
    const Katalogitem heizung = kinder(*t, root).back();
    EXPECT_EQ(t->GetItemText(heizung), "Heating circuit control");
    auto* name = dynamic_cast<Value_Obj_TextFo*>(kinder_von(gruppe(*t, heizung))[1]);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Text, "Operation");
    t->add_Gruppen_Items(root, 0, 1, 1, 0, 15, 140);
    const Katalogitem programme = kinder(*t, root).back();
    EXPECT_EQ(t->GetItemText(programme), "Time program 1 + 2");
    const std::vector<Objekt*> z = kinder_von(gruppe(*t, programme));
    auto* titel = dynamic_cast<Text_Obj_TextFo*>(z[1]);
    auto* di = dynamic_cast<Button_Obj_TextFo*>(z[3]);
    ASSERT_TRUE(titel && di);
    EXPECT_EQ(titel->Text, "Time program 1");
    EXPECT_EQ(di->Text, "Tu");
}

// Picks single lines out of the two groups by position, so a line added or moved in a group shifts
// the positions checked here.
TEST_F(TextFoBaum, TheTimeProgramsAndCounterGroupsCarryTheirLines)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    t->add_Gruppen_Items(root, 0, 1, 1, 0, 15, 140);
    const std::vector<Objekt*> z = kinder_von(gruppe(*t, kinder(*t, root).back()));
    ASSERT_EQ(z.size(), 30u);
    auto* titel = dynamic_cast<Text_Obj_TextFo*>(z[1]);
    ASSERT_TRUE(titel);
    // The number is put behind the translated word, so the word is translated without it.
    EXPECT_EQ(titel->Text, tr8("Zeitprogramm", "Qztech") + " 1");
    auto* mo = dynamic_cast<Button_Obj_TextFo*>(z[2]);
    ASSERT_TRUE(mo);
    EXPECT_EQ(mo->can_index, 0x2818);
    EXPECT_EQ(mo->m_typ, 3);
    EXPECT_EQ(mo->Text, tr8("Mo", "Qztech"));
    // Both states of a day button show the same text.
    EXPECT_EQ(mo->Text2, tr8("Mo", "Qztech"));
    EXPECT_EQ(mo->auto_text, 1);
    auto* von = dynamic_cast<Value_Obj_TextFo*>(z[10]);
    ASSERT_TRUE(von);
    EXPECT_EQ(von->can_index, 0x2848);
    EXPECT_EQ(von->VorText, tr8("von", "Qztech") + ": ");
    EXPECT_EQ(von->align, 0);
    EXPECT_TRUE(dynamic_cast<Spacer_Obj_TextFo*>(z[15]));
    auto* so2 = dynamic_cast<Button_Obj_TextFo*>(z[23]);
    ASSERT_TRUE(so2);
    // Sunday lies six above Monday: 0x2818 + 6 = 0x281E.
    EXPECT_EQ(so2->can_index, 0x281E);
    EXPECT_EQ(so2->get_Bezeichnung(), "So");
    auto* bis = dynamic_cast<Value_Obj_TextFo*>(z[29]);
    ASSERT_TRUE(bis);
    EXPECT_EQ(bis->can_index, 0x2871);

    t->add_Gruppen_Items(root, 0, 1, 1, 0, 17, 140);
    const std::vector<Objekt*> c = kinder_von(gruppe(*t, kinder(*t, root).back()));
    auto* name = dynamic_cast<Value_Obj_TextFo*>(c[1]);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->get_Bezeichnung(), tr8("Tageszählerstand", "Qztech"));
    // The delete button stands last in the counter group. It is of kind 1, which has no second
    // text.
    auto* knopf = dynamic_cast<Button_Obj_TextFo*>(c.back());
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->Text, tr8("Zähler löschen", "Qztech"));
    EXPECT_EQ(knopf->m_typ, 1);
    EXPECT_EQ(knopf->Text2, "");
}

// Drops prototypes one at a time first, then a ready-made group. Comparing classes before and
// after shows whether an object lost its type on the way.
TEST_F(TextFoBaum, EveryItemDroppedOntoATextPageLandsAsItsClass)
{
    // The project's folder has to exist before the project is opened in it.
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    TextFo_Seite* s = baumtest::neue_Textseite(p);
    ASSERT_TRUE(s);
    auto ziel = seitentest::ziel_der_Seite(*s);
    ASSERT_TRUE(ziel);

    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    Value_Obj_TextFo* wert = nullptr;
    t->add_Wert_Item("x\t2B0B\t0\tq\tWort", "Name", 5, 3, 140, "R", root, false, &wert, 0, 0);
    t->add_Schalter_Item("x\t2F00\t0\tq\tStart", "Stop", 5, 3, 140, "R", root, nullptr, 0, 0, 0, 12);
    // The prototypes are gathered first: four fixed elements plus the value and the switch added
    // above.
    std::vector<Objekt*> liste;
    for (const Katalogitem& k : kinder(*t, root))
        liste.push_back(t->get_Objekt(k));
    ASSERT_EQ(liste.size(), 6u);
    for (Objekt* o : liste) {
        SCOPED_TRACE(o->get_Bezeichnung());
        // Empties the page before each drop, so the one object found afterwards is the one just
        // dropped.
        s->get_aktuelle_Liste()->clear_all();
        baumtest::lasse_fallen(*ziel, o, 40, 50);
        ASSERT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 1);
        Objekt* neu = s->get_aktuelle_Liste()->first;
        EXPECT_EQ(typeid(*neu), typeid(*o));
    }
    // A ready-made group brings its lines, each as its class, once the
    // function data in the tree offers their values.
    t->add_Gruppen_Items(root, 0, 5, 3, 0, 13, 140);
    Gruppe_Obj* g = gruppe(*t, kinder(*t, root).back());
    ASSERT_TRUE(g);
    for (Objekt* o : kinder_von(g)) {
        Objekt* wert = o->clone();
        // The clone may still point at the next line of the group. It is cut loose, since it
        // becomes the only object of its own tree item.
        wert->set_next(nullptr);
        t->AppendItem(root, "Wert", 3, 3, wert);
    }
    Baumumgebung umgebung(t.get());
    s->set_Umgebung(&umgebung);
    s->get_aktuelle_Liste()->clear_all();
    // As from the tree: a drag of this process.
    const DadaDrag::Eigener_Drag eigener;
    baumtest::lasse_fallen(*ziel, g, 40, 50);
    std::vector<const std::type_info*> erwartet, gelandet;
    for (Objekt* o : kinder_von(g))
        erwartet.push_back(&typeid(*o));
    // Goes into groups and skips the group objects themselves, so the result is the same whether
    // the lines land singly or grouped. It calls itself, which needs the std::function.
    std::function<void(Objekt*)> sammle = [&](Objekt* o) {
        for (; o; o = o->get_next()) {
            if (auto* h = dynamic_cast<Gruppe_Obj*>(o))
                sammle(h->get_Childs());
            else
                gelandet.push_back(&typeid(*o));
        }
    };
    sammle(s->get_aktuelle_Liste()->first);
    // An ASSERT, as the loop below reads both vectors with the same index.
    ASSERT_EQ(gelandet.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(*gelandet[i], *erwartet[i]) << i;
    // The environment is destroyed before the project and its page, so the page must not keep the
    // pointer.
    s->set_Umgebung(nullptr);
}

// A template chain bound to a controller function: every bus object, also
// inside a group, takes the function's address and keeps its own index.
TEST_F(TextFoBaum, ATemplateChainTakesTheFunctionsBusAddress)
{
    auto t = baum();
    auto* text = new Text_Obj_TextFo();
    auto* g = new Gruppe_Obj(wxString());
    Value_Obj_TextFo* w = Value_Obj_TextFo::Value_Obj_TextFo_values(1, 0x2B0B, 0, "W", 0, 0, wxString(), 0, 0, 0);
    g->add_Child(w, false);
    // Makes the group the second link of the chain, so the address has to be carried past the text
    // line and then down into the group.
    text->set_next(g);
    // The subindex comes before the node here, the other way round than in add_Gruppen_Items: 3 is
    // the subindex and 5 the node.
    t->add_Symbol_Item(text, 3, 5, 2, 140, 9, 12);
    EXPECT_EQ(w->can_index, 0x2B0B);
    EXPECT_EQ(w->can_subindex, 3);
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->dat_numb, 2);
    EXPECT_EQ(w->dev_id, 140);
    EXPECT_EQ(w->fkt_id, 9);
    EXPECT_EQ(w->fkt_typ, 12);
    // The chain still belongs to the test after the call. Unlinking it first keeps the two deletes
    // apart, so the group cannot be reached through the text line. The value goes with its group.
    text->set_next(nullptr);
    delete g;
    delete text;
}

}  // namespace TextFo_Tree_test
