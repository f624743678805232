// Size table and font-name table of the device fonts.
#include <gtest/gtest.h>
#include "font/GlyphCache.h"

namespace Fontnamen_test {

TEST(FontPixelSize, TableOfAll25Fonts)
{
    // Both tables are indexed by font number and are written out by hand here, so a changed size
    // or bold flag in the program shows up as a difference for that one font.
    const int hoehe[25] = {28, 19, 38, 16, 55, 15, 15, 15, 18, 20, 24, 24, 31,
                           31, 40, 40, 50, 50, 70, 70, 102, 18, 20, 8, 8};
    const bool fett[25] = {false, false, false, false, false, false, true,  false, false,
                           true,  false, true,  false, true,  false, true,  false, true,
                           false, true,  true,  true,  false, false, false};
    for (int nr = 0; nr < 25; ++nr) {
        // Both outputs start at values that cannot pass: -1 is no height in the table, and the
        // flag starts as the opposite of what is expected. A function that left either one
        // unwritten would fail.
        int h = -1;
        bool b = !fett[nr];
        get_font_pixel_size(nr, &h, &b);
        EXPECT_EQ(h, hoehe[nr]) << "font " << nr;
        EXPECT_EQ(b, fett[nr]) << "font " << nr;
    }
}

TEST(FontPixelSize, OtherNumbersGive22NotBold)
{
    // -1 and 25 are the direct neighbours of the valid range 0 to 24. The outputs start at 0 and
    // true, so both must be overwritten even for an unknown number.
    for (int nr : {-1, 25, 26, 100, -1000}) {
        int h = 0;
        bool b = true;
        get_font_pixel_size(nr, &h, &b);
        EXPECT_EQ(h, 22);
        EXPECT_FALSE(b);
    }
}

TEST(FontPixelSize, EitherOutPointerMayBeNull)
{
    int h = 0;
    bool b = false;
    // Font 20 is 102 high and bold, which differs from the starting 0 and false, so each call
    // proves that the remaining pointer is still served when the other one is null.
    get_font_pixel_size(20, &h, nullptr);
    EXPECT_EQ(h, 102);
    get_font_pixel_size(20, nullptr, &b);
    EXPECT_TRUE(b);
    get_font_pixel_size(20, nullptr, nullptr);  // no crash
}

namespace {
// gtest builds a new fixture for each TEST_F and runs SetUp before its body, so every test starts
// with a freshly filled table.
struct Namen : ::testing::Test
{
    GlyphFontNames n;
    void SetUp() override { GlyphCache::init_font_names(&n); }
};
}  // namespace

TEST_F(Namen, FolderNames)
{
    // The index is the font id. The name is the folder below the font directory: id 5 has "15",
    // and its glyph files lie in paths such as 15/0020.cgr.
    const char* erwartet[25] = {"font0", "font1", "font2", "font3", "font4", "15",  "15B",
                                "15M",   "18",    "20B",   "24",    "24B",   "31",  "31B",
                                "40",    "40B",   "50",    "50B",   "70",    "70B", "102B",
                                "18B",   "20",    "6x8",   "8x8"};
    for (int id = 0; id < 25; ++id)
        EXPECT_EQ(n.folder_name[id], erwartet[id]) << id;
}

TEST_F(Namen, DisplayNamesUntranslated)
{
    // No catalog loaded: the German source texts.
    const wxString groesse = wxString::FromUTF8("Größe");
    EXPECT_EQ(n.display_name[0], groesse + " 0");
    EXPECT_EQ(n.display_name[1], groesse + " -1");
    EXPECT_EQ(n.display_name[2], groesse + " +1");
    EXPECT_EQ(n.display_name[3], groesse + " -2");
    EXPECT_EQ(n.display_name[4], groesse + " +2");
    // The list starts at id 5, hence the shift: id 21 is compared with rest[16], "18 Fett". The
    // display name is independent of the other tables: id 24 reads "8 Fett", although its folder
    // is "8x8" and the size table reports it as not bold.
    const char* rest[20] = {"15",      "15 Fett", "15M",    "18",      "20 Fett",
                            "24",      "24 Fett", "31",     "31 Fett", "40",
                            "40 Fett", "50",      "50 Fett", "70",     "70 Fett",
                            "102 Fett", "18 Fett", "20",    "8",       "8 Fett"};
    for (int id = 5; id < 25; ++id)
        EXPECT_EQ(n.display_name[id], rest[id - 5]) << id;
}

TEST_F(Namen, TouchOrder)
{
    // The index is the font id and the value its place in the list, with -1 for fonts that are not
    // offered. Read by place this gives ids 3, 1, 0, 2, 4, which are the sizes -2, -1, 0, +1, +2
    // in ascending order.
    const int pos[25] = {2, 1, 3, 0, 4, -1, -1, -1, -1, -1, -1, -1, -1,
                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int id = 0; id < 25; ++id)
        EXPECT_EQ(n.touch_order[id], pos[id]) << id;
}

TEST_F(Namen, ControllerOrder)
{
    // This list runs from place to id, while controller_order runs from id to place, so the loop
    // below inverts it: liste[4] is 21, therefore erwartet[21] becomes 4. Ids 0 to 4, 23 and 24 do
    // not occur and keep -1.
    const int liste[18] = {5, 6, 7, 8, 21, 22, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    int erwartet[25];
    std::fill(std::begin(erwartet), std::end(erwartet), -1);
    for (int i = 0; i < 18; ++i)
        erwartet[liste[i]] = i;
    for (int id = 0; id < 25; ++id)
        EXPECT_EQ(n.controller_order[id], erwartet[id]) << id;
}

TEST_F(Namen, TextPageOrder)
{
    for (int id = 0; id < 25; ++id)
        EXPECT_EQ(n.text_page_order[id], id == 23 ? 0 : id == 24 ? 1 : -1) << id;
}

TEST_F(Namen, ControllerNamesInListOrder)
{
    wxArrayString a;
    // The entry already present must survive, because the function appends and does not clear: 1 +
    // 18 names give 19.
    a.Add("vorher");
    GlyphCache::add_controller_font_names(&n, a);
    const char* erwartet[] = {"vorher",  "15",      "15 Fett", "15M",     "18",
                              "18 Fett", "20",      "20 Fett", "24",      "24 Fett",
                              "31",      "31 Fett", "40",      "40 Fett", "50",
                              "50 Fett", "70",      "70 Fett", "102 Fett"};
    // This has to be an ASSERT: with more entries than expected, the loop would read past the end
    // of erwartet.
    ASSERT_EQ(a.size(), 19u);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], erwartet[i]) << i;
}

