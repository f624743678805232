// A real page window driven by injected mouse and key events: selection,
// moves with and without snapping, corner resizing, rubber band and Ctrl
// multi-selection, arrow keys, delete and the undo step each edit leaves.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include "seite_testhilfen.h"
#include "Dialoge/WertProperty.h"
#include "Dialoge/mypr_prop.h"
#include "../Objekt/dialog_hook.h"
#include <wx/propgrid/propgrid.h>
#include "support/gui_helpers.h"
#include "support/wx_asserts.h"

namespace Anzeigeseite_guitest {

using namespace seitentest;

using Seite = SeitenTest;

// The page under test comes from the fixture: 480 x 272 pixels, empty, with nothing selected.
// Auswahl is a position in the object list, and -1 means no selection.
TEST_F(Seite, NewPageHasItsDefaults)
{
    EXPECT_EQ(seite->get_Name(), "Seite");
    EXPECT_EQ(seite->get_Zoom(), 1.0);
    EXPECT_EQ(L()->count_Objekte(), 0);
    EXPECT_EQ(L()->Auswahl, -1);
    EXPECT_EQ(L()->count_Undo(), 0);
    // Menu entries are addressed by position, so these checks pin the order of the texts as well
    // as their number. An entry put in before position 19 would shift both texts and break code
    // that picks a command by its number.
    EXPECT_EQ(seite->editor()->get_Menutexte().size(), 30u);
    EXPECT_EQ(seite->editor()->get_Menutexte()[24], "Dimensionen...");
    // The degree sign is not ASCII, so the literal is converted explicitly from UTF-8 instead of
    // through the current locale.
    EXPECT_EQ(seite->editor()->get_Menutexte()[19], wxString::FromUTF8("90° nach rechts drehen"));
}

TEST_F(Seite, TranslatableNameIsNotOfferedByTheBase)
{
    EXPECT_EQ(seite->get_translatable_name(), nullptr);
    // The guard has to exist before the call below, because it is what records the toolkit
    // assertion that the call raises. One assertion is expected, and the page name stays as it
    // was.
    hvtest::ExpectAssert erwartet;
    seite->set_translatable_name(nullptr);
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_TRUE(erwartet.last_message().Contains("set_translatable_name"));
    EXPECT_EQ(seite->get_Name(), "Seite");
}

// Window, display bitmap and the canvas size reported to the environment must agree after a zoom.
// For 1024 x 768 at 0.3 the products 307.2 and 230.4 become 307 and 230.
TEST_F(Seite, ZoomSizesWindowAndDisplayBitmapTruncated)
{
    struct Fall
    {
        int w, h;
        double zoom;
        int W, H;
    };
    for (const Fall& f : {Fall{480, 272, 1.5, 720, 408}, Fall{1024, 768, 0.3, 307, 230}}) {
        seite->set_Groesse(f.w, f.h);
        seite->set_Zoom(f.zoom);
        // Setting size and zoom comes first; the checks on the window and the bitmap follow only
        // after this call has applied both.
        seite->apply_Zoom(f.w, f.h);
        EXPECT_EQ(fenster->GetSize(), wxSize(f.W, f.H));
        EXPECT_EQ(Anzeigeseite::get_Anzeige_Bitmap().GetSize(), wxSize(f.W, f.H));
        EXPECT_EQ(umgebung.canvas, wxSize(f.W, f.H));
    }
}

// At zoom 2 the press at 250 means page position 125, inside the box from 100 to 150. The drag to
// 270 means 135, so the box moves by 10 and not by 20. Without the division the press would miss
// the box altogether.
TEST_F(Seite, MousePositionIsDividedByZoom)
{
    // Kasten takes left, top, width and height, while rect() gives left, top, right and bottom:
    // this box reads as 100, 100, 150, 150.
    Kasten* k = seite->add(new Kasten(100, 100, 50, 50));
    seite->set_Zoom(2.0);
    seite->apply_Zoom(480, 272);
    seite->druecken(250, 250);
    seite->ziehen(270, 250);
    seite->loslassen(270, 250);
    EXPECT_EQ(rect(k), (std::vector<int>{110, 100, 160, 150}));
}

// Needs a page of 1024 x 768, so it builds its own window and page instead of using the fixture.
TEST(SeiteFit, KeepsObjectsInsideThePage)
{
    struct Fall
    {
        int x_l, y_o, x_r, y_u;
        bool changed;
        std::vector<int> result;
    };
    // An object that sticks out is pushed back with its size kept: 1000 to 1100 overhangs by 76
    // and becomes 924 to 1024. Only one wider than the page is cut, as -500 to 1500 becomes 0 to
    // 1024. An object that fills the page exactly counts as unchanged.
    const Fall faelle[] = {
        {1000, 10, 1100, 50, true, {924, 10, 1024, 50}}, {0, 0, 1024, 768, false, {0, 0, 1024, 768}},
        {-500, 0, 1500, 100, true, {0, 0, 1024, 100}},   {10, -20, 50, 20, true, {10, 0, 50, 40}},
        {10, 700, 50, 800, true, {10, 668, 50, 768}},
    };
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "f");
    Testumgebung u;
    auto* s = new Testseite(&u, 1024, 768);
    for (const Fall& f : faelle) {
        // The box lives on the stack and is never added to the page, so fitting works from the
        // object's own edges and the page size alone.
        Kasten k(f.x_l, f.y_o, f.x_r - f.x_l, f.y_u - f.y_o);
        EXPECT_EQ(s->fit_Objekt(&k), f.changed) << f.x_l;
        EXPECT_EQ(rect(&k), f.result) << f.x_l;
    }
    // The toolkit delays the deletion of a top-level window until the event loop is idle, so
    // events are pumped afterwards to let it happen within this test.
    frame->Destroy();
    hvtest::pump_events();
}

