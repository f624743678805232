// Drops of real drag data on a page window: placement by zoom, drop marking,
// merging with undo, bundles, refused drops and files from the desktop.
#include "Objekt/Linie_Obj.h"
#include "registry/Registry.h"
#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <memory>
#include "../Anzeigeseite/seite_testhilfen.h"
#include "LirvoApp.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Basis.h"
#include "Anzeigeseite/seitenziel.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Dragformat.h"
#include "support/temp_dir.h"

namespace Drop_guitest {

using seitentest::Kasten;
using seitentest::rect;

namespace {

// A value object as the families have them: the object part, then the bus address.
class Wertkasten : public Kasten
{
public:
    using Kasten::Kasten;
    // Copy-constructs the complete object, so the clone is a Wertkasten again. The undo check in
    // the merge test relies on this type when it casts the restored object.
    Objekt* clone() override { return new Wertkasten(*this); }
    void scatter_all(Objektpuffer& b) override
    {
        // The order written here is the order create_from_binary reads: object part first, bus
        // address second. Change both methods together, because the bytes carry no other
        // separation on this level.
        Objekt::scatter(b);
        CAN_attributes::scatter(b);
    }
    // Counterpart of scatter_all. One offset runs through both gather calls, so the address is
    // read from where the object part ended. The result is allocated with new and handed out as a
    // raw pointer.
    static Wertkasten* create_from_binary(const Objektpuffer& b)
    {
        auto* k = new Wertkasten();
        size_t c = 0;
        k->Objekt::gather(b, c);
        k->CAN_attributes::gather(b, c);
        return k;
    }
};
// Constructed during static initialisation, so the drag format row for Wertkasten exists before a
// test body serialises one.
const Dragformat_Zeile<Wertkasten> wertkasten_drag(900, "Testwertkasten");

// Sets just the rule that tells a value from other objects. A plain Kasten fails the cast and
// therefore neither merges nor gets marked. The value target test extends a copy of these rules
// with ist_Wertziel.
Dropregeln Wertregeln()
{
    Dropregeln r;
    r.ist_Wert = [](const Objekt* o) { return dynamic_cast<const Wertkasten*>(o) != nullptr; };
    return r;
}

// The box is 60 by 40 with its top left corner at (x, y), so wert(10, 10, ...) covers 10 to 70
// across and 10 to 50 down. The device id 140 is one that the value target rule accepts. The
// caller passes the raw pointer to the page or wraps it in a unique_ptr.
Wertkasten* wert(int x, int y, int knoten, int index, const wxString& name, int sperre = 0)
{
    auto* k = new Wertkasten(x, y, 60, 40, name);
    k->can_knoten = knoten;
    k->can_index = index;
    k->can_subindex = 1;
    k->dev_id = 140;
    k->Sperre = sperre;
    return k;
}

// Gives each test a page with value rules and a drop target for it. hover() plays the pointer
// movement that sets the marking, and drop() plays the release. A merge needs a hover() first,
// because drop() on its own leaves the marking as it is.
class Dropseite : public seitentest::SeitenTest
{
protected:
    // Obtained from the page after its Seitendrop is set. Tests that install another Seitendrop
    // fetch the target again before using it.
    std::unique_ptr<AnzeigeseiteDropTarget> ziel;

    void SetUp() override
    {
        SeitenTest::SetUp();
        seite->set_Seitendrop(new Seitendrop(seite, Wertregeln()));
        ziel = seitentest::ziel_der_Seite(*seite);
        // These three members are static and outlive a test, so a mark left by an earlier test
        // would otherwise turn a plain drop into a merge.
        Seitendrop::dragged_Objekt = nullptr;
        Seitendrop::marked_Ziel = -1;
        Seitendrop::marked_Ziel_Wert = false;
    }
    void TearDown() override
    {
        // The tests register handlers that live on their own stack. The static pointer has to be
        // cleared here, before a later test could reach a destroyed handler.
        Seitendrop::set_Dateiabgabe(nullptr);
        SeitenTest::TearDown();
    }
    // Hands the prototype's drag data to the page's data object, as the
    // toolkit does on release, and lets the target take the drop.
    wxDragResult drop(Objekt* prototyp, int x, int y)
    {
        // The prototype is serialised, so the page receives bytes and not the pointer. For objects
        // the result is wxDragNone whether the drop was taken or refused; tests must look at the
        // object count to tell the two apart.
        DadaDrag sender(prototyp);
        const wxDataFormat f = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(f));
        sender.GetDataHere(f, bytes.data());
        ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
        return ziel->drop_Daten(x, y, wxDragCopy);
    }
    wxDragResult hover(Objekt* prototyp, int x, int y, bool enter = false)
    {
        // Stands in for the drag source, which announces the dragged object through this static
        // member. The answer tells the outcome of a release at this point: wxDragMove for a merge
        // into the marked object, wxDragCopy for a new object.
        Seitendrop::dragged_Objekt = prototyp;
        return enter ? ziel->OnEnter(x, y, wxDragCopy) : ziel->OnDragOver(x, y, wxDragCopy);
    }
};

}

