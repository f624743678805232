// The project's load and save report their progress to the giver they are
// handed, which needs no window, with the steps and texts the main window's
// dialog shows; handed none, they report nothing.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "projekt_testhilfen.h"
#include "support/fortschrittsaufzeichnung.h"
#include <string>
#include <vector>

namespace Projekt_Fortschritt_test {

namespace {

using ProjektFortschritt = hvtest::ProjektTest;

TEST_F(ProjektFortschritt, LoadAndSaveReportTheirStepsToTheGiverTheyAreHanded)
{
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", hvtest::zwei_Touchseiten);
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/Anlage", nullptr);
    hvtest::Protokollgeber fortschritt;
    ASSERT_TRUE(p.load_xml(datei, &fortschritt, false));
    const std::vector<std::string> laden = {"open Projekt laden...|Lade Seite: Eins", "68 Lade Seite: Eins",
                                            "81 Lade Seite: Zwei", "95 Lade Meldungen", "100 Erfolgreich"};
    EXPECT_EQ(fortschritt.zeilen, laden);

    fortschritt.zeilen.clear();
    ASSERT_TRUE(p.save_xml("", &fortschritt));
    const std::vector<std::string> speichern = {"open Projekt speichern...|Erzeuge Datei: 2.raw",
                                                "32 Erzeuge Datei: 2.raw", "64 Erzeuge Datei: 3.raw",
                                                "95 Erzeuge Datei: Anlage.xml", "100 Erfolgreich"};
    EXPECT_EQ(fortschritt.zeilen, speichern);
    EXPECT_TRUE(boxen.empty());
}

// Handed no giver, as on the command line, neither makes a progress of any
// kind, not even a dialog over a window.
TEST_F(ProjektFortschritt, WithoutAGiverNothingIsReported)
{
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", hvtest::zwei_Touchseiten);
    hvtest::Fortschrittsaufzeichnung dialoge;
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/Anlage", nullptr);
    ASSERT_TRUE(p.load_xml(datei, nullptr, false));
    ASSERT_TRUE(p.save_xml("", nullptr));
    EXPECT_TRUE(dialoge.zeilen.empty());
}

}  // namespace

}  // namespace Projekt_Fortschritt_test
