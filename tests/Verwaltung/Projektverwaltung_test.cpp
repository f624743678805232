/*
 * Opens, switches, loads and closes projects through a Projektverwaltung and checks the list and
 * its current index after the steps. The index is -1 while the list is empty; opening a project
 * makes it current, and closing the current one hands over to the project with the lowest age. The
 * load tests save a real project or write an unusable file first, and then read it through the
 * same list.
 */
#include "Verwaltung/Projektverwaltung.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include <cstring>
#include "projekt_testhilfen.h"
#include "support/wx_asserts.h"

namespace {

class OffeneProjekte : public hvtest::ProjektTest
{
protected:
    std::unique_ptr<Projektverwaltung> v;
    void SetUp() override
    {
        ProjektTest::SetUp();
        v = std::make_unique<Projektverwaltung>(hvtest::Fensterseite(rahmen), nullptr);
    }
    // The projects were built on the base fixture's frame, so they go before the base is taken
    // down.
    void TearDown() override
    {
        v.reset();
        ProjektTest::TearDown();
    }
    // The index must belong to an open project, as the pointer is used without a check for null.
    wxString name(int i) { return v->get_Projekt(i)->get_Name(); }
};

TEST_F(OffeneProjekte, OpeningAppendsAndMakesCurrent)
{
    EXPECT_EQ(v->get_current_index(), -1);
    EXPECT_EQ(v->get_current_Projekt(), nullptr);
    EXPECT_EQ(v->get_Projekt(-1), nullptr);
    EXPECT_EQ(v->add_Projekt(tmp.file("a/A")), 0);
    EXPECT_EQ(v->add_Projekt(tmp.file("b/B.xml")), 1);
    EXPECT_EQ(v->count_Projekte(), 2);
    EXPECT_EQ(v->get_current_index(), 1);
    EXPECT_EQ(name(0), "A");
    EXPECT_EQ(v->get_Projekt_Name(1), "B");
    // Once a project is open, this negative index gives the first one, although project 1 is
    // current; an index past the end gives null.
    EXPECT_EQ(v->get_Projekt(-3), v->get_Projekt(0));
    EXPECT_EQ(v->get_Projekt(2), nullptr);
    hvtest::ExpectAssert erwartet;
    EXPECT_EQ(v->get_Projekt_Name(2), "");
    EXPECT_EQ(erwartet.seen(), 1);
}

// Closing a project in front of the current one only moves the index: A goes, and C stays current
// while it slides from 2 to 1. Switching makes the project left behind older, which is why B has
// age 1 when C is closed.
TEST_F(OffeneProjekte, ClosingChoosesTheMostRecentlyCurrent)
{
    v->add_Projekt(tmp.file("A"));
    v->add_Projekt(tmp.file("B"));
    v->add_Projekt(tmp.file("C"));  // all age 0, C current
    EXPECT_TRUE(v->remove_Projekt(0));
    EXPECT_EQ(v->get_current_index(), 1);
    EXPECT_EQ(name(1), "C");

    // B, C; make B current, then C: C age 0, B age 1.
    v->set_current_Projekt(0);
    v->set_current_Projekt(1);
    EXPECT_TRUE(v->remove_Projekt(1));
    EXPECT_EQ(v->get_current_index(), 0);
    EXPECT_EQ(name(0), "B");
    EXPECT_TRUE(v->remove_Projekt(0));
    EXPECT_EQ(v->get_current_index(), -1);
    EXPECT_FALSE(v->remove_Projekt(0));
    EXPECT_EQ(v->set_current_Projekt(0), nullptr);
}

TEST_F(OffeneProjekte, EqualAgesGoToTheEarlierProject)
{
    v->add_Projekt(tmp.file("A"));
    v->add_Projekt(tmp.file("B"));
    v->set_current_Projekt(0);       // A 0, B 1
    v->add_Projekt(tmp.file("C"));   // C current, age 0 like A
    // A with age 0 is chosen over B with age 1.
    v->remove_Projekt(2);
    EXPECT_EQ(v->get_current_index(), 0);
    v->remove_all_Projekte();
    EXPECT_EQ(v->count_Projekte(), 0);
    EXPECT_EQ(v->get_current_index(), -1);
    // A second call finds the list empty and has to cope with that.
    v->remove_all_Projekte();
}

TEST_F(OffeneProjekte, AFailedLoadRemovesTheProjectAndLeavesTheFile)
{
    v->add_Projekt(tmp.file("A"));
    const std::string inhalt = "<HV-Lirvo Version=\"2.0\"/>";
    const wxString datei = tmp.write("n/neu.xml", inhalt);
    // The exception carries the messages, so it is caught here to count them. FAIL leaves the test
    // if nothing is thrown.
    try {
        v->load_Projekt(datei, nullptr, false);
        FAIL() << "loaded";
    } catch (const wxArrayString& a) {
        ASSERT_EQ(a.size(), 1u);
    }
    EXPECT_EQ(v->count_Projekte(), 1);
    // A is current again, at the index it had before the failed load.
    EXPECT_EQ(v->get_current_index(), 0);
    EXPECT_EQ(hvtest::read_file(datei), inhalt);
    EXPECT_EQ(Registry().read_string("update_link_berechtigung"), "0");
}

// A loaded project composes its controller pages' background from the file's
// settings, as a new project composes it from the same settings.
TEST_F(OffeneProjekte, ALoadedProjectHasTheBackgroundANewOneComposes)
{
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("h"), "h"), nullptr);
    // The project has the folder only as a name so far; it is made before save_xml writes h.xml
    // into it.
    wxFileName::Mkdir(tmp.file("h"));
    ASSERT_TRUE(p.save_xml("", nullptr));
    const wxImage neu = p.get_Hintergrundverwaltung()->get_Anzeige();
    ASSERT_TRUE(neu.IsOk());
    const int i = v->load_Projekt(tmp.file("h/h.xml"), nullptr, false);
    const wxImage geladen = v->get_Projekt(i)->get_Hintergrundverwaltung()->get_Anzeige();
    ASSERT_TRUE(geladen.IsOk());
    ASSERT_EQ(geladen.GetSize(), neu.GetSize());
    // A wxImage keeps three bytes per pixel, with any alpha apart from them. The size is compared
    // first, so the comparison stays within both buffers.
    EXPECT_EQ(0, std::memcmp(geladen.GetData(), neu.GetData(), size_t(neu.GetWidth()) * size_t(neu.GetHeight()) * 3));
}

TEST_F(OffeneProjekte, LoadAndFind)
{
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("x"), "x"), nullptr);
    wxFileName::Mkdir(tmp.file("x"));
    ASSERT_TRUE(p.save_xml("", nullptr));
    EXPECT_EQ(v->load_Projekt(tmp.file("x/x.xml"), nullptr, false), 0);
    // The path is matched with its .. resolved, so another spelling of the same file still finds
    // the open project.
    EXPECT_EQ(v->find_Projekt(tmp.file("x/../x/x.xml")), 0);
    EXPECT_EQ(v->find_Projekt(tmp.file("y.xml")), -1);
}

}
