// The page's context menu: which entries show, enabled and checked, per page
// family and object; the commands and the undo steps they take.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>
#include "Objekt/Objektfaehigkeiten.h"
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Text_attributes.h"
#include "../Objekt/dialog_hook.h"
#include "seite_testhilfen.h"
#include "support/gui_helpers.h"

namespace Kontextmenue_guitest {

using namespace seitentest;

namespace {

// A box that is also a link, with its link kind chosen by each test. It adds the properties and
// link entries to what Objekt itself grants, calling that base directly, so nothing Kasten might
// answer takes part.
class Linkkasten : public Kasten, public Link_Basis
{
public:
    Linkart art;
    explicit Linkkasten(Linkart a) : Kasten(10, 10, 50, 50), art(a) {}
    Linkart get_Linkart() const override { return art; }
    Objekt* clone() override { return new Linkkasten(*this); }
    bool has_Menuepunkt(Menuepunkt p) override
    {
        return Objekt::has_Menuepunkt(p) || p == Menuepunkt::Eigenschaften || p == Menuepunkt::Link_zu;
    }
};

// A plain Kasten on family 2 gets the lock entries 10 and 11; with Text_Basis_Pontor as a second
// base, entry 12 shows as well.
class Pontorwert : public Kasten, public Text_Basis_Pontor
{
public:
    Pontorwert() : Kasten(10, 10, 50, 50) {}
    Objekt* clone() override { return new Pontorwert(*this); }
};

// Counts the picture commands instead of turning a real picture, so a test can tell which one ran.
// It hands out no replacement picture, as create_Austauschbild returns null.
class Bild : public Kasten, public Bildobjekt
{
public:
    // The net count of turns: right adds one and left takes one away, so a single left turn reads
    // -1.
    int gedreht = 0;
    int gespiegelt_h = 0, gespiegelt_v = 0;
    Bild() : Kasten(10, 10, 50, 50) {}
    Objekt* clone() override { return new Bild(*this); }
    bool has_Menuepunkt(Menuepunkt p) override { return Objekt::has_Menuepunkt(p) || ist_Bildbefehl(p); }
    bool has_Bildbefehle() override { return true; }
    void rotate_right() override { ++gedreht; }
    void rotate_left() override { --gedreht; }
    void mirror_horizontal() override { ++gespiegelt_h; }
    void mirror_vertical() override { ++gespiegelt_v; }
    Objekt* create_Austauschbild(const wxString&, const wxString&) override { return nullptr; }
};

// The copied object's document goes, so that the test leaves the process as it found it.
void vergiss_Kopie()
{
    // Removing a file that the memory file system does not hold logs an error, so this runs only
    // when something was copied.
    if (Seiteneditor::has_kopierte_Objekte())
        wxMemoryFSHandler::RemoveFile("strg_plus_C.xml");
}
}

// menue_fuer clicks five pixels in from the stored top left corner, so an object must reach beyond
// that point and must not be covered there by another one.
class Kontextmenue : public SeitenTest
{
protected:
    // Selects the object and shows its menu as a right click does.
    void menue_fuer(Objekt* o) { seite->rechtsklick(o->x_l + 5, o->y_o + 5); }
};

TEST_F(Kontextmenue, EmptySpotShowsThePageMenu)
{
    seite->rechtsklick(200, 200);
    EXPECT_EQ(umgebung.menues, 1);
    ASSERT_EQ(umgebung.ids(), (std::vector<int>{27, 28, 16}));
    EXPECT_EQ(umgebung.menue[0].label, wxString::FromUTF8("Rückgängig"));
    EXPECT_FALSE(umgebung.menue[0].enabled);
    EXPECT_FALSE(umgebung.menue[1].enabled);
    EXPECT_TRUE(umgebung.menue[2].separator_before);
    // Nothing copied yet: pasting objects cannot work.
    EXPECT_FALSE(umgebung.menue[2].enabled);
    EXPECT_EQ(umgebung.menue[2].label, wxString::FromUTF8("Objekte einfügen"));
    EXPECT_EQ(seite->seitenmenues, 1);

    // Adding an object takes no undo step, so the undo entry becomes enabled through the drag
    // alone. The drag moves the box by 10, from 10 to 20, and undo brings it back to 10.
    seite->add(new Kasten(10, 10, 50, 50));
    seite->drag(20, 20, 30, 30);
    seite->rechtsklick(200, 200);
    EXPECT_TRUE(umgebung.eintrag(27)->enabled);
    seite->menue(27);
    EXPECT_EQ(L()->first->x_l, 10);
    seite->rechtsklick(200, 200);
    EXPECT_TRUE(umgebung.eintrag(28)->enabled);

    // Once an object was copied, the empty page pastes it.
    menue_fuer(L()->first);
    // Entry 15 copies the box, which is what enables entry 16 on the empty page. Pasting then
    // leaves two objects in the list.
    seite->menue(15);
    seite->rechtsklick(200, 200);
    ASSERT_TRUE(umgebung.eintrag(16));
    EXPECT_TRUE(umgebung.eintrag(16)->enabled);
    seite->menue(16);
    EXPECT_EQ(L()->count_Objekte(), 2);
    vergiss_Kopie();
}

TEST_F(Kontextmenue, LockEntriesFollowTheFamilyAndLevel)
{
    // The ids must match in number and order, while checked and disabled only name the entries
    // that differ from unchecked and enabled.
    struct Fall
    {
        int familie, sperre;
        std::vector<int> ids;
        std::vector<int> checked, disabled;
    };
    // Entries 6 to 9 stand for the lock levels 0 to 3, so level 2 checks entry 8 and level 1
    // checks entry 7. Level 10 checks the last one, 9, and disables all four. Family 0 has the
    // single entry 5 instead: it is checked at level 1 and at level 10, and disabled at 10. Entry
    // 0 is checked in every row because a new box is selectable.
    const Fall faelle[] = {
        {3, 2, {0, 6, 7, 8, 9, 13, 14, 15, 17, 23, 24, 25}, {0, 8}, {}},
        {3, 10, {0, 6, 7, 8, 9, 13, 14, 15, 17, 23, 24, 25}, {0, 9}, {6, 7, 8, 9}},
        {4, 1, {0, 6, 7, 8, 9, 13, 14, 15, 17, 23, 24, 25}, {0, 7}, {}},
        {0, 0, {0, 5, 13, 14, 15, 17, 23, 24, 25}, {0}, {}},
        {0, 1, {0, 5, 13, 14, 15, 17, 23, 24, 25}, {0, 5}, {}},
        {0, 10, {0, 5, 13, 14, 15, 17, 23, 24, 25}, {0, 5}, {5}},
        {2, 0, {0, 10, 11, 13, 14, 15, 17, 23, 24, 25}, {0}, {}},
        {1, 0, {0, 13, 14, 15, 17, 23, 24, 25}, {0}, {}},
    };
    for (const Fall& f : faelle) {
        seite->familie = f.familie;
        // The rows share one page, so the box of the row before has to go first. Otherwise it
        // would lie at the same place as the new one.
        while (L()->first)
            L()->remove_Objekt(0, true);
        Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
        k->Sperre = f.sperre;
        menue_fuer(k);
        EXPECT_EQ(umgebung.ids(), f.ids) << f.familie << "/" << f.sperre;
        // Both states are compared for each entry, so an entry that is checked or disabled without
        // being listed fails too.
        for (const Menueeintrag& e : umgebung.menue) {
            const bool soll_checked = std::count(f.checked.begin(), f.checked.end(), e.id) > 0;
            const bool soll_disabled = std::count(f.disabled.begin(), f.disabled.end(), e.id) > 0;
            EXPECT_EQ(e.checked, soll_checked) << f.familie << "/" << f.sperre << " id " << e.id;
            EXPECT_EQ(e.enabled, !soll_disabled) << f.familie << "/" << f.sperre << " id " << e.id;
        }
    }
    // Separators: before 0, 6, 13, 15, 23, 24, 25.
    std::vector<int> mit;
    // The menu still held here is that of the last row, family 1, which has no lock entries. Its
    // first entry, 0, carries no separator, and 14 and 17 stay in one block with the entry before
    // them.
    for (const Menueeintrag& e : umgebung.menue)
        if (e.separator_before)
            mit.push_back(e.id);
    EXPECT_EQ(mit, (std::vector<int>{13, 15, 23, 24, 25}));
}

TEST_F(Kontextmenue, SameLockLevelTakesNoUndoStep)
{
    seite->familie = 3;
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    k->Sperre = 2;
    menue_fuer(k);
    // Level 2 belongs to entry 8, so this choice changes nothing and must leave the undo list
    // empty. Entry 6 then sets level 0 and takes the one step.
    seite->menue(8);
    EXPECT_EQ(L()->count_Undo(), 0);
    seite->menue(6);
    EXPECT_EQ(L()->first->Sperre, 0);
    EXPECT_EQ(L()->count_Undo(), 1);
}

TEST_F(Kontextmenue, InterfacePageLockPairs)
{
    seite->familie = 2;
    auto* w = new Pontorwert();
    // The lock of this family is a pair of fields. Entry 11 stands for Sperre 0 with anw_sp 1,
    // which is the state set here, and entry 12 for Sperre 1 with anw_sp 0.
    w->anw_sp = 1;
    seite->add(w);
    menue_fuer(w);
    EXPECT_FALSE(umgebung.eintrag(10)->checked);
    EXPECT_TRUE(umgebung.eintrag(11)->checked);
    EXPECT_FALSE(umgebung.eintrag(12)->checked);
    EXPECT_EQ(umgebung.eintrag(12)->label, wxString::FromUTF8("Gesperrt für alle Benutzer"));
    seite->menue(12);
    EXPECT_EQ(w->Sperre, 1);
    EXPECT_EQ(w->anw_sp, 0);
    EXPECT_EQ(L()->count_Undo(), 1);
    // The pair already reads 1 and 0, so choosing the same entry again takes no second step.
    seite->menue(12);
    EXPECT_EQ(L()->count_Undo(), 1);
}

TEST_F(Kontextmenue, SelectableAndLockCheckEntriesTakeAStepEveryTime)
{
    seite->familie = 0;
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    menue_fuer(k);
    // The command takes the new value from the entry's check state and does not toggle it itself.
    // The state therefore has to be set before the command runs, as the toolkit would do on a
    // click.
    seite->editor()->get_Kontextmenu().set_gesetzt(5, true);  // the user ticks "Gesperrt"
    seite->menue(5);
    EXPECT_EQ(k->Sperre, 1);
    menue_fuer(k);
    seite->editor()->get_Kontextmenu().set_gesetzt(0, false);
    seite->menue(0);
    EXPECT_EQ(k->Selectable, 0);
    // One step for the lock and one for the selectable flag.
    EXPECT_EQ(L()->count_Undo(), 2);
}

TEST_F(Kontextmenue, LinkAreaOnTouchPageHasNoPropertiesEntryAndNoDialog)
{
    seite->familie = 0;
    auto* l = new Linkkasten(Link_Basis::LINKFLAECHE);
    seite->add(l);
    // The object itself offers the properties entry, yet family 0 leaves it out for this link kind
    // and keeps entry 29. The Enter key must respect the same rule, so the dialog counter stays at
    // 0. On family 3 the same object gets entry 25.
    menue_fuer(l);
    EXPECT_EQ(umgebung.eintrag(25), nullptr);
    ASSERT_NE(umgebung.eintrag(29), nullptr);
    seite->tippen(WXK_RETURN);
    EXPECT_EQ(l->dialoge, 0);
    seite->familie = 3;
    menue_fuer(l);
    EXPECT_NE(umgebung.eintrag(25), nullptr);
}

TEST_F(Kontextmenue, LinkListOfTextPagesSetsTargetAndName)
{
    std::vector<Testseite*> seiten;
    Anzeigeseite* vorige = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* s = new Testseite(&umgebung);
        // Five pages are chained and the third is of family 3, so the list of text pages has to
        // skip it and offers four.
        s->familie = i == 2 ? 3 : 4;  // one page of another family between them
        s->set_Name(wxString::Format("Text %d", i));
        if (vorige)
            vorige->set_next_Seite(s);
        else
            umgebung.erste = s;
        vorige = s;
        seiten.push_back(s);
    }
    seite->familie = 4;
    auto* l = new Linkkasten(Link_Basis::TEXTSEITEN_LINK);
    // The target counts text pages from 1, so 2 means the second one, "Text 1", and the second
    // entry of the submenu is checked.
    l->Ziel = 2;
    seite->add(l);
    menue_fuer(l);
    ASSERT_NE(umgebung.eintrag(29), nullptr);
    ASSERT_EQ(umgebung.menue.back().label, "Link zu");
    ASSERT_EQ(umgebung.menue.back().sub.size(), 4u);
    std::vector<bool> checked;
    for (const auto& e : umgebung.menue.back().sub)
        checked.push_back(e.checked);
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false, false}));
    // The submenu ids start at 30, so 33 is the fourth entry. The text pages are 0, 1, 3 and 4,
    // which makes it "Text 4" with target 4, although that page is the fifth in the chain.
    seite->menue(33);
    EXPECT_EQ(l->Ziel, 4);
    EXPECT_EQ(l->Bezeichnung, "Text 4");
    EXPECT_EQ(L()->count_Undo(), 1);
}

