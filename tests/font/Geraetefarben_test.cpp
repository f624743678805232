// Device colour conversions on their edge values.
#include <gtest/gtest.h>
#include "font/Geraetefarben.h"

namespace Geraetefarben_test {

namespace {
// Compares the three channels one by one. gtest reports a failure at the lines in here and not at
// the call, so the calling line has to be found from the printed values.
void gleich(Farbe8 f, int r, int g, int b)
{
    EXPECT_EQ(f.r, r);
    EXPECT_EQ(f.g, g);
    EXPECT_EQ(f.b, b);
}
}  // namespace

TEST(Geraetefarben, TouchExportExchangesRedAndBlue)
{
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0xF800), 0x001F);  // pure red
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0x001F), 0xF800);  // pure blue
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0x07E0), 0x07E0);  // green stays
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0x0000), 0x0000);
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0xFFFF), 0xFFFF);
    // The transparent key has red and blue both at 31, so exchanging them leaves it unchanged and
    // it is still recognised after the export.
    EXPECT_EQ(rgb565_zu_Geraetefarbe(FARBE_TRANSPARENT), FARBE_TRANSPARENT);
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0x0801), 0x0801);  // lowest bits of red and blue
    // Three different channels: red 2, green 17, blue 20. Exchanged, this is 20 << 11 | 17 << 5 |
    // 2 = 0xA222.
    EXPECT_EQ(rgb565_zu_Geraetefarbe(0x1234), 0xA222);
    // The counter is wider than 16 bits on purpose: a uint16_t could never exceed 0xFFFF and the
    // loop would not end.
    for (unsigned c = 0; c <= 0xFFFF; c += 97)
        EXPECT_EQ(Geraetefarbe_zu_rgb565(rgb565_zu_Geraetefarbe((uint16_t)c)), c);
}

TEST(Geraetefarben, LegacyDecode)
{
    // Red comes from the low five bits here. The channels are only shifted up, 31 << 3 = 248 and
    // 63 << 2 = 252, so white does not reach 255.
    gleich(Geraetefarbe_dekodieren(0x001F), 248, 0, 0);
    gleich(Geraetefarbe_dekodieren(0xF800), 0, 0, 248);
    gleich(Geraetefarbe_dekodieren(0x07E0), 0, 252, 0);
    gleich(Geraetefarbe_dekodieren(0xFFFF), 248, 252, 248);
    gleich(Geraetefarbe_dekodieren(0x0000), 0, 0, 0);
    gleich(Geraetefarbe_dekodieren(0x0821), 8, 4, 8);
}

TEST(Geraetefarben, WidenForDrawing)
{
    // The same shifts as in the legacy decoding, but with red in the top five bits.
    gleich(rgb565_aufweiten(0xFFFF), 248, 252, 248);
    gleich(rgb565_aufweiten(FARBE_TRANSPARENT), 248, 204, 248);  // the transparent key
    gleich(rgb565_aufweiten(0xF800), 248, 0, 0);
    gleich(rgb565_aufweiten(0x07E0), 0, 252, 0);
    gleich(rgb565_aufweiten(0x001F), 0, 0, 248);
    gleich(rgb565_aufweiten(0x0000), 0, 0, 0);
    gleich(rgb565_aufweiten(0x0821), 8, 4, 8);
    EXPECT_EQ(rgb565_zu_wxColour(0xFE7F), wxColour(248, 204, 248));
}

TEST(Geraetefarben, Narrow)
{
    EXPECT_EQ(rgb565_verengen(255, 255, 255), 0xFFFF);
    EXPECT_EQ(rgb565_verengen(248, 252, 248), 0xFFFF);
    EXPECT_EQ(rgb565_verengen(248, 204, 248), FARBE_TRANSPARENT);
    // Narrowing cuts off and does not round: 7 >> 3 and 3 >> 2 are both 0, while 8, 4, 8 is the
    // first step of each channel.
    EXPECT_EQ(rgb565_verengen(7, 3, 7), 0x0000);
    EXPECT_EQ(rgb565_verengen(8, 4, 8), 0x0821);
    EXPECT_EQ(rgb565_verengen(255, 0, 0), 0xF800);
    EXPECT_EQ(rgb565_verengen(0, 255, 0), 0x07E0);
    EXPECT_EQ(rgb565_verengen(0, 0, 255), 0x001F);
    EXPECT_EQ(wxColour_zu_rgb565(wxColour(255, 0, 0)), 0xF800);
    EXPECT_EQ(wxColour_zu_rgb565(wxColour()), 0);  // invalid colour
    // Widening leaves the low bits at zero and narrowing drops just those, so the round trip loses
    // nothing.
    for (unsigned c = 0; c <= 0xFFFF; c += 89)
        EXPECT_EQ(wxColour_zu_rgb565(rgb565_zu_wxColour((uint16_t)c)), c);
}

TEST(Geraetefarben, RecordColour)
{
    // Unlike the shifting conversions this one scales to the full range, so 31 and 63 both become
    // 255. Red lies in the lowest byte.
    EXPECT_EQ(rgb565_zu_Recordfarbe(0xFFFF), 0x00FFFFFFu);
    EXPECT_EQ(rgb565_zu_Recordfarbe(0x0000), 0u);
    EXPECT_EQ(rgb565_zu_Recordfarbe(0xF800), 0x0000FFu);
    EXPECT_EQ(rgb565_zu_Recordfarbe(0x07E0), 0x00FF00u);
    EXPECT_EQ(rgb565_zu_Recordfarbe(0x001F), 0xFF0000u);
    // floor(1 * 255 / 31) = 8, floor(1 * 255 / 63) = 4; floor(30 * 255 / 31) = 246, floor(62 * 255 / 63) = 250.
    EXPECT_EQ(rgb565_zu_Recordfarbe(0x0821), 0x080408u);
    EXPECT_EQ(rgb565_zu_Recordfarbe(0xF000 | 0x7C0 | 0x1E), 0xF6FAF6u);
    EXPECT_EQ(rgb565_zu_Recordfarbe(FARBE_TRANSPARENT), 0xFFCEFFu);  // 51 * 255 / 63 = 206
    EXPECT_EQ(rgb_zu_Recordfarbe(1, 2, 3), 0x030201u);
    EXPECT_EQ(rgb_zu_Recordfarbe(255, 255, 255), 0xFFFFFFu);
}

TEST(Geraetefarben, InterfaceDeviceWord)
{
    EXPECT_EQ(rgb565_zu_RGB_Wort(0xF800), 248u);
    // Red is in the lowest byte as in the record colour, but the channels are shifted and not
    // scaled: white is 0xF8FCF8 here and 0xFFFFFF there.
    EXPECT_EQ(rgb565_zu_RGB_Wort(0xFFFF), 0xF8FCF8u);
    EXPECT_EQ(rgb565_zu_RGB_Wort(0x0000), 0u);
    EXPECT_EQ(rgb565_zu_RGB_Wort(0x001F), 0xF80000u);
    EXPECT_EQ(RGB_Wort_zu_rgb565(0xF8FCF8), 0xFFFF);
    EXPECT_EQ(RGB_Wort_zu_rgb565(0xFFFFFF), 0xFFFF);
    EXPECT_EQ(RGB_Wort_zu_rgb565(0x0000FF), 0xF800);
    EXPECT_EQ(RGB_Wort_zu_rgb565(0xFF0000), 0x001F);
    EXPECT_EQ(RGB_Wort_zu_rgb565(0xFF000000), 0x0000);  // bits above 23 ignored
}

}  // namespace Geraetefarben_test
