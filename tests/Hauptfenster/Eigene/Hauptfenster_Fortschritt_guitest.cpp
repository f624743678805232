// What the progress dialog of the main window's open and save shows: its
// title, its first text and every step with its text, on a clock that lets
// each step through.
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Verwaltung/Projektverwaltung.h"
#include "support/fortschrittsaufzeichnung.h"
#include "support/gui_helpers.h"
#include "../../Verwaltung/verwaltung_testhilfen.h"
#include <optional>
#include <string>
#include <vector>

namespace Hauptfenster_Fortschritt_guitest {

namespace {

// The data file named here is never written by the test, and the empty page list keeps page steps
// out of the expected progress.
const char* fehlende_Funktionsdaten =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
    "<datFiles><dat_File_0 Datei=\"Fehlt.dat\" dat_numb=\"0\" dev_id=\"1\"/></datFiles><Seiten/></HV-Lirvo>";

class MainWindowProgress : public hvtest::VerwaltungsTest
{
protected:
    Hauptfenster_mein* w = nullptr;
    // Optional, so that recording can start after the base class's set-up and end before its
    // tear-down.
    std::optional<hvtest::Fortschrittsaufzeichnung> fortschritt;
    // Valid only between SetUp and TearDown. A dialog's opening is recorded as "open title|first
    // text", a step as its number and text, such as "68 Lade Seite: Eins".
    std::vector<std::string>& zeilen() { return fortschritt->zeilen; }
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        fortschritt.emplace();
        w = new Hauptfenster_mein(nullptr);
    }
    void TearDown() override
    {
        // Destroy may put off the deletion of a top-level window, so the events are pumped while
        // the recorder and the base fixture still stand.
        w->Destroy();
        hvtest::pump_events();
        fortschritt.reset();
        VerwaltungsTest::TearDown();
    }
    // The event is processed before this returns, so the test can compare the recorded lines right
    // after the call.
    void speichere()
    {
        wxCommandEvent e(wxEVT_MENU, 1022);
        e.SetEventObject(w);
        w->ProcessWindowEvent(e);
    }
};

}  // namespace

TEST_F(MainWindowProgress, OpenAndSaveShowTheirStepsWithTheirTexts)
{
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", hvtest::zwei_Touchseiten);
    ASSERT_TRUE(w->open_Projekt(datei, false));
    // The first step's text stands in the dialog from its start.
    const std::vector<std::string> laden = {"open Projekt laden...|Lade Seite: Eins", "68 Lade Seite: Eins",
                                            "81 Lade Seite: Zwei", "95 Lade Meldungen", "100 Erfolgreich"};
    EXPECT_EQ(zeilen(), laden);

    // The recorder goes on collecting across dialogs; without this the lines of the load would
    // precede those of the save.
    zeilen().clear();
    speichere();
    const std::vector<std::string> speichern = {
        "open Projekt speichern...|Erzeuge Datei: 2.raw", "32 Erzeuge Datei: 2.raw", "64 Erzeuge Datei: 3.raw",
        "95 Erzeuge Datei: Anlage.xml", "100 Erfolgreich"};
    EXPECT_EQ(zeilen(), speichern);
}

TEST_F(MainWindowProgress, AnOpenWithMissingFunctionDataEndsWithItsFailure)
{
    const wxString datei = tmp.write("p/Anlage/Anlage.xml", fehlende_Funktionsdaten);
    // The open still returns true: the failure shows only in the closing "Fehler" step and the
    // message box.
    ASSERT_TRUE(w->open_Projekt(datei, false));
    const std::vector<std::string> laden = {"open Projekt laden...|Lade Meldungen", "95 Lade Meldungen",
                                            "100 Fehler"};
    EXPECT_EQ(zeilen(), laden);
    ASSERT_EQ(captions(), std::vector<wxString>{"HV-Vazarizi Message 1.034"});
}

}  // namespace Hauptfenster_Fortschritt_guitest
