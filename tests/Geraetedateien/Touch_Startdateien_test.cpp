// The touch display's start files, settings and alarm messages, byte by byte.
#include <gtest/gtest.h>
#include "DalvinDatDatei/Bytes.h"
#include "Geraetedateien/Touch_Startdateien.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Touch_Einstellungen.h"
#include <wx/image.h>
#include <algorithm>

namespace Touch_Startdateien_test {

using namespace touchstart;

namespace {

// Reads two bytes, low byte first, without a bounds check: o + 2 must not pass the end of d.
uint16_t u16(const std::vector<uint8_t>& d, size_t o) { return le::u16(d.data() + o); }

// The range is half open, so alle(d, 2, 8, 0) looks at bytes 2 to 7. The cast lets containers of
// signed char compare with values such as 0xFF.
template <class C>
bool alle(const C& d, size_t von, size_t bis, uint8_t wert)
{
    return std::all_of(d.begin() + von, d.begin() + bis, [wert](auto b) { return uint8_t(b) == wert; });
}

wxImage rot(int w, int h)
{
    // With false the pixels are left uninitialised, so the fill below has to cover the whole
    // picture.
    wxImage b(w, h, false);
    b.SetRGB(wxRect(0, 0, w, h), 255, 0, 0);
    return b;
}

}  // namespace

TEST(TouchStartdateien, BuiltInStartPage)
{
    // The first argument ends up at byte 8 and the second at byte 824; the last two lines of the
    // test repeat this with other values.
    const std::vector<uint8_t> d = build_Startseite_intern(0xFFFF, 31);
    ASSERT_EQ(d.size(), 1707776u);
    EXPECT_EQ(u16(d, 0), 1);
    EXPECT_TRUE(alle(d, 2, 8, 0));
    EXPECT_EQ(u16(d, 8), 0xFFFF);
    EXPECT_TRUE(alle(d, 10, 816, 0));
    EXPECT_TRUE(alle(d, 816, 824, 0xFF));
    EXPECT_EQ(u16(d, 824), 31);
    EXPECT_EQ(u16(d, 826), 2);
    EXPECT_TRUE(alle(d, 828, 836, 0xFF));
    // The picture is 1024 x 768 pixels of two bytes, 1572864 in all. It ends at byte 1573699, and
    // the remaining 134076 bytes must be zero.
    EXPECT_TRUE(alle(d, 836 + 1572864, d.size(), 0));
    EXPECT_EQ(u16(build_Startseite_intern(1234, 4), 8), 1234);
    EXPECT_EQ(u16(build_Startseite_intern(1234, 4), 824), 4);
}

TEST(TouchStartdateien, UserStartPageIsStretchedAndConverted)
{
    // 800 x 600 is deliberately not the page size, so the picture has to be scaled before its last
    // pixel can be checked.
    const std::vector<uint8_t> d = build_Startseite_benutzer(0xFFFF, rot(800, 600), false);
    ASSERT_EQ(d.size(), 1707768u);
    EXPECT_EQ(u16(d, 0), 2);
    EXPECT_EQ(u16(d, 8), 0xFFFF);
    EXPECT_TRUE(alle(d, 816, 824, 0xFF));
    EXPECT_EQ(u16(d, 824), 28);
    EXPECT_EQ(u16(d, 826), 3);
    EXPECT_TRUE(alle(d, 828, 836, 0xFF));
    // Red sits in the lowest five bits: (255, 0, 0) becomes 0x001F, stored as 1F 00.
    EXPECT_EQ(d[836], 0x1F);
    EXPECT_EQ(d[837], 0x00);
    EXPECT_EQ(u16(d, 836 + 2 * (1024 * 768 - 1)), 0x001F) << "the last pixel: stretched to the full page";
    EXPECT_TRUE(alle(d, 836 + 1572864, d.size(), 0));
    // The last argument changes three header fields: 1, 30 and 2 here, where the call with false
    // gives 2, 28 and 3.
    const std::vector<uint8_t> k = build_Startseite_benutzer(5, rot(1024, 768), true);
    EXPECT_EQ(u16(k, 0), 1);
    EXPECT_EQ(u16(k, 8), 5);
    EXPECT_EQ(u16(k, 824), 30);
    EXPECT_EQ(u16(k, 826), 2);
}

TEST(TouchStartdateien, TransparentPartsOfTheStartPictureAreWhite)
{
    wxImage b = rot(1024, 768);
    // A fresh alpha channel is fully opaque, so pixel (0, 0) stays plain red for comparison.
    b.InitAlpha();
    b.SetAlpha(1, 0, 0);
    b.SetAlpha(2, 0, 128);
    const wxImage c = compose_Startbild(b);
    EXPECT_EQ(c.GetRed(1, 0), 255);
    EXPECT_EQ(c.GetGreen(1, 0), 255);
    // Red over white has 255 in the red channel at any alpha, so green shows the blending: at
    // alpha 128 white contributes 255 - 128 = 127.
    EXPECT_EQ(c.GetGreen(2, 0), 127);
    EXPECT_EQ(c.GetGreen(0, 0), 0);
}

TEST(TouchStartdateien, SettingsOfTheDefaults)
{
    GlobaleEinstellungen e;
    const std::vector<uint8_t> d = build_settings_ct(e);
    ASSERT_EQ(d.size(), 1960u);
    const std::vector<uint8_t> anfang = {0x10, 0x59, 0x5A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F, 0xF8, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.begin() + 20), anfang);
    EXPECT_TRUE(alle(d, 20, d.size(), 0));
    // The correction is stored in tenths as a signed 32-bit number: -3 becomes -30.
    e.Sensorkorrektur = -3;
    // The file swaps the red and blue fields, so 0x001F is written as 0xF800. The 0xF81F of the
    // defaults reads the same either way and could not show this.
    e.Colour_Wochentagszuordnung = 0x001F;
    e.Sprache_Lirvo = 4;
    const std::vector<uint8_t> f = build_settings_ct(e);
    EXPECT_EQ(le::u32(f.data() + 12), uint32_t(-30));
    EXPECT_EQ(le::u32(f.data() + 16), 0xF800u);
    EXPECT_EQ(le::u32(f.data() + 8), 4u);
}

