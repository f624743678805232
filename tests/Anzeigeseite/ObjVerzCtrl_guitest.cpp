// The object directory panel beside a page: it lists the page's objects,
// reorders them by drag and drop, buttons and Alt+arrows with one undo step
// each, hands its selection to the page once the mouse button is up, and
// shortens names that are too long with one message.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "seite_testhilfen.h"
#include "support/gui_helpers.h"
#include "LirvoApp.h"

namespace ObjVerzCtrl_guitest {

using namespace seitentest;
using hvtest::pump_events;

namespace {

// A box that answers the directory with its name (limit 50 characters).
class Zeile : public Kasten
{
public:
    explicit Zeile(const char* name) : Kasten(0, 0, 120, 8, name) {}
    Objekt* clone() override { return new Zeile(*this); }
    wxString get_ObjVerz_Name() override { return get_Bezeichnung(); }
    wxString get_ObjVerz_ObjTypStr() override { return "Zeile"; }
    wxString get_ObjVerz_ObjInfoStr() override { return wxString(); }
    bool has_Editable_ObjVerz_Name() override { return true; }
    // The limit that the renaming test below works against with names of 50 and 60 characters.
    int get_ObjVerz_NameLength() override { return 50; }
    void set_ObjVerz_Name(const wxString& n) override { set_Bezeichnung(n); }
};

// Builds a real frame with a page and its directory panel. The tests mostly call the panel's
// handlers directly with events they make themselves, so no real mouse or keyboard input is
// needed.
class Verzeichnisfeld : public ::testing::Test
{
protected:
    wxFrame* rahmen = nullptr;
    Testumgebung umgebung;
    Testseite* seite = nullptr;
    ObjVerzCtrl* feld = nullptr;

    void SetUp() override
    {
        rahmen = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(900, 700));
        // Has to be set before create_ObjVerz(), because the panel takes its parent window from
        // the environment.
        umgebung.verzeichnisbereich = rahmen;
        seite = new Testseite(&umgebung);
        seite->editor()->create_ObjVerz(new TextFoDropTarget(seite));
        feld = dynamic_cast<ObjVerzCtrl*>(seite->editor()->get_ObjVerz_Fenster());
        // A fatal failure here keeps the test body from running, so the tests can use feld without
        // checking it.
        ASSERT_TRUE(feld);
        feld->Show();
        rahmen->Show();
        pump_events();
    }
    void TearDown() override
    {
        // A test may have installed a function that refers to its own local variables; these are
        // gone by now, so it must not stay installed.
        set_Meldungsbox(nullptr);
        // wxWidgets deletes a top-level window only later, from the event loop, hence the
        // pump_events() after it.
        rahmen->Destroy();
        pump_events();
    }

