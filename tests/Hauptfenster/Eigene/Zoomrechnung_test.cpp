/*
 * Checks the zoom arithmetic on plain numbers, without a window: stepping, slider snapping,
 * reading typed text and fitting a page into an area. The table tests name a failing row by its
 * input.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Zoomrechnung.h"

namespace Zoomrechnung_test {

TEST(Zoomrechnung, StepsThroughMultiplesOfTen)
{
    // Between multiples of ten a step stops at the next one, so 93 gives 90 or 100; 10 and 400 are
    // the ends.
    struct Fall {
        int von, aus, ein;
    } faelle[] = {{93, 90, 100}, {90, 80, 100}, {95, 90, 100}, {100, 90, 110}, {400, 390, 400},
                  {10, 10, 20},  {15, 10, 20},  {399, 390, 400}, {11, 10, 20}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Zoomrechnung::schritt_aus(f.von), f.aus) << f.von;
        EXPECT_EQ(Zoomrechnung::schritt_ein(f.von), f.ein) << f.von;
    }
}

TEST(Zoomrechnung, SliderSnapsStrictlyBetween90And110)
{
    struct Fall {
        int von, nach;
    } faelle[] = {{89, 89}, {90, 90}, {91, 100}, {99, 100}, {109, 100}, {110, 110}, {111, 111}};
    for (const auto& f : faelle)
        EXPECT_EQ(Zoomrechnung::einrasten(f.von), f.nach) << f.von;
}

TEST(Zoomrechnung, TextValues)
{
    struct Fall {
        const char* text;
        bool gueltig;
        double wert;
        bool begrenzt;
    } faelle[] = {{"450", true, 400, true}, {"75", true, 75, false}, {"400", true, 400, false},
                  {"abc", false, 0, false}, {"", false, 0, false},   {"12.5", true, 12.5, false}};
    for (const auto& f : faelle) {
        // No row expects -1, so a valid text whose value is never written fails.
        double wert = -1;
        bool begrenzt = true;
        EXPECT_EQ(Zoomrechnung::text_wert(f.text, wert, begrenzt), f.gueltig) << f.text;
        if (f.gueltig) {
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
            EXPECT_EQ(begrenzt, f.begrenzt) << f.text;
        }
    }
}

TEST(Zoomrechnung, FitUsesTheTighterDirection)
{
    // Ten is added to each page dimension: 1048 / 1034 is above 1 and 600 / 778 about 0.77, so the
    // height decides.
    const double f = Zoomrechnung::einpassen(1048, 600, 1024, 768);
    EXPECT_DOUBLE_EQ(f, 600.0 / 778);
    EXPECT_EQ(int(f * 100), 77);
    // Here the width decides: 1034 / 1034.
    EXPECT_DOUBLE_EQ(Zoomrechnung::einpassen(1034, 2000, 1024, 768), 1.0);
}

TEST(Zoomrechnung, FitWithoutAreaGivesZero)
{
    EXPECT_EQ(Zoomrechnung::einpassen(0, 600, 1024, 768), 0.0);
    EXPECT_EQ(Zoomrechnung::einpassen(800, 0, 1024, 768), 0.0);
    EXPECT_EQ(Zoomrechnung::einpassen(-5, 600, 1024, 768), 0.0);
}

}  // namespace Zoomrechnung_test
