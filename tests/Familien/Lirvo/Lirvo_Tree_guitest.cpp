// The touch-display tree: its fixed items and prototypes, the special
// objects of the special-designation file, template groups bound to a
// function, the definition-line items and the refusal of older devices' data.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <memory>
#include "DalvinDatDatei/DatDatei.h"
#include "LirvoApp.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include <wx/xml/xml.h>
#include "Objekt/Pic_Obj.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "Trees/Spezialobjekte.h"
#include "Trees/baum_testhilfen.h"
#include "support/temp_dir.h"

namespace Lirvo_Tree_guitest {

namespace {

// Fixture for the tree tests. SetUp points the global data directory at a temporary folder, so a
// tree finds a Spez_Bez.txt only when the test has written one. The tree fills itself while it is
// constructed, so spez_bez() has to run before baum(); a file written later does not reach a tree
// that already exists.
class LirvoBaum : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Datenverzeichnis is global and outlives the fixture. Without the copy, later tests in
        // the same process would go on looking in this test's folder.
        saved = Datenverzeichnis;
        // The slash is part of the value: the paths expected in the template test are this string
        // with the file name or "Symbols/" directly behind it.
        Datenverzeichnis = daten.path() + "/";
        rahmen = new wxFrame(nullptr, wxID_ANY, "t");
    }
    void TearDown() override
    {
        // Destroy() instead of delete, because wxWidgets defers the deletion of a top-level window
        // until its pending events are handled.
        rahmen->Destroy();
        Datenverzeichnis = saved;
    }
    void spez_bez(const std::string& inhalt) { daten.write("Spez_Bez.txt", inhalt); }
    std::unique_ptr<Lirvo_Tree> baum() { return std::make_unique<Lirvo_Tree>(nullptr); }

    // kinder() yields the item handles and texte() the labels of the same direct children, so an
    // index found in one list fits the other.
    static std::vector<Katalogitem> kinder(const myTrees& t, const Katalogitem& e) { return baumtest::kinder(t, e); }
    static std::vector<wxString> texte(const myTrees& t, const Katalogitem& e) { return baumtest::texte(t, e); }

    hvtest::TempDir daten;
    wxString saved;
    wxFrame* rahmen = nullptr;
};

}  // namespace

TEST_F(LirvoBaum, FixedItemsAndTheirPrototypes)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), "Elemente");
    // The whole list is compared, so an additional item or a changed order fails too. The indices
    // into top below rely on this order.
    EXPECT_EQ(texte(*t, root),
              (std::vector<wxString>{"Link", "Text", "Linie", "Rechteck", "Kreis", "interne Daten"}))
        << "no special-designation file, no branch";
    const auto top = kinder(*t, root);
    auto* link = dynamic_cast<LinkObj*>(t->get_Objekt(top[0]));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Sondertype, 0);
    EXPECT_EQ(t->GetItemImage(top[0]), 1);
    auto* text = dynamic_cast<CAN_Text*>(t->get_Objekt(top[1]));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Sondertype, 100);
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Seitentyp, 0);
    EXPECT_EQ(t->GetItemImage(top[1]), 2);
    EXPECT_NE(dynamic_cast<Linie_Obj*>(t->get_Objekt(top[2])), nullptr);
    EXPECT_EQ(t->GetItemImage(top[2]), 7);
    EXPECT_NE(dynamic_cast<Rectangle_Obj*>(t->get_Objekt(top[3])), nullptr);
    EXPECT_EQ(t->GetItemImage(top[4]), 9);
    EXPECT_TRUE(t->IsBold(top[5]));
    // "interne Daten" is a bold heading without a prototype, hence the null object; its children
    // carry the objects.
    EXPECT_EQ(t->get_Objekt(top[5]), nullptr);
    EXPECT_TRUE(t->IsExpanded(root));

    const auto intern = kinder(*t, top[5]);
    EXPECT_EQ(texte(*t, top[5]),
              (std::vector<wxString>{"Zeit", "Datum", "Temperatur", "Feuchte", "Taupunkt", "Auf/Ab",
                                     "Meldung", "Seite vor", wxString::FromUTF8("Seite zurück"),
                                     "Einstellungen"}));
    // Entries 7 to 9 are the page links. i - 7 picks the expected type: "Seite vor" 102, "Seite
    // zurück" 103, "Einstellungen" 5.
    for (int i = 7; i < 10; ++i) {
        auto* l = dynamic_cast<LinkObj*>(t->get_Objekt(intern[i]));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Sondertype, (std::vector<int>{102, 103, 5})[i - 7]);
        EXPECT_EQ(t->GetItemImage(intern[i]), 6);
    }
    struct Fall { const char* text; int sondertype; };
    // Same order as the first five children of "interne Daten". The types are not consecutive:
    // "Taupunkt" has 7, while 5 belongs to the link "Einstellungen".
    const Fall faelle[] = {{"15:34", 1}, {"16.07.2012", 2}, {"25,3°C", 3}, {"39%", 4}, {"10,1°C", 7}};
    for (int i = 0; i < 5; ++i) {
        auto* c = dynamic_cast<CAN_Text*>(t->get_Objekt(intern[i]));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Text, wxString::FromUTF8(faelle[i].text));
        EXPECT_EQ(c->Sondertype, faelle[i].sondertype);
        EXPECT_EQ(t->GetItemImage(intern[i]), 6);
    }
    // Entries 5 and 6, between the value texts and the links, are pictures, told apart by Type: 1
    // for "Auf/Ab" and 4 for "Meldung".
    auto* auf_ab = dynamic_cast<Pic_Obj*>(t->get_Objekt(intern[5]));
    ASSERT_NE(auf_ab, nullptr);
    EXPECT_EQ(auf_ab->Type, 1);
    EXPECT_EQ(dynamic_cast<Pic_Obj*>(t->get_Objekt(intern[6]))->Type, 4);
    EXPECT_TRUE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
}

