// The controller tree: its element items in their order, the setup-wizard
// branch by its setting, template groups bound to a function, and every
// prototype dropped onto a controller page landing as its own class.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Trees/baum_testhilfen.h"
#include "Trees/zieh_testhilfen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
#include <memory>
#include <typeinfo>

namespace Morsk_Tree_test {

using baumtest::kinder;
using baumtest::texte;

namespace {

// Builds controller trees for the tests below and collects the prototype objects hanging on their
// items. The project test base supplies the temporary directory and the window that some tests
// use.
class MorskBaum : public hvtest::ProjektTest
{
protected:
    // Each call builds a new tree without a parent window. Settings that shape the tree have to be
    // written before this call, as the setup-wizard test does.
    std::unique_ptr<Morsk_Tree> baum() { return std::make_unique<Morsk_Tree>(nullptr); }

    // Every item below `e` that carries a prototype, depth first.
    static void prototypen(const Morsk_Tree& t, const Katalogitem& e, std::vector<Objekt*>& r)
    {
        // An item with a prototype may have further prototypes below it, so the walk goes on into
        // its children after taking it. An item without one is passed over, but its children are
        // still visited. The pointers still belong to the tree, so the tree has to outlive the
        // list.
        for (const Katalogitem& k : kinder(t, e)) {
            if (Objekt* o = t.get_Objekt(k))
                r.push_back(o);
            prototypen(t, k, r);
        }
    }
};

}  // namespace

TEST_F(MorskBaum, ElementItemsInTheirOrderWithImagesAndClasses)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), uebersetzt("Elemente"));
    EXPECT_EQ(t->GetItemImage(root), 0);
    EXPECT_TRUE(t->IsExpanded(root));
    const std::vector<Katalogitem> k = kinder(*t, root);
    // This has to stop the test when it fails, because the loop below uses the same index for the
    // items and for the nine expected rows.
    ASSERT_EQ(k.size(), 9u);
    struct Erwartet
    {
        // The item label and the designation of its prototype are the same text, so one column
        // serves both checks.
        wxString text;
        int bild;
        // The comparison by typeid asks for the exact class; a derived class in its place would
        // fail, which a dynamic_cast would let through.
        const std::type_info* klasse;
    } erwartet[] = {
        {uebersetzt("Link Fläche"), 1, &typeid(LinkObj)}, {uebersetzt("Text"), 2, &typeid(CAN_Qztech_Text)},
        {uebersetzt("Linie"), 7, &typeid(Linie_Obj)},     {uebersetzt("Rechteck"), 8, &typeid(Rectangle_Obj)},
        {uebersetzt("Kreis"), 9, &typeid(Circle_Obj)},    {uebersetzt("animierter Text"), 37, &typeid(Toggle_Text_Qztech)},
        {uebersetzt("animiertes Bild"), 36, &typeid(Toggle_Img_Obj)},
        {uebersetzt("wertabhängige Link Fläche"), 3, &typeid(Toggle_Link)},
        {uebersetzt("Schaltfläche Wertänderung"), 3, &typeid(PM_Obj)},
    };
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetItemText(k[i]), erwartet[i].text);
        EXPECT_EQ(t->GetItemImage(k[i]), erwartet[i].bild);
        // The selected state has its own image slot and must show the same picture, or the icon
        // would change on a click.
        EXPECT_EQ(t->GetItemImage(k[i], Katalogknoten::AUSGEWAEHLT), erwartet[i].bild);
        Objekt* o = t->get_Objekt(k[i]);
        ASSERT_TRUE(o);
        EXPECT_EQ(typeid(*o), *erwartet[i].klasse);
        EXPECT_EQ(o->get_Bezeichnung(), erwartet[i].text);
    }
    // The text prototype starts with visible filler text and Sondertype 100, so that it can be
    // seen as soon as it is dropped.
    auto* text = dynamic_cast<CAN_Qztech_Text*>(t->get_Objekt(k[1]));
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Sondertype, 100);
    EXPECT_TRUE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
}