TEST_F(Dropseite, ObjectLandsAtThePointerDividedByTheZoomKeepingItsSize)
{
    struct Fall
    {
        double zoom;
        int x, y;
        std::vector<int> erwartet;
    };
    // Only the pointer is divided by the zoom, and the fraction is cut off. At 1.5, 100 / 1.5 =
    // 66.67 becomes 66, and the 100 by 40 prototype then ends at 166 and 106.
    const Fall faelle[] = {{1.0, 250, 130, {250, 130, 350, 170}},
                           {2.0, 250, 130, {125, 65, 225, 105}},
                           {1.5, 100, 100, {66, 66, 166, 106}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zoom);
        seite->set_Zoom(f.zoom);
        // Taken anew for each zoom, because the page keeps the objects of the earlier cases.
        const int undo_vorher = L()->count_Undo();
        const int anzahl = L()->count_Objekte();
        Rectangle_Obj r;
        // The prototype starts at (7, 9) and not at the origin, which shows that its own position
        // is not added to the drop point.
        r.x_l = 7;
        r.y_o = 9;
        r.x_r = 107;
        r.y_u = 49;
        EXPECT_EQ(wxDragNone, drop(&r, f.x, f.y));
        ASSERT_EQ(anzahl + 1, L()->count_Objekte());
        Objekt* neu = L()->get_Objekt(anzahl);
        EXPECT_TRUE(dynamic_cast<Rectangle_Obj*>(neu));
        EXPECT_EQ(f.erwartet, rect(neu));
        EXPECT_EQ(undo_vorher + 1, L()->count_Undo());
        // The new object is appended, so its index equals the old count, and it becomes the
        // selection.
        EXPECT_EQ(anzahl, L()->Auswahl);
    }
    EXPECT_EQ(nullptr, Seitendrop::dragged_Objekt);
}

TEST_F(Dropseite, ADroppedLineKeepsItsExtentAndTakesTheStoredLineFormat)
{
    seite->set_Zoom(1.0);
    {
        // The prototype below is never given these two values. They can reach the dropped line
        // only through the registry.
        Registry reg;
        reg.write_string("Line_prop_line_with", "4");
        reg.write_string("Line_prop_boarder_with", "2");
    }
    Linie_Obj l("Linie");
    l.x_l = 0;
    l.y_o = 0;
    l.x_r = 100;
    l.y_u = 0;
    const int anzahl = L()->count_Objekte();
    EXPECT_EQ(wxDragNone, drop(&l, 20, 30));
    ASSERT_EQ(anzahl + 1, L()->count_Objekte());
    auto* neu = dynamic_cast<Linie_Obj*>(L()->get_Objekt(anzahl));
    ASSERT_TRUE(neu);
    ASSERT_EQ(2u, neu->points.size());
    // The start point moves to the pointer and the length of 100 is kept: 20 + 100 = 120, with
    // both ends at height 30.
    EXPECT_EQ((std::vector<int>{20, 30, 120, 30}),
              (std::vector<int>{neu->points[0].x, neu->points[0].y, neu->points[1].x, neu->points[1].y}));
    for (const Linienpunkt& p : neu->points)
        EXPECT_EQ(1, p.state);  // fixed
    EXPECT_EQ(4, neu->line_with);
    EXPECT_EQ(2, neu->boarder_with);
}

