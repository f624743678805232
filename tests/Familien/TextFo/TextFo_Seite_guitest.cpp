// The text page: identity and its project-file element, the 64-line limit
// with message 2.002, which classes it admits (and the other families refuse
// of its lines), the stacking of its lines and its height, selecting with the
// mouse, deleting, links when a text page goes and the format transfer.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "registry/Registry.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "support/gui_helpers.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include <wx/filename.h>
#include <wx/scrolwin.h>
#include <wx/xml/xml.h>
#include <functional>
#include <typeinfo>

namespace TextFo_Seite_guitest {

namespace {

// Hands the children over to a new group in the order given. Callers delete just the group or pass
// it to a page, so a child pointer kept outside is good only as long as the group holds that
// child.
Gruppe_Obj* gruppe(std::initializer_list<Objekt*> kinder)
{
    auto* g = new Gruppe_Obj("G");
    g->set_IsTemp(4);  // a group of the tree, not a selection
    for (Objekt* k : kinder)
        g->add_Child(k, true);
    return g;
}

// Makes the line on the heap because a list or a group takes it over. Font and alignment stay at
// the defaults of the class, which the stacking test relies on for its line height of 16.
Text_Obj_TextFo* zeile(const wxString& text)
{
    auto* t = new Text_Obj_TextFo();
    t->Text = text;
    return t;
}

// Gives each test a project of its own in a temporary folder, with the registry redirected to
// files beside it. The helpers below work on that project, and pages they return belong to it.
class TextFoSeite : public hvtest::ProjektTest
{
protected:
    // The base class goes first, as tmp and rahmen are used right after it. The registry paths are
    // set before the project is built, so settings it touches land in the temporary folder.
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }
    // Takes things down in reverse order: the project goes while its frame and the redirected
    // registry still exist, then the paths are reset, then the base class cleans up.
    void TearDown() override
    {
        p.reset();
        Registry::set_file_paths("", "");
        ProjektTest::TearDown();
    }
    // Adds a text page to the project and returns it by taking the last index, so it relies on new
    // pages being appended. An empty name leaves the default one, such as "tfo 1". The result is
    // null if the last page is of another class. The project owns the page.
    TextFo_Seite* neue_Seite(const wxString& name = wxString())
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        // The 4 selects the text-page family, the same number get_Seitentyp() gives back. The size
        // passed here does not last: after a redraw an empty page measures 128 by 64.
        EXPECT_TRUE(sv->create_Seite(4, 1024, 768, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        auto* s = dynamic_cast<TextFo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        if (s && !name.empty())
            s->set_Name(name);
        return s;
    }
    // The list takes the object over. The ASSERT inside leaves only this helper when it fails; the
    // calling test runs on with the object missing.
    static void add(Anzeigeseite* s, Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); }
    // Sends one mouse event to the page's editor. The coordinates are window pixels, so at zoom 2
    // they are twice the page coordinates.
    static void maus(Anzeigeseite* s, wxEventType typ, int x, int y)
    {
        wxMouseEvent e(typ);
        e.m_x = x;
        e.m_y = y;
        // The button counts as held for press and motion alike, which makes a motion event a drag.
        // Only the release reports it as up.
        e.m_leftDown = typ != wxEVT_LEFT_UP;
        // The editor the page window would make for the page.
        reiche_an_Editor(*Seiteneditor::fuer(*s), e);
    }
    std::unique_ptr<Projekt> p;
};

}  // namespace

// Numbers start at 1 and go up by one per new text page, and the default name carries the number:
// the third page is "tfo 3".
TEST_F(TextFoSeite, NewPagesAreNumberedAndNamedInTheirFamily)
{
    TextFo_Seite* s = neue_Seite();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_Name(), "tfo 1");
    EXPECT_EQ(s->get_SeitenNr(), 1);
    EXPECT_EQ(s->get_Seitentyp(), 4);
    EXPECT_EQ(s->get_Tree_Typ(), 4);
    EXPECT_EQ(s->get_max_elements(), 64);
    EXPECT_DOUBLE_EQ(s->get_Zoom(), 2.0);
    EXPECT_TRUE(s->has_ObjVerz());
    EXPECT_EQ(bearbeite_Seite(*s, 1), 0);
    neue_Seite();
    TextFo_Seite* dritte = neue_Seite();
    EXPECT_EQ(dritte->get_Name(), "tfo 3");
    EXPECT_EQ(dritte->get_SeitenNr(), 3);

    Menue menue;
    seitenmenue::fuelle_auf_der_Seite(menue, s->page_menu_entries());
    std::vector<int> ids;
    // Separators become -1, so one comparison covers the entries, their order and the places of
    // the separators.
    for (const Menue::Eintrag& i : menue.get_Eintraege())
        ids.push_back(i.art == Menue::Eintrag::trenner ? -1 : i.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, -1, 4, -1, 5}));
}

