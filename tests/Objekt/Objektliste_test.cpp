/*
 * Checks linked lists of page objects with their undo chain, and the groups that gather several
 * objects into one list element. The TEST_F cases share the Seite fixture: add and group_of build
 * a list, an operation runs on it, and names, order or coordinates are read back. The page's
 * aktuell pointer says which list of the undo chain is shown; undo and redo move it, so a test has
 * to read through it again afterwards. Zaehlobjekt counts living objects, which shows whether
 * dropped snapshots are freed. The last two tests use Gruppe_Obj without a list or page.
 */
#include <gtest/gtest.h>
#include <functional>
#include "Objekt/Objektliste.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Text_attributes.h"
#include "objekt_testhilfen.h"

namespace Objektliste_test {

using objtest::Testseite;
using objtest::Zaehlobjekt;


namespace {

// One step filed as a command files it: a snapshot taken now, or the one
// prepared before.
void schritt(Objektliste* liste)
{
    // The snapshot is taken from the list as it is at this moment, so a test calls this before it
    // changes the objects, not after.
    Aenderung aenderung(liste);
    aenderung.vorher();
    aenderung.fertig();
}

void schritt(Objektliste* liste, Objektliste* vorbereitet)
{
    Aenderung aenderung(liste);
    // The prepared list itself enters the undo chain, not a copy of it, so the caller must not
    // delete it afterwards.
    aenderung.vorher(vorbereitet);
    aenderung.fertig();
}

// A page with objects of the given widths in a row, 10 high, named a, b, c, ...
struct Seite : ::testing::Test
{
    Testseite seite;
    // Zaehlobjekt::lebend runs on across tests, so the memory checks compare its growth since
    // SetUp and not its plain value.
    int vorher = 0;
    void SetUp() override { vorher = Zaehlobjekt::lebend; }
    void TearDown() override
    {
        // Clears the list shown last, which after an undo may be a snapshot; clear_all frees the
        // newer and older lists of the chain with it.
        seite.aktuell->clear_all();
        // The limit is static: without the reset, the 3 set by one test would also cut the history
        // of the tests after it.
        Objektliste::set_max_Undo_Schritte(Objektliste::max_Undo_Schritte_Standard);
    }
    // Looks up the shown list on each call. A reference kept across undo or redo would go on
    // naming the list that was shown before.
    Objektliste& liste() { return *seite.aktuell; }
    Zaehlobjekt* add(int x, int y, int w, int h, const char* name, int reihenfolge = 0)
    {
        auto* o = new Zaehlobjekt(x, y, w, h);
        // Name and number are set before the object goes in, because add_Objekt already reports
        // the name to the directory.
        o->Bezeichnung = name;
        o->Reihenfolge = reihenfolge;
        EXPECT_TRUE(liste().add_Objekt(o, false));
        return o;
    }
    // Reads the top level only. Members of a group do not appear: with a and b grouped beside c
    // the result is "c".
    std::string names() const
    {
        std::string s;
        for (Objekt* o = seite.aktuell->first; o; o = o->get_next())
            s += o->Bezeichnung.utf8_string();
        return s;
    }
    std::vector<int> order() const
    {
        std::vector<int> v;
        for (Objekt* o = seite.aktuell->first; o; o = o->get_next())
            v.push_back(o->Reihenfolge);
        return v;
    }
    // A temporary group of the given objects, selected, standing at the end of the list.
    Gruppe_Obj* group_of(std::initializer_list<Zaehlobjekt*> kinder)
    {
        auto* g = new Gruppe_Obj("");
        g->set_IsTemp(2);
        for (Zaehlobjekt* k : kinder) {
            // Looked up anew for each member, since every removal shifts the objects behind it.
            // The flag false makes the list let go of the object without deleting it, as the group
            // takes it over in the next step.
            const int i = index_of(k);
            liste().remove_Objekt(i, false);
            g->add_Child(k, true);
        }
        g->update_bounds();
        // The group is linked in by hand, without the selecting, formatting and dissolving that
        // add_Objekt does. If the members were the whole list, last is null and the group becomes
        // first.
        Objekt* last = liste().first;
        while (last && last->get_next())
            last = last->get_next();
        (last ? last->next : liste().first) = g;
        // The group operations work on the selected element, so the index must be that of the
        // group, which is the last one.
        liste().Auswahl = liste().count_Objekte() - 1;
        return g;
    }
    int index_of(Objekt* o) const
    {
        int i = 0;
        for (Objekt* p = seite.aktuell->first; p; p = p->get_next(), ++i)
            if (p == o)
                return i;
        return -1;
    }
};

// Records what the object list tells the directory.
struct Verzeichnis : ObjVerzSchnittstelle
{
    std::vector<std::string> calls;
    void Append(Objekt* o, Objektliste*, bool vorne) override
    {
        calls.push_back("append " + o->Bezeichnung.utf8_string() + (vorne ? " front" : ""));
    }
    void select_Objekt(Objekt* o) override
    {
        // A null object means that nothing is selected and is recorded as "-".
        calls.push_back("select " + (o ? o->Bezeichnung.utf8_string() : std::string("-")));
    }
    void remove_Objekt(Objekt* o) override { calls.push_back("remove " + o->Bezeichnung.utf8_string()); }
    void move_Objekt_first(Objekt* o) override { calls.push_back("first " + o->Bezeichnung.utf8_string()); }
    void move_Objekt_last(Objekt* o) override { calls.push_back("last " + o->Bezeichnung.utf8_string()); }
    // Only the number of objects is kept, enough to see which state of the list was handed over.
    void set_Objektliste(Objektliste* l) override { calls.push_back("set " + std::to_string(l->count_Objekte())); }
};

}

using ObjektlisteTest = Seite;

TEST_F(ObjektlisteTest, AddAppendsSelectsAndAppliesFormat)
{
    add(0, 0, 10, 10, "a");
    add(0, 0, 10, 10, "b");
    EXPECT_EQ(names(), "ab");
    EXPECT_EQ(liste().Auswahl, 1);
    EXPECT_EQ(liste().vorherige_Auswahl, 0);
    // The page's format is applied once per add, and with the flag false no undo step is filed.
    EXPECT_EQ(seite.format_calls, 2);
    EXPECT_EQ(liste().count_Undo(), 0);
}

TEST_F(ObjektlisteTest, AddResetsDragModes)
{
    Zaehlobjekt* a = add(0, 0, 10, 10, "a");
    Zaehlobjekt* b = add(0, 0, 10, 10, "b");
    a->drag_mode = 2;
    b->drag_mode = 4;
    auto* c = new Zaehlobjekt(0, 0, 1, 1);
    // The new object brings a drag mode of its own, so the test covers the added object as well as
    // those already in the list.
    c->drag_mode = 6;
    liste().add_Objekt(c, false);
    EXPECT_EQ(a->drag_mode, 0);
    EXPECT_EQ(b->drag_mode, 0);
    EXPECT_EQ(c->drag_mode, 0);
}

TEST_F(ObjektlisteTest, GetObjektAndCheckAuswahl)
{
    add(0, 0, 1, 1, "a");
    EXPECT_EQ(liste().get_Objekt(-1), nullptr);
    EXPECT_EQ(liste().get_Objekt(1), nullptr);
    // An index below the range passes the check and leaves the selection alone. Only an index past
    // the end fails, and only with the second argument true does that failure reset Auswahl to -1.
    EXPECT_TRUE(liste().check_Auswahl(-5, true));
    EXPECT_TRUE(liste().check_Auswahl(0, true));
    EXPECT_FALSE(liste().check_Auswahl(1, false));
    EXPECT_EQ(liste().Auswahl, 0);
    EXPECT_FALSE(liste().check_Auswahl(1, true));
    EXPECT_EQ(liste().Auswahl, -1);
    EXPECT_EQ(liste().vorherige_Auswahl, -1);
}

TEST_F(ObjektlisteTest, UndoShowsTheCopyAndRedoReturnsToTheSameSnapshot)
{
    Zaehlobjekt* a = add(10, 10, 20, 20, "a");
    Objektliste* live = seite.aktuell;
    schritt(live);
    a->save_Position();
    a->move_by(5, 0, false);
    live->undo();
    EXPECT_EQ(seite.finish_calls, 1);
    // Undo shows the snapshot itself in place of the live list. The live list keeps its objects
    // and waits as the redo target, which is why redo brings back the very pointer a with its
    // moved x_l of 15.
    ASSERT_NE(seite.aktuell, live);
    EXPECT_EQ(seite.aktuell->first->x_l, 10);
    EXPECT_NE(seite.aktuell->first, a);
    seite.aktuell->redo();
    EXPECT_EQ(seite.aktuell, live);
    EXPECT_EQ(seite.aktuell->first, a);
    EXPECT_EQ(a->x_l, 15);
}

TEST_F(ObjektlisteTest, UndoAtTheOldestOnlyFinishesTheEdit)
{
    add(0, 0, 1, 1, "a");
    Objektliste* live = seite.aktuell;
    live->undo();
    live->redo();
    EXPECT_EQ(seite.aktuell, live);
    // Both calls finish a running edit on the page before they find that there is no list to go
    // to, hence 2.
    EXPECT_EQ(seite.finish_calls, 2);
}

TEST_F(ObjektlisteTest, NewStepAfterUndoDropsEveryNewerSnapshot)
{
    add(0, 0, 1, 1, "a");
    for (int i = 0; i < 3; ++i)
        schritt(seite.aktuell);
    const int alive_with_history = Zaehlobjekt::lebend - vorher;
    // One object in the live list and one in each of the three snapshots.
    EXPECT_EQ(alive_with_history, 4);
    seite.aktuell->undo();
    seite.aktuell->undo();
    EXPECT_EQ(seite.aktuell->count_Redo(), 2);
    // With snapshots 1, 2, 3 and the live list, two undos show snapshot 2. The new step drops
    // snapshot 3 and the former live list and files a copy of 2 behind 1. Three lists of one
    // object remain, two of them undo steps.
    schritt(seite.aktuell);
    EXPECT_EQ(seite.aktuell->count_Redo(), 0);
    EXPECT_EQ(seite.aktuell->count_Undo(), 2);
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 3);
}