TEST_F(MorskBaum, SetupWizardBranchOnlyForTheSettingOne)
{
    // The branch appears for the exact string "1" alone. Neither "true" nor a 1 with a leading
    // blank counts, so the value is compared as text and not read as a number or a truth value.
    struct Fall
    {
        const char* wert;  // null: the key is missing
        bool zweig;
    } faelle[] = {{nullptr, false}, {"0", false}, {"true", false}, {" 1", false}, {"1", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "(missing)");
        // Each round starts from an empty user file. Otherwise the value of the round before would
        // remain, and the order of the rows would decide the result.
        Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini"));
        if (f.wert)
            Registry().write_string("SETUP_WIZ_QZ", f.wert);
        // The tree is built after the setting has been written, since the branch is there or not
        // from the moment of construction.
        auto t = baum();
        const std::vector<Katalogitem> k = kinder(*t, t->GetRootItem());
        // The branch is one more top-level item behind the nine elements; its four entries hang
        // below it and do not count here.
        ASSERT_EQ(k.size(), f.zweig ? 10u : 9u);
        if (!f.zweig)
            continue;
        // The wizard's texts stay untranslated; the selectors name themselves.
        EXPECT_EQ(t->GetItemText(k.back()), "Setup-Assistent");
        EXPECT_EQ(t->GetItemImage(k.back()), 3);
        // The branch item is a mere heading and has no prototype, so there is nothing to drag from
        // it.
        EXPECT_FALSE(t->get_Objekt(k.back()));
        const std::vector<Katalogitem> w = kinder(*t, k.back());
        ASSERT_EQ(w.size(), 4u);
        EXPECT_EQ(texte(*t, k.back()), (std::vector<wxString>{"Setup-Assistent beenden",
                                                          wxString::FromUTF8("Funktionsdatenupdate durchführen"),
                                                          uebersetzt("Funktionsdaten auswählen"),
                                                          uebersetzt("Funktionsübersicht auswählen")}));
        // The first two entries share one class and differ in their condition, 0 and 1, in the
        // order of the labels. The two selectors after them follow the same pattern with filetyp.
        for (int i = 0; i < 2; ++i) {
            auto* a = dynamic_cast<wiz_accept_Obj*>(t->get_Objekt(w[size_t(i)]));
            ASSERT_TRUE(a);
            EXPECT_EQ(a->condition, i);
        }
        for (int i = 0; i < 2; ++i) {
            auto* s = dynamic_cast<Qztech_Sel_File*>(t->get_Objekt(w[size_t(2 + i)]));
            ASSERT_TRUE(s);
            EXPECT_EQ(s->filetyp, i);
        }
        for (const Katalogitem& i : w)
            EXPECT_EQ(t->GetItemImage(i), 3);
    }
}

TEST_F(MorskBaum, TemplateGroupsAreBoundAndNamedByTheirLocation)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    // A null group is ignored: the tree still has its nine items afterwards.
    t->add_Gruppen_Items(nullptr, "memory:Vorlagen/12_Kaskade.xml", root, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(kinder(*t, root).size(), 9u);

    // The value starts with node 1, sub-index 1 and device 135, all of which the binding has to
    // replace. Its index 12 tells which value it is and must survive.
    auto* wert = new CAN_Qztech_Obj(1, 12, 1, "W", 0, 135, 0, "w", 0, -1, -1);
    // The picture has an absolute path from another machine. Only its file name is kept:
    // "C:\Bilder\Pumpe.png" becomes "Symbols/Pumpe.png" below the data directory, and the
    // alternative path is emptied.
    auto* bild = new Pic_Obj("C:\\Bilder\\Pumpe.png", "Pumpe", 0);
    bild->AlternativPfad = "alt.png";
    // A group within the group shows that the binding goes down through nested groups and does not
    // stop at the direct children.
    auto* innen = new Gruppe_Obj("innen");
    innen->add_Child(new CAN_Qztech_Obj(1, 13, 1, "V", 0, 135, 0, "v", 0, -1, -1), false);
    auto* g = new Gruppe_Obj("Kaskade");
    g->add_Child(wert, false);
    g->add_Child(bild, false);
    g->add_Child(innen, false);
    // dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id
    t->add_Gruppen_Items(g, "memory:Vorlagen/12_Kaskade.xml", root, 7, 32, 3, 9, 8, 140);
    const std::vector<Katalogitem> k = kinder(*t, root);
    ASSERT_EQ(k.size(), 10u);
    EXPECT_EQ(t->GetItemText(k.back()), "Kaskade");
    EXPECT_EQ(t->GetItemImage(k.back()), 28);
    // The tree takes the very group that was passed in and makes no copy, so the caller must not
    // delete it. That is also why wert, bild and innen can still be checked through their old
    // pointers.
    EXPECT_EQ(t->get_Objekt(k.back()), g);
    EXPECT_EQ(wert->can_knoten, 32);
    EXPECT_EQ(wert->can_index, 12);
    EXPECT_EQ(wert->can_subindex, 3);
    EXPECT_EQ(wert->dat_numb, 7);
    EXPECT_EQ(wert->fkt_id, 9);
    EXPECT_EQ(wert->fkt_typ, 8);
    EXPECT_EQ(wert->dev_id, 140);
    EXPECT_EQ(bild->Pfad, Datenverzeichnis + "Symbols/Pumpe.png");
    EXPECT_TRUE(bild->AlternativPfad.empty());
    auto* innerer = dynamic_cast<CAN_Qztech_Obj*>(innen->get_Childs());
    ASSERT_TRUE(innerer);
    EXPECT_EQ(innerer->can_knoten, 32);
    EXPECT_EQ(innerer->can_index, 13);

    // The group is named "H" but the item reads "Heizkreis": the label comes from the file name,
    // without its "12_" and its extension, and is translated. For "Kaskade" above the two names
    // were equal and could not show this.
    t->add_Gruppen_Items(new Gruppe_Obj("H"), "memory:Vorlagen/12_Heizkreis.xml", root, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t->GetItemText(kinder(*t, root).back()), uebersetzt("Heizkreis"));
}

