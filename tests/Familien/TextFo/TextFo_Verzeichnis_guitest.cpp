// The object directory of a real text page: it lists the page's lines, a
// drag inside it reorders them with one undo step, a row picked there is
// selected on the page, and the page's own edits reach the rows.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include <wx/filename.h>
#include <unistd.h>
#include <string>
#include <vector>
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"

namespace TextFo_Verzeichnis_guitest {

namespace {

// Every test starts from a fresh project with one text page on the shared frame rahmen, that
// page's editor and the directory control the editor hands out. Tests change the page through
// liste() and read the rows through model(), so a check on one side proves that a change on the
// other arrived. Handlers of the control are called directly with events built in the test, so no
// real mouse or keyboard input is needed.
class TextFoVerzeichnis : public hvtest::ProjektTest
{
protected:
    std::unique_ptr<Projekt> projekt;
    // Borrowed from the project's page administration and not deleted here. It must not be used
    // after TearDown has reset projekt.
    TextFo_Seite* seite = nullptr;
    // The editor the page window makes for the page it shows.
    std::unique_ptr<Seiteneditor> editor;
    // Also only borrowed: it is the window the editor returned, so it belongs to the time the
    // editor lives.
    ObjVerzCtrl* feld = nullptr;

    void SetUp() override
    {
        // The base goes first because the lines below already use tmp and rahmen.
        hvtest::ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        projekt = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        ASSERT_TRUE(sv->create_Seite(4, 128, 64, true, *wxWHITE, projekt->get_GlobaleEinstellungen()));
        // The new page is the last one, hence count - 1. The cast gives null for any other kind of
        // page, and the assertion then keeps the test body from running with a null seite.
        seite = dynamic_cast<TextFo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        ASSERT_TRUE(seite);
        editor = Seiteneditor::fuer(*seite);
        // Asking for the window is what makes the directory. Without this call the page would have
        // no model and model() would have nothing to return.
        feld = dynamic_cast<ObjVerzCtrl*>(editor->get_ObjVerz_Fenster());
        ASSERT_TRUE(feld);
        feld->Show();
        rahmen->Show();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the editor works on a page that comes from the project, so it
        // goes before the project, and the base with the frame goes last.
        editor.reset();
        projekt.reset();
        hvtest::ProjektTest::TearDown();
    }