TEST_F(ObjektlisteTest, HistoryIsBoundedAndFreesWhatItDrops)
{
    Objektliste::set_max_Undo_Schritte(3);
    add(0, 0, 1, 1, "a");
    add(0, 0, 1, 1, "b");
    for (int i = 0; i < 10; ++i)
        schritt(seite.aktuell);
    EXPECT_EQ(seite.aktuell->count_Undo(), 3);
    // Two objects in each of four lists: the three snapshots allowed and the live one. The other
    // seven of the ten snapshots have to be freed.
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 2 * 4);
    Objektliste* prepared = new Objektliste();
    seite.aktuell->copy_into(prepared);
    // A prepared snapshot must respect the limit too: it pushes out the oldest one, so neither
    // count changes.
    schritt(seite.aktuell, prepared);
    EXPECT_EQ(seite.aktuell->count_Undo(), 3);
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 2 * 4);
    // The oldest kept snapshot has no older one left dangling.
    Objektliste* s = seite.aktuell;
    // Walks back to the oldest snapshot. Were its Undo still set to a freed list, this loop would
    // run into that memory.
    while (s->Undo)
        s = s->Undo;
    EXPECT_EQ(s->Undo, nullptr);
    seite.aktuell->clear_all();
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 0);
}

TEST_F(ObjektlisteTest, ClearAllFromTheMiddleOfTheChainFreesEverything)
{
    add(0, 0, 1, 1, "a");
    schritt(seite.aktuell);
    schritt(seite.aktuell);
    // The list shown now has a neighbour on both sides, so clear_all has to free in both
    // directions and reset both pointers.
    seite.aktuell->undo();
    seite.aktuell->clear_all();
    EXPECT_EQ(seite.aktuell->Undo, nullptr);
    EXPECT_EQ(seite.aktuell->Redo, nullptr);
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 0);
}