TEST_F(LirvoBaum, SpecialObjectsFromTheDesignationFile)
{
    // Ten characters more than the 50 a name keeps, so the cut shows in both the designation and
    // the label.
    const std::string lang(60, 'N');
    // Two of the five lines give an object. The first has another marker, the third is blank, and
    // the last has "zz" where a hexadecimal node number belongs. The lines end in CR LF, and the
    // CR must not end up in the name.
    spez_bez("Morsk_Obj 01 2000 00 0 anderer Baum\r\n"
             "Spez_Obj 3E 2F01 05 1 " + lang + "\r\n"
             "\r\n"
             "Spez_Obj 0a 20ff 1f 0 Kessel oben\r\n"
             "Spez_Obj zz 2000 00 0 kaputt\r\n");
    auto t = baum();
    const auto top = kinder(*t, t->GetRootItem());
    // Six fixed items plus the branch, which comes last and therefore has index 6.
    ASSERT_EQ(top.size(), 7u);
    const Katalogitem zweig = top[6];
    EXPECT_EQ(t->GetItemText(zweig), "Spezialobjekte");
    EXPECT_EQ(t->GetItemImage(zweig), 3);
    EXPECT_TRUE(t->IsBold(zweig));
    const auto spez = kinder(*t, zweig);
    ASSERT_EQ(spez.size(), 2u);

    auto* a = dynamic_cast<CAN_Obj*>(t->get_Objekt(spez[0]));
    ASSERT_NE(a, nullptr);
    // The numbers in the file are hexadecimal: 3E is 3 * 16 + 14 = 62.
    EXPECT_EQ(a->can_knoten, 62);
    EXPECT_EQ(a->can_index, 0x2F01);
    EXPECT_EQ(a->can_subindex, 5);
    // The lock digit 1 is not taken over as it stands but becomes level 10, which goes with
    // picture 5. The second object has digit 0, level 0 and picture 3.
    EXPECT_EQ(a->Sperre, 10);
    EXPECT_EQ(a->dev_id, 128);
    EXPECT_EQ(a->Bezeichnung, wxString(lang.substr(0, 50)));
    EXPECT_EQ(t->GetItemText(spez[0]), wxString(lang.substr(0, 50)));
    EXPECT_EQ(t->GetItemImage(spez[0]), 5);
    // A special object belongs to no function, so these three stay at -1; add_Gruppen_Items fills
    // the same fields for a template.
    EXPECT_EQ((std::vector<int>{a->dat_numb, a->fkt_id, a->fkt_typ}), (std::vector<int>{-1, -1, -1}));

    auto* b = dynamic_cast<CAN_Obj*>(t->get_Objekt(spez[1]));
    ASSERT_NE(b, nullptr);
    // Lower-case digits count as well: 0a is 10, 20ff is 0x20FF and 1f is 31.
    EXPECT_EQ(b->can_knoten, 10);
    EXPECT_EQ(b->can_index, 0x20FF);
    EXPECT_EQ(b->can_subindex, 31);
    EXPECT_EQ(b->Sperre, 0);
    EXPECT_EQ(b->Bezeichnung, "Kessel oben");
    EXPECT_EQ(t->GetItemImage(spez[1]), 3);
}

