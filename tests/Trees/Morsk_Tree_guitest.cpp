// The controller tree: its element items in their order, the setup-wizard
// branch by its setting, template groups bound to a function, and every
// prototype dropped onto a controller page landing as its own class.
#include <gtest/gtest.h>
#include "Anzeigeseite/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Morsk_Seite.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Button_Obj_Morsk.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/DadaDrag.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Qztech_Sel_File.h"
#include "Objekt/wiz_accept_Obj.h"
#include "Trees/Morsk_Tree.h"
#include "baum_testhilfen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <memory>
#include <typeinfo>

using baumtest::kinder;
using baumtest::texte;

namespace {

// Fixture whose tests build the tree themselves. The tree reads its settings while it is being
// built, so a test that depends on a setting writes it first and calls baum() afterwards.
class MorskBaum : public hvtest::ProjektTest
{
protected:
    // The caller owns the tree although rahmen is its wx parent. Deleting a wx child window takes
    // it out of the parent's list, so the frame does not delete it a second time. Raw pointers
    // that the tests take from get_Objekt() are valid until this pointer goes out of scope.
    std::unique_ptr<Morsk_Tree> baum() { return std::make_unique<Morsk_Tree>(rahmen, nullptr); }

    // Every item below `e` that carries a prototype, depth first.
    static void prototypen(const Morsk_Tree& t, const wxTreeItemId& e, std::vector<Objekt*>& r)
    {
        for (const wxTreeItemId& k : kinder(t, e)) {
            if (Objekt* o = t.get_Objekt(k))
                r.push_back(o);
            // The walk goes on below an item whether or not it has a prototype itself. The
            // setup-wizard branch has none, yet its four children must be in the list. Results are
            // appended to r, so the caller starts with an empty vector.
            prototypen(t, k, r);
        }
    }
};

}  // namespace

TEST_F(MorskBaum, ElementItemsInTheirOrderWithImagesAndClasses)
{
    auto t = baum();
    const wxTreeItemId root = t->GetRootItem();
    EXPECT_EQ(t->GetItemText(root), uebersetzt("Elemente"));
    EXPECT_EQ(t->GetItemImage(root), 0);
    EXPECT_TRUE(t->IsExpanded(root));
    // The count is asserted, not just expected, because the loop below runs over k and indexes the
    // five entries of erwartet with it; a sixth item would read past the table.
    const std::vector<wxTreeItemId> k = kinder(*t, root);
    // The value-dependent objects and the value-change button follow once
    // their classes are part of the program.
    ASSERT_EQ(k.size(), 5u);
    struct Erwartet
    {
        wxString text;
        int bild;
        // Compared through typeid for the exact class; a dynamic_cast would also accept a class
        // derived from it.
        const std::type_info* klasse;
    } erwartet[] = {
        {uebersetzt("Link Fläche"), 1, &typeid(LinkObj)}, {uebersetzt("Text"), 2, &typeid(CAN_Qztech_Text)},
        {uebersetzt("Linie"), 7, &typeid(Linie_Obj)},     {uebersetzt("Rechteck"), 8, &typeid(Rectangle_Obj)},
        {uebersetzt("Kreis"), 9, &typeid(Circle_Obj)},
    };
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->GetItemText(k[i]), erwartet[i].text);
        EXPECT_EQ(t->GetItemImage(k[i]), erwartet[i].bild);
        EXPECT_EQ(t->GetItemImage(k[i], wxTreeItemIcon_Selected), erwartet[i].bild);
        Objekt* o = t->get_Objekt(k[i]);
        ASSERT_TRUE(o);
        EXPECT_EQ(typeid(*o), *erwartet[i].klasse);
        EXPECT_EQ(o->get_Bezeichnung(), erwartet[i].text);
    }
    auto* text = dynamic_cast<CAN_Qztech_Text*>(t->get_Objekt(k[1]));
    EXPECT_EQ(text->Text, "XXX");
    EXPECT_EQ(text->Sondertype, 100);
    EXPECT_TRUE(t->has_Symbole());
    EXPECT_TRUE(t->takes_Reglerdaten());
    EXPECT_TRUE(t->takes_Funktionen());
}

