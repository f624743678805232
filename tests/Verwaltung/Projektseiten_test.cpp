/*
 * Builds projects in a temporary folder, fills them with pages and checks what saving, loading and
 * later work on the pages leave behind. The fixture hands out projects that share one folder, so
 * one project can save a file that a second one loads. Questions to the user are answered in
 * advance through antworten, and the boxes that appeared are read afterwards. The later tests add
 * small link, window and page classes that record the calls they get, so that order and selection
 * can be compared.
 */
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Objekt/Gruppe_Obj.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include "support/wx_asserts.h"
#include <wx/xml/xml.h>

namespace {

class Projektseiten : public hvtest::ProjektTest
{
protected:
    hvtest::Testfamilien familien;
    void SetUp() override
    {
        ProjektTest::SetUp();
        Registry().write_string("export_on_save", "0");
        // Every project made by projekt() lies in this folder, so it has to exist before a test
        // saves one.
        wxFileName::Mkdir(tmp.file("p"));
    }
    // Projects made with different names still share the folder p; the round trip saves as demo
    // and loads that file into a project named x.
    std::unique_ptr<Projekt> projekt(const wxString& name = "demo")
    {
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), name), nullptr);
    }
    // Walks only the page's own list, so a group counts as one entry and its children do not
    // appear.
    static std::vector<wxString> objektnamen(Anzeigeseite* s)
    {
        std::vector<wxString> n;
        for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
            n.push_back(o->get_Bezeichnung());
        return n;
    }
};

