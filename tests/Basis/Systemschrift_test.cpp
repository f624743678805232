// The toolkit's default font in a process without its display.
#include <gtest/gtest.h>
#include "Basis/Systemschrift.h"
#include "support/temp_dir.h"
#include <dlfcn.h>
#include <wx/fontutil.h>

// The default font is checked first as a name read from settings files, then as a font made from
// such a name. Without a display the name comes from the GTK settings files, and the resulting
// fonts must match what wxWidgets makes of the same name. The comparison covers both the printed
// description and Pango's own equality.
TEST(Systemschrift, WithoutADisplayTheLastFontNameOfTheGtkSettingsFilesCounts)
{
    hvtest::TempDir tmp;
    const std::string eins = tmp.write("eins.ini", "[Settings]\ngtk-font-name=Cantarell 11\n").ToStdString();
    // A comment line and blanks around the equals sign must not hinder the reading.
    const std::string zwei =
        tmp.write("zwei.ini", "# the user's\n[Settings]\ngtk-font-name = DejaVu Serif Bold 9\n").ToStdString();
    const std::string ohne = tmp.write("ohne.ini", "[Settings]\ngtk-theme-name=Adwaita\n").ToStdString();
    const std::string andere = tmp.write("andere.ini", "[Andere]\ngtk-font-name=Serif 20\n").ToStdString();
    // The key stands before any group and the group header is not closed, so this file contributes
    // no name.
    const std::string kaputt = tmp.write("kaputt.ini", "gtk-font-name=Serif 20\n[Settings\n").ToStdString();
    const std::string fehlt = tmp.file("fehlt.ini").ToStdString();
    // Later files override earlier ones, but only if they yield a name: {eins, ohne, fehlt} keeps
    // "Cantarell 11". If none does, "Sans 10" remains.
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
    // The expected name is read from the same settings files, so the test holds whatever font the
    // machine has configured.
    EXPECT_EQ(f.GetNativeFontInfoDesc(), Systemschrift_ohne_Anzeige(GTK_Einstellungsdateien()));
    // Every memory DC and the stock font start with it.
    EXPECT_EQ(wxNORMAL_FONT->GetNativeFontInfoDesc(), f.GetNativeFontInfoDesc());
}

namespace {
// The toolkit's own way from a name to a font, which checks the face against the system's font list.
wxFont Schrift_des_Toolkits(const wxString& name)
{
    wxNativeFontInfo info;
    // A name that cannot be parsed falls back to the same "Sans 10" that stands in when no
    // settings file names a font.
    if (!info.FromString(name))
        info.FromString("Sans 10");
    return wxFont(info);
}

bool gleiche_Beschreibung(const wxFont& a, const wxFont& b)
{
    using Gleich = int (*)(const PangoFontDescription*, const PangoFontDescription*);
    // The function is looked up among the libraries already loaded, once per process. If it is not
    // found, the comparison yields false and the test fails instead of passing unchecked.
    static const auto gleich = reinterpret_cast<Gleich>(dlsym(RTLD_DEFAULT, "pango_font_description_equal"));
    return gleich && gleich(a.GetNativeFontInfo()->description, b.GetNativeFontInfo()->description);
}
}  // namespace

TEST(Systemschrift, AFontNameGivesTheToolkitsFontWithOrWithoutItsFontList)
{
    const struct
    {
        const char* name;
        bool ohne_Liste;  // a name the font list cannot change
    } faelle[] = {
        {"Sans 10", true},
        {"sans 9", true},
        {"Serif Bold Italic 12", true},
        {"Monospace Light 11.5", true},
        {"System-ui Condensed 14", true},
        {"Sans", true},
        {"DejaVu Sans 10", false},
        {"Cantarell 11", false},
        {"Keine Solche Schrift 10", false},
        {"underlined Sans 10", false},
        {"strikethrough Serif 10", false},
        {"Sans 0.5", false},
        {"Bold 12", false},
    };
    for (const auto& f : faelle) {
        wxNativeFontInfo info;
        // The result tells whether the name could be described without the font list. Where it is
        // false, as for "DejaVu Sans 10", Schrift_aus_Namen must still arrive at the toolkit's
        // font.
        EXPECT_EQ(Schriftbeschreibung_ohne_Familienliste(f.name, info), f.ohne_Liste) << f.name;
        const wxFont eigen = Schrift_aus_Namen(f.name);
        const wxFont toolkit = Schrift_des_Toolkits(f.name);
        EXPECT_EQ(eigen.GetNativeFontInfoDesc(), toolkit.GetNativeFontInfoDesc()) << f.name;
        // Pango compares the descriptions themselves, not only their printed form.
        EXPECT_TRUE(gleiche_Beschreibung(eigen, toolkit)) << f.name;
    }
}

TEST(Systemschrift, TheFontNewTextsStartWithIsTheToolkitsDefaultFont)
{
    EXPECT_EQ(Vorgabeschrift(), wxFont(wxFontInfo()).GetNativeFontInfoDesc());
}
