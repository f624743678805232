// Glyphs of the generated device fonts and the glyph store's loading rules.
#include <gtest/gtest.h>
#include "font/GlyphCache.h"
#include "LirvoApp.h"
#include "support/temp_dir.h"
#include <set>

namespace {
const wxString FONTS = HV_DATA_DIR "/font";

struct Glyph
{
    bool ok = false;
    // The starting values are ones that no test accepts, including a pointer that is neither null
    // nor usable. Checks for 0 and nullptr after a failed lookup therefore prove that the store
    // wrote the outputs.
    uint16_t w = 0xFFFF, h = 0xFFFF;
    const uint8_t* px = reinterpret_cast<const uint8_t*>(1);
};

Glyph hole(GlyphCache& c, uint16_t zeichen, int font)
{
    Glyph g;
    g.ok = c.get_Buchstabe(zeichen, font, &g.w, &g.h, &g.px);
    return g;
}

// Counts the pixels with any coverage. A glyph that was not found is 0 x 0, so the loop does not
// run and its null pointer is not read.
int ink(const Glyph& g)
{
    int n = 0;
    for (size_t i = 0; i < (size_t)g.w * g.h; ++i)
        n += g.px[i] != 0;
    return n;
}
}  // namespace

TEST(Glyphen, EveryFontHasItsTableHeight)
{
    GlyphCache c(FONTS);
    for (int nr = 0; nr < 25; ++nr) {
        int h = 0;
        get_font_pixel_size(nr, &h, nullptr);
        // The list type is spelled out because the elements mix char and int, from which the
        // compiler could not deduce one.
        for (int z : std::initializer_list<int>{'A', 'g', '0', ' ', 0xC4}) {
            const Glyph g = hole(c, z, nr);
            ASSERT_TRUE(g.ok) << "font " << nr << " char " << z;
            EXPECT_EQ(g.h, h) << "font " << nr << " char " << z;
            EXPECT_GT(g.w, 0) << "font " << nr << " char " << z;
            ASSERT_NE(g.px, nullptr);
        }
    }
}

TEST(Glyphen, CoverageIsFromTransparentToOpaque)
{
    GlyphCache c(FONTS);
    const Glyph a = hole(c, 'H', 20);  // 102 bold: solid stems
    ASSERT_TRUE(a.ok);
    int voll = 0, leer = 0;
    for (size_t i = 0; i < (size_t)a.w * a.h; ++i)
        voll += a.px[i] == 255, leer += a.px[i] == 0;
    EXPECT_GT(voll, 500);
    EXPECT_GT(leer, 500);
    // A space is a found glyph with a size but no ink. That sets it apart from a missing glyph,
    // which has no size at all.
    const Glyph blank = hole(c, ' ', 5);
    ASSERT_TRUE(blank.ok);
    EXPECT_EQ(ink(blank), 0);
    EXPECT_GT(ink(hole(c, 'W', 5)), 10);
}

TEST(Glyphen, FixedCellFonts)
{
    GlyphCache c(FONTS);
    // Narrow, wide, blank and non-ASCII characters must all fill the same cell, 6 wide in font 23
    // and 8 wide in font 24.
    for (int z : std::initializer_list<int>{'i', 'W', 'm', '.', ' ', 0xE4, 0x2192}) {
        EXPECT_EQ(hole(c, z, 23).w, 6) << z;
        EXPECT_EQ(hole(c, z, 24).w, 8) << z;
    }
    // 1-bit glyphs: coverage only 0 or 255.
    const Glyph a = hole(c, 'A', 23);
    for (size_t i = 0; i < (size_t)a.w * a.h; ++i)
        EXPECT_TRUE(a.px[i] == 0 || a.px[i] == 255);
    // Proportional fonts are proportional.
    EXPECT_LT(hole(c, 'i', 5).w, hole(c, 'W', 5).w);
    EXPECT_EQ(hole(c, 'i', 7).w, hole(c, 'W', 7).w);  // "15M" is monospaced
}

TEST(Glyphen, BoldIsHeavier)
{
    GlyphCache c(FONTS);
    // Adds up the coverage values instead of counting pixels, so partly covered edge pixels weigh
    // less than solid ones. A glyph that is not found sums to 0 and fails the comparison if it is
    // the one that should be heavier.
    auto summe = [&](int font) {
        const Glyph g = hole(c, 'H', font);
        long s = 0;
        for (size_t i = 0; i < (size_t)g.w * g.h; ++i)
            s += g.px[i];
        return s;
    };
    EXPECT_GT(summe(6), summe(5));    // 15 bold, 15
    EXPECT_GT(summe(11), summe(10));  // 24 bold, 24
    EXPECT_GT(summe(24), summe(23));  // 8x8, 6x8
}

