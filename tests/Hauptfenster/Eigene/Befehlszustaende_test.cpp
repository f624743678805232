/*
 * Checks regel(), which turns a Lage and a Regel into on, off or unchanged, against a table of
 * expected letters. The helper lage() builds each situation from a single character, so a table
 * column and a situation share one index. A second test starts from the situation in which the
 * simulator rule is on and takes away one condition at a time.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Befehlszustaende.h"

using namespace Befehlszustaende;

namespace {
// Situations: K no project; L project without pages; S page selected nothing;
// G2/G3 temporary group of 2/3 children on a touch page; T2 text page with a group of 2;
// U page with undo and redo steps, controller export and a simulator.
Lage lage(char was)
{
    // Situation K sets nothing, so it relies on a default Lage meaning no project; a character
    // without a case gives the same result.
    Lage l;
    switch (was) {
    case 'K':
        break;
    case 'L':
        l.projekt = true;
        break;
    case 'S':
        l.projekt = true, l.seiten = 2, l.aktuelle_seite = true;
        break;
    case '2':
        l.projekt = true, l.seiten = 2, l.aktuelle_seite = true, l.temp_gruppe_kinder = 2;
        break;
    case '3':
        l.projekt = true, l.seiten = 2, l.aktuelle_seite = true, l.temp_gruppe_kinder = 3;
        break;
    case 'T':
        l.projekt = true, l.seiten = 1, l.aktuelle_seite = true, l.textseite = true, l.temp_gruppe_kinder = 2;
        break;
    case 'U':
        l.projekt = true, l.seiten = 1, l.aktuelle_seite = true, l.undo = true, l.redo = true;
        l.export_controller = true, l.simulator_vorhanden = true;
        break;
    }
    return l;
}
}

TEST(Befehlszustaende, TheTwentyThreeRules)
{
    // columns: K L S 2 3 T U ; a = on, - = off, . = unchanged
    const struct {
        // Example: ALIGN_LEFT is on for 2 and 3 but off for T, which also has two children but is
        // a text page. DISTRIBUTE_VERTICAL is off for 2 and on for 3, so it takes a third child.
        Regel regel;
        const char* erwartet;
    } tabelle[] = {
        {SIMULATOR, "------a"},          {UNDO, "------a"},           {REDO, "------a"},
        {VORLAGE_SPEICHERN, "-.aaaaa"},  {VORLAGE_BEARBEITEN, "-aaaaaa"}, {VORLAGE_EINFUEGEN, "-aaaaaa"},
        {ZOOM_OUT, "-.aaaaa"},           {ZOOM_IN, "-.aaaaa"},        {ZOOM_FIT, "-.aaaaa"},
        {ZOOM_SLIDER, "-.aaaaa"},        {ZOOM_TEXT, "-.aaaaa"},      {ZOOM_PROZENT, "-.aaaaa"},
        {ALIGN_LEFT, "---aa--"},         {ALIGN_RIGHT, "---aa--"},    {ALIGN_BOTTOM, "---aa--"},
        {ALIGN_TOP, "---aa--"},          {CENTER_VERTICAL, "---aa--"}, {CENTER_HORIZONTAL, "---aa--"},
        {DISTRIBUTE_VERTICAL, "----a--"}, {DISTRIBUTE_HORIZONTAL, "----a--"},
        {SELECTABLE, ".....-."},         {RASTER, "..aaa-a"},         {HINTERGRUND, ".....-."},
    };
    // A rule added to the enumeration without a row here stops the test before the comparison.
    ASSERT_EQ(sizeof(tabelle) / sizeof(tabelle[0]), size_t(ANZAHL_REGELN));
    // The order must match the letters in each row, and the 7 in the loop below is the length of
    // both.
    const char lagen[] = "KLS23TU";
    for (const auto& zeile : tabelle) {
        for (int i = 0; i < 7; ++i) {
            const Zustand z = regel(zeile.regel, lage(lagen[i]));
            const char c = z == Zustand::AN ? 'a' : z == Zustand::AUS ? '-' : '.';
            EXPECT_EQ(c, zeile.erwartet[i]) << "rule " << zeile.regel << " situation " << lagen[i];
        }
    }
}

TEST(Befehlszustaende, SimulatorNeedsControllerExportAndASimulator)
{
    Lage l = lage('U');
    l.export_controller = false;
    EXPECT_EQ(regel(SIMULATOR, l), Zustand::AUS);
    // Built afresh, so that the export is allowed again and only the simulator is lacking.
    l = lage('U');
    l.simulator_vorhanden = false;
    EXPECT_EQ(regel(SIMULATOR, l), Zustand::AUS);
}