TEST_F(Dropseite, MarkingFollowsThePointerToTheTopmostAcceptingObject)
{
    // The two boxes overlap. This one covers 10 to 70 by 10 to 50, the next 40 to 100 by 30 to 70,
    // so (50, 40) lies in both and (20, 20) in this one alone. The object added later is on top.
    Wertkasten* unten = wert(10, 10, 1, 1, "unten");
    Wertkasten* oben = wert(40, 30, 2, 2, "oben");
    seite->add(unten);
    seite->add(oben);
    seite->add(new Kasten(200, 200, 40, 40));  // no value: never marked
    std::unique_ptr<Wertkasten> gezogen(wert(0, 0, 5, 6, "neu"));

    EXPECT_EQ(wxDragMove, hover(gezogen.get(), 50, 40, true));  // inside both
    EXPECT_TRUE(oben->get_drop_mark());
    EXPECT_FALSE(unten->get_drop_mark());
    EXPECT_EQ(1, Seitendrop::marked_Ziel);
    EXPECT_EQ(wxDragMove, hover(gezogen.get(), 20, 20));  // inside the lower one only
    EXPECT_FALSE(oben->get_drop_mark());
    EXPECT_TRUE(unten->get_drop_mark());
    // Edges do not count.
    EXPECT_EQ(wxDragCopy, hover(gezogen.get(), 10, 20));
    EXPECT_FALSE(unten->get_drop_mark());
    // This point lies inside the plain Kasten, which ist_Wert rejects, so the index goes back to
    // -1 as it does over empty ground.
    EXPECT_EQ(wxDragCopy, hover(gezogen.get(), 210, 210));
    EXPECT_EQ(-1, Seitendrop::marked_Ziel);
    // A group never marks anything.
    Gruppe_Obj g("g");
    EXPECT_EQ(wxDragCopy, hover(&g, 20, 20));
    EXPECT_FALSE(unten->get_drop_mark());
    // A file drag answers what the toolkit suggests.
    Seitendrop::dragged_Objekt = nullptr;
    // With no dragged_Objekt the drag counts as coming from outside, and the suggested result is
    // passed through unchanged, here wxDragLink.
    EXPECT_EQ(wxDragLink, ziel->OnDragOver(20, 20, wxDragLink));
    ziel->OnLeave();
    EXPECT_EQ(nullptr, Seitendrop::dragged_Objekt);
}

TEST_F(Dropseite, MergeIntoTheMarkedObjectIsOneUndoStep)
{
    Wertkasten* alt = wert(10, 10, 1, 1, "alt");
    seite->add(alt);
    std::unique_ptr<Wertkasten> gezogen(wert(300, 300, 5, 6, "neu"));
    gezogen->simple_bez = "kurz";
    gezogen->Sondertype = 4;
    gezogen->dat_numb = 2;
    gezogen->show_unit = 0;
    // The marking uses page coordinates too: the pointer (60, 40) becomes (30, 20), which is
    // inside the box from 10 to 70 by 10 to 50.
    seite->set_Zoom(2.0);
    ASSERT_EQ(wxDragMove, hover(gezogen.get(), 60, 40, true));
    const int undo_vorher = L()->count_Undo();

    EXPECT_EQ(wxDragNone, drop(gezogen.get(), 60, 40));
    ASSERT_EQ(1, L()->count_Objekte());
    auto* m = dynamic_cast<Wertkasten*>(L()->get_Objekt(0));
    // The same pointer is expected, so the merge writes into the existing object. Its place and
    // size stay, and the dragged object's position at 300 is ignored.
    ASSERT_EQ(alt, m);
    EXPECT_EQ((std::vector<int>{10, 10, 70, 50}), rect(m));
    EXPECT_EQ((std::vector<int>{5, 6, 1, 2, 140}),
              (std::vector<int>{m->can_knoten, m->can_index, m->can_subindex, m->dat_numb, m->dev_id}));
    EXPECT_EQ(1, m->show_unit);  // presentation is no part of the address
    EXPECT_EQ("neu", m->Bezeichnung);
    EXPECT_EQ("kurz", m->simple_bez);
    EXPECT_EQ(4, m->Sondertype);
    EXPECT_FALSE(m->get_drop_mark());
    EXPECT_EQ(-1, Seitendrop::marked_Ziel);
    EXPECT_EQ(0, L()->Auswahl);
    EXPECT_EQ(undo_vorher + 1, L()->count_Undo());

    // The object is looked up again through the page's list instead of through m, so the checks do
    // not depend on undo keeping the same instance.
    L()->undo();
    ASSERT_EQ(1, seite->liste()->count_Objekte());
    auto* zurueck = dynamic_cast<Wertkasten*>(seite->liste()->get_Objekt(0));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ("alt", zurueck->Bezeichnung);
    EXPECT_EQ(1, zurueck->can_knoten);
    EXPECT_EQ(0, zurueck->Sondertype);
}

