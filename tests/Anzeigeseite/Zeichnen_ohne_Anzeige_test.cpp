// The exports' and page lists' drawing in a process that never started the
// toolkit's display: the sums of tests/Anzeigeseite/zeichenproben.h, which the
// window tests give as well.
#include "Anzeigeseite/zeichenproben.h"
#include "Anzeigeseite/zeichenproben_summen.h"
#include <glib.h>

namespace {

// Counts what GLib, GDK and GTK report while it lives: a call that needs the
// display warns or fails before it gives up.
class Toolkitmeldungen
{
public:
    Toolkitmeldungen() { vorher = g_log_set_default_handler(zaehle, this); }
    ~Toolkitmeldungen() { g_log_set_default_handler(vorher, nullptr); }
    std::string text;

private:
    static void zaehle(const gchar* bereich, GLogLevelFlags, const gchar* meldung, gpointer selbst)
    {
        static_cast<Toolkitmeldungen*>(selbst)->text +=
            std::string(bereich ? bereich : "") + ": " + (meldung ? meldung : "") + "\n";
    }
    GLogFunc vorher = nullptr;
};

class ZeichnenOhneAnzeige : public ::testing::Test
{
protected:
    zeichenprobe::Umgebung umgebung;
    Toolkitmeldungen meldungen;
    void TearDown() override { EXPECT_EQ(meldungen.text, ""); }
};

}  // namespace

TEST_F(ZeichnenOhneAnzeige, TheProcessHasNoDisplay)
{
    EXPECT_FALSE(mit_Anzeige());
}

TEST_F(ZeichnenOhneAnzeige, TouchPagesFileAndPicture)
{
    EXPECT_EQ(zeichenprobe::touch("Konvertierung_1006.xml"), zeichenprobe::TOUCH_1006);
    EXPECT_EQ(zeichenprobe::touch("Konvertierung_1010.xml"), zeichenprobe::TOUCH_1010);
}

TEST_F(ZeichnenOhneAnzeige, ControllerPageBlockAndBackground)
{
    EXPECT_EQ(zeichenprobe::regler("Konvertierung_1008.xml"), zeichenprobe::REGLER_1008);
    EXPECT_EQ(zeichenprobe::regler("Konvertierung_1009.xml"), zeichenprobe::REGLER_1009);
}

TEST_F(ZeichnenOhneAnzeige, InterfaceDevicePictureDocumentAndScript)
{
    EXPECT_EQ(zeichenprobe::schnittstelle("Konvertierung_1005.xml"), zeichenprobe::SCHNITTSTELLE_1005);
    EXPECT_EQ(zeichenprobe::schnittstelle("Konvertierung_1007.xml"), zeichenprobe::SCHNITTSTELLE_1007);
}

TEST_F(ZeichnenOhneAnzeige, TextPageRecordsAndThumbnail)
{
    EXPECT_EQ(zeichenprobe::textseite(), zeichenprobe::TEXTSEITE);
}

TEST_F(ZeichnenOhneAnzeige, WebTextsOfTheOnlineSchemaAndTheMonitoring)
{
    EXPECT_EQ(zeichenprobe::webtexte(), zeichenprobe::WEBTEXTE);
}
