// The symbols and templates a run without a window loads when first looked for.
#include <gtest/gtest.h>
#include "Basis/Datenverzeichnis.h"

namespace {
int geladen = 0;
void lade() { ++geladen; }
}  // namespace

TEST(Vorladen, TheRegisteredLoadingRunsOnceAtTheFirstLook)
{
    geladen = 0;
    Vorladen_sicherstellen();
    EXPECT_EQ(geladen, 0);
    setze_Vorladen(&lade);
    EXPECT_EQ(geladen, 0);
    Vorladen_sicherstellen();
    Vorladen_sicherstellen();
    EXPECT_EQ(geladen, 1);
    // Taken back before a look, it never runs.
    setze_Vorladen(&lade);
    setze_Vorladen(nullptr);
    Vorladen_sicherstellen();
    EXPECT_EQ(geladen, 1);
}