TEST(TouchStartdateien, MessagesWithoutIdsAreZero)
{
    GlobaleEinstellungen e;
    // Every message gets values but the ID 0. A record without an ID must stay zero as a whole,
    // not just in its page field.
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        e.set_Meldung_UID(0, i);
        e.set_Meldung_AD(1, i);
        e.set_Meldung_Bed_Wert(20, i);
    }
    const std::vector<uint8_t> d = build_messages_ct(e, {{7, 1}}, false);
    ASSERT_EQ(d.size(), 1024u);
    EXPECT_TRUE(alle(d, 0, d.size(), 0));
}

TEST(TouchStartdateien, MessageRecordsByUnit)
{
    // Every case sets the condition 5 and the value 20; the unit decides what is written. Unit 2
    // turns 20 into 200, unit 5 into 2000, unit 8 into 1000, and unit 1 into -300 as a 16-bit
    // two's complement. Bit 15 of the condition is set for units 0, 1, 5, 7 and 11.
    const struct {
        int einheit, ad;
        uint16_t wert, bedingung;
    } faelle[] = {
        {0, 1, 20, 0x8000 | 5},  {1, 1, uint16_t(-300), 0x8000 | 5}, {2, 2, 200, 6},  {4, 2, 200, 6},
        {5, 0, 2000, 0x8000 | 3}, {7, 0, 2000, 0x8000 | 3},         {8, 0, 1000, 3}, {9, 1, 20, 5},
        {10, 1, 200, 5},          {11, 1, 200, 0x8000 | 5},          {12, 1, 20, 5},
    };
    for (const auto& f : faelle) {
        GlobaleEinstellungen e;
        // Clearing all IDs first leaves message 3 as the one record with content, at byte 3 x 32 =
        // 96.
        for (int i = 0; i < ANZAHL_MELDUNGEN; ++i)
            e.set_Meldung_UID(0, i);
        e.set_Meldung_UID(9, 3);
        e.set_Meldung_AD(f.ad, 3);
        e.set_Meldung_Knoten(4, 3);
        e.set_Meldung_NWAusgang(2, 3);
        e.set_Meldung_Bed(5, 3);
        e.set_Meldung_Bed_Wert(20, 3);
        e.set_Meldung_Aktion(6, 3);
        e.set_Meldung_Einheit(f.einheit, 3);
        // The pairs are ID and page. ID 9 is on pages 2 and 5, and the first hit counts: 2 + 1 =
        // 3.
        const std::vector<uint8_t> d = build_messages_ct(e, {{7, 1}, {9, 2}, {9, 5}}, false);
        const size_t r = 3 * 32;
        EXPECT_EQ(u16(d, r), f.ad);
        // Node and output are stored one higher than they are set: 4 becomes 5, and 2 becomes 3 in
        // the next field.
        EXPECT_EQ(u16(d, r + 2), 5);
        EXPECT_EQ(u16(d, r + 4), 3);
        EXPECT_EQ(u16(d, r + 6), f.bedingung) << "unit " << f.einheit;
        EXPECT_EQ(u16(d, r + 8), f.wert) << "unit " << f.einheit;
        EXPECT_EQ(u16(d, r + 10), 6);
        EXPECT_EQ(u16(d, r + 12), 3) << "the first page with the ID, plus 1";
        EXPECT_TRUE(alle(d, r + 14, r + 32, 0));
        EXPECT_TRUE(alle(d, 0, r, 0));
        // With the flag true the page moves up by one more, to 2 + 2 = 4. An ID that is on no page
        // gives 0, as the next line checks.
        EXPECT_EQ(u16(build_messages_ct(e, {{9, 2}}, true), r + 12), 4);
        EXPECT_EQ(u16(build_messages_ct(e, {{8, 2}}, true), r + 12), 0);
    }
}

}  // namespace Touch_Startdateien_test
