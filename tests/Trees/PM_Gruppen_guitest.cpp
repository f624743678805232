// The ready-made value-change groups of the device trees, and a bus value
// dropped onto a placed value-change button.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>
#include <memory>
#include "../Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/Morsk/Morsk_Klassen.h"
#include "Basis/Datenverzeichnis.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Trees/PM_Gruppen.h"
#include "support/gui_helpers.h"
#include "LirvoApp.h"

TEST(PM_Gruppen, TwoGroupsOfMinusValueAndPlusSideBySide)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Baum");
    auto* baum = baumtest::neuer_Baum<myTrees>(frame);
    const Katalogitem root = baum->AddRoot("r");
    // 40 and 30 are the size of one button. The group comes out three such widths across, 120, and
    // one height tall, 30.
    add_PM_Items(*baum, root, 40, 30);
    ASSERT_EQ(baum->GetChildrenCount(root, false), 2u);
    Kinderlauf c;
    Katalogitem item = baum->GetFirstChild(root, c);
    // The folder name has an umlaut in it; FromUTF8 keeps it intact whatever the current locale
    // is.
    const wxString ordner = Datenverzeichnis + wxString::FromUTF8("Symbols/Schaltflächen_2017/");
    const struct
    {
        // In the second pair the name begins with the up arrow, but the down arrow is the minus
        // side and so stands on the left.
        const char *name, *minus, *plus;
    } paare[] = {{"Plus/Minus", "Minus", "Plus"}, {"Pfeil_auf/Pfeil_ab", "Pfeil_ab", "Pfeil_auf"}};
    for (const auto& paar : paare) {
        SCOPED_TRACE(paar.name);
        ASSERT_TRUE(item.IsOk());
        EXPECT_EQ(baum->GetItemText(item), paar.name);
        EXPECT_EQ(baum->GetItemImage(item), 28);
        auto* g = dynamic_cast<Gruppe_Obj*>(baum->GetItemData(item));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->get_IsTemp(), 5);
        EXPECT_EQ(g->x_r - g->x_l, 120);
        EXPECT_EQ(g->y_u - g->y_o, 30);
        std::vector<Objekt*> k;
        // The children form a linked list through get_next(). Their order is fixed: picture and
        // button for minus, the value, then picture and button for plus.
        for (Objekt* o = g->get_Childs(); o; o = o->get_next())
            k.push_back(o);
        ASSERT_EQ(k.size(), 5u);
        auto* minus_bild = dynamic_cast<Pic_Obj*>(k[0]);
        auto* minus = dynamic_cast<PM_Obj*>(k[1]);
        auto* wert = dynamic_cast<CAN_Qztech_Obj*>(k[2]);
        auto* plus_bild = dynamic_cast<Pic_Obj*>(k[3]);
        auto* plus = dynamic_cast<PM_Obj*>(k[4]);
        ASSERT_TRUE(minus_bild && minus && wert && plus_bild && plus);
        EXPECT_EQ(minus_bild->Pfad, ordner + paar.minus + ".png");
        EXPECT_EQ(plus_bild->Pfad, ordner + paar.plus + ".png");
        EXPECT_TRUE(wxFileExists(minus_bild->Pfad));
        EXPECT_TRUE(wxFileExists(plus_bild->Pfad));
        EXPECT_EQ(minus->Value, "-0,5");
        EXPECT_EQ(plus->Value, "0,5");
        EXPECT_EQ(wert->align, 2u);
        // Each button lies over its picture; the centred value stands on the
        // middle of the place between them.
        const int links[] = {0, 0, 60, 80, 80}, rechts[] = {40, 40, 80, 120, 120};
        for (size_t i = 0; i < k.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(k[i]->x_l, links[i]);
            EXPECT_EQ(k[i]->x_r, rechts[i]);
            EXPECT_EQ(k[i]->y_o, 0);
            EXPECT_EQ(k[i]->y_u, 30);
        }
        item = baum->GetNextChild(root, c);
    }
    // Destroy() only queues a top-level window for deletion; pumping the events lets that happen
    // before the next test. The tree and its groups go with the frame.
    frame->Destroy();
    hvtest::pump_events();
}

