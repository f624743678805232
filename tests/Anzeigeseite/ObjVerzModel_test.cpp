// The object directory's model without a window: it mirrors the page's object
// list through the list's notices and turns its own reorders and renames into
// one undo step each.
#include <gtest/gtest.h>
#include <wx/log.h>
#include <memory>
#include <string>
#include <vector>
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Objekt/Objektliste.h"
#include "../Objekt/objekt_testhilfen.h"

namespace ObjVerzModel_test {

namespace {

using objtest::Testseite;

// A line that answers the directory hooks with its own name.
class Zeile : public Objekt
{
public:
    explicit Zeile(const char* name, int laenge = 10) : Objekt(0, 0, 124, 8, wxString(name), nullptr), laenge(laenge)
    {
        shown_x_r = 124;
    }
    Objekt* clone() override { return new Zeile(*this); }
    int get_Position_mode() override { return 0; }
    wxString get_ObjVerz_Name() override { return get_Bezeichnung(); }
    wxString get_ObjVerz_ObjTypStr() override { return "Zeile"; }
    wxString get_ObjVerz_ObjInfoStr() override { return "i:" + get_Bezeichnung(); }
    // A length of 0 makes the row read-only, so a test can get either kind through the
    // constructor.
    bool has_Editable_ObjVerz_Name() override { return laenge > 0; }
    int get_ObjVerz_NameLength() override { return laenge; }
    void set_ObjVerz_Name(const wxString& n) override { set_Bezeichnung(n); }
    int laenge;
};

// Records the errors the model logs.
class Logfaenger : public wxLog
{
public:
    std::vector<std::string> fehler;
    // Becomes the active log target and remembers the previous one, which the destructor puts
    // back. It therefore catches only what is logged while it is in scope. The vector is declared
    // before alt, so it already exists when the first message can arrive.
    Logfaenger() : alt(wxLog::SetActiveTarget(this)) {}
    ~Logfaenger() override { wxLog::SetActiveTarget(alt); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // Other levels are dropped, and the base class is not called, so nothing is shown.
        if (level == wxLOG_Error)
            fehler.push_back(msg.utf8_string());
    }

private:
    wxLog* alt;
};

// Connects a test page to a model without any view. The list's notices reach the model through
// seite.model, a plain pointer that SetUp sets.
struct Verzeichnis : ::testing::Test
{
    Testseite seite;
    // The model is reference-counted; the pointer takes over the reference it is born with and
    // releases it at the end.
    wxObjectDataPtr<ObjVerzModel> model{new ObjVerzModel(nullptr)};

    void SetUp() override { seite.model = model.get(); }
    // Members are destroyed in reverse order, the model before the page. Without this reset the
    // page would keep a pointer to a model that no longer exists.
    void TearDown() override { seite.model = nullptr; }