TEST_F(MorskBaum, EveryPrototypeDropsOntoAControllerPageAsItsClass)
{
    // Written before the tree is built, so that the wizard objects are among the prototypes
    // dropped below.
    Registry().write_string("SETUP_WIZ_QZ", "1");
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    // Page kind 3 is expected to give a controller page. The new page is the last one, which is
    // why it is fetched by the count less one.
    ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen()));
    auto* s = dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(s);
    auto ziel = seitentest::ziel_der_Seite(*s);
    ASSERT_TRUE(ziel);

    auto t = baum();
    std::vector<Objekt*> liste;
    // Nine elements, the two groups and the four wizard objects make fifteen. The wizard heading
    // adds none.
    prototypen(*t, t->GetRootItem(), liste);
    // With the value-change button and its two ready-made groups.
    ASSERT_EQ(liste.size(), 15u);
    // The groups travel through this process's own drag.
    const DadaDrag::Eigener_Drag eigener;
    for (Objekt* o : liste) {
        SCOPED_TRACE(o->get_Bezeichnung());
        // A page takes one setup-wizard object of each kind: each gets its own page.
        s->get_aktuelle_Liste()->clear_all();
        DadaDrag sender(o);
        // These lines play the part of the window system: the sender states the size of its data,
        // writes them into a buffer of that size, and the target's data object takes the buffer
        // over. The dropped object is thus rebuilt from bytes and shares nothing with the
        // prototype.
        const wxDataFormat format = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(format));
        sender.GetDataHere(format, bytes.data());
        ASSERT_TRUE(ziel->get_DadaDrag()->SetData(format, bytes.size(), bytes.data()));
        ziel->drop_Daten(40, 50, wxDragCopy);
        // Exactly one object must arrive, even for a group, whose children stay inside it.
        ASSERT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 1);
        Objekt* neu = s->get_aktuelle_Liste()->get_Objekt(0);
        ASSERT_TRUE(neu);
        // The type is compared exactly, since a class whose stored type name is not known to the
        // reader, or is mapped to a base class, would be lost on the way.
        EXPECT_EQ(typeid(*neu), typeid(*o));
        EXPECT_EQ(neu->get_Bezeichnung(), o->get_Bezeichnung());
    }
}

TEST_F(MorskBaum, FunctionModelGetsControllerValuesAndButtons)
{
    auto t = baum();
    // The template describes a value in neutral terms; the tree decides which class to build from
    // it. On the controller a value becomes a CAN_Qztech_Obj and a button a Button_Obj_Morsk.
    Wert_Vorlage v;
    v.art = Wert_Vorlage::WERT;
    v.can_knoten = 5;
    v.can_index = 0x2010;
    v.can_subindex = 2;
    v.dat_numb = 3;
    v.fkt_id = 7;
    v.fkt_typ = 9;
    v.dev_id = 140;
    v.sperre = 10;
    v.bezeichnung = "R.dat: Heizkreis Soll";
    v.kurzbezeichnung = "Soll";
    // The created object is not put into the tree, so the caller owns it and has to free it.
    std::unique_ptr<Objekt> o(t->create_Vorlage(v));
    auto* w = dynamic_cast<CAN_Qztech_Obj*>(o.get());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->get_Bezeichnung(), "R.dat: Heizkreis Soll");
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_index, 0x2010);
    EXPECT_EQ(w->can_subindex, 2);
    EXPECT_EQ(w->dat_numb, 3);
    EXPECT_EQ(w->fkt_id, 7);
    EXPECT_EQ(w->fkt_typ, 9);
    EXPECT_EQ(w->Sperre, 10);
    // No text was set in the template yet, and the value shows the same filler as the text
    // prototype.
    EXPECT_EQ(w->Text, "XXX");

    // Buttons: the second text for every kind but 1 and 6.
    v.art = Wert_Vorlage::KNOPF;
    v.text = "Ein";
    v.text2 = "Aus";
    // The button kind is passed on unchanged as m_typ. Of the three kinds only 3 takes "Aus" as
    // its second text; for 1 and 6 the second text is dropped although the template holds one.
    for (int art : {1, 3, 6}) {
        SCOPED_TRACE(art);
        v.knopfart = art;
        std::unique_ptr<Objekt> k(t->create_Vorlage(v));
        auto* b = dynamic_cast<Button_Obj_Morsk*>(k.get());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->m_typ, art);
        EXPECT_EQ(b->Text, "Ein");
        EXPECT_EQ(b->Text2, art == 3 ? "Aus" : "");
    }
}