// Pages of families 0, 3, 0 and 4 are saved by one project and loaded by another. The ids run over
// all pages, 1 to 4, while the page numbers count within a family: the second page of family 0 is
// number 2, which gives 1, 1, 2, 1.
TEST_F(Projektseiten, PagesWithObjectsRoundTrip)
{
    auto p = projekt();
    for (int f : {0, 3, 0, 4}) {
        auto* s = new hvtest::Familienseite(p.get(), f, 0, -1, 1024, 768);
        // The family is part of the name, so after loading the name can be checked against the
        // type the page came back with. The umlaut has to survive the file's encoding.
        s->set_Name(wxString::Format(L"Seite ä %d", f));
        s->get_aktuelle_Liste()->add_Objekt(new Objekt(1, 2, 30, 40, "eins", nullptr), false);
        auto* g = new Gruppe_Obj("");
        g->set_IsTemp(4);
        g->add_Child(new Objekt(5, 5, 9, 9, "kind", nullptr), true);
        s->get_aktuelle_Liste()->add_Objekt(g, false);
        p->add_Seite(s, false);
    }
    ASSERT_TRUE(p->save_xml("", nullptr));
    wxXmlDocument doc(tmp.file("p/demo.xml"));
    // The pages are the root's fourth child, after the global settings, the network settings and
    // the dat files; another element in front of them would shift this walk.
    const wxXmlNode* seiten = doc.GetRoot()->GetChildren()->GetNext()->GetNext()->GetNext();
    int i = 0;
    for (const wxXmlNode* s = seiten->GetChildren(); s; s = s->GetNext(), ++i) {
        // The element names count the position over all families, so they tell neither the type
        // nor the id of a page.
        EXPECT_EQ(s->GetName(), wxString::Format("Seite_%d", i));
        ASSERT_TRUE(s->GetChildren());
        EXPECT_EQ(s->GetChildren()->GetName(), "Objekte");
        EXPECT_FALSE(s->GetChildren()->GetNext());
    }
    EXPECT_EQ(i, 4);

    auto q = projekt("x");
    q->load_xml(tmp.file("p/demo.xml"), nullptr, false);
    Seitenverwaltung* v = q->get_Seitenverwaltung();
    ASSERT_EQ(v->count_Seiten(), 4);
    std::vector<int> ids, nummern;
    for (Anzeigeseite* s = v->get_erste_Seite(); s; s = s->get_next_Seite()) {
        ids.push_back(s->get_UID());
        nummern.push_back(s->get_SeitenNr());
        EXPECT_EQ(objektnamen(s), (std::vector<wxString>{"eins", ""}));
        EXPECT_EQ(s->get_Name(), wxString::Format(L"Seite ä %d", s->get_Seitentyp()));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(nummern, (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(v->get_letzte_ID(), 4);
    EXPECT_EQ(v->get_new_Seiten_ID(), 5);
    // The current page's tree and menu.
    q->set_current_Seite_index(1);
    EXPECT_EQ(q->get_Tree(), q->get_Tree_by_index(3));
    EXPECT_EQ(q->get_Menu()->size(), 1u);
    // With -1 the tree does not become null as in a project without pages: the one at index 0 is
    // used.
    q->set_current_Seite_index(-1);
    EXPECT_EQ(q->get_Tree(), q->get_Tree_by_index(0));
}

// The first page stores 9 while Highest_ID says 3, so the stored ids decide and the next two pages
// get 10 and 11. Counting on from 3 would sooner or later give out 9 a second time.
TEST_F(Projektseiten, PagesWithoutIdGetNewOnesAboveEveryStoredOne)
{
    const wxString datei =
        tmp.write("p/alt.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\" Highest_ID=\"3\"><globale_Einstellungen/>"
                               "<Netzwerk_Einstellungen/><datFiles/><Seiten>"
                               "<Seite_0 Typ=\"Testseite_0\" Name=\"a\" UID=\"9\"><Objekte/></Seite_0>"
                               "<Seite_1 Typ=\"Testseite_0\" Name=\"b\"><Objekte/></Seite_1>"
                               "<Seite_2 Typ=\"Testseite_3\" Name=\"c\" UID=\"\"><Objekte/></Seite_2>"
                               "</Seiten></HV-Lirvo>");
    auto p = projekt("alt");
    p->load_xml(datei, nullptr, false);
    Seitenverwaltung* v = p->get_Seitenverwaltung();
    EXPECT_EQ(v->get_Seite(0)->get_UID(), 9);
    EXPECT_EQ(v->get_Seite(1)->get_UID(), 10);
    EXPECT_EQ(v->get_Seite(2)->get_UID(), 11);
}

TEST_F(Projektseiten, AProjectWithoutPagesHasNoTreeOrMenu)
{
    auto p = projekt();
    // The two asserts come from get_Tree and get_Menu. The count is read before the lookups by
    // index and by type, which are only checked for null.
    hvtest::ExpectAssert erwartet;
    EXPECT_EQ(p->get_Tree(), nullptr);
    EXPECT_EQ(p->get_Menu(), nullptr);
    EXPECT_EQ(erwartet.seen(), 2);
    EXPECT_EQ(p->get_Tree_for_Seite_index(0), nullptr);
    EXPECT_EQ(p->get_Tree_by_Typ(5), nullptr);
}

// Message slot 2 holds the page's name but 77 as its id, so only the name fits the page.
// check_Meldungen asks once, and after the yes the slot holds the page's own id.
TEST_F(Projektseiten, MessagesFollowTheTouchPages)
{
    auto p = projekt();
    auto* s = new hvtest::Familienseite(p.get(), 0, 0, -1, 1024, 768);
    s->set_Name("Heizung");
    p->add_Seite(s, false);
    GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    e.set_Meldung_UID(77, 2);
    e.set_Meldung_Seitenname("Heizung", 2);
    antworten = {wxYES};
    p->check_Meldungen();
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.045"});
    EXPECT_EQ(e.get_Meldung_UID(2), s->get_UID());
}

// The first page is valid and only the second has an unknown type. The error still has to reach
// the caller, and the project must not stay in the list with half its pages.
TEST_F(Projektseiten, AProjectWithAnUnknownPageIsClosedAgain)
{
    const wxString datei = tmp.write(
        "p/u.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                   "<datFiles/><Seiten><Seite_0 Typ=\"Testseite_0\" Name=\"gut\"><Objekte/></Seite_0>"
                   "<Seite_1 Typ=\"Gibtsnicht\"/></Seiten></HV-Lirvo>");
    Projektverwaltung v(hvtest::Fensterseite(rahmen), nullptr);
    EXPECT_THROW(v.load_Projekt(datei, nullptr, false), wxArrayString);
    EXPECT_EQ(v.count_Projekte(), 0);
}

}

#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Hauptfenster/Befehle/Projektfragen.h"

namespace {

// A link area with a permission level, as older controller pages hold them.
class Berechtigungslink : public Objekt, public Link_Berechtigung
{
public:
    // On a controller page levels 1 and 2 lead to a question and 3 does not; a yes sets the level
    // to 3, a no to 0.
    int stufe;
    int dialoge = 0;
    explicit Berechtigungslink(int s) : stufe(s) {}
    int get_Berechtigung() const override { return stufe; }
    void set_Berechtigung(int s) override { stufe = s; }
    Objekt* clone() override { return new Berechtigungslink(*this); }
};
// Its properties "dialog" counts how often it was opened.
const Eigenschaftsdialog_Eintrag berechtigungslink_dialog(+[](Berechtigungslink& l, Objektliste*) { ++l.dialoge; });

// Plays the main window and keeps what the questions do to it: the frozen state as last set, and
// the marked list entries in the order of the calls.
struct Fensterstand : Hauptfensterdienste
{
    bool eingefroren = false;
    std::vector<int> markiert;
    void set_eingefroren(bool e) override { eingefroren = e; }
    bool is_eingefroren() override { return eingefroren; }
    void markiere_Seitenlisteneintrag(int i) override { markiert.push_back(i); }
};

// The controller page holds links of level 2 and 3, a group with a 2 inside, and a link of level
// 1. The walk passes over the 3 and the group and asks about the first and the last. The touch
// page's link has level 1 too, but raises no question.
TEST_F(Projektseiten, RestrictedLinksOnControllerPagesAreAskedAbout)
{
    Fensterstand fenster;
    Projektverwaltung v(hvtest::Fensterseite(rahmen), &fenster);
    v.add_Projekt(tmp.file("p/demo"));
    Projekt* p = v.get_Projekt(0);
    auto seite = [&](int familie, const wxString& name) {
        auto* s = new hvtest::Familienseite(p, familie, 0, -1, 480, 272);
        s->set_Name(name);
        p->add_Seite(s, false);
        return s;
    };
    seite(0, "Touch")->get_aktuelle_Liste()->add_Objekt(new Berechtigungslink(1), false);
    auto* regler = seite(3, "Regler");
    auto* ja = new Berechtigungslink(2);
    auto* nein = new Berechtigungslink(1);
    auto* offen = new Berechtigungslink(3);
    auto* g = new Gruppe_Obj("");
    g->set_IsTemp(4);
    auto* innen = new Berechtigungslink(2);
    g->add_Child(innen, true);
    for (Objekt* o : std::initializer_list<Objekt*>{ja, offen, g, nein})
        regler->get_aktuelle_Liste()->add_Objekt(o, false);
    // The answers are used up in the order of the boxes, so the yes goes to ja and the no to nein,
    // which stands behind the group in the list.
    antworten = {wxYES, wxNO};
    frage_Linkberechtigungen(v, 0, &fenster);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.064");
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("Auf der Seite Regler befindet sich mindestens ein Link mit eingeschränkter "
                                 "Benutzerberechtigung.\nAb Version 1.15 des HV-Vazarizis ist nur noch die Vergabe "
                                 "eines Passwortes möglich.\n\nSoll ein Passwort für diesen Link vergeben werden?"));
    EXPECT_EQ(ja->stufe, 3);
    EXPECT_EQ(ja->dialoge, 1);
    EXPECT_EQ(nein->stufe, 0);
    EXPECT_EQ(nein->dialoge, 0);
    EXPECT_EQ(innen->stufe, 2);  // groups are not entered
    // Page index 1 is entry 2 in the window's list, and it is marked twice for the two questions.
    EXPECT_EQ(fenster.markiert, (std::vector<int>{2, 2}));
    EXPECT_EQ(p->get_current_Seite_index(), 1);
    // The window must not stay frozen once the questions are over.
    EXPECT_FALSE(fenster.eingefroren);
}

}

#include "Anzeigeseite/Seitenformat.h"

namespace {

// Logs the format calls and the redraw without doing their work, so that rufe shows nothing but
// their order.
class Formatseite : public hvtest::Familienseite, public Seitenformat
{
public:
    std::vector<std::string> rufe;
    Formatseite(Projekt* p, int familie) : Familienseite(p, familie, 0, -1, 430, 242) {}
    void set_Format() override { rufe.push_back("format"); }
    int fit_Objekte() override
    {
        rufe.push_back("fit");
        return 0;
    }
    void redraw_all(bool, bool) override { rufe.push_back("redraw"); }
};

// All three pages implement Seitenformat, but b is of family 0: the choice goes by the family, not
// by the interface. A page of family 3 takes the new format first, is then redrawn and has its
// objects fitted last.
TEST_F(Projektseiten, FormatChangesReachEveryControllerPage)
{
    auto p = projekt();
    auto* a = new Formatseite(p.get(), 3);
    auto* b = new Formatseite(p.get(), 0);
    auto* c = new Formatseite(p.get(), 3);
    for (Anzeigeseite* s :
         {static_cast<Anzeigeseite*>(a), static_cast<Anzeigeseite*>(b), static_cast<Anzeigeseite*>(c)})
        p->add_Seite(s, false);
    p->update_Seiten_Format(0);
    const std::vector<std::string> erwartet = {"format", "redraw", "fit"};
    EXPECT_EQ(a->rufe, erwartet);
    EXPECT_TRUE(b->rufe.empty());
    EXPECT_EQ(c->rufe, erwartet);
}

}