TEST_F(ObjektlisteTest, UndoRestoresTheSelectionOfBeforeTheChange)
{
    add(0, 0, 1, 1, "a");
    add(0, 0, 1, 1, "b");
    liste().select_Objekt(0, false, false);
    schritt(&liste());
    // The selection changes after the snapshot was taken, so undo must bring back 0 from the
    // snapshot and not the 1 set here.
    liste().select_Objekt(1, false, false);
    liste().remove_Objekt(1, true);
    liste().undo();
    EXPECT_EQ(names(), "ab");
    EXPECT_EQ(seite.aktuell->Auswahl, 0);
}

TEST_F(ObjektlisteTest, UndoRedoAcrossAddMoveResizeDeleteAndZOrder)
{
    add(0, 0, 10, 10, "a");
    // The flag true makes this add file a step of its own, holding a alone. It is the oldest state
    // the undos below arrive at.
    liste().add_Objekt([] { auto* o = new Zaehlobjekt(20, 0, 10, 10); o->Bezeichnung = "b"; return o; }(), true);
    Objekt* b = liste().get_Objekt(1);
    schritt(&liste());
    b->save_Position();
    b->move_by(7, 3, true);  // move
    schritt(&liste());
    b->x_r += 15;  // resize
    schritt(&liste());
    liste().move_to_Hintergrund(1);  // z-order
    schritt(&liste());
    liste().remove_Objekt(0, true);  // delete
    // Each entry is the names, then left and right edge of b. From 20 30 the move by 7 gives 27
    // 37, the resize by 15 gives 27 52, the z-order step puts b first, and the delete leaves no
    // edges to show.
    const std::vector<std::string> states = {"ab 20 30", "ab 27 37", "ab 27 52", "ba 27 52", "a - -"};
    auto state = [&] {
        // b is searched by name in the shown list, because each snapshot holds its own copy and
        // the pointer b belongs to the live list only.
        Objekt* bb = nullptr;
        for (Objekt* o = seite.aktuell->first; o; o = o->get_next())
            if (o->Bezeichnung == "b")
                bb = o;
        return names() + " " + (bb ? std::to_string(bb->x_l) + " " + std::to_string(bb->x_r) : "- -");
    };
    EXPECT_EQ(state(), states[4]);
    for (int i = 3; i >= 0; --i) {
        seite.aktuell->undo();
        EXPECT_EQ(state(), states[i]);
    }
    seite.aktuell->undo();
    EXPECT_EQ(names(), "a");  // before the undoable add
    // Returns to states[0], the list just after the undoable add; the loop then goes on from 1.
    seite.aktuell->redo();
    for (int i = 1; i <= 4; ++i) {
        seite.aktuell->redo();
        EXPECT_EQ(state(), states[i]);
    }
}

TEST_F(ObjektlisteTest, CopyIntoAndInsertUndo)
{
    add(0, 0, 1, 1, "a");
    add(0, 0, 1, 1, "b");
    liste().select_Objekt(1, false, false);
    // Set by hand to a value other than the -1 of a list without a previous selection, so that the
    // copy can be seen to carry it.
    liste().vorherige_Auswahl = 0;
    auto* prepared = new Objektliste();
    liste().copy_into(prepared);
    EXPECT_EQ(prepared->Seite, &seite);
    EXPECT_EQ(prepared->Auswahl, 1);
    EXPECT_EQ(prepared->vorherige_Auswahl, 0);
    EXPECT_EQ(prepared->count_Objekte(), 2);
    EXPECT_NE(prepared->first, liste().first);
    // The change comes between preparing and filing. Undo must therefore show both objects
    // although the list held only b when the step was filed.
    liste().remove_Objekt(0, true);
    schritt(&liste(), prepared);
    liste().undo();
    EXPECT_EQ(seite.aktuell, prepared);
    EXPECT_EQ(names(), "ab");
}