namespace {

// The last child of a group, which is what the latest call collected.
Objekt* letztes_Kind(const Gruppe_Obj& g)
{
    // An empty group gives null, because the loop ends at once. Callers check the result of their
    // cast before using it.
    Objekt* o = g.get_Childs();
    while (o && o->get_next())
        o = o->get_next();
    return o;
}

}  // namespace

TEST_F(MorskBaum, ValueItemsFromDescriptionLines)
{
    // One description line and what has to come of it. The line's fields are separated by tabs: a
    // letter, the index in hex, the lock flag, the group number and the name.
    struct Fall
    {
        const char* zeile;
        const char* label;
        bool text_flag;
        int index, sperre, bild;
        const char *item, *text;
        int sondertype;
    };
    // A lock flag of "1" gives Sperre 10 and image 5; "0", an empty field and "x" all give 0 and
    // image 3. Hex digits may be upper or lower case. With the text flag set, the object shows the
    // label, or the name when the label is empty, and gets Sondertype 100; without it the object
    // shows "XXX" and gets 0.
    const Fall faelle[] = {
        {"A\t0A1F\t1\t0\tVorlauf", "Eingang 1", false, 0x0A1F, 10, 5, "Eingang 1 Vorlauf", "XXX", 0},
        {"A\t0a1f\t0\t0\tVorlauf", "Eingang 1", true, 0x0A1F, 0, 3, "Eingang 1 Vorlauf", "Eingang 1", 100},
        {"A\t2010\t\t0\tRuecklauf", "", true, 0x2010, 0, 3, " Ruecklauf", "Ruecklauf", 100},
        {"A\t2010\tx\t0\tRuecklauf", "E", false, 0x2010, 0, 3, "E Ruecklauf", "XXX", 0},
    };
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // The call works on the caller's string and uses it up, so each round needs its own copy
        // of the line.
        wxString zeile = f.zeile;
        CAN_Qztech_Obj* out = nullptr;
        t->add_Wert_Item(zeile, f.label, 5, 2, 140, "anlage.dat", root, f.text_flag, &out, 3, 7);
        EXPECT_TRUE(zeile.empty());
        const Katalogitem item = kinder(*t, root).back();
        ASSERT_NE(out, nullptr);
        // The out parameter gives the object that the tree holds, not a second one. The caller may
        // change it but must not delete it.
        EXPECT_EQ(t->get_Objekt(item), out);
        // The label and the name are joined with a blank even when the label is empty, which is
        // why the third row expects a leading blank.
        EXPECT_EQ(t->GetItemText(item), f.item);
        EXPECT_EQ(t->GetItemImage(item), f.bild);
        EXPECT_EQ(out->can_knoten, 5);
        EXPECT_EQ(out->can_index, f.index);
        EXPECT_EQ(out->can_subindex, 2);
        EXPECT_EQ(out->dev_id, 140);
        EXPECT_EQ(out->dat_numb, 3);
        EXPECT_EQ(out->fkt_id, 7);
        // The call takes no function type, and -1 is what the object then holds.
        EXPECT_EQ(out->fkt_typ, -1);
        EXPECT_EQ(out->Sperre, f.sperre);
        EXPECT_EQ(out->get_Bezeichnung(), wxString("anlage.dat: ") + f.item);
        // The short designation is the bare name from the end of the line, without the file name
        // and without the label.
        EXPECT_EQ(out->simple_bez, wxString(f.zeile).AfterLast('\t'));
        EXPECT_EQ(out->Text, f.text);
        EXPECT_EQ(out->get_Sondertype(), f.sondertype);
    }
    // Without an out parameter the item is still added.
    wxString zeile = "A\t0001\t0\t0\tX";
    t->add_Wert_Item(zeile, "L", 0, 0, 140, "d", root, false, nullptr, 0, 0);
    EXPECT_EQ(t->GetItemText(kinder(*t, root).back()), "L X");
}

