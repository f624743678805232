/*
 * Drives the page list's commands, the editing commands and the mouse on a page through a real
 * main window, and checks names, order, links, message boxes and undo steps afterwards. A test
 * builds its pages with projekt_mit, picks list rows with waehle and then calls a command directly
 * or sends an event. Row 0 of the list is the "Neue Seite" entry, so the page at index i sits in
 * row i + 1, and link targets use that same number. Message boxes land in boxen, answers come from
 * antworten, and a question left without an answer counts as No.
 */
#include "hauptfenster_testhilfen.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Hauptfenster/Befehle/Bearbeitungsbefehle.h"
#include "Hauptfenster/Eigene/Aktion.h"

namespace Hauptfenster_Seitenbefehle_guitest {

using hvtest::befehl;
using hvtest::HauptfensterTest;
using hvtest::Listenseite;
using hvtest::Testlink;

namespace {
// The expected texts hold umlauts as UTF-8 bytes. A plain conversion from const char* would go
// through the current locale and could garble them.
wxString U(const char* s) { return wxString::FromUTF8(s); }

// A plain object whose shown edges equal its stored ones.
class Kasten : public Objekt
{
public:
    // Takes width and height, while the base takes the right and lower edges: Kasten(50, 40, 10,
    // 20) spans x 50 to 60 and y 40 to 60.
    Kasten(int x, int y, int b, int h) : Objekt(x, y, x + b, y + h, "Kasten", nullptr)
    {
        shown_x_l = x;
        shown_x_r = x + b;
    }
    // The implicit copy constructor carries the shown edges over together with the base part, so a
    // copy starts with the same geometry.
    Objekt* clone() override { return new Kasten(*this); }
};
}

// A single linked page is deleted only after OK. The links behind it then move down by one, while
// links to the deleted page become -1.
TEST_F(HauptfensterTest, DeletingALinkedPageAsksAndRenumbersTheLinks)
{
    projekt_mit({"Start", "Heizung", "Solar", "Kessel"});
    // page 1 (Start) links to pages 2, 3 and 4 of the family
    for (int ziel : {2, 3, 4})
        seite(0)->get_aktuelle_Liste()->add_Objekt(new Testlink(ziel), false);
    // Kept before the delete, because seite(2) names a different page once "Heizung" is gone.
    Listenseite* solar = seite(2);

    // Cancel keeps everything
    waehle({2});
    // The handler files the box in boxen itself, since captions() and the text checks read from
    // there, and answers this OK/Cancel question with wxCANCEL.
    set_Meldungsbox([this](const wxString& text, const wxString& caption, long stil) {
        boxen.push_back({text, caption, stil});
        return int(wxCANCEL);
    });
    Seitenlistenbefehle::delete_Seiten(*w);
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.007"});
    EXPECT_EQ(boxen[0].text, U("Achtung, es existieren Links auf diese Seite! Wenn Sie diese Seite löschen, werden "
                               "diese zurückgesetzt."));
    EXPECT_EQ(boxen[0].stil, wxOK | wxCANCEL);
    EXPECT_EQ(seiten()->count_Seiten(), 4);
    // A cancelled delete must not mark the links of copied pages as stale. The completed delete
    // further down raises the value to 1.
    EXPECT_EQ(w->seitenlistenteil().get_Seitenablage().get_Links_veraltet(), 0);

    // OK deletes page 2: its link is reset, the link to 3 and 4 follow
    boxen.clear();
    set_Meldungsbox([this](const wxString& text, const wxString& caption, long stil) {
        boxen.push_back({text, caption, stil});
        return int(wxOK);
    });
    waehle({2});
    Seitenlistenbefehle::delete_Seiten(*w);
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.007"});
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"Start", "Solar", "Kessel"}));
    // Target 2 was "Heizung" and is reset to -1. Targets 3 and 4 become 2 and 3, so they still
    // lead to "Solar" and "Kessel".
    EXPECT_EQ(seite(0)->linkziele(), (std::vector<int>{-1, 2, 3}));
    EXPECT_EQ(solar->get_SeitenNr(), 2);
    EXPECT_EQ(eintraege(), (std::vector<wxString>{"Neue Seite", "Start", "Solar", "Kessel"}));
    EXPECT_EQ(w->seitenlistenteil().get_Seitenablage().get_Links_veraltet(), 1);

    // two pages at once: no question
    boxen.clear();
    // Rows 2 and 3 are now "Solar" and "Kessel". Both are still linked from "Start", yet a
    // multiple selection is deleted without asking, and their links are reset all the same.
    waehle({2, 3});
    Seitenlistenbefehle::delete_Seiten(*w);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(seitennamen(), std::vector<wxString>{"Start"});
    EXPECT_EQ(seite(0)->linkziele(), (std::vector<int>{-1, -1, -1}));
}