// Saves a page, compares the element piece by piece and loads it again, first empty and then with
// two objects.
TEST_F(TextFoSeite, ProjectFileElementAndLoading)
{
    // This page only takes number 1, so that the page under test has number 2 and a lost number
    // would show after loading.
    neue_Seite();
    TextFo_Seite* s = neue_Seite(wxString::FromUTF8("Menü"));
    // Both rounds use the same page. The first shows that an empty page still writes its "Objekte"
    // element; the second adds a text line and a spacer.
    for (bool mit_Objekten : {false, true}) {
        if (mit_Objekten) {
            add(s, zeile("a"));
            add(s, new Spacer_Obj_TextFo());
        }
        wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_1");
        s->save_xml(tmp.file("p"), &e, 2, "", false, nullptr);
        // Pairs in a vector keep the order of the attributes, so a changed order fails as well as
        // a changed value.
        std::vector<std::pair<wxString, wxString>> attr;
        for (wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
            attr.emplace_back(a->GetName(), a->GetValue());
        const std::vector<std::pair<wxString, wxString>> erwartet{{"Typ", "TextFo_Seite"},
                                                                  {"Name", wxString::FromUTF8("Menü")},
                                                                  {"SeitenNr", "2"},
                                                                  {"UID", wxString::Format("%d", s->get_UID())}};
        EXPECT_EQ(attr, erwartet);
        ASSERT_TRUE(e.GetChildren());
        EXPECT_EQ(e.GetChildren()->GetName(), "Objekte");
        EXPECT_EQ(e.GetChildren()->GetNext(), nullptr);
        int kinder = 0;
        // One counter does two jobs: it gives the expected name, Objekt_0 then Objekt_1, and ends
        // as the number of children.
        for (wxXmlNode* k = e.GetChildren()->GetChildren(); k; k = k->GetNext())
            EXPECT_EQ(k->GetName(), wxString::Format("Objekt_%d", kinder++));
        EXPECT_EQ(kinder, mit_Objekten ? 2 : 0);

        // The loaded page is the caller's to free, hence the unique_ptr. It carries the same UID
        // as the page still in the project, as the UID is read from the element.
        std::unique_ptr<Anzeigeseite> zurueck(
            p->get_Seitenverwaltung()->create_Seite_from_xml(&e, tmp.file("p"), 2, "", nullptr, 60, nullptr, nullptr));
        auto* t = dynamic_cast<TextFo_Seite*>(zurueck.get());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->get_Name(), wxString::FromUTF8("Menü"));
        EXPECT_EQ(t->get_SeitenNr(), 2);
        EXPECT_EQ(t->get_UID(), s->get_UID());
        EXPECT_EQ(t->get_aktuelle_Liste()->count_Objekte(), mit_Objekten ? 2 : 0);
        if (mit_Objekten) {
            // typeid asks for the exact class; a dynamic_cast would also accept a class derived
            // from it.
            EXPECT_EQ(typeid(*t->get_aktuelle_Liste()->get_Objekt(0)), typeid(Text_Obj_TextFo));
            EXPECT_EQ(typeid(*t->get_aktuelle_Liste()->get_Objekt(1)), typeid(Spacer_Obj_TextFo));
        }
    }
}