// The file knows the lock digits 0 and 1; a higher one locks as 1 does, with
// the one lock level and picture a locked value has.
TEST_F(LirvoBaum, ALockDigitAbove1LocksAt10WithTheLockedPicture)
{
    struct Fall
    {
        char ziffer;
        int sperre, bild;
    };
    // The letters are included because the digit is read as hexadecimal: 'a' and 'F' lock at 10
    // like '1', instead of making the line invalid or giving a level of their own.
    const Fall faelle[] = {{'0', 0, 3}, {'1', 10, 5}, {'2', 10, 5}, {'9', 10, 5}, {'a', 10, 5}, {'F', 10, 5}};
    for (const Fall& f : faelle) {
        // Each round replaces the file and then builds a new tree, since a tree keeps the items it
        // read at construction.
        spez_bez(std::string("Spez_Obj 3E 2F01 05 ") + f.ziffer + " Wert\r\n");
        auto t = baum();
        const auto top = kinder(*t, t->GetRootItem());
        ASSERT_EQ(top.size(), 7u) << f.ziffer;
        const auto spez = kinder(*t, top[6]);
        ASSERT_EQ(spez.size(), 1u) << f.ziffer;
        auto* o = dynamic_cast<CAN_Obj*>(t->get_Objekt(spez[0]));
        ASSERT_NE(o, nullptr) << f.ziffer;
        EXPECT_EQ(o->Sperre, f.sperre) << f.ziffer;
        EXPECT_EQ(t->GetItemImage(spez[0]), f.bild) << f.ziffer;
        // The picture for the selected state is set separately. If it differed, a locked value
        // would change its picture when selected.
        EXPECT_EQ(t->GetItemImage(spez[0], Katalogknoten::AUSGEWAEHLT), f.bild) << f.ziffer;
    }
}

// The shipped file's names are shown in the interface language; a name of its own
// stays as the file gives it.
TEST_F(LirvoBaum, ShippedSpecialObjectsSpeakTheInterfaceLanguage)
{
    // The locale has to be loaded before the tree is built and kept until the test ends: the names
    // are translated when the items are made, and destroying a wxLocale restores the previous one.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    spez_bez(hvtest::read_file(wxString(HV_SOURCE_DIR) + "/data/Spez_Bez.txt") + "Spez_Obj 0A 2000 00 0 Kessel oben\r\n");
    auto t = baum();
    const Katalogitem zweig = kinder(*t, t->GetRootItem()).back();
    EXPECT_EQ(t->GetItemText(zweig), "Special objects");
    EXPECT_EQ(texte(*t, zweig), (std::vector<wxString>{"Screen brightness", "Screen saver delay", "Key tone",
                                                       "Display software version", "Display bus node",
                                                       "Kessel oben"}));
    // The translation also reaches the object's designation, not just the label in the tree.
    EXPECT_EQ(dynamic_cast<CAN_Obj*>(t->get_Objekt(kinder(*t, zweig)[0]))->Bezeichnung, "Screen brightness");
}