TEST_F(ObjektlisteTest, CopyIntoOfAnEmptyListKeepsTheSelection)
{
    // No object stands at index 3. The value is copied as it is, without a check against the
    // length of the list.
    liste().Auswahl = 3;
    Objektliste target;
    liste().copy_into(&target);
    EXPECT_EQ(target.first, nullptr);
    EXPECT_EQ(target.Auswahl, 3);
}

TEST_F(ObjektlisteTest, SnapshotsCopyGroupsWholeAndFlatCopiesTheirChildren)
{
    Zaehlobjekt* a = add(0, 0, 1, 1, "a");
    Zaehlobjekt* b = add(5, 0, 1, 1, "b");
    add(9, 0, 1, 1, "c");
    group_of({a, b});
    // The copy functions need an object to start from: after the call head stands for the first
    // list element itself, and the others follow it. There is no empty leading element to skip.
    Objekt* head = new Objekt();
    liste().copy_Objekte(head);
    EXPECT_EQ(head->Bezeichnung, "c");
    ASSERT_NE(dynamic_cast<Gruppe_Obj*>(head->next), nullptr);
    EXPECT_EQ(static_cast<Gruppe_Obj*>(head->next)->count_Childs(), 2);
    Objektliste::delete_Objekte(head);
    Objekt* flat = new Objekt();
    liste().copy_Objekte_flat(flat);
    std::string s;
    for (Objekt* o = flat; o; o = o->next)
        s += o->Bezeichnung.utf8_string();
    // The group stands behind c, so its members follow c in their order within the group.
    EXPECT_EQ(s, "cab");
    Objektliste::delete_Objekte(flat);
}

// What an export reads: the objects where ending the selection would put them,
// read from the list while it keeps its group and its selection.
TEST_F(ObjektlisteTest, ObjectsWithNothingSelectedAreWhereEndingTheSelectionPutsThem)
{
    struct
    {
        std::vector<int> reihenfolge;  // of a, b, c, d
        std::vector<int> gruppe;       // indices of the members
        std::string list_names;        // the list while the group stands
        std::string ohne_Auswahl;
    } cases[] = {
        {{1, 2, 3, 4}, {0, 2}, "bd", "abcd"},
        {{0, 0, 0, 0}, {0, 2}, "bd", "bdac"},  // no numbers: the members go behind
        {{4, 0, 2, 1}, {1, 3}, "ac", "dcba"},
        {{1, 2, 3, 4}, {}, "abcd", "abcd"},     // no group: the list as it stands
    };
    const char* n[] = {"a", "b", "c", "d"};
    for (const auto& c : cases) {
        liste().clear_all();
        std::vector<Zaehlobjekt*> o;
        for (size_t i = 0; i < c.reihenfolge.size(); ++i)
            o.push_back(add(0, 0, 1, 1, n[i], c.reihenfolge[i]));
        std::vector<Zaehlobjekt*> kinder;
        for (int i : c.gruppe)
            kinder.push_back(o[size_t(i)]);
        if (!kinder.empty()) {
            // The same steps as in group_of, written out because that helper takes a braced list
            // and not a vector.
            auto* g = new Gruppe_Obj("");
            g->set_IsTemp(2);
            for (Zaehlobjekt* k : kinder) {
                liste().remove_Objekt(index_of(k), false);
                g->add_Child(k, true);
            }
            Objekt* last = liste().first;
            // Needs at least one object outside the group, or last would be null. Each case with a
            // group leaves two.
            while (last->get_next())
                last = last->get_next();
            last->next = g;
            liste().Auswahl = liste().count_Objekte() - 1;
        } else {
            // An ordinary selected object, to see that reading the list leaves such a selection in
            // place as well.
            liste().Auswahl = 1;
        }
        const int32_t auswahl = liste().Auswahl;
        std::string gelesen;
        // These are the list's own objects, not copies, so they are only read here and not
        // deleted.
        for (Objekt* x : liste().Objekte_ohne_Auswahl())
            gelesen += x->Bezeichnung.utf8_string();
        Objekt* flat = new Objekt();
        liste().copy_Objekte_flat_ohne_Auswahl(flat);
        std::string kopiert;
        for (Objekt* x = flat; x; x = x->next)
            kopiert += x->Bezeichnung.utf8_string();
        // The flat copy belongs to the caller, unlike the objects read above, and is freed here.
        Objektliste::delete_Objekte(flat);
        EXPECT_EQ(gelesen, c.ohne_Auswahl);
        EXPECT_EQ(kopiert, c.ohne_Auswahl);
        // The group stands as it stood, selected.
        std::string stehen;
        for (Objekt* x = liste().first; x; x = x->next)
            stehen += dynamic_cast<Gruppe_Obj*>(x) ? std::string("[G]") : x->Bezeichnung.utf8_string();
        EXPECT_EQ(stehen, c.list_names + (kinder.empty() ? "" : "[G]"));
        EXPECT_EQ(liste().Auswahl, auswahl);
        // Ending the selection puts them there.
        liste().select_Objekt(-1, true, false);
        EXPECT_EQ(names(), c.ohne_Auswahl);
    }
}