// Fills a page up to the limit, with a group and a single line tried at the edge. The message
// boxes caught in boxen show how often the page refused.
TEST_F(TextFoSeite, SixtyFourLinesAtMost)
{
    TextFo_Seite* s = neue_Seite();
    for (int i = 0; i < 62; ++i)
        add(s, zeile("z"));
    // A group counts by its lines: 62 + 3 is 65, one too many, although two of the three would
    // still fit.
    Gruppe_Obj* drei = gruppe({zeile("a"), zeile("b"), new Spacer_Obj_TextFo()});
    EXPECT_FALSE(s->can_add_element(drei));  // refused as a whole
    // A refusal leaves the group with the caller, and deleting it takes its three lines along.
    delete drei;
    ASSERT_EQ(boxen.size(), 1u);
    add(s, zeile("z"));
    // The object can live on the stack because the page is only asked about it and does not take
    // it.
    Text_Obj_TextFo t;
    EXPECT_TRUE(s->can_add_element(&t));  // 63 + 1
    add(s, zeile("z"));
    // Still the one box from the group: accepted lines bring no message.
    EXPECT_EQ(boxen.size(), 1u);

    // The 65th.
    Value_Obj_TextFo w;
    EXPECT_FALSE(s->can_add_element(&w));
    ASSERT_EQ(boxen.size(), 2u);
    for (size_t i = 0; i < boxen.size(); ++i) {
        EXPECT_EQ(boxen[i].caption, "HV-Vazarizi Message 2.002");
        EXPECT_EQ(boxen[i].text, wxString::FromUTF8("Es können maximal 64 Objekte eingefügt werden!"));
    }
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 64);
    int anzahl = 0;
    // The count is added to the variable passed in, so it has to start at 0. Plain text lines are
    // counted too: the page holds nothing else here.
    s->count_bus_objects(anzahl, s->get_aktuelle_Liste()->first);
    EXPECT_EQ(anzahl, 64);
}