// A second click at the same spot looks for an object further down. Here there is none, so the
// selection ends. Selecting is not an edit and leaves the undo count at 0.
TEST_F(Seite, ClickSelectsWithoutUndoAndSecondClickDeselects)
{
    Kasten* k = seite->add(new Kasten(100, 100, 50, 50));
    seite->klicken(120, 120);
    EXPECT_EQ(seite->auswahl(), k);
    EXPECT_EQ(L()->count_Undo(), 0);
    seite->klicken(120, 120);
    EXPECT_EQ(L()->Auswahl, -1);
    EXPECT_EQ(L()->count_Undo(), 0);
}

// The point 120, 120 lies in both boxes, 100 to 150 and 110 to 160. The box added later lies on
// top and is taken first; the next click goes on to the one below.
TEST_F(Seite, SecondClickStepsToTheObjectBelow)
{
    Kasten* unten = seite->add(new Kasten(100, 100, 50, 50));
    Kasten* oben = seite->add(new Kasten(110, 110, 50, 50));
    seite->klicken(120, 120);
    EXPECT_EQ(seite->auswahl(), oben);
    seite->klicken(120, 120);
    EXPECT_EQ(seite->auswahl(), unten);
}

// One pixel is already enough to count as a move and not as a click, and the whole drag is filed
// as a single undo step on release.
TEST_F(Seite, MoveByOnePixelIsOneUndoStep)
{
    Kasten* k = seite->add(new Kasten(100, 100, 50, 50));
    seite->druecken(120, 120);
    seite->ziehen(121, 120);
    seite->loslassen(121, 120);
    EXPECT_EQ(rect(k), (std::vector<int>{101, 100, 151, 150}));
    EXPECT_EQ(L()->count_Undo(), 1);
    seite->tippen('Z', true);
    // After undo and redo the box is read from the list and not through k, so the check does not
    // depend on the same object still being there.
    EXPECT_EQ(rect(seite->liste()->first), (std::vector<int>{100, 100, 150, 150}));
    seite->tippen('Y', true);
    EXPECT_EQ(rect(seite->liste()->first), (std::vector<int>{101, 100, 151, 150}));
}

TEST_F(Seite, MoveSnapsWithGridAndWithAlt)
{
    struct Fall
    {
        bool raster, alt;
        std::vector<int> result;
    };
    // The grid and Alt each switch snapping on alone, with the same result. With neither, the box
    // follows the pointer by 29 - 22 = 7 pixels, from 12 to 19, and its top stays at 102.
    for (const Fall& f : {Fall{true, false, {15, 100, 65, 150}}, Fall{false, true, {15, 100, 65, 150}},
                          Fall{false, false, {19, 102, 69, 152}}}) {
        // The box of the previous case has to go first, or it would lie under the pointer as well.
        // Removing position 0 until the list has no first object empties it.
        while (L()->first)
            L()->remove_Objekt(0, true);
        Kasten* k = seite->add(new Kasten(12, 102, 50, 50));
        seite->get_Editorzustand().Raster = f.raster;
        seite->druecken(12 + 10, 120, false, f.alt);
        seite->ziehen(19 + 10, 120, false, f.alt);
        seite->loslassen(19 + 10, 120, false, f.alt);
        // Snapped: edges first cut to multiples of 5 (10, 100), then + (29/5*5 - 22/5*5) = 5.
        EXPECT_EQ(rect(k), f.result) << f.raster << f.alt;
        // Both flags live in the editor state, which outlasts the drag. They are cleared so that
        // snapping cannot carry over into the next case.
        seite->get_Editorzustand().Raster = false;
        seite->get_Editorzustand().Alt_gedrueckt = false;
    }
}