TEST_F(ObjektlisteTest, AddDissolvesASelectedTemporaryGroupFirst)
{
    Zaehlobjekt* a = add(0, 0, 1, 1, "a", 1);
    Zaehlobjekt* b = add(0, 0, 1, 1, "b", 2);
    add(0, 0, 1, 1, "c", 3);
    group_of({a, b});
    EXPECT_EQ(names(), "c");
    EXPECT_EQ(liste().Auswahl, 1);
    // The members go behind c and are sorted by their numbers to a, b, c. Only then is d appended,
    // so its 0 does not move it.
    add(0, 0, 1, 1, "d", 0);
    EXPECT_EQ(names(), "abcd");
    // Holds 1, the value Auswahl had while the group was selected, although another object stands
    // at that index now.
    EXPECT_EQ(liste().vorherige_Auswahl, 1);
    EXPECT_EQ(liste().Auswahl, 3);
}

TEST_F(ObjektlisteTest, SelectWithDissolveFollowsTheNewObject)
{
    Zaehlobjekt* a = add(0, 0, 1, 1, "a", 1);
    add(0, 0, 1, 1, "b", 2);
    Zaehlobjekt* c = add(0, 0, 1, 1, "c", 3);
    group_of({a, c});
    EXPECT_EQ(names(), "b");
    // The index 0 counts in the list before the dissolving. Afterwards a stands in front of b, so
    // Auswahl must become 1 to keep naming b.
    liste().select_Objekt(0, true, false);  // b
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(liste().Auswahl, 1);
    EXPECT_EQ(liste().get_Objekt(1)->Bezeichnung, "b");
}

TEST_F(ObjektlisteTest, SortKeepsZeroInPlaceAndIsNotStable)
{
    struct { std::vector<int> in; std::string out_names; std::vector<int> out; } cases[] = {
        {{3, 0, 1}, "cba", {1, 0, 3}},
        {{7, 3, 7}, "bac", {3, 7, 7}},
        {{3, 2, 3, 1}, "dbca", {1, 2, 3, 3}},
    };
    for (const auto& c : cases) {
        liste().clear_all();
        const char* n[] = {"a", "b", "c", "d"};
        for (size_t i = 0; i < c.in.size(); ++i)
            add(0, 0, 1, 1, n[i], c.in[i]);
        liste().sort_Objekte();
        EXPECT_EQ(names(), c.out_names);
        EXPECT_EQ(order(), c.out);
    }
}

TEST_F(ObjektlisteTest, SwapInEitherOrderAndTheSelectionFollows)
{
    for (auto ab : {std::pair<int, int>{1, 2}, {2, 1}}) {
        liste().clear_all();
        add(0, 0, 1, 1, "a");
        add(0, 0, 1, 1, "b");
        add(0, 0, 1, 1, "c");
        liste().Auswahl = 0;
        // The positions count from 1, unlike Auswahl and get_Objekt: 1 and 2 are a and b. The
        // selection follows a from index 0 to index 1.
        liste().swap_Objekte(ab.first, ab.second);
        EXPECT_EQ(names(), "bac");
        EXPECT_EQ(liste().Auswahl, 1);
    }
    // Positions that are not neighbours: b and c change places around a in the middle.
    liste().swap_Objekte(1, 3);
    EXPECT_EQ(names(), "cab");
    liste().swap_Objekte(2, 2);
    EXPECT_EQ(names(), "cab");
}

TEST_F(ObjektlisteTest, FrontAndBack)
{
    Verzeichnis verz;
    seite.model = &verz;
    add(0, 0, 1, 1, "a");
    add(0, 0, 1, 1, "b");
    add(0, 0, 1, 1, "c");
    // Drops what the three adds reported, leaving only the moves to compare.
    verz.calls.clear();
    // The first object is already at the back and the last at the front. Both calls return false,
    // and the directory hears nothing of them.
    EXPECT_FALSE(liste().move_to_Hintergrund(0));
    EXPECT_FALSE(liste().move_to_Vordergrund(2));
    EXPECT_EQ(names(), "abc");
    EXPECT_TRUE(liste().move_to_Hintergrund(2));
    EXPECT_EQ(names(), "cab");
    // A successful move clears the selection and does not follow the moved object.
    EXPECT_EQ(liste().Auswahl, -1);
    EXPECT_TRUE(liste().move_to_Vordergrund(0));
    EXPECT_EQ(names(), "abc");
    // All three were added with the number 0. The moves number the objects by their place, so a
    // later sort keeps this order.
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(verz.calls, (std::vector<std::string>{"first c", "last c"}));
    // verz ends with this function, but the page lives on into TearDown, so its pointer must be
    // taken back first.
    seite.model = nullptr;
}