TEST_F(Kontextmenue, InterfaceLinkListNamesThePageItself)
{
    seite->familie = 2;
    seite->set_Name("Start");
    seite->set_SeitenNr(1);
    // The page that holds the link is also the only one in the chain, so the list has one entry.
    // Its label carries the addition for a link to its own page, and that whole label becomes the
    // name of the link.
    umgebung.erste = seite;
    auto* l = new Linkkasten(Link_Basis::PONTOR_LINK);
    seite->add(l);
    menue_fuer(l);
    ASSERT_EQ(umgebung.menue.back().sub.size(), 1u);
    EXPECT_EQ(umgebung.menue.back().sub[0].label, "Start (Seite aktualisieren)");
    seite->menue(30);
    EXPECT_EQ(l->Bezeichnung, "Start (Seite aktualisieren)");
}

TEST_F(Kontextmenue, GroupEntriesAndUngroupKeepsTheDrawingOrder)
{
    Kasten* erst = seite->add(new Kasten(10, 10, 20, 20));
    Kasten* a = seite->add(new Kasten(100, 10, 20, 20));
    Kasten* b = seite->add(new Kasten(140, 10, 20, 20));
    Kasten* letzt = seite->add(new Kasten(300, 10, 20, 20));
    // The drag starts on an empty spot and its frame, 90 to 170, encloses only the two middle
    // boxes. They become a temporary group, whose menu offers entry 3 to make it a lasting one.
    seite->drag(90, 5, 170, 40);
    auto* g = dynamic_cast<Gruppe_Obj*>(seite->auswahl());
    ASSERT_NE(g, nullptr);
    seite->rechtsklick(105, 15);
    EXPECT_EQ(umgebung.ids(), (std::vector<int>{1, 2, 3, 15, 17, 24}));
    seite->menue(3);
    EXPECT_EQ(g->get_IsTemp(), 4);
    seite->rechtsklick(105, 15);
    EXPECT_EQ(umgebung.ids(), (std::vector<int>{0, 4, 13, 14, 15, 17, 24}));
    // Renumbered: first 1, last 2, group 3; put the group second.
    seite->tippen(WXK_ESCAPE);
    seite->klicken(105, 15);
    // B sends the selected object to the back. The group goes there first and the first box after
    // it, so the group ends up at index 1, between the two single boxes.
    seite->tippen('B');
    seite->klicken(15, 15);
    seite->tippen('B');
    ASSERT_EQ(L()->get_Objekt(1), g);
    L()->renumber_Objekte();
    seite->klicken(105, 15);
    seite->rechtsklick(105, 15);
    // Before this the numbers are 1 for the first box, 2 for the group and 3 for the last box.
    // Ungrouping gives the members 2 and 3 in place of the group and moves the last box up to 4.
    seite->menue(4);
    EXPECT_EQ(a->get_Reihenfolge(), 2);
    EXPECT_EQ(b->get_Reihenfolge(), 3);
    EXPECT_EQ(letzt->get_Reihenfolge(), 4);
    EXPECT_EQ(g->get_Reihenfolge(), 0);
    EXPECT_EQ(g->get_IsTemp(), 2);
    // After ungrouping, the members are still held together as a temporary selection with number
    // 0. Escape dissolves it, and only the four boxes remain in the list, in their drawing order.
    seite->tippen(WXK_ESCAPE);
    ASSERT_EQ(L()->count_Objekte(), 4);
    EXPECT_EQ(L()->get_Objekt(0), erst);
    EXPECT_EQ(L()->get_Objekt(1), a);
    EXPECT_EQ(L()->get_Objekt(2), b);
    EXPECT_EQ(L()->get_Objekt(3), letzt);
}