    Objektliste& liste() { return *seite->get_aktuelle_Liste(); }
    ObjVerzModel& model() { return *feld->get_Model(); }
    // Makes a line that no one owns yet. The fixture never deletes it; each caller passes it
    // straight to add_Objekt.
    Text_Obj_TextFo* zeile(const char* text)
    {
        auto* t = new Text_Obj_TextFo();
        t->Text = wxString::FromUTF8(text);
        return t;
    }
    // Reads one column top to bottom through GetValue, the way a view asks for it, so the tests
    // see the displayed text and not the objects' fields. With no rows the result is empty.
    std::vector<std::string> spalte(unsigned int nr)
    {
        std::vector<std::string> r;
        for (int i = 0; i < model().count_Nodes(); ++i) {
            wxVariant v;
            model().GetValue(v, model().get_Item(i), nr);
            r.push_back(v.GetString().utf8_string());
        }
        return r;
    }
    // Follows the page's own chain from first to the null at its end. This gives the page order
    // independently of the directory's nodes.
    std::vector<Objekt*> objekte()
    {
        std::vector<Objekt*> r;
        for (Objekt* o = liste().first; o; o = o->get_next())
            r.push_back(o);
        return r;
    }
};

using V = std::vector<std::string>;

TEST_F(TextFoVerzeichnis, TheDirectoryListsThePageLinesWithTheirTexts)
{
    EXPECT_TRUE(seite->has_ObjVerz());
    EXPECT_EQ(seite->get_ObjVerz_Model(), &model());
    ASSERT_TRUE(liste().add_Objekt(zeile("Kopf"), true));
    ASSERT_TRUE(liste().add_Objekt(new Spacer_Obj_TextFo(), true));
    ASSERT_TRUE(liste().add_Objekt(
        Value_Obj_TextFo::Value_Obj_TextFo_values(1, 0x2B0B, 1, "Wert", 0, 140, "w", 0, 0, 0), true));
    EXPECT_EQ(model().count_Nodes(), 3);
    EXPECT_EQ(spalte(0)[0], "Kopf");
    const std::vector<Objekt*> o = objekte();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Pointers are compared, not texts: a row has to refer to the page's own object, at the
        // same position as in the chain.
        EXPECT_EQ(model().get_Root()->m_children[size_t(i)]->m_objekt, o[size_t(i)]);
        EXPECT_EQ(spalte(1)[size_t(i)], o[size_t(i)]->get_ObjVerz_ObjTypStr().utf8_string());
    }
    // The line added last is the selected one, so after three additions the view stands on row 2.
    EXPECT_EQ(feld->get_View()->GetSelection(), model().get_Item(2));
}

TEST_F(TextFoVerzeichnis, ADragInsideReordersThePageWithOneUndoStep)
{
    for (const char* t : {"a", "b", "c"})
        ASSERT_TRUE(liste().add_Objekt(zeile(t), true));
    // Adding lines may itself record steps, so the test compares with the count taken here and not
    // with a fixed number.
    const int schritte = liste().count_Undo();
    TRearrangeDndData d;
    // The payload carries the process and the panel it came from. Both are this directory's own
    // here, which makes the drop a move inside it; index 0 is the dragged row "a".
    d.prozess = static_cast<uint32_t>(getpid());
    d.panel = feld->get_Nummer();
    d.index = 0;
    // Kept in a named variable because the event stores only the pointer to the buffer. The bytes
    // must outlive the on_drop call.
    const std::vector<unsigned char> daten = d.bytes();
    wxDataViewEvent e(wxEVT_DATAVIEW_ITEM_DROP, feld->get_View(), model().get_Item(2));
    e.SetDataFormat(wxDataFormat(TRearrangeDndData::format_name()));
    e.SetDataSize(daten.size());
    e.SetDataBuffer(const_cast<unsigned char*>(daten.data()));
    feld->on_drop(e);
    EXPECT_TRUE(e.IsAllowed());
    // Row 0 dropped on row 2: "b" and "c" move up by one and "a" ends at index 2.
    EXPECT_EQ(spalte(0), (V{"b", "c", "a"}));
    std::vector<std::string> texte;
    // The page's list is read as well, since rows that moved only in the model would pass the
    // check above. The cast needs no null check because all three lines come from zeile().
    for (Objekt* o : objekte())
        texte.push_back(dynamic_cast<Text_Obj_TextFo*>(o)->Text.utf8_string());
    EXPECT_EQ(texte, (V{"b", "c", "a"}));
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    // The selection goes with the moved line to its new index.
    EXPECT_EQ(liste().Auswahl, 2);
    liste().undo();
    EXPECT_EQ(spalte(0), (V{"a", "b", "c"}));
}

TEST_F(TextFoVerzeichnis, APickedRowIsSelectedOnThePage)
{
    for (const char* t : {"a", "b", "c"})
        ASSERT_TRUE(liste().add_Objekt(zeile(t), true));
    // The last added line is selected at this point. Clearing the selection first makes sure that
    // the 1 expected below comes from the picked row.
    liste().select_Objekt(-1, false, true);
    feld->get_View()->Select(model().get_Item(1));
    wxDataViewEvent e(wxEVT_DATAVIEW_SELECTION_CHANGED, feld->get_View(), model().get_Item(1));
    feld->on_selection_changed(e);
    wxIdleEvent idle;
    // The page's selection is checked only after the idle handler has run too, so the test does
    // not depend on which of the two calls passes it on.
    feld->on_idle(idle);
    EXPECT_EQ(liste().Auswahl, 1);
    // Deleting there keeps the page's place: the next line is selected.
    wxKeyEvent entf(wxEVT_CHAR);
    // The event's constructor takes just the type, so the key code is set through the public
    // member.
    entf.m_keyCode = WXK_DELETE;
    const int schritte = liste().count_Undo();
    feld->on_char(entf);
    EXPECT_EQ(spalte(0), (V{"a", "c"}));
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
    // Removing "b" at index 1 moves "c" up into its place. The number stays 1 but now stands for
    // another line, and the view has to follow.
    EXPECT_EQ(liste().Auswahl, 1);
    EXPECT_EQ(feld->get_View()->GetSelection(), model().get_Item(1));
    // Nothing selected: no step.
    liste().select_Objekt(-1, false, true);
    seite->delete_selected();
    EXPECT_EQ(liste().count_Undo(), schritte + 1);
}

TEST_F(TextFoVerzeichnis, APageTakingOverAnotherPagesLinesRebuildsItsRows)
{
    for (const char* t : {"a", "b"})
        ASSERT_TRUE(liste().add_Objekt(zeile(t), true));
    Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(4, 128, 64, true, *wxWHITE, projekt->get_GlobaleEinstellungen()));
    auto* zweite = dynamic_cast<TextFo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(zweite);
    std::unique_ptr<Seiteneditor> zweiter = Seiteneditor::fuer(*zweite);
    auto* zweites_feld = dynamic_cast<ObjVerzCtrl*>(zweiter->get_ObjVerz_Fenster());
    ASSERT_TRUE(zweites_feld);
    EXPECT_NE(zweites_feld, feld);
    // The second page gets its lines in one go instead of through single additions made here, so
    // its directory has to show a list it did not see grow.
    zweite->copy_page_properties(*seite);
    ObjVerzModel& m = *zweites_feld->get_Model();
    ASSERT_EQ(m.count_Nodes(), 2);
    EXPECT_EQ(zweite->get_aktuelle_Liste()->count_Objekte(), 2);
    EXPECT_EQ(m.get_Root()->m_children[0]->m_objekt, zweite->get_aktuelle_Liste()->first);
    // The copied page has objects of its own. A row pointing at the first page's line would refer
    // to an object of another page.
    EXPECT_NE(m.get_Root()->m_children[0]->m_objekt, liste().first);
}