// One shown page in the selection refuses the whole delete. Deleting a page ahead of the shown one
// must shift the current index with it.
TEST_F(HauptfensterTest, TheShownPageIsNeverDeletedAndAnEarlierDeleteKeepsItShown)
{
    projekt_mit({"A", "B", "C"});
    wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
    aktiv.m_itemIndex = 3;
    w->seitenlistenteil().on_aktiviert(aktiv);
    // Row 3 is the shown page "C". Row 1 could go by itself, but it must survive too, so the count
    // stays at 3.
    waehle({1, 3});
    Seitenlistenbefehle::delete_Seiten(*w);
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.006"});
    EXPECT_EQ(boxen[0].text, U("Achtung, die ausgewählte Seite kann nicht gelöscht werden, da diese angezeigt wird"));
    EXPECT_EQ(seiten()->count_Seiten(), 3);

    waehle({1});
    Seitenlistenbefehle::delete_Seiten(*w);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"B", "C"}));
    // "C" moves from index 2 to 1. Without that correction the index would point past the two
    // remaining pages.
    EXPECT_EQ(projekt()->get_current_Seite_index(), 1);
    EXPECT_EQ(w->get_aktuelle_Seite()->get_Name(), "C");
    EXPECT_EQ(gewaehlt(), std::vector<int>{2});
}

TEST_F(HauptfensterTest, PagesMoveAsABlockAndStopAtTheEnds)
{
    projekt_mit({"A", "B", "C", "D"});
    ASSERT_TRUE(hvtest::give_focus(w->teile().seitenliste));
    waehle({2, 3});
    // False moves towards the start: "B" and "C" pass "A" together and keep their order, and the
    // selection follows them from rows 2 and 3 to rows 1 and 2.
    Seitenlistenbefehle::move_Seiten(*w, false);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"B", "C", "A", "D"}));
    EXPECT_EQ(gewaehlt(), (std::vector<int>{1, 2}));
    Seitenlistenbefehle::move_Seiten(*w, false);  // the first page does not move
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"B", "C", "A", "D"}));

    waehle({3, 4});
    Seitenlistenbefehle::move_Seiten(*w, true);  // the last page is among them: nothing moves
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"B", "C", "A", "D"}));
    // Row 2 holds "C" here. The key makes it trade places with "A" in row 3, the same direction as
    // move_Seiten with true.
    waehle({2});
    wxKeyEvent bild_hoch(wxEVT_KEY_DOWN);
    bild_hoch.m_keyCode = WXK_PAGEUP;
    // The key acts on pages only while the list has the focus, so this makes sure the moves before
    // did not take it away.
    ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(w->teile().seitenliste));
    w->on_key_down(bild_hoch);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"B", "A", "C", "D"}));
    EXPECT_FALSE(bild_hoch.GetSkipped());  // consumed
    EXPECT_EQ(eintraege(), (std::vector<wxString>{"Neue Seite", "B", "A", "C", "D"}));
}

TEST_F(HauptfensterTest, StartPageCommandMovesThePageFirstAfterYes)
{
    projekt_mit({"A", "B", "C"});
    waehle({3});
    wxCommandEvent start(wxEVT_MENU, 5);
    // No answer is queued, so the question counts as No and the order stays.
    w->seitenlistenteil().on_Menuebefehl(start);  // No
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.048"});
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"A", "B", "C"}));
    antworten = {wxYES};
    waehle({3});
    w->seitenlistenteil().on_Menuebefehl(start);
    // "C" is taken out and put in front, which pushes "A" and "B" back by one; it does not swap
    // with "A".
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"C", "A", "B"}));
    EXPECT_EQ(seite(0)->get_SeitenNr(), 1);
    EXPECT_EQ(gewaehlt(), std::vector<int>{1});
}

