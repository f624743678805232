// Online-schema and monitoring pages in the main window: they come from the
// project file (no new-page command makes them), and a monitoring page, which has
// no object tree, takes objects copied on another monitoring page by real Ctrl+C
// and Ctrl+V presses (sent through the X server, as a user types them).
#include "hauptfenster_testhilfen.h"
#include "tastentest_hilfen.h"
#include "../../Anzeigeseite/webseiten_testhilfen.h"
#include "LirvoApp.h"

using namespace hvtest;
using namespace webtest;

namespace {

class Webseitenfenster : public HauptfensterTest
{
protected:
    Tastenprotokoll protokoll;
    wxUIActionSimulator tasten;

    void SetUp() override
    {
        HauptfensterTest::SetUp();
        pHauptfenster = w;
    }
    void TearDown() override
    {
        pHauptfenster = nullptr;
        HauptfensterTest::TearDown();
    }
    // A project file with an online schema, the monitoring page "Heizung" with its
    // objects and the empty monitoring page "Lager", written by the project's save.
    wxString projektdatei()
    {
        EXPECT_TRUE(speichere_Webprojekt(w, tmp.file("p"), tmp.file("bild"), [this](Projekt& p) {
            auto* lager = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("bild/l.png"), 300, 200), &p);
            lager->set_Name("Lager");
            lager->set_Systemnr("12-35");
            EXPECT_TRUE(p.get_Seitenverwaltung()->add_Seite(lager, true));
        }));
        return tmp.file("p/demo.xml");
    }
    void zeige(int i)
    {
        projekt()->set_current_Seite_index(i);
        w->update_Ansicht();
        pump_events();
    }
    void druecke(const Taste& t) { druecke_Taste(w, protokoll, tasten, t); }
};

}

TEST_F(Webseitenfenster, BothWebPagesComeFromTheProjectFileAndMonitoringObjectsArePasted)
{
    const wxString datei = projektdatei();
    ASSERT_TRUE(w->open_Projekt(datei, false));
    ASSERT_EQ(seiten()->count_Seiten(), 3);
    EXPECT_TRUE(dynamic_cast<Onlineschema_Quendel*>(seiten()->get_Seite(0)));
    auto* heizung = dynamic_cast<Oriel_Mon_Seite*>(seiten()->get_Seite(1));
    auto* lager = dynamic_cast<Oriel_Mon_Seite*>(seiten()->get_Seite(2));
    ASSERT_TRUE(heizung && lager);
    EXPECT_EQ(eintraege(), (std::vector<wxString>{"Neue Seite", "Schema", "Heizung", "Lager"}));

    // The text "Kessel" is copied on "Heizung" ...
    zeige(1);
    Objektliste* quelle = heizung->get_aktuelle_Liste();
    quelle->select_Objekt(0, false, false);
    ASSERT_EQ(quelle->Auswahl, 0);
    ASSERT_TRUE(give_focus(hvtest::fenster_von(heizung)));
    druecke({'c', wxMOD_CONTROL});

    // ... and pasted on "Lager", which had no objects.
    zeige(2);
    Objektliste* ziel = lager->get_aktuelle_Liste();
    ASSERT_EQ(ziel->count_Objekte(), 0);
    ASSERT_TRUE(give_focus(hvtest::fenster_von(lager)));
    druecke({'v', wxMOD_CONTROL});
    ASSERT_EQ(ziel->count_Objekte(), 1);
    auto* kessel = dynamic_cast<Oriel_Mon_Obj*>(ziel->first);
    ASSERT_TRUE(kessel);
    EXPECT_EQ(kessel->Text, "Kessel");
    EXPECT_EQ(kessel->get_Sondertype(), Oriel_Mon_Obj::TEXT);
    EXPECT_EQ(quelle->count_Objekte(), 5);  // the rectangle was never the page's
}
