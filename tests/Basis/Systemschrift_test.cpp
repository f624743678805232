// The toolkit's default font in a process without its display.
#include <gtest/gtest.h>
#include "Basis/Systemschrift.h"
#include "support/temp_dir.h"

TEST(Systemschrift, WithoutADisplayTheLastFontNameOfTheGtkSettingsFilesCounts)
{
    hvtest::TempDir tmp;
    const std::string eins = tmp.write("eins.ini", "[Settings]\ngtk-font-name=Cantarell 11\n").ToStdString();
    const std::string zwei =
        tmp.write("zwei.ini", "# the user's\n[Settings]\ngtk-font-name = DejaVu Serif Bold 9\n").ToStdString();
    const std::string ohne = tmp.write("ohne.ini", "[Settings]\ngtk-theme-name=Adwaita\n").ToStdString();
    const std::string andere = tmp.write("andere.ini", "[Andere]\ngtk-font-name=Serif 20\n").ToStdString();
    const std::string kaputt = tmp.write("kaputt.ini", "gtk-font-name=Serif 20\n[Settings\n").ToStdString();
    const std::string fehlt = tmp.file("fehlt.ini").ToStdString();
    const struct
    {
        std::vector<std::string> dateien;
        const char* name;
    } faelle[] = {
        {{}, "Sans 10"},
        {{fehlt}, "Sans 10"},
        {{eins}, "Cantarell 11"},
        {{eins, zwei}, "DejaVu Serif Bold 9"},
        {{zwei, eins}, "Cantarell 11"},
        {{eins, ohne, fehlt}, "Cantarell 11"},
        {{eins, andere, kaputt}, "Cantarell 11"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Systemschrift_ohne_Anzeige(f.dateien), f.name) << f.dateien.size();
}

TEST(Systemschrift, WithoutADisplayTheFontIsMadeFromThatName)
{
    EXPECT_FALSE(mit_Anzeige());
    const wxFont f = Systemschrift();
    ASSERT_TRUE(f.IsOk());
    EXPECT_EQ(f.GetNativeFontInfoDesc(), Systemschrift_ohne_Anzeige(GTK_Einstellungsdateien()));
    // Every memory DC and the stock font start with it.
    EXPECT_EQ(wxNORMAL_FONT->GetNativeFontInfoDesc(), f.GetNativeFontInfoDesc());
}
