/*
 * Checks how check_Meldungen reconciles the page UIDs stored in the settings with the project's
 * list of page names and UIDs. Each test fills the settings, runs the check, then compares its
 * return value, the recorded boxes and the UIDs left behind.
 */
#include "Verwaltung/Meldungen.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "verwaltung_testhilfen.h"

namespace {

class Meldungspruefung : public hvtest::VerwaltungsTest
{
protected:
    GlobaleEinstellungen e;
    void setze(int j, int uid, const wxString& name)
    {
        e.set_Meldung_UID(uid, j);
        e.set_Meldung_Seitenname(name, j);
    }
};

TEST_F(Meldungspruefung, NewProjectAsksNothing)
{
    EXPECT_EQ(check_Meldungen(e, {{"Start", 1}}, "demo"), 0);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Meldungspruefung, MessageOfADeletedPageBecomesUnused)
{
    // Indexes count from 0 but the box texts from 1, so index 2 is reported as "Meldung 3".
    setze(2, 7, "Heizung");
    setze(3, 1, "Start");
    EXPECT_EQ(check_Meldungen(e, {{"Start", 1}}, "demo"), 1);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.046");
    EXPECT_EQ(boxen[0].text, "Die der Meldung 3 zugeordnete Seite (Heizung) existiert im Projekt \"demo\" nicht "
                             "mehr.\nDaher wurde Meldung 3 auf unbenutzt gesetzt!");
    // UID 0 marks a message as unused; the page name stays stored.
    EXPECT_EQ(e.get_Meldung_UID(2), 0);
    EXPECT_EQ(e.get_Meldung_Seitenname(2), "Heizung");
    EXPECT_EQ(e.get_Meldung_UID(3), 1);
}

TEST_F(Meldungspruefung, APageOfTheSameNameIsOfferedFirstInListOrder)
{
    setze(0, 7, "Heizung");
    setze(1, 8, "Heizung");
    // Yes gives message 1 the UID 12, the earlier of the two matches; No sets message 2 to 0. Both
    // count in the result.
    antworten = {wxYES, wxNO};
    EXPECT_EQ(check_Meldungen(e, {{"Start", 1}, {"Heizung", 12}, {"Heizung", 13}}, "demo"), 2);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.045");
    EXPECT_EQ(boxen[0].text,
              "Die der Meldung 1 zugeordnete Seite (Heizung) existiert im Projekt \"demo\" nicht mehr.\n"
              "Allerdings wurde eine Seite mit dem selben Namen gefunden.\n"
              "Soll die gefundene Seite der Meldung zugewiesen werden?\n"
              "(Anderenfalls wird Meldung 1 auf unbenutzt gesetzt)");
    EXPECT_EQ(e.get_Meldung_UID(0), 12);
    EXPECT_EQ(e.get_Meldung_UID(1), 0);
}

TEST_F(Meldungspruefung, IdsAreComparedAs16Bits)
{
    // 65536 + 5 keeps only 5 in its low 16 bits, so the page counts as found.
    setze(0, 5, "X");
    EXPECT_EQ(check_Meldungen(e, {{"X", 65536 + 5}}, "demo"), 0);
}

}