TEST_F(MorskBaum, ParameterGroupPlacesItsRowInTheCollectingGroup)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    Gruppe_Obj sammel1("s1"), sammel2("s2");
    // Three children are put in beforehand, so that the new row has to be placed below something
    // and not at the top.
    for (int i = 0; i < 3; ++i)
        sammel2.add_Child(new CAN_Qztech_Text("x"), true);
    // The group number in the line counts from 1, and 0 stands for none. The 2 in the line below
    // therefore means gruppen[1], and sammel1 must stay empty.
    Gruppe_Obj* gruppen[2] = {&sammel1, &sammel2};
    wxString zeile = "P\t0123\t0\t2\tSollwert";
    // The flag after the root asks for the designation item, and the -1 means that the parameter
    // gets no number. The call with false and 2 in the next test shows the opposite of both.
    t->add_Parameter_Group(zeile, 5, 1, 140, "anlage.dat: HK", root, true, gruppen, -1, 4, 6, 8);
    EXPECT_TRUE(zeile.empty());

    const Katalogitem item = kinder(*t, root).back();
    EXPECT_EQ(t->GetItemText(item), "Sollwert");
    EXPECT_EQ(t->GetItemImage(item), 3);
    // The four items below the parameter are its text label, its designation read from the bus,
    // its value, and the group that joins label and value.
    EXPECT_EQ(texte(*t, item),
              (std::vector<wxString>{"Sollwert Text", "Sollwert Bezeichnung", "Sollwert Wert", "Sollwert"}));
    const auto unter = kinder(*t, item);
    EXPECT_EQ((std::vector<int>{t->GetItemImage(unter[0]), t->GetItemImage(unter[1]), t->GetItemImage(unter[2]),
                                t->GetItemImage(unter[3])}),
              (std::vector<int>{2, 5, 3, 27}));

    auto* v = dynamic_cast<CAN_Qztech_Obj*>(t->get_Objekt(item));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->get_Bezeichnung(), "anlage.dat: HK Sollwert");
    EXPECT_EQ(v->simple_bez, "Sollwert");
    EXPECT_EQ((std::vector<int>{v->can_knoten, v->can_index, v->can_subindex, v->dev_id, v->dat_numb, v->fkt_id,
                                v->fkt_typ, v->Sperre}),
              (std::vector<int>{5, 0x0123, 1, 140, 4, 6, 8, 0}));
    // The object on the parameter item already has the place it would take in the collecting
    // group: the value column at 400 and the row below the three children at 75.
    EXPECT_EQ((std::vector<int>{v->x_l, v->y_o}), (std::vector<int>{400, 75}));

    auto* label = dynamic_cast<CAN_Qztech_Text*>(t->get_Objekt(unter[0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_Bezeichnung(), "Sollwert Text");
    EXPECT_EQ(label->Text, "Sollwert");
    EXPECT_EQ(label->get_Sondertype(), 100);

    auto* bez = dynamic_cast<CAN_Qztech_Obj*>(t->get_Objekt(unter[1]));
    ASSERT_NE(bez, nullptr);
    // The designation has an index of its own, 0x1000 above that of the value: 0x0123 gives
    // 0x1123.
    EXPECT_EQ(bez->can_index, 0x1123);
    // The designation is locked with 10 although the parameter itself has a lock flag of 0.
    EXPECT_EQ(bez->Sperre, 10);
    EXPECT_EQ(bez->get_Bezeichnung(), "anlage.dat: HK Sollwert Bezeichnung");
    EXPECT_EQ(bez->simple_bez, "Sollwert");
    EXPECT_EQ(bez->Text, "Sollwert");
    EXPECT_EQ(bez->get_Sondertype(), 100);

    auto* wert = dynamic_cast<CAN_Qztech_Obj*>(t->get_Objekt(unter[2]));
    ASSERT_NE(wert, nullptr);
    // The value item has its own object with the same settings as the parent item, so changing one
    // does not change the other.
    EXPECT_NE(wert, v);
    EXPECT_EQ((std::vector<int>{wert->x_l, wert->y_o, wert->can_index}), (std::vector<int>{400, 75, 0x0123}));

    auto* g = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(unter[3]));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_Bezeichnung(), "grp_par");
    EXPECT_EQ(g->IsTemp, 2);
    // Inside the group the value (right-aligned) comes before the label, both on the first row.
    auto* g_wert = dynamic_cast<CAN_Qztech_Obj*>(g->get_Childs());
    ASSERT_NE(g_wert, nullptr);
    EXPECT_EQ(g_wert->align, 1);
    // In the tree's own group the row starts at y 10, whatever the collecting group holds, because
    // this group is dropped on its own.
    EXPECT_EQ((std::vector<int>{g_wert->x_l, g_wert->y_o}), (std::vector<int>{400, 10}));
    auto* g_label = dynamic_cast<CAN_Qztech_Text*>(g_wert->get_next());
    ASSERT_NE(g_label, nullptr);
    EXPECT_EQ((std::vector<int>{g_label->x_l, g_label->y_o}), (std::vector<int>{10, 10}));
    EXPECT_EQ(g_label->get_next(), nullptr);

    // The collecting group's copy holds the row below its three children.
    ASSERT_EQ(sammel2.count_Childs(), 4);
    EXPECT_EQ(sammel1.count_Childs(), 0);
    // The row was appended as one group, so three children became four and not five.
    auto* kopie = dynamic_cast<Gruppe_Obj*>(letztes_Kind(sammel2));
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, g);
    EXPECT_EQ(kopie->IsTemp, 2);
    auto* k_wert = dynamic_cast<CAN_Qztech_Obj*>(kopie->get_Childs());
    ASSERT_NE(k_wert, nullptr);
    // The copy has children of its own. If both groups shared them, moving the row to y 75 would
    // also move the one in the tree, and freeing both groups would free the children twice.
    EXPECT_NE(k_wert, g_wert);
    EXPECT_EQ(k_wert->align, 1);
    EXPECT_EQ((std::vector<int>{k_wert->x_l, k_wert->y_o}), (std::vector<int>{400, 75}));
    Objekt* k_label = k_wert->get_next();
    ASSERT_NE(k_label, nullptr);
    EXPECT_EQ((std::vector<int>{k_label->x_l, k_label->y_o}), (std::vector<int>{10, 75}));
}