    // Asks the page anew each time, because undo and redo make another list the current one. A
    // reference kept across them may belong to an old snapshot.
    Objektliste& liste() { return *seite.aktuell; }
    void fuelle(std::initializer_list<const char*> namen)
    {
        for (const char* n : namen)
            ASSERT_TRUE(liste().add_Objekt(new Zeile(n), false));
    }
    // Names in row order, and in list order.
    std::vector<std::string> zeilen() const
    {
        std::vector<std::string> r;
        for (ObjVerzModelNode* n : model->get_Root()->m_children)
            r.push_back(n->m_objekt->get_Bezeichnung().utf8_string());
        return r;
    }
    std::vector<std::string> objekte()
    {
        std::vector<std::string> r;
        for (Objekt* o = liste().first; o; o = o->get_next())
            r.push_back(o->get_Bezeichnung().utf8_string());
        return r;
    }
    wxString wert(const wxDataViewItem& item, unsigned int spalte)
    {
        wxVariant v;
        model->GetValue(v, item, spalte);
        // Makes a value that was never set distinguishable from an empty text.
        return v.IsNull() ? wxString("<null>") : v.GetString();
    }
    wxDataViewItem wurzel() const { return wxDataViewItem(model->get_Root()); }
};

using V = std::vector<std::string>;

TEST_F(Verzeichnis, AnEmptyPageShowsOnlyTheRootUnderTheInvisibleTop)
{
    wxDataViewItemArray kinder;
    // The null item stands for the invisible top. Its one child is the root, which is there even
    // when the page has no objects.
    EXPECT_EQ(model->GetChildren(wxDataViewItem(nullptr), kinder), 1u);
    EXPECT_EQ(kinder[0], wurzel());
    EXPECT_TRUE(model->IsContainer(wxDataViewItem(nullptr)));
    EXPECT_TRUE(model->IsContainer(wurzel()));
    EXPECT_FALSE(model->GetParent(wurzel()).IsOk());
    EXPECT_EQ(wert(wurzel(), 0), "Elemente");
    EXPECT_EQ(wert(wurzel(), 1), "");
    EXPECT_EQ(wert(wurzel(), 2), "");
    // The root is not counted as a node.
    EXPECT_EQ(model->count_Nodes(), 0);
}

TEST_F(Verzeichnis, AddedObjectsBecomeRowsInListOrderWithTheirOwnTexts)
{
    fuelle({"a", "b", "c"});
    EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    const wxDataViewItem b = model->get_Item(1);
    EXPECT_EQ(wert(b, 0), "b");
    EXPECT_EQ(wert(b, 1), "Zeile");
    EXPECT_EQ(wert(b, 2), "i:b");
    EXPECT_FALSE(model->IsContainer(b));
    EXPECT_EQ(model->GetParent(b), wurzel());
    wxDataViewItemArray kinder;
    EXPECT_EQ(model->GetChildren(wurzel(), kinder), 3u);
    EXPECT_EQ(kinder[2], model->get_Item(2));
    EXPECT_EQ(model->get_Index(b), 1);
    // -1 stands for anything that is not an object's row, so callers must check before they use
    // the result as an index.
    EXPECT_EQ(model->get_Index(wurzel()), -1);
    EXPECT_EQ(model->get_Index(wxDataViewItem(nullptr)), -1);
}

TEST_F(Verzeichnis, AWrongColumnIsLoggedAndChangesNothing)
{
    fuelle({"a"});
    Logfaenger log;
    // The old content shows that a refused read leaves the variant alone.
    wxVariant v("vorher");
    model->GetValue(v, model->get_Item(0), 3);
    EXPECT_EQ(v.GetString(), "vorher");
    // Column 1 can be read but not written; only the name in column 0 can be changed.
    EXPECT_FALSE(model->SetValue(wxVariant("x"), model->get_Item(0), 1));
    EXPECT_EQ(log.fehler, (V{"ObjVerzModel::GetValue: wrong column 3", "ObjVerzModel::SetValue: wrong column"}));
    EXPECT_EQ(zeilen(), (V{"a"}));
    EXPECT_EQ(liste().count_Undo(), 0);
}

TEST_F(Verzeichnis, MovingARowMovesTheObjectSelectsItAndFilesOneStep)
{
    fuelle({"a", "b", "c"});
    const int schritte = liste().count_Undo();
    // Row 1 is b, which changes places with a and is then selected at its new index 0.
    model->move_up(model->get_Item(1));
    EXPECT_EQ(zeilen(), (V{"b", "a", "c"}));
    EXPECT_EQ(objekte(), (V{"b", "a", "c"}));
    EXPECT_EQ(liste().Auswahl, 0);
    EXPECT_EQ(liste().count_Undo(), schritte + 1);

    // The target index counts as the final position: b, a, c without b is a, c, and putting b in
    // at 2 gives a, c, b.
    model->move_Node(0, 2);  // a drop onto the last row
    EXPECT_EQ(zeilen(), (V{"a", "c", "b"}));
    EXPECT_EQ(objekte(), (V{"a", "c", "b"}));
    EXPECT_EQ(liste().Auswahl, 2);
    EXPECT_EQ(liste().count_Undo(), schritte + 2);

    // The step restores the order before the move.
    liste().undo();
    EXPECT_EQ(objekte(), (V{"b", "a", "c"}));
    EXPECT_EQ(zeilen(), (V{"b", "a", "c"}));
}

TEST_F(Verzeichnis, MovesBeyondTheEndsOrOfTheRootDoNothing)
{
    fuelle({"a", "b"});
    const int schritte = liste().count_Undo();
    struct Fall
    {
        const char* name;
        wxDataViewItem item;
    };
    for (const Fall& f : {Fall{"first", model->get_Item(0)}, Fall{"root", wurzel()},
                          Fall{"none", wxDataViewItem(nullptr)}}) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(model->can_move_up(f.item));
        // Called although can_move_up() said no, because the move has to check for itself and must
        // not rely on the caller having asked.
        model->move_up(f.item);
    }
    for (const Fall& f : {Fall{"last", model->get_Item(1)}, Fall{"root", wurzel()},
                          Fall{"none", wxDataViewItem(nullptr)}}) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(model->can_move_down(f.item));
        model->move_down(f.item);
    }
    // Same row, target past the end and negative source: each is ignored without a step.
    model->move_Node(1, 1);
    model->move_Node(0, 5);
    model->move_Node(-1, 0);
    // The cross-check: in the other direction both rows can move, so the refusals above are due to
    // the ends of the list.
    EXPECT_TRUE(model->can_move_down(model->get_Item(0)));
    EXPECT_TRUE(model->can_move_up(model->get_Item(1)));
    EXPECT_EQ(zeilen(), (V{"a", "b"}));
    EXPECT_EQ(objekte(), (V{"a", "b"}));
    EXPECT_EQ(liste().count_Undo(), schritte);
}