TEST_F(Kontextmenue, DimensionsEntryNeedsAPositionMode)
{
    // A bare Objekt instead of a Kasten: its menu lacks entry 24, which the boxes in the other
    // tests have.
    auto* o = new Objekt(10, 10, 60, 60, "roh", nullptr);
    o->shown_x_l = 10;
    o->shown_x_r = 60;
    L()->add_Objekt(o, false);
    menue_fuer(o);
    EXPECT_EQ(umgebung.ids(), (std::vector<int>{0, 13, 14, 15, 17}));
}

TEST_F(Kontextmenue, PictureCommandsOnlyForPictures)
{
    auto* bild = new Bild();
    seite->add(bild);
    menue_fuer(bild);
    EXPECT_EQ(umgebung.ids(), (std::vector<int>{0, 13, 14, 15, 17, 18, 19, 20, 21, 22, 24}));
    seite->menue(19);
    EXPECT_EQ(bild->gedreht, 1);
    EXPECT_EQ(L()->count_Undo(), 1);
    seite->klicken(300, 200);
    Kasten* k = seite->add(new Kasten(100, 100, 20, 20));
    menue_fuer(k);
    // The id is sent directly, although the menu of a box does not list it. The command must then
    // do nothing and take no undo step.
    seite->menue(19);
    EXPECT_EQ(L()->count_Undo(), 1);
}