TEST_F(ObjektlisteTest, MoveObjektToATargetIndex)
{
    struct { int from, to; std::string out; } cases[] = {
        {0, 2, "bca"}, {2, 0, "cab"}, {1, 0, "bac"}, {0, 1, "bac"}, {1, 1, "abc"}, {1, 9, "acb"},
    };
    for (const auto& c : cases) {
        liste().clear_all();
        add(0, 0, 1, 1, "a");
        add(0, 0, 1, 1, "b");
        add(0, 0, 1, 1, "c");
        liste().move_Objekt(c.from, c.to);
        EXPECT_EQ(names(), c.out) << c.from << "->" << c.to;
    }
}

TEST_F(ObjektlisteTest, DirectoryIsToldOfAddRemoveAndUndo)
{
    Verzeichnis verz;
    seite.model = &verz;
    add(0, 0, 1, 1, "a");
    schritt(&liste());
    liste().remove_Objekt(0, true);
    // An invalid index must not reach the directory; the list below holds a single remove.
    liste().remove_Objekt(-1, true);
    liste().undo();
    // Adding reports the selection before the append. Undo hands over the whole restored list at
    // once, here with one object, and does not report its objects singly.
    EXPECT_EQ(verz.calls, (std::vector<std::string>{"select a", "append a", "select a", "remove a", "set 1"}));
    seite.model = nullptr;
}

TEST_F(ObjektlisteTest, AlignOnTheGroupEdges)
{
    Zaehlobjekt* a = add(10, 10, 10, 10, "a");
    Zaehlobjekt* b = add(40, 30, 20, 5, "b");
    Zaehlobjekt* c = add(25, 60, 5, 10, "c");
    // The bounds of the group run from 10 to 60 across and from 10 to 70 down; these edges are
    // what the children are aligned to.
    group_of({a, b, c});
    EXPECT_FALSE(liste().align_Gruppe(7));
    EXPECT_TRUE(liste().align_Gruppe(1));
    EXPECT_EQ(std::vector<int>({a->x_l, b->x_l, c->x_l}), std::vector<int>({10, 10, 10}));
    EXPECT_TRUE(liste().align_Gruppe(4));
    EXPECT_EQ(std::vector<int>({a->y_u, b->y_u, c->y_u}), std::vector<int>({70, 70, 70}));
    // The result tells whether a child moved, not whether the call was valid. Callers use it to
    // decide if an undo step is needed.
    EXPECT_FALSE(liste().align_Gruppe(4));  // nothing left to move
}

TEST_F(ObjektlisteTest, AlignNeedsTwoChildren)
{
    Zaehlobjekt* a = add(10, 10, 10, 10, "a");
    group_of({a});
    EXPECT_FALSE(liste().align_Gruppe(1));
    EXPECT_FALSE(liste().center_Gruppe(0));
    liste().Auswahl = -1;
    EXPECT_FALSE(liste().align_Gruppe(1));
}

TEST_F(ObjektlisteTest, CenterOnTheTopmostChild)
{
    Zaehlobjekt* a = add(0, 50, 10, 10, "a");
    Zaehlobjekt* b = add(100, 5, 20, 10, "b");  // topmost, not first
    Zaehlobjekt* c = add(30, 80, 5, 10, "c");
    group_of({a, b, c});
    EXPECT_TRUE(liste().center_Gruppe(0));
    EXPECT_EQ(b->x_l, 100);
    // b gives the centre, 100 + 10 = 110. With a width of 10, a has to start at 105.
    EXPECT_EQ(a->x_l + 5, 110);
    EXPECT_EQ(c->x_l + 2, 110);  // width 5: centre = left + 2
    EXPECT_FALSE(liste().center_Gruppe(2));
    // After the first pass b is the leftmost child as well as the topmost, so it is the one that
    // stays put here too.
    EXPECT_TRUE(liste().center_Gruppe(1));
    EXPECT_EQ(b->y_o, 5);
    EXPECT_EQ(a->y_o, 5);
}

TEST_F(ObjektlisteTest, DistributeSpreadsTheGapsEvenly)
{
    struct { int span; std::vector<int> lefts; } cases[] = {
        {100, {0, 30, 60, 90}},  // free 60: gaps 20, 20, 20
        {50, {0, 13, 26, 40}},   // free 10: 3, 3, 4
        {51, {0, 13, 27, 41}},   // free 11: 3, 4, 4
    };
    for (const auto& c : cases) {
        liste().clear_all();
        // The middle children start piled up at odd places, listed out of order.
        Zaehlobjekt* d = add(c.span - 10, 0, 10, 10, "d");
        Zaehlobjekt* b = add(2, 0, 10, 10, "b");
        Zaehlobjekt* a = add(0, 0, 10, 10, "a");
        Zaehlobjekt* cc = add(3, 0, 10, 10, "c");
        // The order of the members differs from their order by left edge, so the function has to
        // sort them by position itself.
        group_of({d, b, a, cc});
        EXPECT_TRUE(liste().distribute_Gruppe(1));
        EXPECT_EQ(std::vector<int>({a->x_l, b->x_l, cc->x_l, d->x_l}), c.lefts) << c.span;
    }
}