TEST_F(Verzeichnis, UndoAndRedoRebuildTheRowsFromTheCurrentSnapshot)
{
    fuelle({"a"});
    // Unlike a, this object is added with an undo step, so one undo removes b alone.
    liste().add_Objekt(new Zeile("b"), true);
    liste().select_Objekt(-1, false, false);
    liste().undo();
    EXPECT_EQ(zeilen(), (V{"a"}));
    ASSERT_EQ(model->count_Nodes(), 1);
    // The rows show the objects of the snapshot that is now current.
    EXPECT_EQ(model->get_Root()->m_children[0]->m_objekt, seite.aktuell->first);
    EXPECT_EQ(model->get_Root()->m_children[0]->m_objektliste, seite.aktuell);
    // The redo has to go to the list that is current after the undo, so it is reached through the
    // page.
    seite.aktuell->redo();
    EXPECT_EQ(zeilen(), (V{"a", "b"}));
    EXPECT_EQ(model->get_Root()->m_children[1]->m_objekt, seite.aktuell->get_Objekt(1));
}

TEST_F(Verzeichnis, UndoBackToAnEmptyPageLeavesOnlyTheRoot)
{
    liste().add_Objekt(new Zeile("a"), true);
    liste().undo();
    EXPECT_EQ(model->count_Nodes(), 0);
    wxDataViewItemArray kinder;
    EXPECT_EQ(model->GetChildren(wurzel(), kinder), 0u);
}

TEST_F(Verzeichnis, BackAndFrontMoveTheRowToTheTopAndTheEnd)
{
    fuelle({"a", "b", "c"});
    // The list runs from back to front: sending object 2 to the background puts it at index 0,
    // giving c, a, b.
    ASSERT_TRUE(liste().move_to_Hintergrund(2));
    EXPECT_EQ(zeilen(), (V{"c", "a", "b"}));
    // The foreground is the end of the list, so c returns to the last row.
    ASSERT_TRUE(liste().move_to_Vordergrund(0));
    EXPECT_EQ(zeilen(), (V{"a", "b", "c"}));
    EXPECT_EQ(zeilen(), objekte());
}

TEST_F(Verzeichnis, RemovingAnObjectFromTheListRemovesItsRow)
{
    fuelle({"a", "b", "c"});
    liste().remove_Objekt(1, true);
    EXPECT_EQ(zeilen(), (V{"a", "c"}));
    // An object without a row is ignored.
    Zeile fremd("x");
    // This object was never added, so no node refers to it. Each of the four calls has to notice
    // that its search found nothing.
    model->remove_Objekt(&fremd);
    model->move_Objekt_first(&fremd);
    model->move_Objekt_last(&fremd);
    model->select_Objekt(&fremd);
    EXPECT_EQ(zeilen(), (V{"a", "c"}));
}