// check_element_supported answers 1 for an admitted object, 0 for a refused one and -1 for a group
// that lost children. The table asks the text page about single objects and the two other families
// about the text-page lines; groups and null follow.
TEST_F(TextFoSeite, AdmissionTableOfEveryFamily)
{
    TextFo_Seite* s = neue_Seite();
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    // Type 3 gives a controller page and type 0 a touch page. The casts below make sure of it,
    // since a refusal by the wrong family would prove nothing.
    ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
    Anzeigeseite* regler = sv->get_Seite(sv->count_Seiten() - 1);
    ASSERT_TRUE(sv->create_Seite(0, 800, 480, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    Anzeigeseite* touch = sv->get_Seite(sv->count_Seiten() - 1);
    ASSERT_TRUE(dynamic_cast<Morsk_Seite*>(regler));
    ASSERT_TRUE(dynamic_cast<Lirvo_Seite*>(touch));
    // One row of the table. It holds a function and not an object because each question needs a
    // fresh object that is deleted afterwards.
    struct Zeile
    {
        const char* name;
        std::function<Objekt*()> quelle;
        int textseite;  // the text page's answer; the other families refuse the text-page lines
        bool textzeile;
    };
    const Zeile tabelle[] = {
        {"text line", [] { return new Text_Obj_TextFo(); }, 1, true},
        {"value line", [] { return new Value_Obj_TextFo(); }, 1, true},
        {"button line", [] { return new Button_Obj_TextFo(); }, 1, true},
        {"link line", [] { return new Link_Obj_TextFo(); }, 1, true},
        {"spacer", [] { return new Spacer_Obj_TextFo(); }, 1, true},
        {"horizontal line", [] { return new Line_Obj_TextFo(); }, 1, true},
        {"controller text", [] { return new CAN_Qztech_Text(); }, 0, false},
        {"controller value", [] { return new CAN_Qztech_Obj(); }, 0, false},
        {"controller button", [] { return new Button_Obj_Morsk(); }, 0, false},
        {"touch text", [] { return new CAN_Text(); }, 0, false},
        {"touch value", [] { return new CAN_Obj(); }, 0, false},
        {"link area", [] { return new LinkObj(); }, 0, false},
        {"picture", [] { return new Pic_Obj("", "b", 0); }, 0, false},
        {"shape", [] { return new Rectangle_Obj(); }, 0, false},
        {"polyline", [] { return new Linie_Obj(wxString()); }, 0, false},
        {"plain object", [] { return new Objekt(); }, 0, false},
    };
    for (const Zeile& z : tabelle) {
        Objekt* o = z.quelle();
        // Keeps the address from before the call, since the check could put another object in
        // place of the one it was given.
        Objekt* vorher = o;
        EXPECT_EQ(s->check_element_supported(o), z.textseite) << z.name;
        EXPECT_EQ(o, vorher) << z.name << ": the page converts nothing";
        // A refused single object is not deleted by the check, unlike a refused child of a group,
        // so it is freed here in either case.
        delete o;
        if (z.textzeile) {
            for (Anzeigeseite* andere : {regler, touch}) {
                Objekt* q = z.quelle();
                EXPECT_EQ(andere->check_element_supported(q), 0) << z.name << " on family " << andere->get_Seitentyp();
                delete q;
            }
        }
    }

    // Groups: refused children are deleted; -1 when any was.
    auto* bild = new Pic_Obj("", "b", 0);
    // The picture is deleted during the check and the two lines stay, so bild must not be used
    // after the call.
    Objekt* g = gruppe({zeile("a"), bild, zeile("b")});
    EXPECT_EQ(s->check_element_supported(g), -1);
    EXPECT_EQ(dynamic_cast<Gruppe_Obj*>(g)->count_Childs(), 2);
    delete g;
    // A group that loses its only child is left empty but alive, and still has to be deleted here.
    g = gruppe({new Pic_Obj("", "b", 0)});
    EXPECT_EQ(s->check_element_supported(g), -1);
    EXPECT_EQ(dynamic_cast<Gruppe_Obj*>(g)->count_Childs(), 0);
    delete g;
    // A group that was empty from the start gives 0, not -1: nothing had to be removed from it.
    g = gruppe({});
    EXPECT_EQ(s->check_element_supported(g), 0);
    delete g;
    g = gruppe({zeile("a"), new Line_Obj_TextFo()});
    EXPECT_EQ(s->check_element_supported(g), 1);
    delete g;
    // A null pointer is answered with 0 like a refused object.
    Objekt* nichts = nullptr;
    EXPECT_EQ(s->check_element_supported(nichts), 0);
}

// Lines get their places from redraw_all, one below the other, and the page height follows from
// the last one. The list grows step by step, so each check builds on the lines added before.
TEST_F(TextFoSeite, LinesAreStackedAndThePageFollowsThem)
{
    TextFo_Seite* s = neue_Seite();
    s->redraw_all(false, false);
    // An empty page keeps the least height of 64. The display bitmap is the page at zoom 2, so 128
    // by 64 becomes 256 by 128.
    EXPECT_EQ(s->get_Groesse(), wxSize(128, 64));
    EXPECT_EQ(Anzeigeseite::get_Anzeige_Bitmap().GetSize(), wxSize(256, 128));
    // These bitmaps are reached through the class and not through the page, so they are read
    // straight after the page's own redraw.
    wxImage leer = Anzeigeseite::get_Auswahl_Ebene().ConvertToImage();
    EXPECT_EQ(wxColour(leer.GetRed(60, 30), leer.GetGreen(60, 30), leer.GetBlue(60, 30)), *wxWHITE);

    auto* a = zeile("Eins");
    auto* b = zeile("Zwei");
    add(s, a);
    // A group on the page takes no height: if its line counted, b would start at 32 and not at 16.
    add(s, gruppe({zeile("versteckt")}));
    // An object of a newer program is kept, and takes no place either.
    wxXmlNode fremd(wxXML_ELEMENT_NODE, "Objekt_0");
    fremd.AddAttribute("Objekt_Typ", "Neue_Zeile_TextFo");
    fremd.AddAttribute("y_o", "0");
    fremd.AddAttribute("y_u", "30");
    add(s, new Fremdobjekt(fremd));
    add(s, b);
    s->redraw_all(false, false);
    // A line in the default font is 16 high, and the lower edge of one line is the upper edge of
    // the next: a has 0 to 16, b 16 to 32.
    EXPECT_EQ(std::make_pair(a->y_o, a->y_u), std::make_pair(0, 16));
    EXPECT_EQ(std::make_pair(b->y_o, b->y_u), std::make_pair(16, 32));
    // The lines end at 32, below the least height, so the page stays at 64.
    EXPECT_EQ(s->get_Groesse(), wxSize(128, 64));

    auto* abstand = new Spacer_Obj_TextFo();
    // Chosen to pass the least height: the spacer starts at 32, and 32 + 168 gives a page of 200
    // and a bitmap of 400.
    abstand->ySize = 168;
    add(s, abstand);
    s->redraw_all(false, false);
    EXPECT_EQ(abstand->y_o, 32);
    EXPECT_EQ(s->get_Groesse(), wxSize(128, 200));
    EXPECT_EQ(Anzeigeseite::get_Anzeige_Bitmap().GetSize(), wxSize(256, 400));

    // A horizontal line is a black bar; a spacer stays white.
    auto* linie = new Line_Obj_TextFo();
    // The bar covers 200 to 203, so row 201 lies inside it, while row 100 falls in the spacer from
    // 32 to 200. This layer is read in page pixels, without the zoom.
    linie->ySize = 3;
    add(s, linie);
    s->redraw_all(false, false);
    wxImage bild = Anzeigeseite::get_Auswahl_Ebene().ConvertToImage();
    EXPECT_EQ(linie->y_o, 200);
    EXPECT_EQ(bild.GetRed(60, 201), 0);
    EXPECT_EQ(bild.GetRed(60, 100), 255);

    // The bar has index 5 and the spacer index 4, as the group and the foreign object count in the
    // list. Removing from the back keeps the second index valid.
    s->get_aktuelle_Liste()->remove_Objekt(5, true);
    s->get_aktuelle_Liste()->remove_Objekt(4, true);
    s->redraw_all(false, false);
    // The height goes down again as well: the remaining lines end at 32, so the least height of 64
    // applies.
    EXPECT_EQ(s->get_Groesse(), wxSize(128, 64));
}

// Sends clicks in window pixels and reads the selected index from the list. Lines have their fixed
// place in the stack, so dragging must change neither position nor undo history.
TEST_F(TextFoSeite, ClickingSelectsALineAndNothingMoves)
{
    TextFo_Seite* s = neue_Seite();
    auto* a = zeile("Eins");
    auto* b = zeile("Zwei");
    add(s, a);
    add(s, b);
    Objektliste* l = s->get_aktuelle_Liste();
    // Stacks the lines before the first click; the coordinates below count on a at 0 to 16 and b
    // at 16 to 32.
    s->redraw_all(false, false);
    // Zoom 2: page y 20 is window y 40.
    maus(s, wxEVT_LEFT_DOWN, 20, 40);
    EXPECT_EQ(l->Auswahl, 1);
    // Drags from window y 40 up to 4, well into the first line, with the button held. The second
    // line still has to lie at 16 afterwards.
    maus(s, wxEVT_MOTION, 20, 4);
    maus(s, wxEVT_LEFT_UP, 20, 4);
    EXPECT_EQ(std::make_pair(b->y_o, b->x_l), std::make_pair(16, 0));
    maus(s, wxEVT_LEFT_DOWN, 20, 4);
    EXPECT_EQ(l->Auswahl, 0);
    // Below the last line, and right of the lines' extent: nothing selected.
    maus(s, wxEVT_LEFT_DOWN, 20, 100);
    EXPECT_EQ(l->Auswahl, -1);
    maus(s, wxEVT_LEFT_DOWN, 252, 4);
    EXPECT_EQ(l->Auswahl, -1);
    // The same click chose this line at the start of the test. With Selectable at 0 it also clears
    // what was selected.
    b->Selectable = 0;
    maus(s, wxEVT_LEFT_DOWN, 20, 40);
    EXPECT_EQ(l->Auswahl, -1);
    EXPECT_EQ(l->count_Undo(), 0);
}

// Deletes by selection and follows where the selection goes. The list is asked for again after
// each successful deletion, so the checks read the one that is current then.
TEST_F(TextFoSeite, DeletingSelectsTheFollowingLine)
{
    TextFo_Seite* s = neue_Seite();
    Objektliste* l = s->get_aktuelle_Liste();
    auto* c = zeile("c");
    add(s, zeile("a"));
    add(s, zeile("b"));
    add(s, c);
    // Clears the selection explicitly with -1, so the test does not depend on what adding the
    // lines left selected.
    s->get_aktuelle_Liste()->select_Objekt(-1, false, false);
    // Nothing selected: nothing removed and no undo step filed.
    s->delete_selected();
    EXPECT_EQ(l->count_Objekte(), 3);
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), 0);

    s->get_aktuelle_Liste()->select_Objekt(1, false, false);
    s->delete_selected();
    l = s->get_aktuelle_Liste();
    EXPECT_EQ(l->count_Objekte(), 2);
    // With b gone, c moves up from index 2 to 1. The selected index stays 1 and now means c.
    EXPECT_EQ(l->Auswahl, 1);
    EXPECT_EQ(l->get_Objekt(1), c);
    EXPECT_EQ(l->count_Undo(), 1);
    s->delete_selected();
    l = s->get_aktuelle_Liste();
    EXPECT_EQ(l->count_Objekte(), 1);
    // The last line of the list was deleted, so index 1 has no line behind it. After the check the
    // selection must be empty, not moved to the line above.
    l->check_Auswahl(l->Auswahl, true);
    EXPECT_EQ(l->Auswahl, -1);
}