TEST_F(LirvoBaum, NoMarkerOrNoFileGivesNoBranch)
{
    auto ohne = baum();
    // The return value is an error text, or nullptr on success. A missing file is an error; a file
    // without a matching line, as below, is a success that adds no branch.
    EXPECT_STREQ(ohne->add_Spezialobjekte(), "File not found");
    spez_bez("Morsk_Obj 01 2000 00 0 anderer Baum\r\n");
    auto t = baum();
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), 6u);
    EXPECT_EQ(t->add_Spezialobjekte(), nullptr);
}

TEST_F(LirvoBaum, SpecialLineParser)
{
    Spezialobjekt z;
    // The marker may stand anywhere; the fields keep their fixed positions.
    EXPECT_TRUE(parse_Spezialobjekt("#########3E 2F01 05 1 Name Spez_Obj", z));
    // Nine filler characters replace "Spez_Obj " and its blank, so the node number still starts at
    // position 9. The name starts at 22 and runs to the end of the line, here with the marker in
    // it.
    EXPECT_EQ(z.knoten, 62);
    EXPECT_EQ(z.name, "Name Spez_Obj");
    // Ten characters stand before 3E here, so the node field at position 9 reads "j3", which is
    // not hexadecimal.
    EXPECT_FALSE(parse_Spezialobjekt("xxSpez_Obj3E 2F01 05 1 verschoben", z));
    EXPECT_FALSE(parse_Spezialobjekt("Spez_Obj 3E 2F01 05 1", z)) << "shorter than 22";
    EXPECT_FALSE(parse_Spezialobjekt("Spez_Obj 3E 2G01 05 1 Name", z));
    // The trailing blank brings this line to 22 characters, the minimum; the name behind it is
    // empty, which is allowed. The same line without the blank has 21 and is refused above.
    EXPECT_TRUE(parse_Spezialobjekt("Spez_Obj 3e 2f01 05 1 ", z));
    EXPECT_EQ(z.index, 0x2F01);
    EXPECT_EQ(z.name, "");
}

TEST_F(LirvoBaum, TemplateGroupIsBoundToTheFunction)
{
    auto t = baum();
    auto* gruppe = new Gruppe_Obj("Vorlage");
    auto* wert = new CAN_Obj(1, 0x2345, 1, "W", 0, 140, 0, "", 0, 0, 0);
    // A group within the group: the binding has to reach values at any depth, so tief must come
    // out with the same numbers as wert.
    auto* innen = new Gruppe_Obj("innen");
    auto* tief = new Button_Obj_Lirvo(1, 0x3000, 1, "K", 0, 140, 0, 3, 0, 0, 0);
    innen->add_Child(tief, true);
    auto* bild = new Pic_Obj("C:\\Bilder\\pumpe.png", "Pumpe", 0);
    auto* frei = new Pic_Obj("/alt/hg.png", "Hintergrund", 0);
    // Sondertype 6 decides the folder: this picture is looked for directly in the data directory,
    // an ordinary one in its Symbols folder. Both keep just the file name of their old path,
    // whether it was written with backslashes or slashes.
    frei->Sondertype = 6;
    frei->AlternativPfad = "x";
    gruppe->add_Child(wert, true);
    gruppe->add_Child(innen, true);
    gruppe->add_Child(bild, true);
    gruppe->add_Child(frei, true);
    // The numbers land in dat_numb 4, can_knoten 17, can_subindex 3, fkt_id 9, fkt_typ 8 and
    // dev_id 140, replacing what the template held.
    t->add_Gruppen_Items(gruppe, "memory:Vorlagen/12_Kessel.xml", t->GetRootItem(), 4, 17, 3, 9, 8,
                         140);
    for (CAN_attributes* c : std::vector<CAN_attributes*>{wert, tief}) {
        EXPECT_EQ(c->can_knoten, 17);
        EXPECT_EQ(c->can_subindex, 3);
        EXPECT_EQ(c->dat_numb, 4);
        EXPECT_EQ(c->fkt_id, 9);
        EXPECT_EQ(c->fkt_typ, 8);
        EXPECT_EQ(c->dev_id, 140);
    }
    // The index is the one number of the address that stays as the template has it, because it
    // says which value is meant.
    EXPECT_EQ(wert->can_index, 0x2345);
    EXPECT_EQ(tief->can_index, 0x3000);
    EXPECT_EQ(bild->Pfad, daten.path() + "/Symbols/pumpe.png");
    EXPECT_EQ(bild->AlternativPfad, "");
    EXPECT_EQ(frei->Pfad, daten.path() + "/hg.png");
    EXPECT_EQ(frei->AlternativPfad, "");
    const auto top = kinder(*t, t->GetRootItem());
    // The label loses the folder, the leading number with its underscore, and the extension:
    // "12_Kessel.xml" becomes "Kessel".
    EXPECT_EQ(t->GetItemText(top.back()), "Kessel");
    EXPECT_EQ(t->GetItemImage(top.back()), 28);
    // The item holds the very group passed in, not a copy, so the test does not delete it.
    EXPECT_EQ(t->get_Objekt(top.back()), gruppe);

    EXPECT_EQ(Lirvo_Tree::Vorlagentext("memory:Vorlagen/1_Eigenes.xml"), "Eigenes");
    EXPECT_EQ(Lirvo_Tree::Vorlagentext("ohne"), "ohne");
    // A null group is accepted and adds no item.
    t->add_Gruppen_Items(nullptr, "x_y.xml", t->GetRootItem(), 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), top.size());
}