// The corner opposite the dragged one must stay put. For the top left handle that means left 100 +
// 10 = 110 and top 90, with right and bottom still at 200.
TEST_F(Seite, ResizeByEachHandle)
{
    struct Fall
    {
        int hx, hy;
        std::vector<int> result;
    };
    // Box 100,100 - 200,200; every handle is dragged by (+10, -10).
    const Fall faelle[] = {
        {100, 100, {110, 90, 200, 200}},
        {200, 100, {100, 90, 210, 200}},
        {100, 200, {110, 100, 200, 190}},
        {200, 200, {100, 100, 210, 190}},
    };
    for (const Fall& f : faelle) {
        while (L()->first)
            L()->remove_Objekt(0, true);
        // Each case expects exactly one undo step, so the steps left by the case before are
        // dropped.
        L()->clear_Undo();
        Kasten* k = seite->add(new Kasten(100, 100, 100, 100));
        // The box is selected first, so that the press on its corner takes hold of a handle.
        seite->klicken(150, 150);
        seite->druecken(f.hx, f.hy);
        // The drag goes in two motions, to 5 and then to 10 pixels from the start. The result must
        // be 10 and not 15, and both motions together make one undo step.
        seite->ziehen(f.hx + 5, f.hy - 5);
        seite->ziehen(f.hx + 10, f.hy - 10);
        seite->loslassen(f.hx + 10, f.hy - 10);
        EXPECT_EQ(rect(k), f.result) << f.hx << "," << f.hy;
        EXPECT_EQ(L()->count_Undo(), 1);
        seite->tippen('Z', true);
        EXPECT_EQ(rect(L()->first), (std::vector<int>{100, 100, 200, 200}));
    }
}

// The pointer goes on to 50, past the fixed corner at 100, but the dragged corner stops at 100 +
// 21 = 121. The box therefore neither collapses nor turns inside out.
TEST_F(Seite, ResizeStopsAt21Pixels)
{
    Kasten* k = seite->add(new Kasten(100, 100, 100, 100));
    seite->klicken(150, 150);
    seite->druecken(200, 200);
    // Single-pixel motions take the box through the sizes down to the limit, and the many motions
    // after it must not change it any more.
    for (int p = 199; p >= 50; --p)
        seite->ziehen(p, p);
    seite->loslassen(50, 50);
    EXPECT_EQ(rect(k), (std::vector<int>{100, 100, 121, 121}));
}

// The grid that snaps a move has no effect on resizing: with it on and Alt up, the corner lands
// exactly on 213, 207.
TEST_F(Seite, ResizeSnapsWithAltOnly)
{
    Kasten* k = seite->add(new Kasten(100, 100, 100, 100));
    seite->get_Editorzustand().Raster = true;
    seite->klicken(150, 150);
    seite->druecken(200, 200);
    seite->ziehen(213, 207);
    seite->loslassen(213, 207);
    EXPECT_EQ(rect(k), (std::vector<int>{100, 100, 213, 207}));
    // The grid is switched off for the second half, so the snapping seen there can only come from
    // Alt. The box is still selected, and its corner is now at 213, 207, where the next press
    // takes hold.
    seite->get_Editorzustand().Raster = false;
    seite->druecken(213, 207, false, true);
    seite->ziehen(221, 207, false, true);
    seite->loslassen(221, 207, false, true);
    // (213 / 5 + 221 / 5 - 213 / 5) * 5 = 220
    EXPECT_EQ(k->x_r, 220);
}

