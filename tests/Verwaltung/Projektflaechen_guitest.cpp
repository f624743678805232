// The window side of a project: the controls of its trees are hidden children
// of the window given for the trees, its pages are shown on the canvas, new ones
// and loaded ones alike; a project made without one has neither, and its page
// menu's entries are there all the same. The project management hands its
// window side to every project it opens.
#include "Verwaltung/Fenster/Projektflaechen.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Trees/Fenster/Baumansicht.h"
#include "projekt_testhilfen.h"
#include <wx/panel.h>

namespace {

class ProjektflaechenTest : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        baumfeld = new wxPanel(rahmen);
        leinwand = new wxPanel(rahmen);
        flaechen = std::make_unique<Projektflaechen>(baumfeld, leinwand);
        wxFileName::Mkdir(tmp.file("p"));
    }
    void TearDown() override
    {
        flaechen.reset();
        ProjektTest::TearDown();
    }
    // A new touch page of the project, the first.
    static Anzeigeseite* neue_Seite(Projekt& p)
    {
        Seitenverwaltung* sv = p.get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(familien::LIRVO, 320, 240, false, *wxWHITE, p.get_GlobaleEinstellungen()));
        return sv->get_Seite(0);
    }

    wxPanel* baumfeld = nullptr;
    wxPanel* leinwand = nullptr;
    std::unique_ptr<Projektflaechen> flaechen;
};

TEST_F(ProjektflaechenTest, TheTreesShowInTheTreeWindowAndThePagesAreMadeOnTheCanvas)
{
    {
        Projekt p(flaechen.get(), wxFileName(tmp.file("p"), "demo"), nullptr);
        const Baumansichten* a = Baumansichten_von(p.get_TreeVerwaltung());
        ASSERT_TRUE(a);
        EXPECT_EQ(p.get_TreeVerwaltung()->get_Anzeige(), a);
        EXPECT_EQ(a->get_Ansicht(0)->GetParent(), baumfeld);
        EXPECT_FALSE(a->get_Ansicht(0)->IsShown());
        Anzeigeseite* s = neue_Seite(p);
        ASSERT_TRUE(s);
        EXPECT_EQ(Flaechenfenster(*s), leinwand);
        ASSERT_TRUE(p.save_xml("", nullptr));
    }
    // The tree controls went with the project.
    EXPECT_TRUE(baumfeld->GetChildren().empty());
    Projekt q(flaechen.get(), wxFileName(tmp.file("p"), "demo"), nullptr);
    q.load_xml(tmp.file("p/demo.xml"), nullptr, false);
    ASSERT_EQ(q.get_Seitenverwaltung()->count_Seiten(), 1);
    EXPECT_EQ(Flaechenfenster(*q.get_Seitenverwaltung()->get_Seite(0)), leinwand);
}

TEST_F(ProjektflaechenTest, WithoutAWindowSideNothingShowsTheTreesAndThePagesHaveNoWindow)
{
    Projekt p(nullptr, wxFileName(tmp.file("p"), "demo"), nullptr);
    EXPECT_EQ(p.get_TreeVerwaltung()->get_Anzeige(), nullptr);
    EXPECT_EQ(Baumansichten_von(p.get_TreeVerwaltung()), nullptr);
    Anzeigeseite* s = neue_Seite(p);
    ASSERT_TRUE(s);
    EXPECT_EQ(Flaechenfenster(*s), nullptr);
    p.set_current_Seite_index(0);
    const std::vector<Familie::Seitenmenue_Eintrag>* menue = p.get_Menu();
    ASSERT_TRUE(menue);
    ASSERT_EQ(menue->size(), 2u);
    EXPECT_EQ((*menue)[0].dialog, 0);
    EXPECT_STREQ((*menue)[0].text, "Bild laden...");
    EXPECT_EQ((*menue)[1].dialog, 1);
    EXPECT_STREQ((*menue)[1].text, "Passwort...");
}

TEST_F(ProjektflaechenTest, TheProjectManagementHandsItsWindowSideToEveryProject)
{
    Projektverwaltung v(flaechen.get(), nullptr);
    v.add_Projekt(tmp.file("p/a"));
    v.add_Projekt(tmp.file("p/b"));
    ASSERT_EQ(v.count_Projekte(), 2);
    Baumansicht* erste = nullptr;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Baumansichten* a = Baumansichten_von(v.get_Projekt(i)->get_TreeVerwaltung());
        ASSERT_TRUE(a);
        EXPECT_EQ(a->get_Ansicht(0)->GetParent(), baumfeld);
        EXPECT_EQ(&a->get_Ansicht(0)->get_Baum(), v.get_Projekt(i)->get_Tree_by_index(0));
        EXPECT_NE(a->get_Ansicht(0), erste);
        erste = a->get_Ansicht(0);
        EXPECT_EQ(Flaechenfenster(*neue_Seite(*v.get_Projekt(i))), leinwand);
    }
    v.remove_all_Projekte();
    EXPECT_TRUE(baumfeld->GetChildren().empty());
}

}  // namespace
