// The exports' and page lists' drawing with the toolkit's display: the same
// sums as without it (Zeichnen_ohne_Anzeige_test.cpp).
#include "Anzeigeseite/zeichenproben.h"
#include "Anzeigeseite/zeichenproben_summen.h"

namespace {
// GoogleTest builds this fixture anew for each test, so no test draws with an umgebung that an
// earlier one has used.
class ZeichnenMitAnzeige : public ::testing::Test
{
protected:
    zeichenprobe::Umgebung umgebung;
};
}  // namespace

TEST_F(ZeichnenMitAnzeige, TheProcessHasADisplay)
{
    // The sums below prove that drawing with a display gives the same result only if this holds;
    // without a display they would merely repeat the windowless test.
    EXPECT_TRUE(mit_Anzeige());
}

TEST_F(ZeichnenMitAnzeige, TouchPagesFileAndPicture)
{
    // The text behind << is evaluated only when the comparison fails. A passing run therefore
    // draws once, and a failing one draws a second time to print the sums it got.
    EXPECT_EQ(zeichenprobe::touch("Konvertierung_1006.xml"), zeichenprobe::TOUCH_1006)
        << zeichenprobe::Liste(zeichenprobe::touch("Konvertierung_1006.xml"));
    EXPECT_EQ(zeichenprobe::touch("Konvertierung_1010.xml"), zeichenprobe::TOUCH_1010)
        << zeichenprobe::Liste(zeichenprobe::touch("Konvertierung_1010.xml"));
}

TEST_F(ZeichnenMitAnzeige, ControllerPageBlockAndBackground)
{
    EXPECT_EQ(zeichenprobe::regler("Konvertierung_1008.xml"), zeichenprobe::REGLER_1008)
        << zeichenprobe::Liste(zeichenprobe::regler("Konvertierung_1008.xml"));
    EXPECT_EQ(zeichenprobe::regler("Konvertierung_1009.xml"), zeichenprobe::REGLER_1009)
        << zeichenprobe::Liste(zeichenprobe::regler("Konvertierung_1009.xml"));
}

TEST_F(ZeichnenMitAnzeige, InterfaceDevicePictureDocumentAndScript)
{
    EXPECT_EQ(zeichenprobe::schnittstelle("Konvertierung_1005.xml"), zeichenprobe::SCHNITTSTELLE_1005)
        << zeichenprobe::Liste(zeichenprobe::schnittstelle("Konvertierung_1005.xml"));
    EXPECT_EQ(zeichenprobe::schnittstelle("Konvertierung_1007.xml"), zeichenprobe::SCHNITTSTELLE_1007)
        << zeichenprobe::Liste(zeichenprobe::schnittstelle("Konvertierung_1007.xml"));
}

TEST_F(ZeichnenMitAnzeige, TextPageRecordsAndThumbnail)
{
    // The record page takes no file name, unlike the probes above, and has a single set of sums.
    EXPECT_EQ(zeichenprobe::textseite(), zeichenprobe::TEXTSEITE) << zeichenprobe::Liste(zeichenprobe::textseite());
}

TEST_F(ZeichnenMitAnzeige, WebTextsOfTheOnlineSchemaAndTheMonitoring)
{
    EXPECT_EQ(zeichenprobe::webtexte(), zeichenprobe::WEBTEXTE) << zeichenprobe::Liste(zeichenprobe::webtexte());
}