TEST_F(MorskBaum, NumberedParameterWithoutGroupOrDesignation)
{
    auto t = baum();
    const Katalogitem root = t->GetRootItem();
    Gruppe_Obj sammel("s");
    Gruppe_Obj* gruppen[1] = {&sammel};
    // Lock flag 1 and group number 0: the value is locked and belongs to no collecting group.
    wxString zeile = "P\t0123\t1\t0\tSollwert";
    t->add_Parameter_Group(zeile, 5, 1, 140, "pre", root, false, gruppen, 2, 4, 6, 8);
    const Katalogitem item = kinder(*t, root).back();
    // The number is appended to the name, and the labels of the sub-items and both designations
    // carry it as well.
    EXPECT_EQ(t->GetItemText(item), "Sollwert 2");
    EXPECT_EQ(t->GetItemImage(item), 5);
    // Without the flag the designation item is left out, so the value moves up to second place,
    // which the image check below relies on.
    EXPECT_EQ(texte(*t, item), (std::vector<wxString>{"Sollwert 2 Text", "Sollwert 2 Wert", "Sollwert 2"}));
    EXPECT_EQ(t->GetItemImage(kinder(*t, item)[1]), 5);
    auto* v = dynamic_cast<CAN_Qztech_Obj*>(t->get_Objekt(item));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Sperre, 10);
    EXPECT_EQ(v->get_Bezeichnung(), "pre Sollwert 2");
    EXPECT_EQ(v->simple_bez, "Sollwert 2");
    // Without a collecting group the value keeps its place.
    EXPECT_EQ((std::vector<int>{v->x_l, v->y_o}), (std::vector<int>{0, 0}));
    // A group array was passed, yet nothing was added to it, since the line names group 0.
    EXPECT_EQ(sammel.count_Childs(), 0);
}