TEST(Glyphen, ScriptsAndSymbolsAreCovered)
{
    // Latin-1, Latin Extended-A, Greek and the symbols of the program's texts.
    const wxString zeichen = wxString::FromUTF8("ÄÖÜäöüß°²³µ±éçñŐőŁłŠšŽžĂăΑΩαβγδπΣω←↑→↓€…–");
    GlyphCache c(FONTS);
    // All characters of the string lie below U+10000, so the cast to 16 bits keeps their value.
    for (int nr = 0; nr < 25; ++nr)
        for (wxUniChar z : zeichen)
            EXPECT_TRUE(hole(c, (uint16_t)z.GetValue(), nr).ok)
                << "font " << nr << " U+" << std::hex << (unsigned)z.GetValue();
}

TEST(Glyphen, MissingGlyphInsideARangeIsZeroByZero)
{
    GlyphCache c(FONTS);
    ASSERT_TRUE(hole(c, 0x03A9, 5).ok);  // Greek Omega: the Greek range is loaded
    const Glyph g = hole(c, 0x0378, 5);  // unassigned, inside the Greek range
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.w, 0);
    EXPECT_EQ(g.h, 0);
    EXPECT_EQ(g.px, nullptr);
    // The count is taken after the first miss. Since the Greek range is already in memory, ten
    // further misses must be answered from it without another read.
    const unsigned long reads = c.get_file_reads();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(hole(c, 0x0378, 5).ok);
    EXPECT_EQ(c.get_file_reads(), reads);
}

TEST(Glyphen, GlyphOutsideEveryRangeReadsNoRangeFile)
{
    GlyphCache c(FONTS);
    for (int i = 0; i < 10; ++i) {
        const Glyph g = hole(c, 0x4E00, 5);  // CJK: in no range
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.w, 0);
        EXPECT_EQ(g.h, 0);
    }
    // The index already tells which ranges a font has, so a character in none of them is refused
    // without opening a range file, however often it is asked for.
    EXPECT_EQ(c.get_file_reads(), 1u);  // the index only
    // Control characters, a private-use character and 0xFFFF, now in font 3: the count stays at 1,
    // so the index read for font 5 serves this font too.
    for (uint16_t z : {0x0000, 0x0001, 0x001F, 0x007F, 0xFFFF, 0xE000})
        EXPECT_FALSE(hole(c, z, 3).ok) << z;
    EXPECT_EQ(c.get_file_reads(), 1u);
}

TEST(Glyphen, FontNumberOutsideTheTable)
{
    GlyphCache c(FONTS);
    for (int nr : {-1, 25, 1000}) {
        const Glyph g = hole(c, 'A', nr);
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.w, 0);
        EXPECT_EQ(g.h, 0);
    }
    // A bad font number is refused before the index is read, so it costs no file access.
    EXPECT_EQ(c.get_file_reads(), 0u);
}

TEST(Glyphen, OutPointersMayBeNull)
{
    GlyphCache c(FONTS);
    uint16_t w = 0;
    EXPECT_TRUE(c.get_Buchstabe('A', 5, &w, nullptr, nullptr));
    EXPECT_GT(w, 0);
    EXPECT_TRUE(c.get_Buchstabe('A', 5, nullptr, nullptr, nullptr));
}

TEST(Glyphen, RangeLoadedOnceAndPointersStay)
{
    GlyphCache c(FONTS);
    const Glyph a = hole(c, 'A', 12);
    EXPECT_EQ(c.get_file_reads(), 2u);  // index + Basic Latin
    for (uint16_t z = 0x20; z <= 0x7E; ++z)
        EXPECT_TRUE(hole(c, z, 12).ok) << z;
    EXPECT_EQ(c.get_file_reads(), 2u);
    // Each of these five characters lies in a range of its own, so the count goes from 2 to 2 + 5
    // = 7.
    for (uint16_t z : {0xE4, 0x0151, 0x03B1, 0x2192, 0x20AC})
        hole(c, z, 12);
    EXPECT_EQ(c.get_file_reads(), 7u);  // five more ranges
    const Glyph b = hole(c, 'A', 12);
    // Five more ranges were loaded in between, yet the pixels of 'A' have not moved. Callers may
    // keep the pointer while the store goes on loading.
    EXPECT_EQ(a.px, b.px);
    EXPECT_GE(c.get_cached_lookups(), 1u);
    // Another font loads its own range.
    hole(c, 'A', 13);
    // Only the range file of font 13 is added, 7 + 1 = 8. The index is not read again.
    EXPECT_EQ(c.get_file_reads(), 8u);
}