    ObjVerzModel& model() { return *feld->get_Model(); }
    Objektliste& liste() { return *seite->get_aktuelle_Liste(); }
    void fuelle(std::initializer_list<const char*> namen)
    {
        // The second argument makes every add file an undo step. Tests that count steps therefore
        // read count_Undo() after filling and compare with that number.
        for (const char* n : namen)
            ASSERT_TRUE(liste().add_Objekt(new Zeile(n), true));
    }
    std::vector<std::string> objekte()
    {
        // Reads the names from the page's linked list, whereas zeilen() reads them from the
        // model's nodes. Comparing the two shows whether rows and objects are still in the same
        // order.
        std::vector<std::string> r;
        for (Objekt* o = liste().first; o; o = o->get_next())
            r.push_back(o->get_Bezeichnung().utf8_string());
        return r;
    }
    std::vector<std::string> zeilen()
    {
        std::vector<std::string> r;
        for (ObjVerzModelNode* n : model().get_Root()->m_children)
            r.push_back(n->m_objekt->get_Bezeichnung().utf8_string());
        return r;
    }
    // Addresses a position, not an object: after a move or a removal the same number gives the row
    // that is there now.
    wxDataViewItem zeile(int i) { return model().get_Item(i); }
    void taste(int code, bool alt = false)
    {
        // Character events carry Ctrl+letter as a control code, so 26 stands for Ctrl+Z and 25 for
        // Ctrl+Y.
        wxKeyEvent e(wxEVT_CHAR);
        e.m_keyCode = code;
        e.SetAltDown(alt);
        feld->on_char(e);
    }
    // What the view reports when the user picks a row.
    void waehle(const wxDataViewItem& item)
    {
        // The row is marked in the view as well as named in the event, so a handler finds the same
        // row whichever of the two it asks. The choice stays pending until on_idle() or a key
        // applies it.
        feld->get_View()->Select(item);
        wxDataViewEvent e(wxEVT_DATAVIEW_SELECTION_CHANGED, feld->get_View(), item);
        feld->on_selection_changed(e);
    }
    TRearrangeDndData nutzlast(int index)
    {
        // A payload the panel accepts: this process, this panel and a source row. Its three
        // numbers take 12 bytes; the refusal test changes one part at a time.
        TRearrangeDndData d;
        d.prozess = static_cast<uint32_t>(getpid());
        d.panel = feld->get_Nummer();
        d.index = static_cast<uint32_t>(index);
        return d;
    }
    // A drop event as the view delivers it; true when it was not vetoed.
    bool drop(const wxDataViewItem& ziel, const std::vector<unsigned char>& daten,
              const char* format = TRearrangeDndData::format_name())
    {
        wxDataViewEvent e(wxEVT_DATAVIEW_ITEM_DROP, feld->get_View(), ziel);
        e.SetDataFormat(wxDataFormat(format));
        e.SetDataSize(daten.size());
        // The event keeps just the pointer, so daten has to stay alive until on_drop() has
        // returned.
        e.SetDataBuffer(const_cast<unsigned char*>(daten.data()));
        feld->on_drop(e);
        // A new event counts as allowed, so false can only come from a veto in the handler.
        return e.IsAllowed();
    }
};

using V = std::vector<std::string>;

TEST_F(Verzeichnisfeld, ListsThePageObjectsAndCountsThem)
{
    // An empty page shows no text at all, not a count of 0.
    EXPECT_EQ(feld->get_Anzahl_Label()->GetLabel(), "");
    EXPECT_EQ(feld->GetParent(), rahmen);  // in the environment's directory area
    fuelle({"a", "b", "c"});
    EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    EXPECT_EQ(feld->get_Anzahl_Label()->GetLabel(), wxString::Format(uebersetzt("Anzahl: %i"), 3));
    // The row of the object added last is selected.
    EXPECT_EQ(feld->get_View()->GetSelection(), zeile(2));
    wxVariant v;
    model().GetValue(v, zeile(1), 1);
    EXPECT_EQ(v.GetString(), "Zeile");
}

TEST_F(Verzeichnisfeld, APickedRowReachesThePageWhenTheButtonIsUp)
{
    fuelle({"a", "b", "c"});
    // Filling leaves the last row selected. Clearing that first makes the -1 below prove that the
    // picked row has not reached the page yet.
    liste().select_Objekt(-1, false, true);
    waehle(zeile(1));
    EXPECT_TRUE(feld->has_pending());
    EXPECT_EQ(liste().Auswahl, -1);
    wxIdleEvent idle;
    // The selection handler only noted the row; this call passes it on and clears the note.
    feld->on_idle(idle);
    EXPECT_FALSE(feld->has_pending());
    EXPECT_EQ(liste().Auswahl, 1);
    // Choosing no row clears the page's selection at once.
    wxDataViewEvent keine(wxEVT_DATAVIEW_SELECTION_CHANGED, feld->get_View(), wxDataViewItem());
    feld->on_selection_changed(keine);
    EXPECT_EQ(liste().Auswahl, -1);
}

TEST_F(Verzeichnisfeld, TheCanvasSelectionMovesTheRowSelection)
{
    fuelle({"a", "b", "c"});
    // The opposite direction: a selection made in the list has to show in the view without any
    // event from the user.
    liste().select_Objekt(0, false, true);
    EXPECT_EQ(feld->get_View()->GetSelection(), zeile(0));
    liste().select_Objekt(-1, false, true);
    EXPECT_FALSE(feld->get_View()->GetSelection().IsOk());
}

TEST_F(Verzeichnisfeld, ADropReordersWithOneUndoStepAndSelectsTheMovedObject)
{
    fuelle({"a", "b", "c", "d"});
    const int schritte = liste().count_Undo();
    // Downwards the row ends up behind its target: taking b out of a, b, c, d leaves a, c, d, and
    // putting it in at 3 gives a, c, d, b.
    EXPECT_TRUE(drop(zeile(3), nutzlast(1).bytes()));
    EXPECT_EQ(objekte(), (V{"a", "c", "d", "b"}));
    EXPECT_EQ(zeilen(), objekte());
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    EXPECT_EQ(liste().Auswahl, 3);
    EXPECT_EQ(feld->get_View()->GetSelection(), zeile(3));
    // Upwards the row goes before its target.
    EXPECT_TRUE(drop(zeile(1), nutzlast(3).bytes()));
    EXPECT_EQ(objekte(), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(liste().count_Undo(), schritte + 2);
    liste().undo();
    // Only the second drop is taken back; the first one is still in force.
    EXPECT_EQ(zeilen(), (V{"a", "c", "d", "b"}));
}

TEST_F(Verzeichnisfeld, ForeignOrBrokenDropsAreRefused)
{
    fuelle({"a", "b", "c"});
    const int schritte = liste().count_Undo();
    TRearrangeDndData fremd = nutzlast(0);
    // The number of a panel other than this one, with everything else valid, so that only the
    // panel check can refuse it.
    fremd.panel += 1;
    TRearrangeDndData anderer_prozess = nutzlast(0);
    anderer_prozess.prozess += 1;
    std::vector<unsigned char> kurz = nutzlast(0).bytes();
    // Leaves 11 of the 12 bytes.
    kurz.pop_back();
    // There are only the rows 0 to 2, so index 7 must be turned down before it is used to look up
    // a row.
    TRearrangeDndData zu_weit = nutzlast(7);
    struct Fall
    {
        const char* name;
        wxDataViewItem ziel;
        std::vector<unsigned char> daten;
        const char* format;
    } faelle[] = {
        {"other panel", zeile(2), fremd.bytes(), TRearrangeDndData::format_name()},
        {"other process", zeile(2), anderer_prozess.bytes(), TRearrangeDndData::format_name()},
        {"11 bytes", zeile(2), kurz, TRearrangeDndData::format_name()},
        {"other format", zeile(2), nutzlast(0).bytes(), "DadaDrag"},
        {"no target", wxDataViewItem(), nutzlast(0).bytes(), TRearrangeDndData::format_name()},
        {"root", wxDataViewItem(model().get_Root()), nutzlast(0).bytes(), TRearrangeDndData::format_name()},
        {"source beyond the rows", zeile(2), zu_weit.bytes(), TRearrangeDndData::format_name()},
    };
    // All seven cases run on the same page. That works because a refused drop changes nothing,
    // which the order and step count after the loop confirm for all of them together.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(drop(f.ziel, f.daten, f.format));
    }
    EXPECT_EQ(objekte(), (V{"a", "b", "c"}));
    EXPECT_EQ(liste().count_Undo(), schritte);
}

TEST_F(Verzeichnisfeld, AltArrowsMoveThePendingRowAndPlainArrowsPassOn)
{
    fuelle({"a", "b", "c"});
    const int schritte = liste().count_Undo();
    // No idle event follows, so the choice is still pending when the first key arrives.
    waehle(zeile(0));
    taste(WXK_UP, true);  // first row: nothing
    taste(WXK_DOWN);      // no Alt: only the cursor
    EXPECT_EQ(objekte(), (V{"a", "b", "c"}));
    EXPECT_EQ(liste().Auswahl, 0);  // the pending row was applied first
    taste(WXK_DOWN, true);
    EXPECT_EQ(objekte(), (V{"b", "a", "c"}));
    EXPECT_EQ(zeilen(), objekte());
    // The selection goes with the moved object from row 0 to row 1. Of the three keys pressed only
    // this last one files a step.
    EXPECT_EQ(liste().Auswahl, 1);
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
}

TEST_F(Verzeichnisfeld, DeleteRemovesTheRowsObjectAndSelectsTheNextRow)
{
    fuelle({"a", "b", "c"});
    const int schritte = liste().count_Undo();
    waehle(zeile(1));
    // The choice of b is still pending and filling had left the row of c selected. The key must
    // apply the pending row first, or the wrong object would go.
    taste(WXK_DELETE);
    EXPECT_EQ(objekte(), (V{"a", "c"}));
    EXPECT_EQ(zeilen(), (V{"a", "c"}));
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    // After b is gone c has moved up to row 1, so the selection keeps its row number and not its
    // object.
    EXPECT_EQ(feld->get_View()->GetSelection(), zeile(1));
    EXPECT_EQ(feld->get_Anzahl_Label()->GetLabel(), wxString::Format(uebersetzt("Anzahl: %i"), 2));
    // Ctrl+Z in the directory brings it back and rebuilds the rows.
    taste(26);
    EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    // Ctrl+Y repeats the deletion.
    taste(25);
    EXPECT_EQ(zeilen(), (V{"a", "c"}));
}

TEST_F(Verzeichnisfeld, DeletingWithNothingSelectedFilesNoStep)
{
    fuelle({"a", "b"});
    liste().select_Objekt(-1, false, true);
    const int schritte = liste().count_Undo();
    taste(WXK_DELETE);
    // The page's own delete command must be as harmless with an empty selection as the key in the
    // directory.
    seite->delete_selected();
    EXPECT_EQ(objekte(), (V{"a", "b"}));
    EXPECT_EQ(liste().count_Undo(), schritte);
}

TEST_F(Verzeichnisfeld, ButtonsFollowTheSelectedRow)
{
    fuelle({"a", "b", "c"});
    auto zustand = [&](int id) {
        // A new event for each query, so an answer for one button or row cannot carry over to the
        // next.
        wxUpdateUIEvent e(id);
        feld->on_update_ui(e);
        return e.GetEnabled();
    };
    struct Fall
    {
        const char* name;
        wxDataViewItem item;
        bool hoch, runter, loeschen;
    } faelle[] = {
        {"none", wxDataViewItem(), false, false, false},
        {"root", wxDataViewItem(model().get_Root()), false, false, false},
        {"first", zeile(0), false, true, true},
        {"middle", zeile(1), true, true, true},
        {"last", zeile(2), true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The root is a valid item and can be selected, though all three buttons stay off for it.
        // The empty item cannot be selected, so that case clears the selection instead.
        if (f.item.IsOk())
            feld->get_View()->Select(f.item);
        else
            feld->get_View()->UnselectAll();
        EXPECT_EQ(zustand(wxID_UP), f.hoch);
        EXPECT_EQ(zustand(wxID_DOWN), f.runter);
        EXPECT_EQ(zustand(wxID_DELETE), f.loeschen);
    }
    feld->get_View()->Select(zeile(2));
    wxCommandEvent hoch(wxEVT_BUTTON, wxID_UP);
    // The button acts on the selected last row: c goes above b.
    feld->on_button(hoch);
    EXPECT_EQ(objekte(), (V{"a", "c", "b"}));
}

TEST_F(Verzeichnisfeld, ATooLongNameIsShortenedWithOneMessageAndOneStep)
{
    fuelle({"a"});
    std::vector<wxString> meldungen;
    // Replaces the message box, which would otherwise wait for a user, and records title and text
    // joined by a bar.
    set_Meldungsbox([&](const wxString& t, const wxString& c, long) {
        meldungen.push_back(c + "|" + t);
        return wxOK;
    });
    const int schritte = liste().count_Undo();
    auto bearbeiten = [&](const wxString& text) {
        wxDataViewEvent e(wxEVT_DATAVIEW_ITEM_EDITING_DONE, feld->get_View(), zeile(0));
        e.SetColumn(0);
        e.SetValue(wxVariant(text));
        feld->on_editing_done(e);
        // False means the panel vetoed the edit, so the view must not store the entered text
        // itself.
        return e.IsAllowed();
    };
    const wxString fuenfzig(50, 'x');
    // Exactly 50 characters is still within the limit. The event is only simulated, so no view
    // stores the text afterwards.
    EXPECT_TRUE(bearbeiten(fuenfzig));  // the view stores it itself
    EXPECT_TRUE(meldungen.empty());
    const wxString sechzig = fuenfzig + wxString(10, 'y');
    // 60 characters are cut to the first 50, the x's. The panel stores these itself and vetoes the
    // event, since the view would otherwise write the long text over them.
    EXPECT_FALSE(bearbeiten(sechzig));
    EXPECT_EQ(liste().first->get_Bezeichnung(), fuenfzig);
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "HV-Vazarizi|" + wxString::Format(uebersetzt("Der Text darf maximal %d Zeichen lang sein.\n"
                                                                         "\"%s\" wurde verkürzt zu \"%s\"."),
                                                              50, sechzig, fuenfzig));

    // A stored name longer than the limit, confirmed without an edit, stays
    // whole: no message, no step.
    liste().first->set_ObjVerz_Name(sechzig);
    // Vetoed too, but without a change: the step and message counts stay where the shortening
    // above left them.
    EXPECT_FALSE(bearbeiten(sechzig));
    EXPECT_EQ(liste().first->get_Bezeichnung(), sechzig);
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(Verzeichnisfeld, ATreeDragLetsTheDirectoryTakeDropsAsThePageDoes)
{
    EXPECT_EQ(feld->get_View()->GetDropTarget(), nullptr);
    // The view has a drop target only while a tree drag is on; switching the drag off again takes
    // it away.
    model().set_tree_drag(true);
    auto* ziel = dynamic_cast<TextFoDropTarget*>(feld->get_View()->GetDropTarget());
    ASSERT_TRUE(ziel);
    EXPECT_EQ(ziel->get_Seitendrop().get_Seite(), seite);
    model().set_tree_drag(false);
    EXPECT_EQ(feld->get_View()->GetDropTarget(), nullptr);
}

TEST_F(Verzeichnisfeld, APageThatGoesTakesItsRowsAlong)
{
    fuelle({"a", "b"});
    // The panel belongs to the frame and outlives the page. From here on seite is dangling, so
    // neither it nor liste() may be used.
    delete seite;
    pump_events();
    EXPECT_EQ(model().count_Nodes(), 0);
    EXPECT_EQ(feld->get_Seite(), nullptr);
    // The key handler has to cope with a panel whose page is null.
    taste(26);  // nothing to act on any more
}

}  // namespace

// The column titles speak the interface language.
TEST_F(Verzeichnisfeld, ColumnTitlesAreTranslated)
{
    // The catalogue has to be loaded before the panel is built, and the pointer keeps it active
    // until the test ends. SetUp made its panel without it, so a new one is created here.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    seite->editor()->create_ObjVerz(new TextFoDropTarget(seite));
    // Fetched again because the editor now has a new panel; feld still points to the one from
    // SetUp.
    auto* englisch = dynamic_cast<ObjVerzCtrl*>(seite->editor()->get_ObjVerz_Fenster());
    ASSERT_TRUE(englisch);
    std::vector<std::string> titel;
    for (unsigned i = 0; i < englisch->get_View()->GetColumnCount(); ++i)
        titel.push_back(englisch->get_View()->GetColumn(i)->GetTitle().utf8_string());
    EXPECT_EQ(titel, (std::vector<std::string>{"Text", "Type", "Info"}));
}

}  // namespace ObjVerzCtrl_guitest