TEST_F(MorskBaum, SwitchItemsFromDescriptionLines)
{
    // One kind of switch, the group number written into its line, and whether the second text is
    // kept.
    struct Fall
    {
        int m_typ;
        int gruppe;
        bool zweiter_text;
    };
    // Kinds 3 and 4 have two states and keep the second text; 1 and 6 do not. Each sort is tried
    // with and without a collecting group, so the two rules are seen to be independent.
    const Fall faelle[] = {{3, 1, true}, {1, 1, false}, {6, 0, false}, {4, 0, true}};
    // Both texts are made of 40 characters and have to come out with 31, the longest length that
    // is kept.
    const wxString lang_name(wxUniChar('S'), 40);
    const wxString kurz_name(wxUniChar('S'), 31);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.m_typ);
        auto t = baum();
        const Katalogitem root = t->GetRootItem();
        // The items present before the call are counted, because the position of the new ones is
        // worked out from that number.
        const size_t vorher = kinder(*t, root).size();
        Gruppe_Obj sammel("s");
        for (int i = 0; i < 4; ++i)
            sammel.add_Child(new CAN_Qztech_Text("x"), true);
        Gruppe_Obj* gruppen[1] = {&sammel};
        // In a switch line the third field is the row within the group and not a lock flag as in
        // the value lines. The button's Sperre is therefore 0 below although the field holds 2.
        wxString zeile = wxString::Format("S\t2a00\t2\t%d\t", f.gruppe) + lang_name;
        wxString text2(wxUniChar('E'), 40);
        t->add_Schalter_Item(zeile, text2, 5, 1, 140, "pre", root, gruppen, f.m_typ, 4, 6, 8);
        EXPECT_TRUE(zeile.empty());
        // The second text is passed by reference and the caller's own string is cut as well, even
        // for the kinds that do not use it.
        EXPECT_EQ(text2, wxString(wxUniChar('E'), 31));
        // The button item, then for a two-state switch its switch group.
        const auto top = kinder(*t, root);
        const bool zwei = f.m_typ != 1 && f.m_typ != 6;
        // A two-state switch adds two top-level items, the button and the group; the other kinds
        // add the button alone.
        ASSERT_EQ(top.size(), vorher + (zwei ? 2 : 1));
        auto* b = dynamic_cast<Button_Obj_Morsk*>(t->get_Objekt(top[vorher]));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(t->GetItemText(top[vorher]), kurz_name);
        EXPECT_EQ(t->GetItemImage(top[vorher]), 25);
        if (zwei) {
            auto* g = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(top.back()));
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(t->GetItemText(top.back()), kurz_name);
            EXPECT_EQ(t->GetItemImage(top.back()), 28);
            EXPECT_EQ(g->get_Bezeichnung(), kurz_name);
            EXPECT_EQ(g->get_IsTemp(), 5);
            // The group holds a picture for the state and, after it, a button without text for the
            // click. Both are bound to the same index, and both cover the same square of 70 by 70,
            // so a click on the picture area meets the button.
            ASSERT_EQ(g->count_Childs(), 2);
            auto* bild = dynamic_cast<Toggle_Img_Obj*>(g->get_Childs());
            ASSERT_NE(bild, nullptr);
            auto* leer = dynamic_cast<Button_Obj_Morsk*>(bild->next);
            ASSERT_NE(leer, nullptr);
            EXPECT_EQ(bild->typ, 1);
            // The picture at position 0 is the one for off and the one at 1 for on; swapping them
            // would show the wrong state.
            EXPECT_TRUE(bild->Pfad[0].EndsWith(wxString::FromUTF8("/Symbols/Schaltflächen_2017/Wert_aus.png")));
            EXPECT_TRUE(bild->Pfad[1].EndsWith(wxString::FromUTF8("/Symbols/Schaltflächen_2017/Wert_ein.png")));
            EXPECT_EQ((std::vector<int>{bild->can_knoten, bild->can_index, bild->dev_id, bild->fkt_typ}),
                      (std::vector<int>{5, 0x2A00, 140, 8}));
            EXPECT_EQ(leer->Text, "");
            EXPECT_EQ(leer->Text2, "");
            EXPECT_EQ(leer->m_farbschema, 0);
            EXPECT_EQ(leer->can_index, 0x2A00);
            for (Objekt* o : {static_cast<Objekt*>(bild), static_cast<Objekt*>(leer)})
                EXPECT_EQ((std::vector<int>{o->x_l, o->y_o, o->x_r, o->y_u}), (std::vector<int>{0, 0, 70, 70}));
        }
        EXPECT_EQ(b->Text, kurz_name);
        EXPECT_EQ(b->get_Bezeichnung(), "pre " + kurz_name);
        EXPECT_EQ(b->Text2, f.zweiter_text ? text2 : wxString());
        EXPECT_EQ((std::vector<int>{b->can_knoten, b->can_index, b->can_subindex, b->dev_id, b->m_typ, b->dat_numb,
                                    b->fkt_id, b->fkt_typ, b->Sperre}),
                  (std::vector<int>{5, 0x2A00, 1, 140, f.m_typ, 4, 6, 8, 0}));
        // Row 2 below four collected children: 15 x 2 + 20 x 4 + 15.
        const std::vector<int> ort = f.gruppe ? std::vector<int>{90, 125} : std::vector<int>{0, 0};
        EXPECT_EQ((std::vector<int>{b->x_l, b->y_o}), ort);
        // With a group number the collecting group grows by one; with 0 it keeps its four children
        // and the button stays at 0, 0.
        ASSERT_EQ(sammel.count_Childs(), f.gruppe ? 5 : 4);
        if (f.gruppe) {
            auto* kopie = dynamic_cast<Button_Obj_Morsk*>(letztes_Kind(sammel));
            ASSERT_NE(kopie, nullptr);
            // The group has a button of its own, equal in place, kind and texts to the one in the
            // tree, so either can be removed without the other.
            EXPECT_NE(kopie, b);
            EXPECT_EQ(kopie->Text, kurz_name);
            EXPECT_EQ(kopie->Text2, b->Text2);
            EXPECT_EQ((std::vector<int>{kopie->x_l, kopie->y_o, kopie->m_typ}), (std::vector<int>{90, 125, f.m_typ}));
        }
    }
}

