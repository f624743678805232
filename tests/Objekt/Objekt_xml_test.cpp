// The legacy font form as stored in project files; the conversions that make
// real fonts are in the window tests.
#include <gtest/gtest.h>
#include "Objekt/Objekt_xml.h"

TEST(LegacyFontDesc, Parse)
{
    struct { const char* text; bool ok; const char* face; int points; bool italic; int weight; } cases[] = {
        {"1;10;-13;0;0;0;700;1;0;0;0;0;0;0;0;Arial", true, "Arial", 10, true, 700},
        {"1;0;-16;0;0;0;400;0;0;0;0;0;0;0;0;Arial", true, "Arial", 12, false, 400},
        {"0;-13;0;0;0;400;0;0;0;0;0;0;0;0;Tahoma", true, "Tahoma", 9, false, 400},
        {"1;10.5;-14;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans", true, "DejaVu Sans", 11, false, 400},
        {"1;8.4;-11;0;0;0;400;0;0;0;0;0;0;0;0;;", true, "", 8, false, 400},
        {"2;10;-13;0;0;0;700;1;0;0;0;0;0;0;0;Arial", false, "", 0, false, 0},
        {"1;10;-13;0;0;0;700;1;0;0;0;0;0;0", false, "", 0, false, 0},
        {"1;10;-13;0;0;0;700;1;0;0;0;0;0;0;0", false, "", 0, false, 0},
        {"1;zehn;-13;0;0;0;700;1;0;0;0;0;0;0;0;Arial", false, "", 0, false, 0},
        {"1;10;-13;0;;0;700;1;0;0;0;0;0;0;0;Arial", false, "", 0, false, 0},
    };
    for (const auto& c : cases) {
        wxString face = "unchanged";
        int points = -1, weight = -1;
        wxFontStyle style = wxFONTSTYLE_SLANT;
        EXPECT_EQ(parse_font_legacy(c.text, face, points, style, weight), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(face, c.face) << c.text;
        EXPECT_EQ(points, c.points) << c.text;
        EXPECT_EQ(style, c.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL) << c.text;
        EXPECT_EQ(weight, c.weight) << c.text;
    }
}

TEST(LegacyFontDesc, NativeDescriptionsAndEmptyValuesPassThrough)
{
    for (const char* s : {"Sans 10", ""}) {
        wxString font = s;
        convert_font_from_legacy(font);
        EXPECT_EQ(font, s);
    }
}
