// Editing paths beyond plain boxes: polyline points, the picture exchange
// dialog, the bus address in the status bar.
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include "Objekt/Objektfaehigkeiten.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "../Objekt/dialog_hook.h"
#include "seite_testhilfen.h"

namespace Bearbeitung_guitest {

using namespace seitentest;

namespace {

// A polyline whose last point is a handle (mode 8); it keeps its points.
class Linie : public Kasten, public Linienpunkte
{
public:
    std::vector<wxPoint> punkte{{10, 10}, {100, 10}};
    Linie() : Kasten(10, 10, 90, 0) {}
    // The copy gets its own list of points, so later edits of the line do not reach it.
    Objekt* clone() override { return new Linie(*this); }
    int hit_handles(int x, int y) override
    {
        // The handle reaches 4 pixels each way: around x = 100 that is 96 to 104. Elsewhere the
        // box decides.
        const wxPoint& p = punkte.back();
        if (std::abs(x - p.x) <= 4 && std::abs(y - p.y) <= 4)
            return 8;
        return Kasten::hit_handles(x, y);
    }
    void add_Point(int x, int y, int ende) override
    {
        if (ende == 8)
            punkte.push_back({x, y});
        else
            punkte.insert(punkte.begin(), {x, y});
    }
    // Two points are the least a line keeps, so cancelling on such a line removes nothing.
    void cancel_Point_edit(int ende) override
    {
        // pop_back returns nothing but erase returns an iterator; the cast to void gives both
        // branches the same type.
        if (punkte.size() > 2)
            ende == 8 ? punkte.pop_back() : (void)punkte.erase(punkte.begin());
    }
    void align_first_Point(int x, int y) override { punkte.front() = {x, y}; }
    void align_last_Point(int x, int y) override { punkte.back() = {x, y}; }
    // An object of another class gives a null cast and so counts as different.
    bool has_same_Points(const Linienpunkte& andere) const override
    {
        const auto* l = dynamic_cast<const Linie*>(&andere);
        return l && l->punkte == punkte;
    }
};

class Bild : public Kasten, public Bildobjekt
{
public:
    Bild() : Kasten(10, 10, 100, 50) {}
    Objekt* clone() override { return new Bild(*this); }
    bool has_Bildbefehle() override { return true; }
    void rotate_right() override {}
    void rotate_left() override {}
    void mirror_horizontal() override {}
    void mirror_vertical() override {}
    // The new object takes over the picture's corner but has a size of its own, and the prefix in
    // its name lets the test recognise it.
    Objekt* create_Austauschbild(const wxString&, const wxString& name) override
    {
        return new Kasten(x_l, y_o, 50, 50, "neu" + name);
    }
};

}

using Bearbeitung = SeitenTest;

TEST_F(Bearbeitung, PolylinePointsFollowAndEscapeRemovesTheFreeEnd)
{
    auto* linie = new Linie();
    seite->add(linie);
    seite->klicken(50, 12);
    // Releasing the button does not end point mode as it ends a resize. The end goes on following
    // the pointer until Escape.
    seite->druecken(100, 10);  // the last point: point mode
    seite->loslassen(100, 10);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 8);
    seite->maus(wxEVT_MOTION, 150, 60, false);  // the free end follows with the button up
    EXPECT_EQ(linie->punkte.back(), wxPoint(150, 60));
    seite->druecken(150, 60);  // places the point, a new free end is added
    EXPECT_EQ(linie->punkte.size(), 3u);
    seite->loslassen(150, 60);
    seite->maus(wxEVT_MOTION, 200, 80, false);
    // Escape removes only the free end at 200, 80. The point placed at 150, 60 stays and is the
    // last one again.
    seite->tippen(WXK_ESCAPE);
    EXPECT_EQ(seite->get_Editorzustand().Edit_Modus, 0);
    ASSERT_EQ(linie->punkte.size(), 2u);
    EXPECT_EQ(linie->punkte.back(), wxPoint(150, 60));
    EXPECT_EQ(L()->count_Undo(), 1) << "the placed point; the pending one is dropped";
}

TEST_F(Bearbeitung, CancelledPictureExchangeChangesNothing)
{
    auto* bild = new Bild();
    seite->add(bild);
    seite->rechtsklick(20, 20);
    // The count is taken after the right click, so that only drawing caused by the menu command
    // would show up.
    const int redraws = seite->redraws;
    objtest::DialogHook hook([](wxDialog*) { return wxID_CANCEL; });
    seite->menue(18);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(L()->count_Undo(), 0);
    EXPECT_EQ(seite->redraws, redraws);
    EXPECT_EQ(L()->first, bild);
}

TEST_F(Bearbeitung, PictureExchangeReplacesTheObjectInPlace)
{
    hvtest::TempDir tmp;
    // Settings go to files in the temporary folder, so the test neither reads nor changes the
    // user's own.
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Kasten* davor = seite->add(new Kasten(200, 200, 20, 20));
    seite->add(new Bild());
    Kasten* danach = seite->add(new Kasten(300, 200, 20, 20));
    seite->rechtsklick(20, 20);
    objtest::DialogHook hook([](wxDialog*) { return wxID_OK; });
    seite->menue(18);
    ASSERT_EQ(L()->count_Objekte(), 3);
    EXPECT_EQ(L()->first, davor);
    Objekt* neu = L()->get_Objekt(1);
    // Only the start of the name is compared, since the rest is handed in by the page.
    EXPECT_EQ(neu->Bezeichnung.Left(3), "neu");
    EXPECT_EQ(rect(neu), (std::vector<int>{10, 10, 60, 60}));
    EXPECT_EQ(neu->get_next(), danach);
    EXPECT_EQ(seite->auswahl(), neu);
    EXPECT_EQ(L()->count_Undo(), 1);
    // Closing writes changed entries to the user's file, so it has to come before the paths are
    // reset and while the temporary folder still exists.
    Registry::close_shared();
    Registry::set_file_paths("", "");
}

TEST_F(Bearbeitung, StatusShowsTheBusAddressWhenAsked)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.write("user.ini", "show_address=1\n"), tmp.file("system.ini"));
    Kasten* k = seite->add(new Kasten(10, 10, 50, 50, "Wert"));
    k->can_knoten = 5;
    // The index appears in the status bar in hexadecimal with small letters, so 0x1A2B reads 1a2b.
    k->can_index = 0x1A2B;
    k->can_subindex = 3;
    seite->klicken(20, 20);
    EXPECT_EQ(umgebung.status[2], "Wert\tKnoten:5    Index:1a2b    SubIndex:3");
    // The shared object is closed so that the next read opens the rewritten file and does not go
    // on with the old value.
    Registry::close_shared();
    Registry::set_file_paths(tmp.write("user.ini", "show_address=\n"), tmp.file("system.ini"));
    // The box is still selected, so redrawing is enough to renew the status. The empty value
    // switches the address off.
    seite->redraw_all(false, false);
    EXPECT_EQ(umgebung.status[2], "Wert");
    Registry::close_shared();
    Registry::set_file_paths("", "");
}

}  // namespace Bearbeitung_guitest