TEST_F(LirvoBaum, ValueItemFromADefinitionLine)
{
    auto t = baum();
    CAN_Obj* out = nullptr;
    // The definition line is split at tabs: the second field is the hexadecimal index, the last
    // one the name. out receives the object that the new item holds.
    t->add_Wert_Item("A1\t2010\t1\t0\tVorlauf", "Temp", 5, 2, 140, "anlage.dat", t->GetRootItem(),
                     false, &out, 3, 7);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->can_index, 0x2010);
    EXPECT_EQ(out->Sperre, 10);
    EXPECT_EQ(out->Text, "XXX");
    // Three forms of the name: the designation has file, prefix and name, the label leaves out the
    // file, and simple_bez is the bare name.
    EXPECT_EQ(out->Bezeichnung, "anlage.dat: Temp Vorlauf");
    EXPECT_EQ(out->simple_bez, "Vorlauf");
    EXPECT_EQ(out->fkt_typ, -1);
    const auto top = kinder(*t, t->GetRootItem());
    EXPECT_EQ(t->GetItemText(top.back()), "Temp Vorlauf");
    EXPECT_EQ(t->GetItemImage(top.back()), 5);

    // Third field, prefix and flag change together here. The result is an unlocked object whose
    // Text is the name instead of the placeholder XXX.
    t->add_Wert_Item("A1\t2010\t0\t0\tVorlauf", "", 5, 2, 140, "p", t->GetRootItem(), true, &out, 3,
                     7);
    EXPECT_EQ(out->Sperre, 0);
    EXPECT_EQ(out->Text, "Vorlauf");
}