TEST_F(Dropseite, LockLevelTenIsTakenOverByAValueMerge)
{
    struct Fall
    {
        int gezogen, markiert, erwartet;
    };
    // If either side has level 10, the dragged level wins: 10 onto 2 gives 10, and 2 onto 10 gives
    // 2. Otherwise the marked object keeps its own, so 1 onto 2 stays 2.
    for (const Fall& f : {Fall{10, 2, 10}, Fall{2, 10, 2}, Fall{1, 2, 2}}) {
        SCOPED_TRACE(f.gezogen);
        L()->clear_all();
        Wertkasten* m = wert(10, 10, 1, 1, "m", f.markiert);
        seite->add(m);
        std::unique_ptr<Wertkasten> g(wert(0, 0, 5, 6, "g", f.gezogen));
        ASSERT_EQ(wxDragMove, hover(g.get(), 20, 20, true));
        drop(g.get(), 20, 20);
        EXPECT_EQ(f.erwartet, m->Sperre);
    }
}

TEST_F(Dropseite, ValueTargetRuleTakesOnlyTheBusValueFromKnownControllers)
{
    Dropregeln r = Wertregeln();
    // A value target is not itself a value. It takes over the bus address and the value's name but
    // keeps its own caption.
    r.ist_Wertziel = [](const Objekt* o) { return dynamic_cast<const Toggle_Basis*>(o) != nullptr; };
    seite->set_Seitendrop(new Seitendrop(seite, r));
    ziel = seitentest::ziel_der_Seite(*seite);
    // Derives from Toggle_Basis but not from Wertkasten, so it can be hit only through
    // ist_Wertziel and not through the ordinary value merge.
    struct Umschalter : Kasten, Toggle_Basis
    {
        using Kasten::Kasten;
        Objekt* clone() override { return new Umschalter(*this); }
    };
    auto* u = new Umschalter(10, 10, 60, 40, "Schalter");
    seite->add(u);
    std::unique_ptr<Wertkasten> g(wert(0, 0, 5, 6, "Temperatur"));
    // The position is right in all three cases; the device id alone causes the refusal.
    for (int dev : {138, 144, 0}) {
        g->dev_id = dev;
        EXPECT_EQ(wxDragCopy, hover(g.get(), 20, 20, true)) << dev;
    }
    g->dev_id = 140;
    // Even with the accepted id 140, a target that is not selectable is passed over.
    u->Selectable = 0;
    EXPECT_EQ(wxDragCopy, hover(g.get(), 20, 20, true));
    u->Selectable = 1;
    EXPECT_EQ(wxDragMove, hover(g.get(), 20, 20, true));
    EXPECT_TRUE(Seitendrop::marked_Ziel_Wert);
    // Set to a known value first, so that -1 after the drop shows the merge left the selection
    // alone.
    L()->Auswahl = -1;
    drop(g.get(), 20, 20);
    ASSERT_EQ(1, L()->count_Objekte());
    EXPECT_EQ(5, u->can_knoten);
    EXPECT_EQ("Temperatur", u->can_bez);
    EXPECT_EQ("Schalter", u->Bezeichnung);
    EXPECT_EQ(-1, L()->Auswahl);  // a value merge selects nothing
    EXPECT_FALSE(Seitendrop::marked_Ziel_Wert);
    // Undo brings the old value back, without a drop mark.
    L()->undo();
    auto* alt = dynamic_cast<Umschalter*>(seite->liste()->get_Objekt(0));
    ASSERT_TRUE(alt);
    // The switch was never given an address, so -1 is the value it had before the merge.
    EXPECT_EQ(-1, alt->can_knoten);
    EXPECT_EQ("", alt->can_bez);
    EXPECT_FALSE(alt->get_drop_mark());
}