// Follows links through two steps: the renumbering when a page number goes, then the refresh of
// their captions from the page names. The links point by page number, not by pointer.
TEST_F(TextFoSeite, LinksFollowADeletedTextPage)
{
    TextFo_Seite* seiten[4];
    for (int i = 0; i < 4; ++i)
        seiten[i] = neue_Seite(wxString::Format("Menü %d", i + 1));
    // Ziel is the page number in the family. Captions such as "4:Wort" begin with that number,
    // which lets the test see whether the number in the text is renewed too.
    auto link = [](int ziel, const wxString& name) {
        auto* l = new Link_Obj_TextFo();
        l->Ziel = ziel;
        l->Bezeichnung = name;
        return l;
    };
    auto* zu2 = link(2, "2:alt");
    auto* zu4 = link(4, "4:Wort");
    auto* innen = link(3, "3:innen");
    // There are only four pages, so this link points at none from the start. It is still
    // renumbered, and loses its target only in update_links.
    auto* zu5 = link(5, "fern");
    add(seiten[0], zu2);
    add(seiten[0], zu4);
    add(seiten[0], gruppe({innen}));
    add(seiten[0], zu5);
    // Reports that number 2 of family 4 goes. The page itself is still in the project at this
    // point and is removed further down.
    p->get_Seitenverwaltung()->on_Seite_removed(2, 4);
    EXPECT_EQ(zu2->Ziel, -1);
    EXPECT_EQ(zu2->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
    EXPECT_EQ(zu4->Ziel, 3);
    // Only the number before the colon changes; the word behind it is kept.
    EXPECT_EQ(zu4->get_Bezeichnung(), "3:Wort");
    // Links inside a group are reached as well: 3 becomes 2.
    EXPECT_EQ(innen->Ziel, 2);
    EXPECT_EQ(zu5->Ziel, 4);
    EXPECT_EQ(seiten[2]->get_SeitenNr(), 2);
    EXPECT_EQ(seiten[3]->get_SeitenNr(), 3);

    // Here 1 is the index in the project, which is the page from seiten[1]; that pointer is not
    // used after this. The pages left have the numbers 1, 2 and 3.
    p->get_Seitenverwaltung()->removePage(1);
    seiten[3]->set_Name("Umbenannt");
    // With 3 as the highest number, zu4 (3) takes the name of seiten[3], innen (2) that of
    // seiten[2], which is "Menü 3", and zu5 (4) lies beyond the end and loses its target.
    seiten[0]->update_links(seiten[0]->get_aktuelle_Liste()->first, 3);
    EXPECT_EQ(zu4->get_Bezeichnung(), "Umbenannt");
    EXPECT_EQ(innen->get_Bezeichnung(), wxString::FromUTF8("Menü 3"));
    EXPECT_EQ(zu5->Ziel, -1);
    EXPECT_EQ(zu5->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
}

// save_Format puts the style of the selected line into the registry and apply_Format gives it to
// the line selected later. The setting perm_format_uebernehmen decides whether the tool stays
// pressed afterwards.
TEST_F(TextFoSeite, FormatTransferBetweenLines)
{
    seitentest::Werkzeugleiste werkzeug;
    TextFo_Seite* s = neue_Seite();
    // The toolbar lives on this test's stack but the page lives until TearDown, so the page must
    // let go of it before the test ends.
    s->set_Umgebung(&werkzeug);
    auto* quelle = new Value_Obj_TextFo();
    quelle->align = 2;
    quelle->set_font_number(24);
    auto* ziel = zeile("z");
    auto* zweites = new Button_Obj_TextFo();
    add(s, quelle);
    add(s, ziel);
    add(s, zweites);
    add(s, new Spacer_Obj_TextFo());
    Registry reg;

    s->get_aktuelle_Liste()->select_Objekt(0, false, false);
    s->save_Format();
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Text_Style_TextFo");
    werkzeug.gedrueckt = true;
    reg.write_string("perm_format_uebernehmen", "1");
    // The step is counted against the value from just before, so undo steps filed earlier do not
    // matter.
    const int undo = s->get_aktuelle_Liste()->count_Undo();
    s->get_aktuelle_Liste()->select_Objekt(1, false, false);
    s->apply_Format();
    EXPECT_EQ(ziel->align, 2u);
    EXPECT_EQ(ziel->get_pixel_font(), 24u);
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), undo + 1);
    EXPECT_TRUE(werkzeug.gedrueckt);

    // With "0" the style is good for one use: the tool springs back and the stored type is
    // emptied.
    reg.write_string("perm_format_uebernehmen", "0");
    s->get_aktuelle_Liste()->select_Objekt(2, false, false);
    s->apply_Format();
    EXPECT_EQ(zweites->align, 2u);
    EXPECT_FALSE(werkzeug.gedrueckt);
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");

    // A spacer: with the tool released the tool is disabled.
    werkzeug.aktiviert = -1;
    s->get_aktuelle_Liste()->select_Objekt(3, false, false);
    s->apply_Format();
    EXPECT_EQ(werkzeug.aktiviert, 0);
    s->set_Umgebung(nullptr);
}