TEST_F(LirvoBaum, ParameterGroupRowsStandInTheCollectingGroup)
{
    auto t = baum();
    Gruppe_Obj sammel1("s1"), sammel2("s2");
    sammel2.add_Child(new CAN_Text("a", 0), true);
    sammel2.add_Child(new CAN_Text("b", 0), true);
    Gruppe_Obj* gruppen[2] = {&sammel1, &sammel2};
    // The fourth field numbers the collecting group from 1, with 0 for none: the 2 selects
    // gruppen[1], which is sammel2.
    t->add_Parameter_Group("P\t3001\t1\t2\tSollwert", 5, 1, 140, "pre", t->GetRootItem(), true,
                           gruppen, 3, 1, 2, 3);
    ASSERT_EQ(sammel2.count_Childs(), 3);
    // The children form a linked list and a new row is appended, so the last one is the row just
    // made.
    Objekt* letzte = sammel2.get_Childs();
    while (letzte->get_next())
        letzte = letzte->get_next();
    auto* zeile = dynamic_cast<Gruppe_Obj*>(letzte);
    ASSERT_NE(zeile, nullptr);
    for (Objekt* o = zeile->get_Childs(); o; o = o->get_next()) {
        // The row's height follows from the children already there: two of them put it at 55. The
        // value stands in a column at 400, the other parts at 10.
        EXPECT_EQ(o->y_o, 55);
        EXPECT_EQ(o->x_l, dynamic_cast<CAN_Obj*>(o) ? 400 : 10);
    }
    const auto top = kinder(*t, t->GetRootItem());
    const Katalogitem item = top.back();
    EXPECT_EQ(t->GetItemText(item), "Sollwert 3");
    EXPECT_EQ(texte(*t, item),
              (std::vector<wxString>{"Sollwert 3 Text", "Sollwert 3 Bezeichnung", "Sollwert 3 Wert", "Sollwert 3"}));
    const auto unter = kinder(*t, item);
    auto* bez = dynamic_cast<CAN_Obj*>(t->get_Objekt(unter[1]));
    ASSERT_NE(bez, nullptr);
    // The designation is read from the device too, at the value's index plus 0x1000: 0x3001 gives
    // 0x4001.
    EXPECT_EQ(bez->can_index, 0x4001);
    EXPECT_EQ(bez->Sperre, 10);
    EXPECT_EQ(t->GetItemImage(unter[3]), 27);
    // The last child offers the complete row as one group. It is separate from the row in sammel2,
    // since its parts stand at 10 and not at 55.
    auto* g = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(unter[3]));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->IsTemp, 3);
    for (Objekt* o = g->get_Childs(); o; o = o->get_next())
        EXPECT_EQ(o->y_o, 10);

    // Without a collecting group nothing is collected and no designation.
    t->add_Parameter_Group("P\t3001\t0\t0\tSollwert", 5, 1, 140, "pre", t->GetRootItem(), false,
                           gruppen, -1, 1, 2, 3);
    EXPECT_EQ(sammel1.count_Childs(), 0);
    EXPECT_EQ(texte(*t, kinder(*t, t->GetRootItem()).back()).size(), 3u);
}

TEST_F(LirvoBaum, SwitchItems)
{
    auto t = baum();
    Gruppe_Obj sammel("s");
    for (int i = 0; i < 3; ++i)
        sammel.add_Child(new CAN_Text("x", 0), true);
    Gruppe_Obj* gruppen[1] = {&sammel};
    // 40 characters against the 31 a button text keeps. The label and the designation are built
    // from the shortened text.
    const wxString name(wxUniChar('S'), 40);
    t->add_Schalter_Item("S\t2500\t1\t1\t" + name, "Ein", 5, 1, 140, "pre", t->GetRootItem(), gruppen, 3, 1,
                         2, 3);
    const Katalogitem item = kinder(*t, t->GetRootItem()).back();
    auto* k = dynamic_cast<Button_Obj_Lirvo*>(t->get_Objekt(item));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Text, wxString(wxUniChar('S'), 31));
    EXPECT_EQ(t->GetItemText(item), k->Text);
    EXPECT_EQ(k->Bezeichnung, "pre " + k->Text);
    // Button type 3 takes over the second text; type 1 below gets the same "Ein" and leaves it
    // empty.
    EXPECT_EQ(k->get_Text2(), "Ein");
    EXPECT_EQ(k->m_typ, 3);
    EXPECT_EQ(k->can_index, 0x2500);
    EXPECT_EQ((std::vector<int>{k->x_l, k->y_o}), (std::vector<int>{90, 90}));
    EXPECT_EQ(t->GetItemImage(item), 25);
    EXPECT_EQ(sammel.count_Childs(), 4);

    t->add_Schalter_Item("S\t2500\t1\t0\tEinfach", "Ein", 5, 1, 140, "pre", t->GetRootItem(), gruppen, 1, 1,
                         2, 3);
    auto* eins = dynamic_cast<Button_Obj_Lirvo*>(t->get_Objekt(kinder(*t, t->GetRootItem()).back()));
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->get_Text2(), "");
    const size_t vorher = kinder(*t, t->GetRootItem()).size();
    // Type 6 with an empty second text adds no item, so the number of children stays the same.
    t->add_Schalter_Item("S\t2500\t1\t0\tAktion", "", 5, 1, 140, "pre", t->GetRootItem(), gruppen, 6, 1,
                         2, 3);
    EXPECT_EQ(kinder(*t, t->GetRootItem()).size(), vorher);
}