TEST_F(MorskBaum, SetupWizardBranchOnlyForTheSettingOne)
{
    // Only the exact string "1" opens the branch: "true" does not count as yes, and the blank in "
    // 1" is not trimmed away.
    struct Fall
    {
        const char* wert;  // null: the key is missing
        bool zweig;
    } faelle[] = {{nullptr, false}, {"0", false}, {"true", false}, {" 1", false}, {"1", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "(missing)");
        // Each round begins with an emptied user.ini, so a value written in the round before
        // cannot answer for the missing key. The paths and the value have to be in place before
        // baum() is called.
        Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini"));
        if (f.wert)
            Registry().write_string("SETUP_WIZ_QZ", f.wert);
        auto t = baum();
        const std::vector<wxTreeItemId> k = kinder(*t, t->GetRootItem());
        // The branch comes as the sixth item behind the five fixed ones, which is why it is k[5]
        // below.
        ASSERT_EQ(k.size(), f.zweig ? 6u : 5u);
        if (!f.zweig)
            continue;
        // The wizard's texts stay untranslated; the selectors name themselves.
        EXPECT_EQ(t->GetItemText(k[5]), "Setup-Assistent");
        EXPECT_EQ(t->GetItemImage(k[5]), 3);
        EXPECT_FALSE(t->get_Objekt(k[5]));
        const std::vector<wxTreeItemId> w = kinder(*t, k[5]);
        ASSERT_EQ(w.size(), 4u);
        EXPECT_EQ(texte(*t, k[5]), (std::vector<wxString>{"Setup-Assistent beenden",
                                                          wxString::FromUTF8("Funktionsdatenupdate durchführen"),
                                                          uebersetzt("Funktionsdaten auswählen"),
                                                          uebersetzt("Funktionsübersicht auswählen")}));
        // The two accept objects differ by condition: w[0] must carry 0 and w[1] must carry 1.
        for (int i = 0; i < 2; ++i) {
            auto* a = dynamic_cast<wiz_accept_Obj*>(t->get_Objekt(w[size_t(i)]));
            ASSERT_TRUE(a);
            EXPECT_EQ(a->condition, i);
        }
        // The selectors follow at w[2] and w[3], and their filetyp counts from 0 again.
        for (int i = 0; i < 2; ++i) {
            auto* s = dynamic_cast<Qztech_Sel_File*>(t->get_Objekt(w[size_t(2 + i)]));
            ASSERT_TRUE(s);
            EXPECT_EQ(s->filetyp, i);
        }
        for (const wxTreeItemId& i : w)
            EXPECT_EQ(t->GetItemImage(i), 3);
    }
}