TEST_F(Kontextmenue, CopyDeleteAndPasteFromTheMenu)
{
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    menue_fuer(k);
    seite->menue(15);
    // The original is deleted before the paste, so the copy must not depend on it. Deleting and
    // pasting take one step each and copying takes none, which makes two.
    seite->menue(17);
    EXPECT_EQ(L()->count_Objekte(), 0);
    seite->rechtsklick(200, 200);
    seite->menue(16);
    EXPECT_EQ(L()->count_Objekte(), 1);
    EXPECT_EQ(L()->count_Undo(), 2);
}

TEST_F(Kontextmenue, SearchInTreeFindsTheItemOrSaysSo)
{
    auto* baum = baumtest::neuer_Baum<myTrees>(frame, &umgebung.ansicht);
    umgebung.baum = baum;
    const Katalogitem root = baum->AddRoot("Wurzel");
    auto* daten = new Kasten();
    daten->can_knoten = 3;
    daten->can_index = 7;
    daten->can_subindex = 1;
    daten->dat_numb = 9;
    const Katalogitem item = baum->AppendItem(root, "Wert", -1, -1, daten);

    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    k->can_knoten = 3;
    k->can_index = 7;
    k->can_subindex = 1;
    // Node, index and subindex equal those of the tree item while dat_numb differs, 2 against 9.
    // The item is found all the same, so this number does not decide the match.
    k->dat_numb = 2;
    menue_fuer(k);
    seite->menue(23);
    EXPECT_EQ(umgebung.ansicht->get_Katalogitem(umgebung.ansicht->GetSelection()), item);

    // No item has index 8, so the search ends in a message. The hook answers that dialog and keeps
    // its title and text for the checks below.
    k->can_index = 8;
    wxString caption, text;
    objtest::DialogHook hook([&](wxDialog* d) {
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(d)) {
            caption = m->GetTitle();
            text = m->GetMessage();
        }
        return wxID_OK;
    });
    seite->menue(23);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(caption, "HV-Vazarizi Message 2.007");
    EXPECT_EQ(text,
              wxString::FromUTF8("Das gewählte Objekt befindet sich nicht in den aktuell geladenen Funktionsdaten."));
}