// Builds pages without a project or window, as only the default name matters. The numbers cover
// zero, several lengths and both ends of the int range.
TEST(TextFoSeitenname, TheDefaultNameWritesTheNumberAsTheFormatterDid)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus applies.
    for (const int nr : {0, 7, 10, 4711, 2147483647, -1, -2147483647 - 1}) {
        TextFo_Seite s(wxDefaultPosition, nr, nullptr, -1, 128, 768);
        EXPECT_EQ(s.get_Name(), wxString::Format("tfo %d", nr));
    }
}

// Uses a small scrolled view over a tall page and reads its position after each selection and
// redraw. It needs a window of its own, so the frame here hides the one of the fixture.
TEST_F(TextFoSeite, SelectedLineIsScrolledIntoView)
{
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Ansicht", wxDefaultPosition, wxSize(400, 300));
    auto* ansicht = new wxScrolledWindow(rahmen, wxID_ANY, wxDefaultPosition, wxSize(300, 100));
    // From here on the view start is counted in steps of 5 pixels, not in pixels.
    ansicht->SetScrollRate(5, 5);
    ansicht->SetVirtualSize(300, 2000);
    // The page of a project shown on the scrolled window.
    auto q = std::make_unique<Projekt>(hvtest::Fensterseite(ansicht), wxFileName(tmp.file("p"), "ansicht"), nullptr);
    // Built directly and not through the page administration, so the test owns the page and must
    // free it before the project it points to.
    std::unique_ptr<TextFo_Seite> s(new TextFo_Seite(wxDefaultPosition, 1, q.get(), -1, 1024, 768));
    // Shown in a page window on it: a page that is not shown scrolls nothing.
    auto* fenster = new Seitenfenster(ansicht);
    fenster->zeige(s.get());
    // Ten spacers of 20 stack up to 200 in page units, 400 in the window at zoom 2.
    for (int i = 0; i < 10; ++i) {
        auto* a = new Spacer_Obj_TextFo();
        a->ySize = 20;
        ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(a, false));
    }
    s->get_aktuelle_Liste()->select_Objekt(-1, false, false);
    s->redraw_all(false, false);
    EXPECT_EQ(s->get_Groesse(), wxSize(128, 200));
    const int h = ansicht->GetClientSize().y;
    ASSERT_GT(h, 0);
    ASSERT_LT(h, 240);
    // Line 5 spans 100 to 120, at zoom 2 200 to 240: below the view.
    s->get_aktuelle_Liste()->select_Objekt(5, false, false);
    s->redraw_all(false, false);
    int vx = 0, vy = 0;
    ansicht->GetViewStart(&vx, &vy);
    // The distance is turned into steps of 5, plus two steps of margin. With a view 100 high that
    // is 140 / 5 + 2 = 30, so the view covers 150 to 250 and the line at 200 to 240 lies within
    // it.
    EXPECT_EQ(vy, (240 - h) / 5 + 2);
    // Line 0 lies above it now: its top goes to the top of the view.
    s->get_aktuelle_Liste()->select_Objekt(0, false, false);
    s->redraw_all(false, false);
    ansicht->GetViewStart(&vx, &vy);
    EXPECT_EQ(vy, 0);
    // The order matters: the page window lets go of the page, then the page goes, then its
    // project, and last the frame they were shown in. Destroy() on a frame is carried out later,
    // so the events are run once more.
    fenster->zeige(nullptr);
    s.reset();
    q.reset();
    rahmen->Destroy();
    hvtest::pump_events();
}

}  // namespace TextFo_Seite_guitest