// Three bands take two, one and no objects. Several become a temporary group, a single one is
// selected as itself, and an empty band leaves nothing selected.
TEST_F(Seite, RubberBandSelectsByNumberOfObjectsEnclosed)
{
    Kasten* a = seite->add(new Kasten(20, 20, 20, 20));
    Kasten* b = seite->add(new Kasten(60, 20, 20, 20));
    seite->add(new Kasten(300, 200, 20, 20));

    // The band must start on empty page, since a press on an object would move it. It encloses the
    // boxes at 20 to 40 and 60 to 80 but not the one at 300.
    seite->drag(10, 10, 100, 50);
    auto* g = dynamic_cast<Gruppe_Obj*>(seite->auswahl());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_IsTemp(), 2);
    EXPECT_EQ(g->count_Childs(), 2);
    // The two boxes have left the list for the group, so the list holds the group and the third
    // box. Grouping by selection is not an edit and adds no undo step.
    EXPECT_EQ(L()->count_Objekte(), 2);
    EXPECT_EQ(L()->count_Undo(), 0);

    seite->drag(250, 150, 350, 250);
    EXPECT_EQ(L()->count_Objekte(), 3) << "the group is dissolved, one object taken";
    EXPECT_EQ(dynamic_cast<Gruppe_Obj*>(seite->auswahl()), nullptr);
    EXPECT_EQ(seite->auswahl()->x_l, 300);
    // Once the group is dissolved, its members are back at their old positions in the list.
    EXPECT_EQ(L()->get_Objekt(0), a);
    EXPECT_EQ(L()->get_Objekt(1), b);

    seite->drag(400, 10, 450, 60);
    EXPECT_EQ(L()->count_Objekte(), 3);
    EXPECT_EQ(L()->Auswahl, -1);
}

// Unlike a move, a rubber band outlasts the pointer leaving the window. The release outside is
// never reported, so a motion with the button up is what shows that the band has ended.
TEST_F(Seite, RubberBandReleasedOutsideIsFinishedByTheNextMotion)
{
    seite->add(new Kasten(20, 20, 20, 20));
    seite->add(new Kasten(60, 20, 20, 20));
    seite->druecken(10, 10);
    seite->ziehen(100, 50);
    seite->maus(wxEVT_LEAVE_WINDOW, 100, 50, true);
    seite->maus(wxEVT_MOTION, 100, 50, false);
    auto* g = dynamic_cast<Gruppe_Obj*>(seite->auswahl());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 2);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 0);
}

// The first Ctrl click joins the selected box and the clicked one in a group, leaving one entry in
// the list. Clicking the same member again with Ctrl takes it out; a group of one is not kept, so
// the remaining box is selected as itself.
TEST_F(Seite, CtrlClickBuildsAndShrinksASelectionGroup)
{
    Kasten* a = seite->add(new Kasten(20, 20, 20, 20));
    Kasten* b = seite->add(new Kasten(60, 20, 20, 20));
    seite->klicken(30, 30);
    seite->klicken(70, 30, true);
    auto* g = dynamic_cast<Gruppe_Obj*>(seite->auswahl());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 2);
    EXPECT_EQ(L()->count_Objekte(), 1);

    seite->klicken(70, 30, true);
    EXPECT_EQ(L()->count_Objekte(), 2);
    EXPECT_EQ(seite->auswahl(), a);
    EXPECT_EQ(L()->get_Objekt(1), b);
}

// The unselected box is added between the two that get grouped. This shows that dissolving puts b
// back behind c and not directly next to a.
TEST_F(Seite, MovingASelectionGroupMovesAllAndDissolvesInOrder)
{
    Kasten* a = seite->add(new Kasten(20, 20, 20, 20));
    Kasten* c = seite->add(new Kasten(200, 200, 20, 20));
    Kasten* b = seite->add(new Kasten(60, 20, 20, 20));
    seite->drag(10, 10, 100, 50);
    // This drag starts inside box a and so moves the whole group, by 10 to the right and 15 down.
    // The two boxes move together in one undo step.
    seite->drag(30, 30, 40, 45);
    EXPECT_EQ(rect(a), (std::vector<int>{30, 35, 50, 55}));
    EXPECT_EQ(rect(b), (std::vector<int>{70, 35, 90, 55}));
    EXPECT_EQ(L()->count_Undo(), 1);
    seite->tippen(WXK_ESCAPE);
    EXPECT_EQ(L()->Auswahl, -1);
    ASSERT_EQ(L()->count_Objekte(), 3);
    EXPECT_EQ(L()->get_Objekt(0), a);
    EXPECT_EQ(L()->get_Objekt(1), c);
    EXPECT_EQ(L()->get_Objekt(2), b);
}