TEST_F(Dropseite, BundleChildrenMoveByTheDropPointAndBecomeASelectionGroup)
{
    Gruppe_Obj buendel("Plus/Minus");
    // The number decides how the children are treated: 5 moves them by the drop point and turns
    // the group into 2, while 4 further down stays 4 and leaves them in place.
    buendel.set_IsTemp(5);
    buendel.add_Child(new Kasten(0, 0, 20, 20, "plus"), true);
    buendel.add_Child(new Kasten(30, 5, 20, 20, "minus"), true);
    seite->set_Zoom(2.0);
    // Marks a drag of this process as running for as long as it lives. Groups are rebuilt only
    // under that condition, and it covers both drops of this test.
    const DadaDrag::Eigener_Drag eigener;
    // At zoom 2 the offset is (40, 60). The first child moves from 0, 0 to 40, 60 and the second
    // from 30, 5 to 70, 65, so their distance is kept.
    drop(&buendel, 80, 120);
    ASSERT_EQ(1, L()->count_Objekte());
    auto* g = dynamic_cast<Gruppe_Obj*>(L()->get_Objekt(0));
    ASSERT_TRUE(g);
    EXPECT_EQ(2, g->get_IsTemp());
    ASSERT_EQ(2, g->count_Childs());
    EXPECT_EQ((std::vector<int>{40, 60, 60, 80}), rect(g->get_Childs()));
    EXPECT_EQ((std::vector<int>{70, 65, 90, 85}), rect(g->get_Childs()->get_next()));

    // A user group keeps its children where they are.
    Gruppe_Obj gruppe("Gruppe");
    gruppe.set_IsTemp(4);
    gruppe.add_Child(new Kasten(0, 0, 20, 20, "a"), true);
    drop(&gruppe, 80, 120);
    auto* g2 = dynamic_cast<Gruppe_Obj*>(L()->get_Objekt(L()->count_Objekte() - 1));
    ASSERT_TRUE(g2);
    EXPECT_EQ(4, g2->get_IsTemp());
    EXPECT_EQ((std::vector<int>{0, 0, 20, 20}), rect(g2->get_Childs()));
}

TEST_F(Dropseite, RefusedOrUnreadableDropsLeaveThePageUnchanged)
{
    // Makes the page refuse drops. The undo count is checked as well, since a refused drop must
    // not leave an empty undo step.
    seite->nimmt_an = false;
    Rectangle_Obj r;
    EXPECT_EQ(wxDragNone, drop(&r, 10, 10));
    EXPECT_EQ(0, L()->count_Objekte());
    EXPECT_EQ(0, L()->count_Undo());

    // A group from another process (no drag of our own running) is not rebuilt.
    seite->nimmt_an = true;
    Gruppe_Obj g("fremd");
    g.add_Child(new Kasten(0, 0, 20, 20, "a"), true);
    EXPECT_EQ(wxDragNone, drop(&g, 10, 10));
    EXPECT_EQ(0, L()->count_Objekte());
}

namespace {
// Records what the page hands to the application instead of opening it, and lets a test pretend
// that modal dialogs are open.
struct Aufzeichnung : Dateiabgabe
{
    int modal = 0;
    wxArrayString namen;
    int oeffnen = 0;
    int count_modal_Dialoge() override { return modal; }
    void add_dropped_files(const wxArrayString& n) override
    {
        for (const auto& s : n)
            namen.Add(s);
    }
    void open_files() override { ++oeffnen; }
};
}