TEST_F(HauptfensterTest, CopiedPagesArePastedOnceWithUniqueNamesAndStaleLinksReset)
{
    // The second list gives each page's family. "Schema" is of family 1, the one that is not
    // copied.
    projekt_mit({"Heizung", "Schema", "Solar"}, {0, 1, 0});
    seite(0)->get_aktuelle_Liste()->add_Objekt(new Testlink(2), false);
    waehle({0, 1, 2, 3});  // the new-page entry and a page class without copy rule are left out
    Seitenlistenbefehle::copy_Seiten(*w);
    ASSERT_EQ(w->seitenlistenteil().get_Seitenablage().get_kopierte_Seiten().size(), 2u);
    EXPECT_EQ(w->seitenlistenteil().get_Seitenablage().get_Links_veraltet(), 0);
    Seitenlistenbefehle::paste_Seiten(*w);
    // Pasted pages go to the end, and a name already taken gets the next free number in brackets.
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"Heizung", "Schema", "Solar", "Heizung (2)", "Solar (2)"}));
    EXPECT_TRUE(w->seitenlistenteil().get_Seitenablage().get_kopierte_Seiten().empty());
    EXPECT_EQ(seite(3)->linkziele(), std::vector<int>{2});  // links kept: nothing was deleted in between
    EXPECT_NE(seite(3)->get_UID(), seite(0)->get_UID());
    // Five pages and the "Neue Seite" entry.
    EXPECT_EQ(w->teile().seitenliste->GetItemCount(), 6);
    Seitenlistenbefehle::paste_Seiten(*w);  // a copy is pasted once
    EXPECT_EQ(seiten()->count_Seiten(), 5);

    // after a delete the next paste loses its links
    waehle({1});
    Seitenlistenbefehle::copy_Seiten(*w);
    // Row 5 is "Solar (2)". No link leads to it, so no question comes up, but the delete still
    // makes the links of the copied page stale.
    waehle({5});
    Seitenlistenbefehle::delete_Seiten(*w);
    Seitenlistenbefehle::paste_Seiten(*w);
    EXPECT_EQ(seitennamen().back(), "Heizung (3)");
    // The link is reset although page 2 still exists: after a delete the numbers in a copy are no
    // longer relied on.
    EXPECT_EQ(seite(4)->linkziele(), std::vector<int>{-1});
}

TEST_F(HauptfensterTest, PastingControllerPagesOfTheWrongFormatLeavesThemOut)
{
    projekt_mit({"Heizung", "Regler"}, {0, 3});
    waehle({1, 2});
    Seitenlistenbefehle::copy_Seiten(*w);
    ASSERT_EQ(w->seitenlistenteil().get_Seitenablage().get_kopierte_Seiten().size(), 2u);
    // Switched after copying, so the format is judged at the paste. Only the family 3 page is left
    // out; "Heizung" still arrives, and one box reports the rest.
    Listenseite::format_passt = false;
    Seitenlistenbefehle::paste_Seiten(*w);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"Heizung", "Regler", "Heizung (2)"}));
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.073"});
    EXPECT_EQ(boxen[0].text, U("Es konnten nicht alle Seiten eingefügt werden.\nDas Format der Funktionsübersicht "
                               "(Vollbild) stimmt nicht mit der Projekteinstellung überein."));
}