// The undo step is filed when the key is released, not for each key press. Three presses of Right
// with one release are one step, and the tap on Down is the second.
TEST_F(Seite, ArrowKeysMoveAndRepeatsAreOneStep)
{
    Kasten* k = seite->add(new Kasten(100, 100, 50, 50));
    seite->klicken(120, 120);
    for (int i = 0; i < 3; ++i)
        seite->taste(wxEVT_KEY_DOWN, WXK_RIGHT);
    seite->taste(wxEVT_KEY_UP, WXK_RIGHT);
    seite->tippen(WXK_DOWN);
    EXPECT_EQ(rect(k), (std::vector<int>{103, 101, 153, 151}));
    EXPECT_EQ(L()->count_Undo(), 2);
    seite->tippen('Z', true);
    // The first undo takes back only the tap on Down, the second all three moves to the right at
    // once.
    EXPECT_EQ(rect(L()->first), (std::vector<int>{103, 100, 153, 150}));
    seite->tippen('Z', true);
    EXPECT_EQ(rect(L()->first), (std::vector<int>{100, 100, 150, 150}));
}

// The box starts two pixels below the page width and one above the smallest height, so five
// repeats run into the limit both times. Each held key still makes one undo step.
TEST_F(Seite, CtrlArrowsResizeWithinLimits)
{
    Kasten* k = seite->add(new Kasten(0, 0, 478, 21));
    seite->klicken(10, 10);
    for (int i = 0; i < 5; ++i)
        seite->taste(wxEVT_KEY_DOWN, WXK_RIGHT, true);
    seite->taste(wxEVT_KEY_UP, WXK_RIGHT, true);
    EXPECT_EQ(k->x_r - k->x_l, 480) << "stops at the page width";
    for (int i = 0; i < 5; ++i)
        seite->taste(wxEVT_KEY_DOWN, WXK_UP, true);
    seite->taste(wxEVT_KEY_UP, WXK_UP, true);
    EXPECT_EQ(k->y_u - k->y_o, 20) << "stops at 20 pixels";
    EXPECT_EQ(L()->count_Undo(), 2);

    auto* fest = new Objekt(300, 100, 350, 150, "fest", nullptr);  // position mode -1
    fest->shown_x_l = 300;
    fest->shown_x_r = 350;
    L()->add_Objekt(fest, false);
    // The object in position mode -1 keeps its rectangle, and as nothing was changed the undo
    // count stays at the 2 steps made above.
    seite->tippen(WXK_RIGHT, true);
    EXPECT_EQ(rect(fest), (std::vector<int>{300, 100, 350, 150}));
    EXPECT_EQ(L()->count_Undo(), 2);
}

// The left edge of 100 at the end tells the two boxes apart: redo must remove the clicked box
// again and not the other one.
TEST_F(Seite, DeleteKeyRemovesWithOneUndoStep)
{
    seite->add(new Kasten(10, 10, 50, 50));
    seite->add(new Kasten(100, 100, 50, 50));
    seite->klicken(20, 20);
    seite->tippen(WXK_DELETE);
    EXPECT_EQ(L()->count_Objekte(), 1);
    EXPECT_EQ(L()->Auswahl, -1);
    seite->tippen('Z', true);
    EXPECT_EQ(L()->count_Objekte(), 2);
    seite->tippen('Y', true);
    EXPECT_EQ(L()->count_Objekte(), 1);
    EXPECT_EQ(L()->first->x_l, 100);
}

// The box that cannot be selected stays in the list by itself. It was second; with the box before
// it gone into the group, it is now first.
TEST_F(Seite, SelectAllGroupsSelectableObjectsOnly)
{
    seite->add(new Kasten(10, 10, 50, 50));
    Kasten* fest = seite->add(new Kasten(100, 100, 50, 50));
    fest->Selectable = 0;
    seite->add(new Kasten(200, 100, 50, 50));
    seite->tippen('A', true);
    auto* g = dynamic_cast<Gruppe_Obj*>(seite->auswahl());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 2);
    EXPECT_EQ(L()->first, fest);
}

// With nothing to collect, Ctrl+A must not leave an empty group behind in the list.
TEST_F(Seite, SelectAllWithoutSelectableObjectsLeavesNoGroup)
{
    seite->add(new Kasten(10, 10, 50, 50))->Selectable = 0;
    seite->tippen('A', true);
    EXPECT_EQ(L()->Auswahl, -1);
    EXPECT_EQ(L()->count_Objekte(), 1);
}