TEST_F(Kontextmenue, TouchButtonPropertiesEntryOpensTheButtonDialog)
{
    seite->familie = 0;
    auto* b = new Button_Obj_Lirvo();
    b->x_l = 10;
    b->y_o = 10;
    b->x_r = 260;
    b->y_u = 40;
    b->Text = "Aus";
    b->shown_x_l = 10;  // as drawn
    b->shown_x_r = 260;
    seite->liste()->add_Objekt(b, false);
    seite->liste()->renumber_Objekte();
    menue_fuer(b);
    ASSERT_NE(umgebung.eintrag(25), nullptr);
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        // EXPECT_NE does not end the function, so without this return a wrong dialog would lead to
        // a call through a null pointer.
        if (!d)
            return int(wxID_CANCEL);
        EXPECT_EQ(d->get_Text(), "Aus");
        d->set_Text("An");
        return int(wxID_OK);
    });
    seite->menue(25);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(b->Text, "An");
    EXPECT_EQ(seite->get_aktuelle_Liste()->count_Undo(), 1);
}

TEST_F(Kontextmenue, EachEntryRunsItsCommandThroughTheMenuEvent)
{
    // What the object's state reads after the command, as one line.
    const auto stand = [](Objekt* o) {
        // An object without bus attributes reads -1 for anw_sp, and one that is no picture reads 0
        // for its counters, so one line format serves every row.
        auto* bus = dynamic_cast<CAN_attributes*>(o);
        auto* bild = dynamic_cast<Bild*>(o);
        return wxString::Format("sel %d sperre %d anw %d dreh %d h %d v %d", o->Selectable, o->Sperre,
                                bus ? bus->anw_sp : -1, bild ? bild->gedreht : 0, bild ? bild->gespiegelt_h : 0,
                                bild ? bild->gespiegelt_v : 0);
    };
    struct Fall
    {
        int familie;
        bool bild;
        int sperre, anw, selectable;
        int id;
        const char* danach;
        int undo;
    };
    // The rows with 0 steps choose the state the object already has: level 3 with entry 9, and
    // anw_sp 1 with entry 11. The others change one thing and take one step, such as entry 20,
    // which turns left and gives -1.
    const Fall faelle[] = {
        {3, false, 0, 0, 1, 7, "sel 1 sperre 1 anw 0 dreh 0 h 0 v 0", 1},
        {3, false, 0, 0, 1, 9, "sel 1 sperre 3 anw 0 dreh 0 h 0 v 0", 1},
        {3, false, 3, 0, 1, 9, "sel 1 sperre 3 anw 0 dreh 0 h 0 v 0", 0},
        {2, false, 1, 0, 1, 10, "sel 1 sperre 0 anw 0 dreh 0 h 0 v 0", 1},
        {2, false, 0, 0, 1, 11, "sel 1 sperre 0 anw 1 dreh 0 h 0 v 0", 1},
        {2, false, 0, 1, 1, 11, "sel 1 sperre 0 anw 1 dreh 0 h 0 v 0", 0},
        {-1, true, 0, 0, 1, 20, "sel 1 sperre 0 anw 0 dreh -1 h 0 v 0", 1},
        {-1, true, 0, 0, 1, 21, "sel 1 sperre 0 anw 0 dreh 0 h 1 v 0", 1},
        {-1, true, 0, 0, 1, 22, "sel 1 sperre 0 anw 0 dreh 0 h 0 v 1", 1},
    };
    for (const Fall& f : faelle) {
        while (L()->first)
            L()->remove_Objekt(0, true);
        // Each row counts its undo steps from zero, so those of the row before must go along with
        // its object.
        L()->clear_Undo();
        seite->familie = f.familie;
        Kasten* k = seite->add(f.bild ? new Bild() : new Kasten(10, 10, 50, 50));
        k->Sperre = f.sperre;
        k->anw_sp = f.anw;
        k->Selectable = f.selectable;
        menue_fuer(k);
        ASSERT_NE(umgebung.eintrag(f.id), nullptr) << f.id;
        seite->menue(f.id);
        EXPECT_EQ(stand(L()->first), wxString(f.danach)) << f.id;
        EXPECT_EQ(L()->count_Undo(), f.undo) << f.id;
    }
}

