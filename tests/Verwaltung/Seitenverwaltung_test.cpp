/*
 * Checks the rules of a project's page list and what saving does about the export. Each test fills
 * the list of a real project with pages of test families, then reads back IDs, numbers, names and
 * link targets through the list. IDs are unique across all families, while page numbers count
 * within one family, and links have to follow when a move changes those numbers. The last tests
 * save the project and watch three things together: the question shown, the stored registry
 * setting and the export commands handed to a callback.
 */
#include "Verwaltung/Seitenverwaltung.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projekt.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Gruppe_Obj.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"
#include <wx/xml/xml.h>

namespace Seitenverwaltung_test {

namespace {

// A link area as the pages hold them.
class Testlink : public Objekt, public Link_Basis
{
public:
    explicit Testlink(int ziel) { Ziel = ziel; }
    Linkart get_Linkart() const override { return LINKFLAECHE; }
    // The copy takes the target along, since Ziel is part of the copied object.
    Objekt* clone() override { return new Testlink(*this); }
};

class Seitenliste : public hvtest::ProjektTest
{
protected:
    // Declared before the project and thus built before SetUp runs, so the test families are there
    // for the project's whole life.
    hvtest::Testfamilien familien;
    std::unique_ptr<Projekt> p;
    // Belongs to p and is valid only as long as p lives.
    Seitenverwaltung* v = nullptr;
    void SetUp() override
    {
        ProjektTest::SetUp();
        // With "0" stored, a save neither asks nor exports; the tests about the question set their
        // own value.
        Registry().write_string("export_on_save", "0");
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        v = p->get_Seitenverwaltung();
    }
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }
    // The page is not in the list until add_Seite takes it. A uid of -1 goes with add_Seite(...,
    // false), which gives out a new ID; tests that fix the uid pass true, which keeps it.
    Anzeigeseite* seite(int familie, int uid = -1, const wxString& name = "Seite")
    {
        auto* s = new hvtest::Familienseite(p.get(), familie, 0, uid, 1024, 768);
        s->set_Name(name);
        return s;
    }
    // Follows the list's own order across all families, so the result shows both the order and the
    // numbering.
    std::vector<int> nummern()
    {
        std::vector<int> n;
        for (Anzeigeseite* s = v->get_erste_Seite(); s; s = s->get_next_Seite())
            n.push_back(s->get_SeitenNr());
        return n;
    }
};

// The larger of the stored ID and the pages' IDs counts: 5 against 7 gives 8. The second call
// gives 9 although no page was added, so an ID counts as used once it is handed out.
TEST_F(Seitenliste, NewIdsFollowTheLargestOfAllPagesAndTheStoredId)
{
    v->set_letzte_ID(5);
    v->add_Seite(seite(0, 7), true);
    v->add_Seite(seite(0, 3), true);
    EXPECT_EQ(v->get_new_Seiten_ID(), 8);
    EXPECT_EQ(v->get_new_Seiten_ID(), 9);
    // Pages of other families count too: no ID is handed out twice.
    v->add_Seite(seite(3, 20), true);
    EXPECT_EQ(v->get_new_Seiten_ID(), 21);
}

TEST_F(Seitenliste, WithoutPagesIdsContinueFromTheStoredOne)
{
    v->set_letzte_ID(41);
    v->add_Seite(seite(2), false);
    EXPECT_EQ(v->get_Seite(0)->get_UID(), 42);
}

TEST_F(Seitenliste, AddedPagesAreNumberedPerFamily)
{
    // The number 9 set beforehand does not survive: as the first page of its family it becomes 1.
    // The page of family 1 is not numbered at all, which shows as 0 and as a count of -1.
    auto* s = seite(3, 11);
    s->set_SeitenNr(9);
    v->add_Seite(seite(0), false);
    v->add_Seite(s, true);
    v->add_Seite(seite(0), false);
    v->add_Seite(seite(1), false);
    EXPECT_EQ(s->get_UID(), 11);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 1, 2, 0}));
    EXPECT_EQ(v->count_Seiten(), 4);
    EXPECT_EQ(v->count_Seiten_of_family(v->get_Seite(3)), -1);
    EXPECT_EQ(v->count_Seiten_of_family(v->get_Seite(0)), 2);
    EXPECT_EQ(v->get_Seite(4), nullptr);
    EXPECT_EQ(v->get_Seite(-1), nullptr);
}