TEST_F(Verzeichnis, SelectingARowSelectsOnThePageAndTheRootClearsIt)
{
    fuelle({"a", "b", "c"});
    liste().select_Objekt(-1, false, false);
    // The count so far is the baseline, since the page may already have been called while it was
    // filled.
    const int formate = seite.format_calls;
    model->select_Node(model->get_Item(1));
    EXPECT_EQ(liste().Auswahl, 1);
    // Selecting a row makes the page update its format display exactly once.
    EXPECT_EQ(seite.format_calls, formate + 1);
    model->select_Node(wurzel());
    EXPECT_EQ(liste().Auswahl, -1);
    // Nothing selected: the root changes nothing, and files no step.
    model->select_Node(wurzel());
    EXPECT_EQ(liste().Auswahl, -1);
    EXPECT_EQ(liste().count_Undo(), 0);
}

TEST_F(Verzeichnis, ARowWhoseObjectLeftTheListLeavesTheSelection)
{
    fuelle({"a", "b"});
    liste().select_Objekt(0, false, false);
    ObjVerzModelNode* n = model->get_Root()->m_children[1];
    Zeile fremd("x");
    // Makes the row stale by hand: its node now names an object that is not in the list, so no
    // index can be found for it.
    n->m_objekt = &fremd;
    model->select_Node(model->get_Item(1));
    // The earlier selection stays; a failed search must not turn into a cleared selection.
    EXPECT_EQ(liste().Auswahl, 0);
}

TEST_F(Verzeichnis, RenamingThroughTheViewFilesOneStep)
{
    fuelle({"a"});
    const int schritte = liste().count_Undo();
    // The path an edit in the view takes: the new name goes to the object itself, which is why
    // zeilen() shows it at once.
    EXPECT_TRUE(model->SetValue(wxVariant("neu"), model->get_Item(0), 0));
    EXPECT_EQ(zeilen(), (V{"neu"}));
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    // The root is not renamed, and SetValue still answers true.
    EXPECT_TRUE(model->SetValue(wxVariant("x"), wurzel(), 0));
    EXPECT_EQ(wert(wurzel(), 0), "Elemente");
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
}

TEST_F(Verzeichnis, EditabilityAndNameLengthComeFromTheObject)
{
    liste().add_Objekt(new Zeile("a", 50), false);
    liste().add_Objekt(new Zeile("b", 0), false);
    EXPECT_TRUE(model->is_Editable(model->get_Item(0)));
    EXPECT_FALSE(model->is_Editable(model->get_Item(1)));
    EXPECT_FALSE(model->is_Editable(wurzel()));
    EXPECT_FALSE(model->is_Editable(wxDataViewItem(nullptr)));
    EXPECT_EQ(model->get_NameLength(model->get_Item(0)), 50);
    // The root answers 0 and no item at all answers -1, so the two cases can be told apart.
    EXPECT_EQ(model->get_NameLength(wurzel()), 0);
    EXPECT_EQ(model->get_NameLength(wxDataViewItem(nullptr)), -1);
}

TEST_F(Verzeichnis, CopyAndDeleteOfTheRootAreLoggedAndChangeNothing)
{
    fuelle({"a"});
    Logfaenger log;
    model->Copy(wurzel());
    model->Delete(wurzel());
    model->Copy(wxDataViewItem(nullptr));
    model->Delete(wxDataViewItem(nullptr));
    // Four calls but two messages: the root is reported once for each operation, the null item is
    // ignored silently.
    EXPECT_EQ(log.fehler, (V{"Cannot copy the root item!", "Cannot remove the root item!"}));
    EXPECT_EQ(zeilen(), (V{"a"}));
    EXPECT_EQ(objekte(), (V{"a"}));
}

}  // namespace

}  // namespace ObjVerzModel_test