TEST_F(LirvoBaum, FunctionModelPrototypesAreTouchObjects)
{
    auto t = baum();
    Wert_Vorlage w;
    w.art = Wert_Vorlage::WERT;
    w.can_knoten = 3; w.can_index = 0x2001; w.can_subindex = 4; w.dev_id = 140; w.sperre = 10;
    w.bezeichnung = "B"; w.kurzbezeichnung = "k"; w.text = "21,5";
    // create_Vorlage hands the object to the caller and puts no item in the tree, so the test has
    // to free it.
    std::unique_ptr<Objekt> o(t->create_Vorlage(w));
    auto* v = dynamic_cast<CAN_Obj*>(o.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Text, "21,5");
    EXPECT_EQ(v->simple_bez, "k");
    EXPECT_EQ(v->Sperre, 10);
    // art selects the class that is created. The rest of the record is reused, and the button adds
    // its type and second text.
    w.art = Wert_Vorlage::KNOPF;
    w.knopfart = 4;
    w.text2 = "Aus";
    std::unique_ptr<Objekt> k(t->create_Vorlage(w));
    auto* b = dynamic_cast<Button_Obj_Lirvo*>(k.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_typ, 4);
    EXPECT_EQ(b->get_Text2(), "Aus");
}

TEST_F(LirvoBaum, OlderDevicesDataIsLeftToTheTreeManagerWithoutThrowing)
{
    auto t = baum();
    for (int dev : {128, 130, 131, 132, 133, 140}) {
        DatDatei d;
        d.get_Header().device = dev;
        int n = 0;
        EXPECT_EQ(ist_altes_Geraet(dev), dev != 140);
        // The inner expectation runs inside the outer one, so each device must both return false
        // and not throw. 140 is included as the one number that is not an older device.
        EXPECT_NO_THROW(EXPECT_FALSE(t->load_Funktionsdaten(&d, "/x/alt.dat", &n))) << dev;
    }
    // 129 and 134 lie beside the older numbers 128 and 130 to 133, so a plain range check from 128
    // would fail here.
    EXPECT_FALSE(ist_altes_Geraet(129));
    EXPECT_FALSE(ist_altes_Geraet(134));
}

TEST_F(LirvoBaum, ShippedTemplatesAreGroupsOfTextsAndValues)
{
    auto t = baum();
    for (const char* name : {"01_Kessel.xml", "02_Heizkreis.xml"}) {
        SCOPED_TRACE(name);
        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(wxString(HV_DATA_DIR "/Vorlagen/") + name));
        wxXmlNode* objekte = doc.GetRoot()->GetChildren();
        ASSERT_NE(objekte, nullptr);
        ASSERT_EQ(objekte->GetName(), "Objekte");
        Objekt* o = create_Objekt_from_xml(objekte->GetChildren(), wxString(), true, nullptr);
        auto* g = dynamic_cast<Gruppe_Obj*>(o);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->count_Childs(), 6);
        // The tree takes the group over, but g still points to the same object, so the loop below
        // sees the numbers just bound.
        t->add_Gruppen_Items(g, wxString("memory:Vorlagen/") + name, t->GetRootItem(), 1, 7, 2, 3, 4, 140);
        int werte = 0;
        for (Objekt* c = g->get_Childs(); c; c = c->get_next())
            if (auto* v = dynamic_cast<CAN_Obj*>(c)) {
                ++werte;
                EXPECT_EQ(v->can_knoten, 7);
                // Binding leaves the index alone, so this checks the number stored in the shipped
                // file.
                EXPECT_GE(v->can_index, 0x2000);
            }
        EXPECT_EQ(werte, 3);
    }
    // Both templates went into the same tree, so the last two items are theirs, in loading order.
    const auto top = kinder(*t, t->GetRootItem());
    EXPECT_EQ(t->GetItemText(top[top.size() - 2]), "Kessel");
    EXPECT_EQ(t->GetItemText(top.back()), "Heizkreis");
}

}  // namespace Lirvo_Tree_guitest