TEST_F(Dropseite, DroppedPicturesAreAddedAndOtherFilesGoToTheApplication)
{
    hvtest::TempDir dir;
    const wxString bild1 = dir.path() + "/eins.png";
    const wxString bild2 = dir.path() + "/zwei.png";
    ASSERT_TRUE(wxImage(30, 20).SaveFile(bild1, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxImage(10, 10).SaveFile(bild2, wxBITMAP_TYPE_PNG));
    const wxString projekt = dir.path() + "/projekt.xml";
    ASSERT_TRUE(wxFile().Create(projekt));
    Aufzeichnung a;
    Seitendrop::set_Dateiabgabe(&a);
    DadaDrag* d = ziel->get_DadaDrag();
    // Builds the file list as the desktop delivers it: one file URL per line, ended by CR LF, in
    // UTF-8.
    auto dateien = [&](const std::vector<wxString>& pfade) {
        wxString uris;
        for (const wxString& p : pfade)
            uris += wxFileName::FileNameToURL(wxFileName(p)) + "\r\n";
        const wxScopedCharBuffer u = uris.utf8_str();
        d->SetData(wxDataFormat(wxDF_FILENAME), u.length(), u.data());
    };

    seite->set_Zoom(2.0);
    // Pictures take precedence: the project file between them is dropped silently. Both pictures
    // start at (100 / 2, 60 / 2) = (50, 30) and keep their pixel size, so the 30 by 20 one ends at
    // (80, 50).
    dateien({bild1, projekt, bild2});
    EXPECT_EQ(wxDragCopy, ziel->drop_Daten(100, 60, wxDragCopy));
    ASSERT_EQ(2, L()->count_Objekte());
    EXPECT_EQ((std::vector<int>{50, 30, 80, 50}), rect(L()->get_Objekt(0)));
    EXPECT_EQ("eins.png", L()->get_Objekt(0)->Bezeichnung);
    EXPECT_EQ((std::vector<int>{50, 30, 60, 40}), rect(L()->get_Objekt(1)));
    // Unlike the children of a group on a text page, each picture is an undo step of its own.
    EXPECT_EQ(2, L()->count_Undo());
    EXPECT_TRUE(a.namen.empty());
    EXPECT_EQ(0, a.oeffnen);

    // Without a picture in the list, the files go to the application, which is then asked once to
    // open them.
    dateien({projekt});
    EXPECT_EQ(wxDragCopy, ziel->drop_Daten(0, 0, wxDragCopy));
    EXPECT_EQ(wxArrayString(1, &projekt), a.namen);
    EXPECT_EQ(1, a.oeffnen);

    // Nothing happens while a modal dialog is open.
    a.modal = 1;
    dateien({bild1});
    EXPECT_EQ(wxDragNone, ziel->drop_Daten(0, 0, wxDragCopy));
    EXPECT_EQ(2, L()->count_Objekte());
}

TEST_F(Dropseite, TheApplicationQueuesProjectFilesAndReportsAnyOtherFile)
{
    hvtest::TempDir dir;
    const wxString projekt = dir.path() + "/projekt.xml";
    const wxString text = dir.path() + "/notiz.txt";
    ASSERT_TRUE(wxFile().Create(projekt));
    ASSERT_TRUE(wxFile().Create(text));
    // Constructing an application object makes it the toolkit's current one;
    // the test application stays in charge. A second application object cannot
    // be destroyed safely while the first runs, so this one is kept.
    wxAppConsole* test_app = wxApp::GetInstance();
    static LirvoApp* app = new LirvoApp;
    wxApp::SetInstance(test_app);
    // The application object is static and survives the test, so its queue is emptied before names
    // are counted.
    app->set_pending_files(wxString());
    LirvoApp_Dateiabgabe abgabe(app);
    Seitendrop::set_Dateiabgabe(&abgabe);
    std::vector<wxString> meldungen;
    // Collects the message texts instead of showing a dialog that would wait for a click. The
    // function refers to the local vector, so it must be removed before this test ends.
    set_Meldungsbox([&](const wxString& t, const wxString&, long) {
        meldungen.push_back(t);
        return wxOK;
    });
    wxArrayString namen;
    namen.Add(projekt);
    namen.Add(text);
    // The drop counts as taken although one of the two files is reported as unreadable.
    EXPECT_TRUE(ziel->drop_Dateien(0, 0, namen));
    EXPECT_EQ(wxArrayString(1, &projekt), app->get_pending_files());
    ASSERT_EQ(1u, meldungen.size());
    EXPECT_EQ(wxString::FromUTF8("Die Datei ") + text + wxString::FromUTF8(" konnte nicht geöffnet werden!"),
              meldungen[0]);
    set_Meldungsbox(nullptr);
}

TEST_F(Dropseite, TextPagesAddTheChildrenOfADroppedGroupWithOneUndoStep)
{
    seite->set_Seitendrop(new TextFo_Seitendrop(seite));
    ziel = seitentest::ziel_der_Seite(*seite);
    seite->add(wert(0, 0, 1, 1, "vorher"));
    std::unique_ptr<Wertkasten> gezogen(wert(0, 0, 5, 6, "neu"));
    EXPECT_EQ(wxDragCopy, hover(gezogen.get(), 20, 20, true));  // text pages mark nothing
    EXPECT_FALSE(L()->get_Objekt(0)->get_drop_mark());

    Gruppe_Obj g("Parameter");
    g.set_IsTemp(1);
    g.add_Child(new Kasten(0, 0, 124, 8, "Bezeichnung"), true);
    g.add_Child(new Kasten(0, 8, 124, 8, "Wert"), true);
    const DadaDrag::Eigener_Drag eigener;
    const int undo_vorher = L()->count_Undo();
    EXPECT_EQ(wxDragNone, drop(&g, 300, 200));
    // One object was there before, and the two children are added directly; the group around them
    // is not kept.
    ASSERT_EQ(3, L()->count_Objekte());
    EXPECT_EQ("Bezeichnung", L()->get_Objekt(1)->Bezeichnung);
    EXPECT_EQ("Wert", L()->get_Objekt(2)->Bezeichnung);
    EXPECT_FALSE(dynamic_cast<Gruppe_Obj*>(L()->get_Objekt(1)));
    EXPECT_EQ(undo_vorher + 1, L()->count_Undo());
    L()->undo();
    EXPECT_EQ(1, seite->liste()->count_Objekte());
}

TEST_F(Dropseite, TouchPictureTypesBecomeTheButtonPairAndTheMessageIndicator)
{
    Dropregeln r;
    r.Touch_Bildtypen = true;
    seite->set_Seitendrop(new Seitendrop(seite, r));
    ziel = seitentest::ziel_der_Seite(*seite);
    hvtest::TempDir dir;
    for (const char* name : {"pfeil up.png", "pfeil down.png", "achtung.png"})
        ASSERT_TRUE(wxImage(16, 16).SaveFile(dir.path() + "/" + name, wxBITMAP_TYPE_PNG));
    const wxString vorher = Pic_Obj::get_Datenverzeichnis();
    // The directory is static, so the former value is put back at the end for the tests that
    // follow.
    Pic_Obj::set_Datenverzeichnis(dir.path());

    // Type 1 is a request for a pair: the drop replaces it by a picture of type 2 and one of type
    // 3, in that order, both at the same place and together one undo step.
    Pic_Obj plusminus("", "Auf/Ab", 1);
    plusminus.x_r = 80;
    plusminus.y_u = 80;
    drop(&plusminus, 40, 50);
    ASSERT_EQ(2, L()->count_Objekte());
    auto* plus = dynamic_cast<Pic_Obj*>(L()->get_Objekt(0));
    auto* minus = dynamic_cast<Pic_Obj*>(L()->get_Objekt(1));
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ("Plus", plus->Bezeichnung);
    EXPECT_EQ(2, plus->Type);
    EXPECT_EQ(dir.path() + "/pfeil up.png", plus->Pfad);
    EXPECT_EQ("Minus", minus->Bezeichnung);
    EXPECT_EQ(3, minus->Type);
    EXPECT_EQ(dir.path() + "/pfeil down.png", minus->Pfad);
    EXPECT_EQ((std::vector<int>{40, 50, 120, 130}), rect(plus));
    EXPECT_EQ((std::vector<int>{40, 50, 120, 130}), rect(minus));
    EXPECT_EQ(1, L()->count_Undo());

    // No size is set here, yet the indicator comes out 80 by 80: 200 to 280 across and 10 to 90
    // down. Caption and picture are replaced as well.
    Pic_Obj meldung("", "M", 4);
    drop(&meldung, 200, 10);
    ASSERT_EQ(3, L()->count_Objekte());
    auto* m = dynamic_cast<Pic_Obj*>(L()->get_Objekt(2));
    ASSERT_TRUE(m);
    EXPECT_EQ("Meldung", m->Bezeichnung);
    EXPECT_EQ(dir.path() + "/achtung.png", m->Pfad);
    EXPECT_EQ((std::vector<int>{200, 10, 280, 90}), rect(m));
    Pic_Obj::set_Datenverzeichnis(vorher);
}

}  // namespace Drop_guitest