TEST_F(Namen, TextPageNamesInListOrder)
{
    wxArrayString a;
    GlyphCache::add_text_page_font_names(&n, a);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "8");
    EXPECT_EQ(a[1], "8 Fett");
}

TEST_F(Namen, ControllerFontByIndex)
{
    const int liste[18] = {5, 6, 7, 8, 21, 22, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int pos = 0; pos < 18; ++pos)
        EXPECT_EQ(GlyphCache::get_controller_font_by_index(&n, pos), liste[pos]) << pos;
    // -1 is also the mark of fonts without a place, and id 0 is the lowest id that carries it, so
    // the answer is 0. The other places that no font holds give the fallback 6.
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(&n, -1), 0);  // id 0 has no position
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(&n, 18), 6);
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(&n, 1000), 6);
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(&n, -2), 6);
}

TEST_F(Namen, TextPageFontByIndex)
{
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(&n, 0), 23);
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(&n, 1), 24);
    // Here the fallback is 0 as well, so -1 and places beyond the list cannot be told apart by the
    // result.
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(&n, -1), 0);
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(&n, 2), 0);
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(&n, -5), 0);
}

TEST_F(Namen, StandAloneTableOnTheHeapAndInEveryCache)
{
    auto* eigene = new GlyphFontNames;
    GlyphCache::init_font_names(eigene);
    EXPECT_EQ(eigene->folder_name[24], "8x8");
    delete eigene;
    // The folder does not exist, which shows that the names come from the constructor alone. A
    // GlyphCache can be passed wherever the static functions expect a GlyphFontNames pointer.
    GlyphCache cache("/nonexistent");
    EXPECT_EQ(cache.folder_name[7], "15M");  // a store fills its own part at construction
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(&cache, 4), 21);
    EXPECT_EQ(cache.get_file_reads(), 0u);  // the names need no file
}

TEST(FontNamesNull, NullTableIsHarmless)
{
    wxArrayString a;
    GlyphCache::init_font_names(nullptr);
    GlyphCache::add_controller_font_names(nullptr, a);
    GlyphCache::add_text_page_font_names(nullptr, a);
    EXPECT_TRUE(a.empty());
    // With a filled table place 0 would give id 5, so 6 is clearly the fallback. Null is answered
    // like a place that is not found.
    EXPECT_EQ(GlyphCache::get_controller_font_by_index(nullptr, 0), 6);
    EXPECT_EQ(GlyphCache::get_text_page_font_by_index(nullptr, 0), 0);
}

}  // namespace Fontnamen_test