// With the English interface the tree names the pairs in English; the groups keep
// the pictures' names.
TEST(PM_Gruppen, TheTreeNamesThePairsInTheInterfaceLanguage)
{
    // The locale object has to stay alive for the whole test, since its destructor brings back the
    // locale that was set before. It must exist before add_PM_Items() fills the tree with
    // translated texts.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Baum");
    auto* baum = baumtest::neuer_Baum<myTrees>(frame);
    const Katalogitem root = baum->AddRoot("r");
    add_PM_Items(*baum, root, 40, 30);
    Kinderlauf c;
    std::vector<wxString> texte, namen;
    for (Katalogitem i = baum->GetFirstChild(root, c); i.IsOk(); i = baum->GetNextChild(root, c)) {
        texte.push_back(baum->GetItemText(i));
        namen.push_back(dynamic_cast<Gruppe_Obj*>(baum->GetItemData(i))->get_Bezeichnung());
    }
    EXPECT_EQ(texte, (std::vector<wxString>{"Plus/Minus", "Arrow_up/Arrow_down"}));
    EXPECT_EQ(namen, (std::vector<wxString>{"Plus/Minus", "Pfeil_auf/Pfeil_ab"}));
    frame->Destroy();
    hvtest::pump_events();
}

namespace {

// Puts the controller drop rules on the page of the base fixture and plays drops on it without a
// mouse. The marks of a running drag are static members of Seitendrop and outlive a test, so the
// set-up resets them.
class PM_Drop : public seitentest::SeitenTest
{
protected:
    std::unique_ptr<AnzeigeseiteDropTarget> ziel;

    void SetUp() override
    {
        // The base set-up runs first because it provides seite, which the next lines need.
        SeitenTest::SetUp();
        seite->set_Seitendrop(new Seitendrop(seite, Morsk_Dropregeln()));
        ziel = seitentest::ziel_der_Seite(*seite);
        Seitendrop::dragged_Objekt = nullptr;
        Seitendrop::marked_Ziel = -1;
        Seitendrop::marked_Ziel_Wert = false;
    }
    void drop(Objekt* prototyp, int x, int y)
    {
        DadaDrag sender(prototyp);
        const wxDataFormat f = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(f));
        sender.GetDataHere(f, bytes.data());
        // drop_Daten() works from the object that lies in the target's data object, so the bytes
        // are put there first.
        ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
        ziel->drop_Daten(x, y, wxDragCopy);
    }
};

}  // namespace

TEST_F(PM_Drop, AValueDroppedOnAPlacedButtonGivesItsAddressAndNameWithOneStep)
{
    auto* p = new PM_Obj();
    // The point 20, 20 used below lies inside this area. The shown edges are set by hand to match
    // it.
    p->x_l = 10, p->y_o = 10, p->x_r = 60, p->y_u = 60;
    p->shown_x_l = 10, p->shown_x_r = 60;
    L()->add_Objekt(p, false);
    L()->renumber_Objekte();
    L()->select_Objekt(-1, false, true);
    std::unique_ptr<CAN_Qztech_Obj> w(
        new CAN_Qztech_Obj(7, 0x123, 2, "Vorlauf Soll", 0, 140, 0, "Soll", 1, 2, 3));
    // Set by hand, as no drag source is running here. OnEnter() is offered a copy but answers with
    // a move and marks the button as the target for a value.
    Seitendrop::dragged_Objekt = w.get();
    EXPECT_EQ(ziel->OnEnter(20, 20, wxDragCopy), wxDragMove);
    EXPECT_TRUE(Seitendrop::marked_Ziel_Wert);
    const int vorher = L()->count_Undo();
    drop(w.get(), 20, 20);
    // Still one object: the value went into the button and was not placed beside it.
    ASSERT_EQ(L()->count_Objekte(), 1);
    // The button is fetched from the list again, here and after the undo, because p need not be
    // the object that the list holds by then.
    auto* neu = dynamic_cast<PM_Obj*>(L()->get_Objekt(0));
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->can_knoten, 7);
    EXPECT_EQ(neu->can_index, 0x123);
    EXPECT_EQ(neu->can_subindex, 2);
    EXPECT_EQ(neu->dev_id, 140);
    EXPECT_EQ(neu->dat_numb, 1);
    EXPECT_EQ(neu->Bez_CAN_Value, "Vorlauf Soll");
    EXPECT_EQ(L()->count_Undo(), vorher + 1);
    L()->undo();
    auto* alt = dynamic_cast<PM_Obj*>(L()->get_Objekt(0));
    ASSERT_TRUE(alt);
    // -1 and an empty name are the state of a button that has no value assigned.
    EXPECT_EQ(alt->can_knoten, -1);
    EXPECT_EQ(alt->Bez_CAN_Value, "");
}