TEST_F(Seitenliste, MovingTheFourthControllerPageToTheFrontRenumbersPagesAndLinks)
{
    for (int i = 0; i < 4; ++i) {
        // Each page holds, in this order, a link to its own number, a group with a link to page 4
        // inside, and a link to -1. The checks below fetch them by index 0, 1 and 2.
        auto* s = seite(3);
        s->get_aktuelle_Liste()->add_Objekt(new Testlink(i + 1), false);
        auto* g = new Gruppe_Obj("");
        g->set_IsTemp(4);
        g->add_Child(new Testlink(4), true);
        s->get_aktuelle_Liste()->add_Objekt(g, false);
        s->get_aktuelle_Liste()->add_Objekt(new Testlink(-1), false);
        v->add_Seite(s, false);
    }
    // Has the same target number 4, but in another family, where nothing moves; its link must stay
    // as it is.
    auto* fremd = seite(0);
    fremd->get_aktuelle_Liste()->add_Objekt(new Testlink(4), false);
    v->add_Seite(fremd, false);
    Anzeigeseite* vierte = v->get_Seite(3);
    // Both positions count from 1. Page 4 becomes 1, and pages 1, 2 and 3 become 2, 3 and 4.
    ASSERT_TRUE(v->move_Seite(4, 1));
    EXPECT_EQ(v->get_Seite(0), vierte);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 3, 4, 1}));
    // Page formerly k (k = 1..3) is now k + 1; its own link to k points to k + 1.
    auto ziel = [](Anzeigeseite* s, int i) {
        // The list hands out Objekt pointers, so the cast goes across to the other base class. -99
        // is no target used here, so a missing link cannot pass for the -1 of the third object.
        auto* l = dynamic_cast<Link_Basis*>(s->get_aktuelle_Liste()->get_Objekt(i));
        return l ? l->Ziel : -99;
    };
    EXPECT_EQ(ziel(v->get_Seite(0), 0), 1);  // its link to 4 now leads to 1
    EXPECT_EQ(ziel(v->get_Seite(1), 0), 2);
    EXPECT_EQ(ziel(v->get_Seite(3), 0), 4);
    for (int i = 0; i < 4; ++i) {
        auto* g = dynamic_cast<Gruppe_Obj*>(v->get_Seite(i)->get_aktuelle_Liste()->get_Objekt(1));
        ASSERT_TRUE(g);
        // Fails with 4 if only the objects directly in the list are renumbered and not those
        // inside groups.
        EXPECT_EQ(dynamic_cast<Link_Basis*>(g->get_Childs())->Ziel, 1);
        EXPECT_EQ(ziel(v->get_Seite(i), 2), -1);
    }
    EXPECT_EQ(ziel(v->get_Seite(4), 0), 4);  // another family
    // Five pages allow positions 1 to 5, so 0 and 6 are refused.
    EXPECT_FALSE(v->move_Seite(1, 0));
    EXPECT_FALSE(v->move_Seite(1, 6));
}

TEST_F(Seitenliste, NewPagesOfEachFamily)
{
    GlobaleEinstellungen& e = *p->get_GlobaleEinstellungen();
    // With format_FO at 1 the size asked for is replaced, 430 x 242 becoming 480 x 272; with 0 it
    // is taken as given.
    e.format_FO = 1;
    EXPECT_TRUE(v->create_Seite(3, 430, 242, true, *wxWHITE, &e));
    EXPECT_EQ(v->get_Seite(0)->get_Groesse(), wxSize(480, 272));
    e.format_FO = 0;
    EXPECT_TRUE(v->create_Seite(3, 430, 242, true, *wxWHITE, &e));
    EXPECT_EQ(v->get_Seite(1)->get_Groesse(), wxSize(430, 242));
    EXPECT_TRUE(v->create_Seite(0, 1024, 768, false, *wxWHITE, &e));
    // A refused page leaves no trace: the list keeps three pages.
    EXPECT_FALSE(v->create_Seite(7, 1, 1, false, *wxWHITE, &e));
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(v->get_Seite(2)->get_UID(), 3);
}

TEST_F(Seitenliste, UniqueNames)
{
    v->add_Seite(seite(0, -1, "A"), false);
    v->add_Seite(seite(0, -1, "A (2)"), false);
    EXPECT_EQ(Seitenverwaltung::get_unique_Seitenname(v->get_erste_Seite(), "A"), "A (3)");
    EXPECT_EQ(Seitenverwaltung::get_unique_Seitenname(v->get_erste_Seite(), "B"), "B");
    // A number at the end of the wanted name is not counted up: the name is taken as a whole and
    // gets its own suffix.
    EXPECT_EQ(Seitenverwaltung::get_unique_Seitenname(v->get_erste_Seite(), "A (2)"), "A (2) (2)");
}

TEST_F(Seitenliste, RemovingAPage)
{
    v->add_Seite(seite(0, -1, "A"), false);
    v->add_Seite(seite(0, -1, "B"), false);
    v->add_Seite(seite(0, -1, "C"), false);
    // Called while the page is still in the list; removePage then takes it out, and the two pages
    // left close the gap to 1 and 2.
    v->on_Seite_removed(1, 0);
    v->removePage(0);
    EXPECT_EQ(v->count_Seiten(), 2);
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2}));
    EXPECT_EQ(v->get_Anzahl(0), 2);
    // Has to exist before the call, so that the assertion is counted instead of failing the test.
    hvtest::ExpectAssert erwartet;
    v->removePage(5);
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_EQ(v->count_Seiten(), 2);
}

