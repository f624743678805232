// Default style of objects dropped on interface-device pages, read from the
// user's settings, and the fixed defaults of a dropped link object.
#include "Familien/Pontor/Pontor_Standardformat.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "registry/Registry.h"
#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace Pontor_Standardformat_guitest {

namespace {

// Rewrites the listed settings before and after each test, so a value that one test stores can't
// reach the next one or stay behind in the user's settings.
class PontorStil : public ::testing::Test
{
protected:
    // The list must name every key a test here writes, or that value outlives the test. Its length
    // is spelled out: with more than twelve names the array won't compile, and with fewer the rest
    // are null pointers that leeren would hand to write_string.
    const char* const keys[12] = {"Pontor_Font",          "Pontor_Font_Colour",
                                  "Pontor_Back_Colour",   "Pontor_transp",
                                  "Pontor_Font_locked",   "Pontor_Font_Colour_locked",
                                  "Pontor_Back_Colour_locked", "Pontor_transp_locked",
                                  "Button_font",          "Button_font_colour",
                                  "Button_font_aktiv",    "Button_font_colour_aktiv"};
    void SetUp() override { leeren(); }
    void TearDown() override { leeren(); }
    void leeren()
    {
        Registry reg;
        for (const char* k : keys)
            reg.write_string(k, "");
    }
};

}  // namespace

TEST_F(PontorStil, DefaultFontIsTheGuiFontSizeWithoutFaceName)
{
    wxFont f;
    // Stops here if the description can't be parsed, because the getters below need a valid font.
    ASSERT_TRUE(f.SetNativeFontInfo(Pontor_Standardschrift()));
    EXPECT_EQ(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(), f.GetPointSize());
    EXPECT_EQ(wxFONTSTYLE_NORMAL, f.GetStyle());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, f.GetWeight());
    EXPECT_FALSE(f.GetUnderlined());
}

TEST_F(PontorStil, StoredNumbersCountTheirLeadingDigits)
{
    struct Fall
    {
        const char* wert;
        uint32_t erwartet;
    };
    // Reading ends at the first character that isn't a digit, so 255abc gives 255, while a leading
    // letter, blank or minus sign leaves no digits and gives 0. A number beyond 32 bits, such as
    // 99999999999, is held at UINT32_MAX instead of wrapping.
    const Fall faelle[] = {{"", 77}, {"255", 255}, {"255abc", 255}, {"abc", 0}, {" 12", 0}, {"-5", 0},
                           {"16777215", 16777215}, {"99999999999", UINT32_MAX}};
    for (const Fall& f : faelle)
        EXPECT_EQ(f.erwartet, Pontor_Zahl(f.wert, 77)) << f.wert;
}

TEST_F(PontorStil, LockLevelTenReadsTheKeysWithoutSuffixTheOthersTheLockedOnes)
{
    {
        Registry reg;
        reg.write_string("Pontor_Font_Colour", "255");
        reg.write_string("Pontor_Back_Colour_locked", "65280x");
        reg.write_string("Pontor_transp", "0");
        reg.write_string("Pontor_Font_locked", "Sans 20");
    }
    Registry reg;
    // True picks the keys without suffix. The colour 255 and the 0 for invisible come from there;
    // the locked font and background must not show through, so those two take their defaults.
    const Pontor_Textstil zehn = read_Pontor_Textstil(reg, true);
    EXPECT_EQ(255u, zehn.font_colour);
    EXPECT_EQ(PONTOR_WEISS, zehn.back_colour);
    EXPECT_EQ(0u, zehn.invisible);
    EXPECT_EQ(Pontor_Standardschrift(), zehn.font);
    const Pontor_Textstil zwei = read_Pontor_Textstil(reg, false);
    EXPECT_EQ(0u, zwei.font_colour);
    EXPECT_EQ(65280u, zwei.back_colour);
    EXPECT_EQ(1u, zwei.invisible);
    EXPECT_EQ("Sans 20", zwei.font);
}

TEST_F(PontorStil, ButtonFormatKeysAndDefaults)
{
    Registry reg;
    Pontor_Buttonstil leer = read_Pontor_Buttonstil(reg);
    EXPECT_EQ(Pontor_Standardschrift(), leer.font);
    EXPECT_EQ(Pontor_Standardschrift(), leer.font_aktiv);
    EXPECT_EQ(0u, leer.font_colour);
    EXPECT_EQ(0u, leer.font_colour_aktiv);
    reg.write_string("Button_font", "Serif 9");
    reg.write_string("Button_font_colour", "12");
    reg.write_string("Button_font_aktiv", "Mono 11");
    reg.write_string("Button_font_colour_aktiv", "34");
    const Pontor_Buttonstil s = read_Pontor_Buttonstil(reg);
    EXPECT_EQ("Serif 9", s.font);
    EXPECT_EQ(12u, s.font_colour);
    EXPECT_EQ("Mono 11", s.font_aktiv);
    EXPECT_EQ(34u, s.font_colour_aktiv);
}

TEST_F(PontorStil, DroppedLinkGetsWhiteBackgroundBlueTextAndTheDefaultFont)
{
    PontorLinkObj link;
    // Start values that differ from the defaults, so a field the call leaves alone is noticed.
    link.set_font_desc("Serif 30");
    link.back_colour = 1;
    link.font_colour = 2;
    link.invisible = 0;
    apply_Link_Standardformat(link);
    EXPECT_EQ(Pontor_Standardschrift(), link.get_font_desc());
    EXPECT_EQ(0xFFFFFFu, link.back_colour);
    EXPECT_EQ(0xFF0000u, link.font_colour);
    EXPECT_EQ(1u, link.invisible);
}

TEST_F(PontorStil, GroupFactorIsTheSmallerOfTheTwoPageRatios)
{
    // The ratios are taken against 430 by 242. In the last case 800 / 430 is about 1.86 and 121 /
    // 242 is 0.5, so the height decides.
    EXPECT_FLOAT_EQ(2.0f, Pontor_Gruppenfaktor(860, 484));
    EXPECT_FLOAT_EQ(1.0f, Pontor_Gruppenfaktor(430, 600));
    EXPECT_FLOAT_EQ(0.5f, Pontor_Gruppenfaktor(800, 121));
}

}  // namespace Pontor_Standardformat_guitest