TEST_F(MorskBaum, TemplateGroupsAreBoundAndNamedByTheirLocation)
{
    auto t = baum();
    const wxTreeItemId root = t->GetRootItem();
    // A null group is accepted and adds no item: the root keeps its five.
    t->add_Gruppen_Items(nullptr, "memory:Vorlagen/12_Kaskade.xml", root, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(kinder(*t, root).size(), 5u);

    // Node, subindex and device start with other values than the ones passed below, so the checks
    // can tell that they were replaced. The index 12 is the part that must survive the binding.
    auto* wert = new CAN_Qztech_Obj(1, 12, 1, "W", 0, 135, 0, "w", 0, -1, -1);
    // Of the picture path just the file name is kept: C:\Bilder\Pumpe.png becomes
    // Symbols/Pumpe.png below the data directory, and the alternative path is emptied.
    auto* bild = new Pic_Obj("C:\\Bilder\\Pumpe.png", "Pumpe", 0);
    bild->AlternativPfad = "alt.png";
    // The value inside a nested group shows that the binding goes down through the levels and not
    // just over the direct children.
    auto* innen = new Gruppe_Obj("innen");
    innen->add_Child(new CAN_Qztech_Obj(1, 13, 1, "V", 0, 135, 0, "v", 0, -1, -1), false);
    auto* g = new Gruppe_Obj("Kaskade");
    g->add_Child(wert, false);
    g->add_Child(bild, false);
    g->add_Child(innen, false);
    // dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id
    t->add_Gruppen_Items(g, "memory:Vorlagen/12_Kaskade.xml", root, 7, 32, 3, 9, 8, 140);
    const std::vector<wxTreeItemId> k = kinder(*t, root);
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(t->GetItemText(k[5]), "Kaskade");
    EXPECT_EQ(t->GetItemImage(k[5]), 28);
    // The item holds the very group that was passed in, not a copy. The tree owns it from here, as
    // wxTreeCtrl deletes its item data, while wert, bild and innen stay usable as long as the tree
    // lives.
    EXPECT_EQ(t->get_Objekt(k[5]), g);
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

    // Here the two names differ: the group is called H, but the item shows the name taken from the
    // file, 12_Heizkreis.xml without its number prefix and extension, and translated.
    t->add_Gruppen_Items(new Gruppe_Obj("H"), "memory:Vorlagen/12_Heizkreis.xml", root, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t->GetItemText(kinder(*t, root).back()), uebersetzt("Heizkreis"));
}

TEST_F(MorskBaum, EveryPrototypeDropsOntoAControllerPageAsItsClass)
{
    // Switched on before the tree is built so that the wizard's prototypes are covered too: five
    // element items plus four from the wizard make the nine expected below.
    Registry().write_string("SETUP_WIZ_QZ", "1");
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(rahmen, rahmen, wxFileName(tmp.file("p"), "demo"), nullptr, nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen()));
    // The new page is the last one in the manager. The cast checks that page kind 3 gives a
    // controller page.
    auto* s = dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(s);
    auto* ziel = dynamic_cast<AnzeigeseiteDropTarget*>(s->GetDropTarget());
    ASSERT_TRUE(ziel);

    auto t = baum();
    std::vector<Objekt*> liste;
    prototypen(*t, t->GetRootItem(), liste);
    ASSERT_EQ(liste.size(), 9u);
    for (Objekt* o : liste) {
        SCOPED_TRACE(o->get_Bezeichnung());
        // A page takes one setup-wizard object of each kind: each gets its own page.
        s->get_aktuelle_Liste()->clear_all();
        DadaDrag sender(o);
        // The drag is played without a mouse. The sender writes the object into a buffer of the
        // size it reports, and the target's own data object reads it back. drop_Daten() gets just
        // a position and a drag result, so SetData() has to come before it.
        const wxDataFormat format = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(format));
        sender.GetDataHere(format, bytes.data());
        ASSERT_TRUE(ziel->get_DadaDrag()->SetData(format, bytes.size(), bytes.data()));
        ziel->drop_Daten(40, 50, wxDragCopy);
        ASSERT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 1);
        Objekt* neu = s->get_aktuelle_Liste()->get_Objekt(0);
        ASSERT_TRUE(neu);
        // typeid compares the run-time classes, so an object that came back as a mere base class
        // would fail here.
        EXPECT_EQ(typeid(*neu), typeid(*o));
        EXPECT_EQ(neu->get_Bezeichnung(), o->get_Bezeichnung());
    }
}

TEST_F(MorskBaum, FunctionModelGetsControllerValuesAndButtons)
{
    auto t = baum();
    // One template serves the value and then the buttons; what is set here stays set when art
    // changes to KNOPF.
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
    // create_Vorlage() hands the new object to the caller. It hangs on no tree item, so the
    // unique_ptr has to delete it.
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
    EXPECT_EQ(w->Text, "XXX");

    // Buttons: the second text for every kind but 1 and 6.
    v.art = Wert_Vorlage::KNOPF;
    v.text = "Ein";
    v.text2 = "Aus";
    // Kinds 1 and 6 are the exceptions and 3 stands for the rest. text2 is "Aus" in all three
    // rounds, so an empty Text2 comes from the kind and not from the template.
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
