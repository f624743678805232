// The throttled progress: when its dialog appears and which updates reach it,
// driven by a clock of the test's own.
#include <gtest/gtest.h>
#include "Basis/Fortschritt.h"
#include <string>
#include <vector>

namespace Fortschritt_test {

namespace {

using Schritt = Fortschrittstakt::Schritt;

TEST(Fortschrittstakt, OpensAfterTheDelayAndThenUpdatesAtMostEveryInterval)
{
    struct Fall
    {
        long long jetzt;
        bool fertig;
        Schritt erwartet;
    };
    // Work started at 1000 ms.
    const Fall faelle[] = {
        {1000, false, Schritt::keiner}, {1299, false, Schritt::keiner},   {1300, false, Schritt::oeffnen},
        {1301, false, Schritt::keiner}, {1399, false, Schritt::keiner},   {1400, false, Schritt::anzeigen},
        {1450, false, Schritt::keiner}, {1460, true, Schritt::anzeigen},  {1461, true, Schritt::anzeigen},
        {1470, false, Schritt::keiner}, {1561, false, Schritt::anzeigen},
    };
    Fortschrittstakt takt(1000);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jetzt);
        EXPECT_EQ(takt.melde(f.jetzt, f.fertig), f.erwartet);
    }
    EXPECT_TRUE(takt.ist_offen());
}

TEST(Fortschrittstakt, QuickWorkNeverOpensNotEvenForItsLastUpdateAfterTheDelay)
{
    Fortschrittstakt takt(0);
    EXPECT_EQ(takt.melde(0, false), Schritt::keiner);
    EXPECT_EQ(takt.melde(299, false), Schritt::keiner);
    // The last update comes late, but there is nothing left to watch.
    EXPECT_EQ(takt.melde(5000, true), Schritt::keiner);
    EXPECT_FALSE(takt.ist_offen());
}

// Records what a dialog would have shown: "open <title>|<message>" and "<value> <message>".
struct Aufzeichnung
{
    std::vector<std::string> zeilen;
    long long jetzt = 0;

    Fortschritt mache(const char* titel, const char* text)
    {
        struct Anzeige : Fortschrittsanzeige
        {
            std::vector<std::string>* zeilen;
            void zeige(int wert, const wxString& text) override
            {
                zeilen->push_back(std::to_string(wert) + " " + text.utf8_string());
            }
        };
        return Fortschritt(
            titel, text,
            [this](const wxString& t, const wxString& m) {
                zeilen.push_back("open " + t.utf8_string() + "|" + m.utf8_string());
                auto a = std::make_unique<Anzeige>();
                a->zeilen = &zeilen;
                return std::unique_ptr<Fortschrittsanzeige>(std::move(a));
            },
            [this] { return jetzt; });
    }
};

TEST(Fortschritt, ShowsTheLatestValueAndMessageOnceTheWorkTakesLong)
{
    Aufzeichnung a;
    a.jetzt = 500;
    Fortschritt f = a.mache("Laden", "Symbole werden geladen.");
    a.jetzt = 600;
    f.Update(10);
    a.jetzt = 700;
    f.Update(20, "Vorlagen werden geladen.");
    EXPECT_FALSE(f.ist_sichtbar());
    EXPECT_TRUE(a.zeilen.empty());

    a.jetzt = 800;
    f.Update(30);  // empty message: the last one stays
    EXPECT_TRUE(f.ist_sichtbar());
    a.jetzt = 850;
    f.Update(40, "Lade Seite: Eins");  // too soon after the last one
    a.jetzt = 870;
    f.Update(101, "zu weit");  // refused: out of range, message kept
    f.Update(-1, "zu klein");
    a.jetzt = 900;
    f.Update(50);
    a.jetzt = 901;
    f.Update(100, "Erfolgreich");
    const std::vector<std::string> erwartet = {"open Laden|Vorlagen werden geladen.", "30 Vorlagen werden geladen.",
                                               "50 Lade Seite: Eins", "100 Erfolgreich"};
    EXPECT_EQ(a.zeilen, erwartet);
}

TEST(Fortschritt, QuickWorkShowsNothing)
{
    Aufzeichnung a;
    Fortschritt f = a.mache("Projekt speichern...", "Bereit... ");
    for (int i = 0; i <= 100; i += 10) {
        a.jetzt += 25;
        f.Update(i, "Erzeuge Datei: 1.raw");
    }
    EXPECT_FALSE(f.ist_sichtbar());
    EXPECT_TRUE(a.zeilen.empty());
}

}  // namespace

}  // namespace Fortschritt_test