// An empty setting means the question is still open. The answer is stored, so the second save asks
// nothing and the number of boxes stays at 1.
TEST_F(Seitenliste, ExportQuestionOnSave)
{
    Registry().write_string("export_on_save", "");
    v->add_Seite(seite(0), false);
    ASSERT_TRUE(speichere_mit_Export(*p, "", nullptr, {}));
    EXPECT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.067"});
    EXPECT_EQ(Registry().read_string("export_on_save"), "0");
    ASSERT_TRUE(speichere_mit_Export(*p, "", nullptr, {}));
    EXPECT_EQ(boxen.size(), 1u);
}

// What the save command does with the export question and the stored setting,
// with an export run that only counts the exports it is asked for.
TEST_F(Seitenliste, ExportOnSaveFollowsTheAnswerAndTheStoredSetting)
{
    struct Exportzaehler
    {
        std::vector<int> befehle;
    };
    struct Fall
    {
        const char* gespeichert;  // "export_on_save" before the save
        int antwort;              // the answer to 1.067, if it is asked
        bool ohne_fenster;        // a run from the command line
        size_t fragen;            // how often 1.067 reached the message box
        const char* danach;       // "export_on_save" after the save
        std::vector<int> exporte;
    };
    // Where a setting is stored, the prepared answer is its opposite. If the question were asked
    // after all, both the exports and the stored value would come out wrong.
    const Fall faelle[] = {
        {"", wxYES, false, 1, "1", {Familie::EXPORT_ALLE}},
        {"", wxNO, false, 1, "0", {}},
        {"1", wxNO, false, 0, "1", {Familie::EXPORT_ALLE}},
        {"0", wxYES, false, 0, "0", {}},
        // Without a window the question is answered No and the setting stays unset.
        {"", wxYES, true, 0, "", {}},
        {"1", wxNO, true, 0, "1", {Familie::EXPORT_ALLE}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gespeichert) + (f.ohne_fenster ? " ohne Fenster" : ""));
        Exportzaehler fenster;
        // Each case gets a project of its own, so no earlier save affects it.
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        projekt.get_Seitenverwaltung()->add_Seite(new hvtest::Familienseite(&projekt, 0, 0, -1, 1024, 768), false);
        Registry().write_string("export_on_save", f.gespeichert);
        boxen.clear();
        antworten = {f.antwort};
        set_ohne_Fenster(f.ohne_fenster);
        const bool gespeichert =
            speichere_mit_Export(projekt, "", nullptr, [&fenster](int befehl) { fenster.befehle.push_back(befehl); });
        // Switched back before the ASSERT, which could leave the test and carry the windowless
        // state into later ones.
        set_ohne_Fenster(false);
        ASSERT_TRUE(gespeichert);
        EXPECT_EQ(captions(), std::vector<wxString>(f.fragen, "HV-Vazarizi Message 1.067"));
        EXPECT_EQ(Registry().read_string("export_on_save"), wxString(f.danach));
        EXPECT_EQ(fenster.befehle, f.exporte);
    }
}

// A save that could not write the project neither asks 1.067 nor exports: the
// export would show the device pages the project file does not hold.
TEST_F(Seitenliste, AFailedSaveNeitherAsksNorExports)
{
    v->add_Seite(seite(0), false);
    // Both settings would lead to an export after a successful save: the empty one through the Yes
    // that is waiting, "1" directly.
    for (const char* gespeichert : {"", "1"}) {
        SCOPED_TRACE(gespeichert);
        Registry().write_string("export_on_save", gespeichert);
        boxen.clear();
        antworten = {wxYES};
        std::vector<int> exporte;
        // Starts as true, so the check below passes only if the save really ran and returned
        // false.
        bool gespeichert_ok = true;
        ASSERT_TRUE(hvtest::mit_Dateigrenze(100, [&] {
            gespeichert_ok = speichere_mit_Export(*p, "", nullptr, [&](int befehl) { exporte.push_back(befehl); });
        }));
        EXPECT_FALSE(gespeichert_ok);
        EXPECT_FALSE(boxen.empty());  // the save's own failure message
        for (const wxString& c : captions())
            EXPECT_NE(c, "HV-Vazarizi Message 1.067");
        EXPECT_TRUE(exporte.empty());
        EXPECT_EQ(Registry().read_string("export_on_save"), wxString(gespeichert));
    }
}
}

}  // namespace Seitenverwaltung_test