TEST_F(Kontextmenue, SelectableEntriesOfASelectionSetEveryMember)
{
    Kasten* a = seite->add(new Kasten(100, 10, 20, 20));
    Kasten* b = seite->add(new Kasten(140, 10, 20, 20));
    seite->drag(90, 5, 170, 40);
    ASSERT_NE(dynamic_cast<Gruppe_Obj*>(seite->auswahl()), nullptr);
    seite->rechtsklick(105, 15);
    seite->menue(2);
    EXPECT_EQ(a->Selectable, 0);
    EXPECT_EQ(b->Selectable, 0);
    seite->rechtsklick(105, 15);
    seite->menue(1);
    EXPECT_EQ(a->Selectable, 1);
    EXPECT_EQ(b->Selectable, 1);
    // Each command is one step for the whole selection, not one per member: two commands on two
    // boxes give 2, not 4.
    EXPECT_EQ(L()->count_Undo(), 2);
}

TEST_F(Kontextmenue, ForegroundBackgroundAndRedoRunFromTheMenu)
{
    Kasten* a = seite->add(new Kasten(10, 10, 50, 50));
    Kasten* b = seite->add(new Kasten(100, 10, 50, 50));
    menue_fuer(a);
    seite->menue(13);
    // The list is in drawing order, so the object in the foreground has the last index, here 1,
    // and the one in the background has index 0.
    EXPECT_EQ(L()->get_Objekt(1), a);
    menue_fuer(a);
    seite->menue(14);
    EXPECT_EQ(L()->get_Objekt(0), a);
    EXPECT_EQ(L()->get_Objekt(1), b);

    // Clicking an empty spot drops the selection before the drag. Undo then takes back only this
    // latest step, the move from 10 to 20, and redo repeats it.
    seite->klicken(300, 200);
    seite->drag(20, 20, 30, 30);
    seite->rechtsklick(300, 200);
    seite->menue(27);
    EXPECT_EQ(L()->get_Objekt(0)->x_l, 10);
    seite->rechtsklick(300, 200);
    ASSERT_TRUE(umgebung.eintrag(28)->enabled);
    seite->menue(28);
    EXPECT_EQ(L()->get_Objekt(0)->x_l, 20);
}

}  // namespace Kontextmenue_guitest