TEST_F(HauptfensterTest, NewPageEntryOpensTheDialogAndStartsEditingTheName)
{
    projekt_mit({"Seite"});
    int geoeffnet = 0;
    bool ok = false;
    // Takes the place of the modal dialog, which would block the test. It holds ok by reference,
    // so the same handler cancels the first call and confirms the second.
    Seitenlistenbefehle::set_Neue_Seite_Dialog([&](wxWindow*, Neue_Seite_Wahl& wahl) {
        ++geoeffnet;
        wahl.seitentyp = 0;
        wahl.breite = 320;
        wahl.hoehe = 240;
        return ok;
    });
    wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
    aktiv.m_itemIndex = 0;
    w->seitenlistenteil().on_aktiviert(aktiv);  // cancelled
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(seiten()->count_Seiten(), 1);
    EXPECT_EQ(projekt()->get_current_Seite_index(), 0);

    ok = true;
    w->seitenlistenteil().on_aktiviert(aktiv);
    ASSERT_EQ(seiten()->count_Seiten(), 2);
    // The new page becomes the current one at index 1, selected in row 2 with its name open for
    // editing.
    EXPECT_EQ(projekt()->get_current_Seite_index(), 1);
    EXPECT_EQ(w->teile().fenster_aktiv, hvtest::fenster_von(seite(1)));
    EXPECT_EQ(gewaehlt(), std::vector<int>{2});
    EXPECT_TRUE(w->teile().seitenliste->GetEditControl() != nullptr);
}

// Commands that change nothing must file no undo step; otherwise the single undo at the end would
// not reach the alignment.
TEST_F(HauptfensterTest, UndoAndAlignOnTheSelectionGroup)
{
    projekt_mit({"Seite"});
    Objektliste* liste = seite(0)->get_aktuelle_Liste();
    auto* g = new Gruppe_Obj("");
    g->set_IsTemp(1);
    g->add_Child(new Kasten(10, 10, 20, 10), true);
    g->add_Child(new Kasten(50, 40, 10, 20), true);
    ASSERT_TRUE(liste->add_Objekt(g, false));
    // The commands work on the list's selection, here the group at index 0 with its two boxes.
    liste->Auswahl = 0;
    wxCommandEvent e(wxEVT_MENU);
    Bearbeitungsbefehle::align_left(*w, e);
    // Fetched again after a command, so the checks read what the page holds now and do not lean on
    // pointers from before an undo or redo.
    liste = seite(0)->get_aktuelle_Liste();
    auto* kinder = static_cast<Gruppe_Obj*>(liste->get_Objekt(0))->get_Childs();
    // The second box moves from 50 to 10, the left edge of the first.
    EXPECT_EQ(kinder->get_next()->get_x_l(), 10);
    ASSERT_NE(liste->Undo, nullptr);
    // already aligned: no further undo step
    const int schritte = liste->count_Undo();
    Bearbeitungsbefehle::align_left(*w, e);
    EXPECT_EQ(seite(0)->get_aktuelle_Liste()->count_Undo(), schritte);
    // distributing two children moves nothing
    Bearbeitungsbefehle::distribute_horizontal(*w, e);
    EXPECT_EQ(seite(0)->get_aktuelle_Liste()->count_Undo(), schritte);
    Bearbeitungsbefehle::undo(*w, e);
    liste = seite(0)->get_aktuelle_Liste();
    kinder = static_cast<Gruppe_Obj*>(liste->get_Objekt(0))->get_Childs();
    EXPECT_EQ(kinder->get_next()->get_x_l(), 50);
    Bearbeitungsbefehle::redo(*w, e);
    kinder = static_cast<Gruppe_Obj*>(seite(0)->get_aktuelle_Liste()->get_Objekt(0))->get_Childs();
    EXPECT_EQ(kinder->get_next()->get_x_l(), 10);
}