// Front and back are positions in the object list: the last object is on top. F moves a to the
// end, and B moves it to the start again.
TEST_F(Seite, ForegroundAndBackgroundKeys)
{
    Kasten* a = seite->add(new Kasten(10, 10, 50, 50));
    Kasten* b = seite->add(new Kasten(100, 100, 50, 50));
    seite->klicken(20, 20);
    seite->tippen('F');
    EXPECT_EQ(L()->get_Objekt(1), a);
    EXPECT_EQ(L()->count_Undo(), 1);
    seite->klicken(20, 20);
    seite->tippen('B');
    EXPECT_EQ(L()->first, a);
    EXPECT_EQ(L()->get_Objekt(1), b);
}

TEST_F(Seite, DoubleClickAndEnterOpenTheDialog)
{
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    seite->druecken(20, 20);
    // The second press and release fall on a box that is already selected, which as a plain click
    // would deselect it. After the double click it must still be selected, because Return below
    // works on the selection.
    seite->loslassen(20, 20);
    seite->druecken(20, 20);
    seite->maus(wxEVT_LEFT_DCLICK, 20, 20, true);
    seite->loslassen(20, 20);
    EXPECT_EQ(k->dialoge, 1);
    EXPECT_EQ(seite->auswahl(), k);
    seite->tippen(WXK_RETURN);
    EXPECT_EQ(k->dialoge, 2);
}

// Ctrl changes which dialog Return opens: the dimensions dialog instead of the object's own, so
// dialoge stays at 0. Moving x from 10 to 100 keeps the width of 50, which gives a right edge of
// 150.
TEST_F(Seite, CtrlEnterOpensTheDimensionsDialog)
{
    Kasten* k = seite->add(new Kasten(10, 20, 50, 30));
    seite->klicken(20, 30);
    ASSERT_EQ(seite->auswahl(), k);
    // The hook runs in place of the modal dialog and supplies its result, so no user input is
    // needed.
    objtest::DialogHook hook([](wxDialog* d) {
        auto* p = dynamic_cast<mypr_prop*>(d);
        // ASSERT_NE cannot be used here, since it returns without a value and the lambda returns
        // an int. The null case is therefore left by hand, with Cancel as the dialog's result.
        EXPECT_NE(p, nullptr);
        if (!p)
            return int(wxID_CANCEL);
        // The page's size bounds the dialog.
        EXPECT_EQ(p->canvas_width, 480);
        EXPECT_EQ(p->canvas_height, 272);
        // ChangePropertyValue acts like an entry by the user: it validates the value and sends the
        // change event, which simply setting the value would not do.
        p->get_Grid()->ChangePropertyValue(p->prop_x, wxVariant(100L));
        return int(wxID_OK);
    });
    seite->tippen(WXK_RETURN, true);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(k->dialoge, 0);
    EXPECT_EQ(std::vector<int>({k->x_l, k->y_o, k->x_r, k->y_u}), std::vector<int>({100, 20, 150, 50}));
    EXPECT_EQ(L()->count_Undo(), 1);
}

TEST_F(Seite, LeavingTheWindowEndsAMoveAsOneStep)
{
    Kasten* k = seite->add(new Kasten(100, 100, 50, 50));
    seite->druecken(120, 120);
    seite->ziehen(130, 120);
    // The position of the leave event still counts: the box ends at 100 + (140 - 120) = 120 and
    // not at the 110 of the last motion. No release is needed to file the step.
    seite->maus(wxEVT_LEAVE_WINDOW, 140, 120, true);
    EXPECT_EQ(k->x_l, 120);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 0);
    EXPECT_EQ(L()->count_Undo(), 1);
}

// The editor is the shown page's: showing another page ends it, and a key
// edit still running then (the arrow key not released yet) is one step.
TEST_F(Seite, TheEditorGoesWithTheShownPageAndFilesTheEditStillRunning)
{
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50));
    seite->klicken(20, 20);
    // Two key presses without a release: the box has moved by 2, but the edit is still open and
    // has no undo step yet.
    seite->taste(wxEVT_KEY_DOWN, WXK_RIGHT);
    seite->taste(wxEVT_KEY_DOWN, WXK_RIGHT);
    EXPECT_EQ(k->x_l, 12);
    EXPECT_EQ(L()->count_Undo(), 0);
    EXPECT_EQ(seite->get_Bearbeitung(), fenster->get_Editor());

    Testseite andere(&umgebung);
    EXPECT_EQ(andere.get_Bearbeitung(), nullptr);
    // Switching pages takes the editor away from the first page. Before that the open key edit is
    // closed and filed, so that it can be undone there.
    fenster->zeige(&andere);
    EXPECT_EQ(seite->get_Bearbeitung(), nullptr);
    EXPECT_EQ(andere.get_Bearbeitung(), fenster->get_Editor());
    EXPECT_EQ(seite->get_Editorzustand().Tasten_Modus, 0);
    ASSERT_EQ(L()->count_Undo(), 1);
    L()->undo();
    EXPECT_EQ(L()->first->x_l, 10);
    // The fixture's page is shown again before andere, a local object, is destroyed, so the window
    // is not left showing a page that is gone.
    fenster->zeige(seite);
    EXPECT_EQ(andere.get_Bearbeitung(), nullptr);
}