TEST(Button_Obj_Morsk_Kopie, TakesEveryFieldAndOwnsItsTexts)
{
    Button_Obj_Morsk b(5, 0x2010, 2, "B", 10, 140, 3, 4, 6, 8);
    b.Text = "Ein";
    b.Text2 = "Aus";
    b.VorText = "v";
    b.NachText = "n";
    b.m_button1_farbe1 = wxColour(1, 2, 3);
    b.m_button2_farbe2 = wxColour(4, 5, 6);
    b.set_farbschema(2);
    b.align_aktiv = 0;
    b.font_aktiv = 3;
    b.font_colour_aktiv = 7;
    b.auto_text = 1;
    b.set_Sondertype(100);
    b.simple_bez = "kurz";
    b.save_Position();
    // The button starts at 0, 0 with a size of 250 by 30. The move shifts all four edges, which
    // gives the 30, 40, 280 and 70 expected of the copy.
    b.move_by(30, 40, false);
    Button_Obj_Morsk nachbar;
    b.set_next(&nachbar);

    // The copy is made before the texts of the original are changed. If the two shared their text
    // storage, "x" and "y" would show up in the copy.
    Button_Obj_Morsk k(b);
    b.Text = "x";
    b.Text2 = "y";
    EXPECT_EQ(k.Text, "Ein");
    EXPECT_EQ(k.Text2, "Aus");
    EXPECT_EQ(k.VorText, "v");
    EXPECT_EQ(k.NachText, "n");
    EXPECT_EQ(k.m_button1_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(k.m_button2_farbe2, wxColour(4, 5, 6));
    EXPECT_EQ((std::vector<int>{k.get_farbschema(), k.align_aktiv, k.font_aktiv, k.font_colour_aktiv, k.auto_text,
                                k.m_typ, k.get_Sondertype(), k.Sperre, k.x_l, k.y_o, k.x_r, k.y_u}),
              (std::vector<int>{2, 0, 3, 7, 1, 3, 100, 10, 30, 40, 280, 70}));
    EXPECT_EQ((std::vector<int>{k.can_knoten, k.can_index, k.can_subindex, k.dev_id, k.dat_numb, k.fkt_id, k.fkt_typ}),
              (std::vector<int>{5, 0x2010, 2, 140, 4, 6, 8}));
    EXPECT_EQ(k.get_Bezeichnung(), "B");
    EXPECT_EQ(k.simple_bez, "kurz");
    // The plain copy also takes the link to the next object, so it points into the list of the
    // original without being part of it. It must be put into a list, or have its link reset,
    // before anyone walks on from it.
    EXPECT_EQ(k.get_next(), &nachbar);
    // A group takes the copy on its own.
    Gruppe_Obj g("g");
    auto* kopie = new Button_Obj_Morsk(b);
    // Adding to the group replaces the link that came with the copy. Otherwise the group would run
    // on into nachbar, which it does not own.
    g.add_Child(kopie, true);
    EXPECT_EQ(kopie->get_next(), nullptr);
    // nachbar is destroyed before b, so b must not keep pointing at it.
    b.set_next(nullptr);
}

// The controller tree takes an old controller's file (device 128) and adds
// nothing for it; every other device is refused, and so is every file while
// a description file of the current language is missing.
TEST_F(MorskBaum, FunctionDataOfTheOldControllerOnlyAreTakenWithoutItems)
{
    hvtest::TempDir daten;
    // The data directory is a global that other tests read too. It is kept here, pointed at an
    // empty temporary directory, and put back at the end.
    const wxString alt = Datenverzeichnis;
    Datenverzeichnis = daten.path() + "/";
    Registry().write_string("DefDatei_Klartext", "1");
    auto lade = [&](Morsk_Tree& t, int geraet) {
        // The old controller's image is read as hex lines; the others take any size.
        const wxString text = geraet == 128   ? wxString("device 128\nu8 0x1A00 0x85\n")
                              : geraet == 135 ? wxString("device 135\nversion 16\n")
                                              : wxString::Format("device %d\nsize 1024\n", geraet);
        return baumtest::lade_Fixture(t, text, tmp.file("f.dat"), 2);
    };
    auto t = baum();
    const unsigned vorher = t->GetCount();
    // Each round removes both description files and writes back the one that is not named, so
    // exactly one is absent. Even device 128, which is accepted further down, is refused then.
    for (const char* fehlt : {"Fkt_Bez_de.txt", "Can_Objekte2_de.txt"}) {
        SCOPED_TRACE(fehlt);
        for (const char* d : {"Fkt_Bez_de.txt", "Can_Objekte2_de.txt"})
            if (wxFileExists(daten.file(d)))
                wxRemoveFile(daten.file(d));
        for (const char* d : {"Fkt_Bez_de.txt", "Can_Objekte2_de.txt"})
            if (wxString(d) != fehlt)
                daten.write(d, "Kopf\r\n");
        EXPECT_FALSE(lade(*t, 128));
    }
    daten.write("Fkt_Bez_de.txt", "Kopf\r\n");
    daten.write("Can_Objekte2_de.txt", "Kopf\r\n");
    // With both description files in place, the refusal now depends on the device number alone.
    for (int geraet : {130, 132, 133, 135})
        EXPECT_FALSE(lade(*t, geraet)) << geraet;
    // Loading the same file twice succeeds both times, and the item count afterwards shows that
    // neither call added anything. The device list stays empty as well, so nothing recorded the
    // first load.
    EXPECT_TRUE(lade(*t, 128));
    EXPECT_TRUE(lade(*t, 128));
    EXPECT_EQ(t->GetCount(), vorher);
    EXPECT_TRUE(t->get_Devices().empty());
    EXPECT_TRUE(boxen.empty());
    Datenverzeichnis = alt;
}

}  // namespace Morsk_Tree_test