TEST(Glyphen, AtMostFourTriesWhenTheFolderIsMissing)
{
    hvtest::TempDir leer;
    GlyphCache c(leer.file("gibt-es-nicht"));
    // Without an index no range file can be looked up, so each try costs a single read. The first
    // four calls read and the remaining six fail from memory.
    for (int i = 0; i < 10; ++i) {
        const Glyph g = hole(c, 'A', 5);
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.w, 0);
        EXPECT_EQ(g.h, 0);
    }
    EXPECT_EQ(c.get_file_reads(), 4u);
    // Each glyph has its own four tries.
    for (int i = 0; i < 10; ++i)
        hole(c, 'B', 5);
    EXPECT_EQ(c.get_file_reads(), 8u);
}

TEST(Glyphen, AtMostFourTriesWhenTheRangeFileIsMissingOrDamaged)
{
    hvtest::TempDir d;
    // The real index is copied so that lookups get as far as the range files, and only those fail.
    d.write("dic.caf", hvtest::read_file(FONTS + "/dic.caf"));
    const std::string latin = hvtest::read_file(FONTS + "/15/0020.cgr");
    // Also guards the next step: for an empty string size() - 1 would wrap around and substr would
    // cut nothing off.
    ASSERT_GT(latin.size(), 100u);
    d.write("15/0020.cgr", latin.substr(0, latin.size() - 1));  // truncated
    GlyphCache c(d.path());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(hole(c, 'A', 5).ok);   // damaged range file
        EXPECT_FALSE(hole(c, 0xE4, 5).ok);  // missing range file
    }
    // One read for the index, which is kept once it has loaded, then four for 'A' and four for
    // 0xE4. An attempt on a missing file counts just like one on a damaged file.
    EXPECT_EQ(c.get_file_reads(), 1u + 4u + 4u);
    // A range file that comes later is found while tries are left.
    d.write("15/0020.cgr", latin);
    // The limit holds per glyph and not per file: 'A' stays refused although its file is now
    // complete, while 'B' from the same range still has its tries and loads it.
    EXPECT_FALSE(hole(c, 'A', 5).ok);  // 'A' has used its four tries
    EXPECT_TRUE(hole(c, 'B', 5).ok);
}

TEST(Glyphen, DamagedIndexCountsAsATry)
{
    hvtest::TempDir d;
    d.write("dic.caf", "HCAF\x02");
    GlyphCache c(d.path());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(hole(c, 'A', 5).ok);
    // A good index is read once. This one is five bytes long and never becomes usable, so it is
    // read again on each try until the fourth.
    EXPECT_EQ(c.get_file_reads(), 4u);
}

TEST(Glyphen, FontFolderDefaults)
{
    // Both settings are process-wide and are put back at the end. The checks in between are EXPECT
    // for that reason: a failing ASSERT would return early and leave the changed folders to later
    // tests.
    const wxString vorher_default = GlyphCache::get_default_font_dir();
    const wxString vorher_daten = Datenverzeichnis;
    // An empty default makes the store fall back to the folder font/ below Datenverzeichnis.
    GlyphCache::set_default_font_dir(wxString());
    Datenverzeichnis = HV_DATA_DIR "/";
    {
        GlyphCache c;
        EXPECT_EQ(c.get_font_dir(), HV_DATA_DIR "/font/");
        EXPECT_TRUE(hole(c, 'A', 0).ok);
    }
    hvtest::TempDir leer;
    GlyphCache::set_default_font_dir(leer.path());
    {
        GlyphCache c;
        EXPECT_EQ(c.get_font_dir(), leer.path() + "/");
        EXPECT_FALSE(hole(c, 'A', 0).ok);
        // The folder is changed after a failed lookup, and the next lookup must already use the
        // new one.
        c.set_font_dir(FONTS);
        EXPECT_TRUE(hole(c, 'B', 0).ok);  // an own folder wins
    }
    GlyphCache::set_default_font_dir(vorher_default);
    Datenverzeichnis = vorher_daten;
}

TEST(Glyphen, ThreeProcessWideStores)
{
    GlyphCache* a = &glyph_cache_touch_metrics();
    GlyphCache* b = &glyph_cache_controller_metrics();
    GlyphCache* d = &glyph_cache_drawing();
    // A set keeps equal pointers only once, so size 3 means that no two of the stores are the same
    // object.
    EXPECT_EQ(std::set<GlyphCache*>({a, b, d}).size(), 3u);
    EXPECT_EQ(a, &glyph_cache_touch_metrics());
    EXPECT_EQ(b, &glyph_cache_controller_metrics());
    EXPECT_EQ(d, &glyph_cache_drawing());
    EXPECT_EQ(a->folder_name[23], "6x8");
}