// The sign of the rotation gives the direction: positive zooms in, negative zooms out. The page
// passes the request on to its environment, which counts it here.
TEST_F(Seite, WheelWithCtrlZooms)
{
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.m_wheelRotation = 120;
    e.SetControlDown(true);
    seite->zustellen(e);
    e.m_wheelRotation = -120;
    seite->zustellen(e);
    EXPECT_EQ(umgebung.zoom_ins, 1);
    EXPECT_EQ(umgebung.zoom_outs, 1);
}

// What the page leaves of the window's mouse and keys goes on to the toolkit's
// own handling: a left or right press, the wheel without Ctrl and a key the page
// has no use for; everything else the page takes.
TEST_F(Seite, TheWindowPassesOnWhatThePageLeaves)
{
    seite->add(new Kasten(100, 100, 50, 50));
    struct Fall
    {
        const char* was;
        wxEventType typ;
        int code;  // key code; for the mouse 1 with Ctrl held
        bool genommen;
    };
    const Fall faelle[] = {
        {"left press", wxEVT_LEFT_DOWN, 0, false},
        {"left release", wxEVT_LEFT_UP, 0, true},
        {"motion", wxEVT_MOTION, 0, true},
        {"double click", wxEVT_LEFT_DCLICK, 0, true},
        {"right press", wxEVT_RIGHT_DOWN, 0, false},
        {"wheel", wxEVT_MOUSEWHEEL, 0, false},
        {"wheel with Ctrl", wxEVT_MOUSEWHEEL, 1, true},
        {"pointer leaves", wxEVT_LEAVE_WINDOW, 0, true},
        {"a letter, nothing selected", wxEVT_KEY_DOWN, 'X', false},
        {"Return, nothing selected", wxEVT_KEY_DOWN, WXK_RETURN, true},
        {"key released", wxEVT_KEY_UP, 'X', true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Some cases depend on nothing being selected, and a left press may leave an edit running.
        // Selection and editor state are therefore reset before each event.
        seite->liste()->select_Objekt(-1, false, true);
        seite->get_Editorzustand() = Editorzustand();
        std::unique_ptr<wxEvent> e;
        if (f.typ == wxEVT_KEY_DOWN || f.typ == wxEVT_KEY_UP) {
            auto* k = new wxKeyEvent(f.typ);
            k->m_keyCode = f.code;
            e.reset(k);
        } else {
            auto* m = new wxMouseEvent(f.typ);
            // The point lies outside the box at 100 to 150, so the mouse cases act on empty page.
            m->SetPosition(wxPoint(300, 200));
            m->m_wheelRotation = 120;
            m->SetControlDown(f.code == 1);
            e.reset(m);
        }
        e->SetEventObject(fenster);
        // ProcessEvent returns true when a handler has taken the event and false when it was
        // skipped or had no handler. This makes the return value the answer to who handles it.
        EXPECT_EQ(fenster->GetEventHandler()->ProcessEvent(*e), f.genommen);
    }
    // Of the two wheel cases only the one with Ctrl may have reached the zoom.
    EXPECT_EQ(umgebung.zoom_ins, 1);
}

// A window that shows no page takes none of its mouse and keys.
TEST_F(Seite, AWindowWithoutAPagePassesEverythingOn)
{
    fenster->zeige(nullptr);
    // A release of the button and of a key are events that a shown page does take, as the cases
    // above show. The refusal here can therefore only come from the missing page.
    wxMouseEvent loslassen(wxEVT_LEFT_UP);
    loslassen.SetEventObject(fenster);
    EXPECT_FALSE(fenster->GetEventHandler()->ProcessEvent(loslassen));
    wxKeyEvent taste(wxEVT_KEY_UP);
    taste.SetEventObject(fenster);
    EXPECT_FALSE(fenster->GetEventHandler()->ProcessEvent(taste));
}

// Field 0 holds the position, field 1 the size and field 2 the name. A selection group shows its
// own name, and the field is emptied when the selection ends.
TEST_F(Seite, StatusBarShowsObjectAndGroup)
{
    seite->add(new Kasten(10, 20, 50, 30, "Vorlauf"));
    seite->add(new Kasten(100, 100, 50, 50));
    seite->klicken(20, 30);
    EXPECT_EQ(umgebung.status[0], "x: 10 \ty: 20");
    EXPECT_EQ(umgebung.status[1], "w: 50 \th: 30");
    EXPECT_EQ(umgebung.status[2], "Vorlauf");
    seite->tippen('A', true);
    EXPECT_EQ(umgebung.status[2], "Gruppe");
    seite->tippen(WXK_ESCAPE);
    EXPECT_EQ(umgebung.status[2], "");
}

TEST_F(Seite, DrawingPutsTheObjectsIntoTheDisplayBitmap)
{
    seite->add(new Kasten(10, 10, 50, 50));
    seite->redraw_all(false, false);
    wxImage img = Anzeigeseite::get_Anzeige_Bitmap().ConvertToImage();
    // The first point lies inside the box, which paints itself light grey; the second is bare
    // page.
    EXPECT_EQ(wxColour(img.GetRed(30, 30), img.GetGreen(30, 30), img.GetBlue(30, 30)), *wxLIGHT_GREY);
    EXPECT_EQ(wxColour(img.GetRed(100, 100), img.GetGreen(100, 100), img.GetBlue(100, 100)), *wxWHITE);
}

// The background layer shows the page's picture, and the shared white sheet
// as white, whichever was drawn before it.
TEST_F(Seite, TheBackgroundLayerShowsThePagePictureAndTheWhiteSheetAsWhite)
{
    wxImage rot(480, 272);
    rot.SetRGB(wxRect(0, 0, 480, 272), 200, 30, 40);
    const wxBitmap rot_bmp(rot);
    const wxBitmap weiss = Anzeigeseite::get_weisses_Blatt(480, 272);
    seite->add(new Kasten(10, 10, 50, 50));
    struct Fall
    {
        const char* was;
        const wxBitmap* bild;
        wxColour erwartet;
    };
    // The white sheet comes up twice, the second time after the picture, so that any remains of
    // the picture in the shared layer would be noticed.
    const Fall faelle[] = {{"white sheet", &weiss, *wxWHITE},
                           {"a picture", &rot_bmp, wxColour(200, 30, 40)},
                           {"the white sheet after a picture", &weiss, *wxWHITE}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        seite->setze_Hintergrund(*f.bild);
        seite->redraw_all(false, false);
        const wxImage ebene = Anzeigeseite::get_Hintergrund_Ebene().ConvertToImage();
        // The points include the first and the last pixel, 479, 271, of the 480 x 272 layer, so
        // the background has to reach its edges.
        for (const wxPoint& p : {wxPoint(0, 0), wxPoint(200, 100), wxPoint(479, 271)})
            EXPECT_EQ(wxColour(ebene.GetRed(p.x, p.y), ebene.GetGreen(p.x, p.y), ebene.GetBlue(p.x, p.y)), f.erwartet);
        // The objects are drawn into this layer on top of the background, so the box hides the
        // picture at this point.
        EXPECT_EQ(wxColour(ebene.GetRed(30, 30), ebene.GetGreen(30, 30), ebene.GetBlue(30, 30)), *wxLIGHT_GREY);
    }
}

// Dissolves the group by a direct call instead of the Escape key. Box b must return to position 2,
// behind c, although it was next to a inside the group.
TEST_F(Seite, DissolveTempGroupRestoresOrder)
{
    Kasten* a = seite->add(new Kasten(20, 20, 20, 20));
    Kasten* c = seite->add(new Kasten(200, 200, 20, 20));
    Kasten* b = seite->add(new Kasten(60, 20, 20, 20));
    seite->drag(10, 10, 100, 50);
    seite->dissolve_temp_Gruppe();
    ASSERT_EQ(L()->count_Objekte(), 3);
    EXPECT_EQ(L()->get_Objekt(0), a);
    EXPECT_EQ(L()->get_Objekt(1), c);
    EXPECT_EQ(L()->get_Objekt(2), b);
}

}  // namespace Anzeigeseite_guitest