TEST_F(ObjektlisteTest, DistributeNeedsThreeChildrenAndAKnownAxis)
{
    Zaehlobjekt* a = add(0, 0, 10, 10, "a");
    Zaehlobjekt* b = add(50, 50, 10, 10, "b");
    group_of({a, b});
    EXPECT_FALSE(liste().distribute_Gruppe(1));
    Zaehlobjekt* c = new Zaehlobjekt(20, 5, 10, 10);
    // The third child goes straight into the selected group. The cast holds because group_of left
    // the group selected.
    static_cast<Gruppe_Obj*>(liste().get_Objekt(liste().Auswahl))->add_Child(c, true);
    EXPECT_FALSE(liste().distribute_Gruppe(3));
    // Here 0 is the vertical axis, while center_Gruppe(0) moves the children sideways. c starts at
    // 10 + 15 = 25.
    EXPECT_TRUE(liste().distribute_Gruppe(0));  // vertical: span 60, used 30, gaps 15
    EXPECT_EQ(c->y_o, 25);
}

TEST_F(ObjektlisteTest, GroupOperationsAreUndoneAndRedoneInOneStep)
{
    // As the main window files them: a prepared snapshot, kept only when something moved.
    const std::function<bool(Objektliste&)> ops[] = {
        [](Objektliste& l) { return l.align_Gruppe(3); },
        [](Objektliste& l) { return l.center_Gruppe(0); },
        [](Objektliste& l) { return l.distribute_Gruppe(1); },
    };
    for (const auto& op : ops) {
        liste().clear_all();
        Zaehlobjekt* a = add(0, 10, 10, 10, "a");
        Zaehlobjekt* b = add(40, 30, 20, 5, "b");
        Zaehlobjekt* c = add(95, 0, 5, 10, "c");
        group_of({a, b, c});
        auto positions = [&] {
            // Fetched anew on each call, since undo shows another list with its own copy of the
            // group. It relies on the snapshot having kept the group selected.
            auto* g = static_cast<Gruppe_Obj*>(seite.aktuell->get_Objekt(seite.aktuell->Auswahl));
            std::vector<int> v;
            for (Objekt* o = g->get_Childs(); o; o = o->get_next()) {
                v.push_back(o->x_l);
                v.push_back(o->y_o);
            }
            return v;
        };
        const std::vector<int> before = positions();
        auto* prepared = new Objektliste();
        // Must be copied before the operation runs, because by the time the result tells that
        // something moved, the old positions are gone from the list.
        liste().copy_into(prepared);
        ASSERT_TRUE(op(liste()));
        schritt(&liste(), prepared);
        const std::vector<int> after = positions();
        EXPECT_NE(after, before);
        seite.aktuell->undo();
        EXPECT_EQ(positions(), before);
        seite.aktuell->redo();
        EXPECT_EQ(positions(), after);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    }
    // Nothing moved: the prepared snapshot is thrown away.
    liste().align_Gruppe(3);
    auto* prepared = new Objektliste();
    liste().copy_into(prepared);
    EXPECT_FALSE(liste().align_Gruppe(3));
    // This list never entered an undo chain, so the caller still owns it, frees its objects and
    // deletes it.
    prepared->clear_all();
    delete prepared;
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST_F(ObjektlisteTest, UndoableSettersTakeOneStepPerDialog)
{
    add(0, 0, 1, 1, "a");
    int32_t x = 1;
    uint32_t u = 2;
    wxString s = "s";
    wxColour col(1, 2, 3);
    Aenderung aenderung(&liste());
    // Setting the value a field already has is no change: it returns false, and no snapshot is
    // filed.
    EXPECT_FALSE(Objekt::set_undoable_int(aenderung, x, 1));
    EXPECT_FALSE(Objekt::set_undoable_colour(aenderung, col, wxColour(1, 2, 3)));
    EXPECT_FALSE(aenderung.erfolgt());
    EXPECT_EQ(liste().count_Undo(), 0);
    EXPECT_TRUE(Objekt::set_undoable_int(aenderung, x, 5));
    EXPECT_TRUE(Objekt::set_undoable_uint(aenderung, u, 6));
    EXPECT_TRUE(Objekt::set_undoable_string(aenderung, s, "t"));
    EXPECT_TRUE(Objekt::set_undoable_colour(aenderung, col, *wxRED));
    // The first real change files the snapshot, and the three after it share that step through the
    // same Aenderung.
    EXPECT_EQ(liste().count_Undo(), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(s, "t");
    aenderung.fertig();
    Aenderung ohne_liste(nullptr);
    // Without a list there is nowhere to file a step, but the value is still set and the change
    // still counts.
    EXPECT_TRUE(Objekt::set_undoable_int(ohne_liste, x, 6));
    EXPECT_TRUE(ohne_liste.erfolgt());
}

TEST_F(ObjektlisteTest, UndoableTextAndLinkParts)
{
    Text_Basis_Qztech feld, wert;
    wert.max_Text_length = 40;  // not compared
    Aenderung aenderung(&liste());
    EXPECT_FALSE(Objekt::set_undoable_Text_Basis_Qztech(aenderung, feld, wert));
    wert.set_font_number(9);
    EXPECT_TRUE(Objekt::set_undoable_Text_Basis_Qztech(aenderung, feld, wert));
    EXPECT_EQ(feld.get_pixel_font(), 9u);
    // The length takes no part in the comparison, but once the font number differs the whole value
    // is taken over, the length included.
    EXPECT_EQ(feld.max_Text_length, 40);
    Text_Basis_Pontor p1, p2;
    p2.set_font_desc("Sans 30");
    EXPECT_TRUE(Objekt::set_undoable_Text_Basis_Pontor(aenderung, p1, p2));
    EXPECT_EQ(p1.get_font_desc(), "Sans 30");
    // A type local to this test is accepted, so the setter is a template and needs no more of a
    // link than these two members.
    struct Link { int32_t Ziel = -1; wxString Pfad; } l1, l2;
    EXPECT_FALSE(Objekt::set_undoable_Link_Basis(aenderung, l1, l2));
    l2.Ziel = 3;
    EXPECT_TRUE(Objekt::set_undoable_Link_Basis(aenderung, l1, l2));
    EXPECT_EQ(l1.Ziel, 3);
    EXPECT_EQ(liste().count_Undo(), 1);
    aenderung.fertig();
}

TEST(GruppeObj, ChildOrderBoundsAndQueries)
{
    Gruppe_Obj g("");
    EXPECT_EQ(g.x_r, 200);
    EXPECT_EQ(g.get_IsTemp(), 1);
    auto mk = [](int x, int y, int w, int h, int r, const char* n) {
        auto* o = new Zaehlobjekt(x, y, w, h);
        o->Reihenfolge = r;
        o->Bezeichnung = n;
        return o;
    };
    // With false a child is placed by its Reihenfolge, behind those with the same number: a, b,
    // then c with 1 in front. With true it goes to the end whatever its number, as d does.
    g.add_Child(mk(10, 10, 10, 10, 2, "a"), false);
    g.add_Child(mk(30, 5, 10, 10, 2, "b"), false);
    g.add_Child(mk(30, 40, 1, 1, 1, "c"), false);
    g.add_Child(mk(5, 40, 1, 1, 0, "d"), true);
    std::string s;
    for (Objekt* o = g.get_Childs(); o; o = o->get_next())
        s += o->Bezeichnung.utf8_string();
    EXPECT_EQ(s, "cabd");
    g.update_bounds();
    // Each edge comes from a different child or pair: left from d, top and right from b, bottom
    // from c and d.
    EXPECT_EQ(std::vector<int>({g.x_l, g.y_o, g.x_r, g.y_u}), std::vector<int>({5, 5, 40, 41}));
    std::vector<int> taken;
    s.clear();
    // taken remembers the children already handed out. The call returns null once all of them are
    // in it, which ends the loop.
    while (Objekt* o = g.get_next_Child_by_left(&taken))
        s += o->Bezeichnung.utf8_string();
    EXPECT_EQ(s, "dacb");  // c and b tie at 30: list order
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(g.get_next_Child_by_top(nullptr)->Bezeichnung, "b");
    Gruppe_Obj leer("");
    EXPECT_FALSE(leer.hit_test(0, 0));
    leer.update_bounds();
    // With no child to narrow them, the edges keep the values the search starts from. An empty
    // group thus has its left edge, the largest 32-bit int, right of its right edge.
    EXPECT_EQ(leer.x_l, 2147483647);
    EXPECT_EQ(leer.x_r, 0);
}

TEST(GruppeObj, MovesHitsAndCopiesThroughItsChildren)
{
    Gruppe_Obj g("");
    g.set_IsTemp(4);
    g.add_Child(new Zaehlobjekt(10, 10, 10, 10), true);
    g.add_Child(new Zaehlobjekt(40, 10, 10, 10), true);
    EXPECT_TRUE(g.hit_test(45, 15));
    EXPECT_FALSE(g.hit_test(30, 15));  // between the children
    EXPECT_EQ(g.hit_handles(15, 15), 2);
    g.move_by(5, 5, false);
    // update_bounds is not called here; move_by itself leaves the bounds fitting the moved
    // children, 10 to 50 becoming 15 to 55.
    EXPECT_EQ(std::vector<int>({g.x_l, g.y_o, g.x_r, g.y_u}), std::vector<int>({15, 15, 55, 25}));
    g.set_Selectable(0);
    EXPECT_EQ(g.get_Childs()->Selectable, 0);

    const int before = Zaehlobjekt::lebend;
    Objekt* tail = nullptr;
    // A null tail means there is nothing to append to yet, and the copied group becomes the tail.
    g.copy_to_grouped(tail);
    auto* copy = dynamic_cast<Gruppe_Obj*>(tail);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_IsTemp(), 4);
    EXPECT_EQ(copy->count_Childs(), 2);
    EXPECT_NE(copy->get_Childs(), g.get_Childs());
    delete copy;
    // Deleting the group frees its copied children with it, so callers must not delete those
    // themselves.
    EXPECT_EQ(Zaehlobjekt::lebend, before);

    std::vector<int> offered;
    for (int i = 0; i < 30; ++i)
        if (g.has_Menuepunkt(Menuepunkt(i)))
            offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{0, 4, 13, 14, 15, 17, 24}));
    // The same group offers another set of menu items when only this value changes: 15, 17 and 24
    // stay, 0, 4, 13 and 14 give way to 1, 2 and 3.
    g.set_IsTemp(2);
    offered.clear();
    for (int i = 0; i < 30; ++i)
        if (g.has_Menuepunkt(Menuepunkt(i)))
            offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 15, 17, 24}));
}

}  // namespace Objektliste_test