// The directories below a window, its own included.
int Verzeichnisse(wxWindow* w)
{
    // Counts w itself and then descends through all children, so nested directories are found at
    // any depth. w must not be null.
    int n = dynamic_cast<ObjVerzCtrl*>(w) ? 1 : 0;
    for (wxWindow* k : w->GetChildren())
        n += Verzeichnisse(k);
    return n;
}

// A loaded project's text pages make their directories only when one is
// asked for (each is a tree view of its own); one made then lists the lines
// the page got from the file, with the page's selection.
TEST_F(TextFoVerzeichnis, ALoadedPageMakesItsDirectoryWhenAskedWithItsLines)
{
    for (const char* t : {"a", "b", "c"})
        ASSERT_TRUE(liste().add_Objekt(zeile(t), true));
    ASSERT_TRUE(projekt->save_xml("", nullptr));
    const wxString datei = projekt->get_Projektdatei();
    // The fixture's own page already has a directory below this frame, so the later counts are
    // relative to this number.
    const int vorher = Verzeichnisse(rahmen);

    wxFileName::Mkdir(tmp.file("q"));
    // It uses a page of the same frame, so directories made for it show up in the count over
    // rahmen. Being declared before the editor e, it is destroyed after it.
    Projekt geladen(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("q"), "demo"), nullptr);
    ASSERT_TRUE(geladen.load_xml(datei, nullptr, false));
    Seitenverwaltung* sv = geladen.get_Seitenverwaltung();
    ASSERT_EQ(sv->count_Seiten(), 1);
    auto* s = dynamic_cast<TextFo_Seite*>(sv->get_Seite(0));
    ASSERT_TRUE(s);
    EXPECT_EQ(Verzeichnisse(rahmen), vorher);
    EXPECT_EQ(s->get_ObjVerz_Model(), nullptr);

    // Selected before any directory exists: the one made later has to pick up this state by
    // itself, since it cannot have seen the change.
    s->get_aktuelle_Liste()->select_Objekt(1, false, true);
    std::unique_ptr<Seiteneditor> e = Seiteneditor::fuer(*s);
    // Making the editor is not enough to create the directory; only the window request below does
    // that.
    EXPECT_EQ(s->get_ObjVerz_Model(), nullptr);
    auto* f = dynamic_cast<ObjVerzCtrl*>(e->get_ObjVerz_Fenster());
    ASSERT_TRUE(f);
    EXPECT_EQ(Verzeichnisse(rahmen), vorher + 1);
    // A second request returns the same window and does not build another one.
    EXPECT_EQ(e->get_ObjVerz_Fenster(), f);
    EXPECT_EQ(s->get_ObjVerz_Model(), f->get_Model());
    ObjVerzModel& m = *f->get_Model();
    ASSERT_EQ(m.count_Nodes(), 3);
    int i = 0;
    for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next(), ++i)
        EXPECT_EQ(m.get_Root()->m_children[size_t(i)]->m_objekt, o);
    EXPECT_EQ(f->get_View()->GetSelection(), m.get_Item(1));
    // From now on the page's edits reach it.
    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(zeile("d"), true));
    EXPECT_EQ(m.count_Nodes(), 4);
}

}  // namespace

}  // namespace TextFo_Verzeichnis_guitest