// A line's end dragged off the page is one edit: leaving the page files its
// step, and the window's undo takes back that end alone, not the change before.
TEST_F(HauptfensterTest, ALineEndDraggedOffThePageIsOneUndoStep)
{
    projekt_mit({"Seite"});
    // At zoom 1.0 the mouse positions below can be read as page coordinates.
    seite(0)->set_Zoom(1.0);
    w->update_Ansicht();
    wxWindow* fenster = hvtest::fenster_von(seite(0));
    ASSERT_TRUE(fenster);
    // Hands the event straight to the page window's handler, so it is processed before the call
    // returns and the real pointer plays no part. The links flag imitates a button held during a
    // drag.
    auto maus = [&](wxEventType typ, int x, int y, bool links) {
        wxMouseEvent e(typ);
        e.SetPosition(wxPoint(x, y));
        e.m_leftDown = links;
        e.SetEventObject(fenster);
        fenster->GetEventHandler()->ProcessEvent(e);
    };
    auto liste = [&] { return seite(0)->get_aktuelle_Liste(); };
    // Gives (-1, -1) when the first object is not a line, so a wrong object fails the comparison
    // instead of crashing.
    auto ende = [&] {
        auto* l = dynamic_cast<Linie_Obj*>(liste()->get_Objekt(0));
        return l ? std::make_pair(l->points.back().x, l->points.back().y) : std::make_pair(-1, -1);
    };
    auto* linie = new Linie_Obj(wxString());
    linie->set_first_Point(50, 50);
    linie->set_last_Point(150, 50);
    linie->update_bounds();
    ASSERT_TRUE(liste()->add_Objekt(linie, false));
    ASSERT_TRUE(liste()->add_Objekt(new Kasten(200, 100, 40, 40), false));
    liste()->select_Objekt(-1, false, true);
    // the change before: the box moves by a command of its own
    als_ein_Schritt(liste(), [&] { liste()->get_Objekt(1)->y_o += 30; });
    // Counted after the box's own step, so the drag has to add exactly one more.
    const int schritte = liste()->count_Undo();

    // Two units below the line at y 50, which still counts as a hit.
    maus(wxEVT_LEFT_DOWN, 100, 52, true);  // selects the line
    maus(wxEVT_LEFT_UP, 100, 52, false);
    maus(wxEVT_LEFT_DOWN, 150, 50, true);  // grabs its last end
    ASSERT_EQ(seite(0)->get_Editorzustand().Edit_Modus, 8);
    maus(wxEVT_MOTION, 210, 55, true);
    maus(wxEVT_LEAVE_WINDOW, 210, 260, true);
    EXPECT_EQ(seite(0)->get_Editorzustand().Edit_Modus, 0);
    // The end takes x 210 from the drag but stays at y 50, level with the first point, although
    // the pointer was at 55 and left at 260.
    EXPECT_EQ(ende(), std::make_pair(210, 50));
    EXPECT_EQ(liste()->count_Undo(), schritte + 1);

    befehl(w, Aktion::id_von("bearbeiten.undo"));
    EXPECT_EQ(ende(), std::make_pair(150, 50));
    EXPECT_EQ(liste()->get_Objekt(1)->y_o, 130);  // the box stays where its own step put it

    // a grabbed end let go off the page where it was leaves no step
    const int danach = liste()->count_Undo();
    // No motion comes between grabbing and leaving, so the end never moves. The count to compare
    // with was taken after the undo, which may have changed it.
    maus(wxEVT_LEFT_DOWN, 150, 50, true);
    maus(wxEVT_LEAVE_WINDOW, 150, 260, true);
    EXPECT_EQ(liste()->count_Undo(), danach);
    EXPECT_EQ(ende(), std::make_pair(150, 50));
}

// The same key belongs to the page or to the page list, depending on which has the focus.
TEST_F(HauptfensterTest, PageListKeysActWhenTheListHasTheFocus)
{
    projekt_mit({"A", "B", "C"});
    auto taste = [&](int code, bool strg) {
        wxKeyEvent e(wxEVT_KEY_DOWN);
        e.m_keyCode = code;
        e.SetControlDown(strg);
        w->on_key_down(e);
        return e.GetSkipped();
    };
    // the page has the focus: Ctrl+C belongs to the page, no page is copied
    ASSERT_TRUE(hvtest::give_focus(w->teile().fenster_aktiv));
    waehle({2});
    taste('C', true);
    EXPECT_TRUE(w->seitenlistenteil().get_Seitenablage().get_kopierte_Seiten().empty());

    ASSERT_TRUE(hvtest::give_focus(w->teile().seitenliste));
    waehle({2});
    // Ctrl+C copies the page and still lets the event pass on, unlike the page-moving key, which
    // is consumed.
    EXPECT_TRUE(taste('C', true));
    EXPECT_EQ(w->seitenlistenteil().get_Seitenablage().get_kopierte_Seiten().size(), 1u);
    taste('V', true);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"A", "B", "C", "B (2)"}));
    waehle({4});
    taste(WXK_DELETE, false);
    EXPECT_EQ(seitennamen(), (std::vector<wxString>{"A", "B", "C"}));
    waehle({3});
    taste(WXK_F2, false);
    EXPECT_TRUE(w->teile().seitenliste->GetEditControl() != nullptr);
    // True cancels the edit, so "C" keeps its name. The list then gets the focus back before the
    // next key.
    w->teile().seitenliste->EndEditLabel(true);
    int neue_seite = 0;
    Seitenlistenbefehle::set_Neue_Seite_Dialog([&](wxWindow*, Neue_Seite_Wahl&) {
        ++neue_seite;
        return false;
    });
    ASSERT_TRUE(hvtest::give_focus(w->teile().seitenliste));
    taste('N', true);
    EXPECT_EQ(neue_seite, 1);
}

// Copied pages must outlive the project they came from and take on the project they are pasted
// into.
TEST_F(HauptfensterTest, PagesCopiedFromAClosedProjectJoinTheProjectTheyArePastedInto)
{
    projekt_mit({"Heizung"});
    Projekt* quelle = projekt();
    waehle({1});
    Seitenlistenbefehle::copy_Seiten(*w);
    w->get_Projektverwaltung()->add_Projekt(tmp.file("p/Halle/Halle"));
    w->update_Projektmenue();
    // Entry 128 leads back to the first project, so that the source is the one closed below.
    wxCommandEvent zurueck(wxEVT_MENU, 128);
    w->on_select_Projekt(zurueck);
    ASSERT_EQ(projekt(), quelle);
    wxCommandEvent schliessen(wxEVT_MENU);
    w->on_close_Projekt(schliessen);  // answered No
    ASSERT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
    Seitenlistenbefehle::paste_Seiten(*w);
    ASSERT_EQ(seiten()->count_Seiten(), 1);
    // The page must no longer refer to the closed project. Its name needs no number, because the
    // target had no pages.
    EXPECT_EQ(seite(0)->get_Projekt(), projekt());
    EXPECT_EQ(seite(0)->get_Name(), "Heizung");
}

// What the window offers for the current page follows the page's family: the
// online schema's pages cannot be copied, pasted or given a background, a text
// page has no grid, and the page list's "Passwort" and "Eigenschaften" open
// the page's own dialog only on the touch and the interface-device pages.
TEST_F(HauptfensterTest, ThePageFamilyDecidesToolsAndPageDialogs)
{
    projekt_mit({"Touch", "Schema", "Schnittstelle", "Text"}, {0, 1, 2, 4});
    // The expected answers for one family: whether the clipboard tools and the grid are offered,
    // and which of the two page dialogs opens.
    struct Fall
    {
        int familie;
        bool ablage, raster, passwort, eigenschaften;
    };
    const Fall faelle[] = {
        {0, true, true, true, false},
        {1, false, true, false, false},
        {2, true, true, false, true},
        {4, true, false, false, false},
    };
    for (int i = 0; i < 4; ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.familie);
        projekt()->set_current_Seite_index(i);
        w->update_Ansicht();
        // Runs the update handlers at once; otherwise the tools would keep their old state until
        // the next idle time.
        w->teile().toolbar->UpdateWindowUI();
        // Tool 1030 also needs the grid: on the text page, family 4, tools 1028 and 1029 are
        // enabled while 1030 is not.
        for (int id : {1028, 1029, 1030})
            EXPECT_EQ(w->teile().toolbar->GetToolEnabled(id), f.ablage && !(id == 1030 && !f.raster)) << id;
        EXPECT_EQ(w->teile().toolbar->GetToolEnabled(1035), f.raster);
        for (auto [eintrag, erwartet] : {std::pair{6, f.passwort}, std::pair{3, f.eigenschaften}}) {
            // The value is shared by all pages, so it is reset before each entry; a dialog opened
            // earlier would otherwise count for this one.
            Listenseite::dialog = -1;
            waehle({i + 1});
            wxCommandEvent e(wxEVT_MENU, eintrag);
            w->seitenlistenteil().on_Menuebefehl(e);
            EXPECT_EQ(Listenseite::dialog, erwartet ? 1 : -1) << eintrag;
        }
    }
}

}  // namespace Hauptfenster_Seitenbefehle_guitest
