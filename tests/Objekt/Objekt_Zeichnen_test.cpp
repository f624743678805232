/*
 * Checks text, glyph and frame drawing by painting on small in-memory bitmaps and comparing single
 * pixels and the extents that the draw calls report. A made-up glyph source registers itself
 * globally while it lives, so bitmap text gets known widths and heights without font files. The
 * later tests need no canvas of their own making: they convert font descriptions and colours
 * between the forms used by the three text classes and in XML. The last test runs on the device
 * fonts instead and therefore changes, then restores, the global font directory.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <cmath>
#include <map>
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Pixelglyphen.h"
#include "Objekt/Text_attributes.h"
#include "font/GlyphCache.h"
#include "objekt_testhilfen.h"

namespace Objekt_Zeichnen_test {

namespace {

// Glyphs made up for the tests: 'A' 3 x 2 with a fully covered left column,
// 'B' 2 x 2 fully covered, a blank 2 wide and 7 high (so the touch text
// height is 7); every other character is missing.
class Testschrift : public Pixelschriftquelle
{
public:
    // The entries point into the three vectors below and own nothing, so those vectors must
    // neither be resized nor die while glyphs are handed out.
    std::map<uint16_t, Pixelglyphe> glyphs;
    // Coverage is stored row by row, one byte per pixel: {255, 0, 0} is the upper row of 'A' and
    // the second triple the lower one.
    std::vector<uint8_t> a = {255, 0, 0, 255, 0, 0};
    std::vector<uint8_t> b = {255, 255, 255, 255};
    std::vector<uint8_t> blank = std::vector<uint8_t>(14, 0);
    // Registers the object as the global glyph source, so a test has to create it before it draws
    // or measures bitmap text.
    Testschrift()
    {
        glyphs['A'] = {3, 2, a.data()};
        glyphs['B'] = {2, 2, b.data()};
        glyphs[' '] = {2, 7, blank.data()};
        set_Pixelschriftquelle(this);
    }
    // Unregisters the source, so that no pointer to a destroyed object stays behind for the next
    // test.
    ~Testschrift() override { set_Pixelschriftquelle(nullptr); }
    // Font family and font number are ignored: a character has the same glyph in every font, which
    // keeps the widths in the expectations constant.
    Pixelglyphe get_Glyphe(Glyphenspeicher, uint16_t z, int) override
    {
        auto it = glyphs.find(z);
        // A default-constructed glyph is the sign for a missing character; MissingGlyphTakesNoRoom
        // relies on it having width 0.
        return it == glyphs.end() ? Pixelglyphe() : it->second;
    }
    // Either output pointer may be null. Numbers outside 0 to 6 get height 22, and only font 6 is
    // bold.
    void get_font_pixel_size(int nr, int* h, bool* bold) override
    {
        const int heights[] = {28, 19, 38, 16, 55, 15, 15};
        if (h)
            *h = nr >= 0 && nr <= 6 ? heights[nr] : 22;
        if (bold)
            *bold = nr == 6;
    }
};

// A canvas to draw on (white unless told); pixels are read back through an image.
struct Leinwand
{
    // The bitmap must be declared before the DC, because members are initialised in this order and
    // the DC selects the bitmap at once.
    wxBitmap bmp{40, 20, 24};
    wxMemoryDC dc{bmp};
    explicit Leinwand(const wxColour& grund = *wxWHITE)
    {
        dc.SetBackground(wxBrush(grund));
        dc.Clear();
    }
    // Takes the bitmap out of the DC while it is converted and selects it again afterwards, so
    // drawing can go on between two reads. Each call converts the whole bitmap.
    wxColour at(int x, int y)
    {
        dc.SelectObject(wxNullBitmap);
        wxImage img = bmp.ConvertToImage();
        dc.SelectObject(bmp);
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }
};

// The transparent colour 65151 of the bitmap texts, expanded from RGB565: 65151 is 0xFE7F, with
// red 31, green 51 and blue 31, giving 31 * 8 = 248, 51 * 4 = 204 and 248.
const wxColour KEY(248, 204, 248);

}

TEST(PixelGlyph, PaintsCoverageOverATransparentBackground)
{
    Testschrift schrift;
    Leinwand l;
    // The return value is the advance, here the glyph width 3. Drawn at (2, 3), 'A' fills x 2 to 4
    // and y 3 to 4, and only its column x = 2 is covered.
    EXPECT_EQ(draw_pixel_glyph(l.dc, 6, 'A', 2, 3, *wxBLACK, KEY), 3);
    EXPECT_EQ(l.at(2, 3), *wxBLACK);
    EXPECT_EQ(l.at(2, 4), *wxBLACK);
    EXPECT_EQ(l.at(3, 3), *wxWHITE);
    EXPECT_EQ(l.at(4, 4), *wxWHITE);
}

TEST(PixelGlyph, TransparentTextCutsTheGlyphOutOfTheBox)
{
    Testschrift schrift;
    Leinwand l;
    // With the colours' roles swapped, the covered column x = 2 keeps the canvas white while the
    // uncovered x = 3 and 4 turn blue. x = 5 is the first column past the box.
    EXPECT_EQ(draw_pixel_glyph(l.dc, 6, 'A', 2, 3, KEY, *wxBLUE), 3);
    EXPECT_EQ(l.at(2, 3), *wxWHITE);
    EXPECT_EQ(l.at(3, 3), *wxBLUE);
    EXPECT_EQ(l.at(4, 4), *wxBLUE);
    EXPECT_EQ(l.at(5, 3), *wxWHITE);
}

TEST(PixelGlyph, BothColoursTransparentPaintNothingButAdvance)
{
    Testschrift schrift;
    Leinwand l;
    // The width must still come back, or the characters after an invisible one would move left.
    EXPECT_EQ(draw_pixel_glyph(l.dc, 6, 'B', 0, 0, KEY, KEY), 2);
    EXPECT_EQ(l.at(0, 0), *wxWHITE);
}

TEST(PixelGlyph, MissingGlyphTakesNoRoom)
{
    Testschrift schrift;
    Leinwand l;
    // The background is opaque here, so a box of any size at (0, 0) would show as blue.
    EXPECT_EQ(draw_pixel_glyph(l.dc, 6, 'Z', 0, 0, *wxBLACK, *wxBLUE), 0);
    EXPECT_EQ(l.at(0, 0), *wxWHITE);
}

TEST(PixelText, ExtentsByAlignment)
{
    Testschrift schrift;
    // The line is 3 + 0 + 2 = 5 pixels wide. Alignment 0 starts at 20, 1 ends there (20 - 5 = 15),
    // and 2 centres with integer division (20 - 5 / 2 = 18).
    struct { uint32_t align; int left; } cases[] = {{0, 20}, {1, 15}, {2, 18}};
    for (const auto& c : cases) {
        Leinwand l;
        Text_Basis_Qztech t;
        t.VorText = "A";
        t.Text = "Z";  // missing: no width
        t.NachText = "B";
        t.align = c.align;
        int left = -1, right = -1, right2 = -1, bottom = -1;
        t.draw_pixel_text(l.dc, 20, 3, &left, &right, &right2, &bottom);
        EXPECT_EQ(left, c.left) << c.align;
        EXPECT_EQ(right, c.left + 5);
        EXPECT_EQ(right2, c.left + 5);
        EXPECT_EQ(bottom, 3 + 15);  // controller font 6
    }
}

TEST(PixelText, EmptyTextStillReportsTheFontHeight)
{
    Testschrift schrift;
    Leinwand l;
    Text_Basis_Lirvo t;
    t.Text = "";
    // This overload takes the position by pointer. With no characters to draw, left and right both
    // stay at x = 7.
    int x = 7, y = 2, left = -1, right = -1, right2 = -1, bottom = -1;
    t.draw_pixel_text(l.dc, &x, &y, &left, &right, &right2, &bottom);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 7);
    EXPECT_EQ(bottom, 2 + 7);  // height of the blank in the touch font
}

TEST(PixelText, ColoursAreRgb565)
{
    Testschrift schrift;
    Leinwand l;
    Text_Basis_Qztech t;
    t.Text = "B";
    t.font_colour = 0xF800;  // red
    t.back_colour = 65151;   // transparent
    // The extent outputs are optional and may all be null.
    t.draw_pixel_text(l.dc, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Red 31 of RGB565 becomes 31 * 8 = 248 and not 255, since the low bits are left at zero.
    EXPECT_EQ(l.at(1, 1), wxColour(248, 0, 0));
    EXPECT_EQ(l.at(3, 1), *wxWHITE);
}

TEST(TrueTypeText, InvalidFontFallsBackAndIsReplaced)
{
    Leinwand l;
    Text_Basis_Pontor t;
    // An empty description gives no valid font, so drawing has to pick a fallback and store its
    // description in the text object.
    t.set_font_desc("");
    t.Text = "Hallo";
    t.align = 1;
    int left = 0, right = 0, right2 = 0, bottom = 0;
    t.draw_TrueType_text(l.dc, 30, 2, &left, &right, &right2, &bottom);
    EXPECT_FALSE(t.get_font_desc().empty());
    EXPECT_TRUE(wxFont(t.get_font_desc()).IsOk());
    EXPECT_LT(left, 30);
    EXPECT_EQ(right, 31);  // left + width + 1, truncated
    EXPECT_EQ(right2, right);
    EXPECT_GT(bottom, 2);
}

TEST(TrueTypeText, CentredTextAndOpaqueBackground)
{
    Leinwand l;
    Text_Basis_Pontor t;
    t.set_font_desc(wxNORMAL_FONT->GetNativeFontInfoDesc());
    t.Text = "ii";
    t.align = 2;
    // A value of 0 turns the background on; the colour below is painted only then.
    t.invisible = 0;
    // Red sits in the lowest byte and blue in the highest, unlike the usual RRGGBB notation.
    t.back_colour = 0xFF0000;  // blue
    int left = 0, right = 0, bottom = 0;
    t.draw_TrueType_text(l.dc, 20, 1, &left, &right, nullptr, &bottom);
    const int w = right - 1 - left;  // the measured width, truncated
    // Font metrics differ between machines, so the centring is only bounded. For w = 7 the text
    // may start 3 to 5 pixels left of x = 20.
    EXPECT_LE(20 - left, (w + 1) / 2 + 1);
    EXPECT_GE(20 - left, w / 2);
    EXPECT_EQ(l.at(left, 1), *wxBLUE);
}

// Frame pixels are read on the edges: the corners are smoothed by the toolkit.
TEST(SelectionFrame, FlagsAndSelectable)
{
    objtest::Zaehlobjekt o(5, 2, 20, 14);  // frame from (5, 2) to (24, 15)
    // Grey differs from the red outer and the white inner frame, so untouched pixels can be told
    // from both.
    const wxColour grau(128, 128, 128);
    Leinwand l(grau);
    // The first flag only chooses the highlight colour; without the second or third flag no frame
    // is drawn.
    EXPECT_FALSE(o.draw_selection_frame(l.dc, true, false, false));
    o.Selectable = 0;
    // Selectable = 0 wins over all three flags, and the canvas stays untouched.
    EXPECT_FALSE(o.draw_selection_frame(l.dc, true, true, true));
    EXPECT_EQ(l.at(5, 10), grau);
    o.Selectable = 1;
    EXPECT_TRUE(o.draw_selection_frame(l.dc, true, true, false));
    EXPECT_EQ(l.at(5, 12), wxColour(255, 0, 0));  // outer frame, highlighted
    EXPECT_EQ(l.at(24, 4), wxColour(255, 0, 0));
    EXPECT_EQ(l.at(6, 12), *wxWHITE);             // inner frame
    EXPECT_EQ(l.at(7, 12), grau);
}

TEST(SelectionFrame, DropMarkIsRedAndOtherwiseBlack)
{
    objtest::Zaehlobjekt o(5, 2, 20, 14);
    {
        Leinwand l;
        o.draw_selection_frame(l.dc, false, false, true);
        EXPECT_EQ(l.at(5, 12), *wxBLACK);
    }
    // The drop mark colours the frame red although the highlight flag is false in the call below.
    o.drop_mark = true;
    Leinwand l;
    o.draw_selection_frame(l.dc, false, true, false);
    EXPECT_EQ(l.at(5, 12), wxColour(255, 0, 0));
}

TEST(SelectionFrame, ReadoutHasTheSizeLineOnlyForResizableObjects)
{
    wxBitmap bmp(200, 100, 24);
    wxMemoryDC dc(bmp);
    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    // The height of one readout line is the unit for both expectations below, so they hold only
    // while the readout is drawn in a font of this line height.
    const int h1 = dc.GetTextExtent(" x: 0 y: 0 ").GetHeight();
    // Redraws the frame on white and measures the readout box along column x = 3, its left border.
    // With 16-pixel lines, one line darkens rows 5 to 20, so last is 20 and the result 20 - 5 + 1
    // = 16.
    auto box_height = [&](Objekt& o) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        o.draw_selection_frame(dc, false, true, false);
        dc.SelectObject(wxNullBitmap);
        wxImage img = bmp.ConvertToImage();
        dc.SelectObject(bmp);
        // Starting at 4 makes the result 0 when no border pixel is found.
        int last = 4;  // the box's left border runs down x_l + 3 from y_o + 5
        for (int y = 5; y < 60; ++y)  // above the frame's bottom edge
            if (img.GetRed(3, y) != 255)
                last = y;
        return last - 5 + 1;
    };
    objtest::Zaehlobjekt zwei(0, 0, 150, 90);  // position mode 1
    Objekt eins(0, 0, 150, 90, "", nullptr);
    eins.shown_x_r = 150;
    EXPECT_EQ(box_height(zwei), 2 * h1);
    EXPECT_EQ(box_height(eins), h1);
}

TEST(NameBox, OnlyWithShiftAndNotWithAltOrGrid)
{
    Objekt o(0, 0, 30, 10, "Kessel", nullptr);
    Leinwand l;
    // An unusual text colour, so that the last check can tell whether drawing put the DC's own
    // colour back.
    l.dc.SetTextForeground(*wxGREEN);
    // The second flag has to be set and the third clear for the box to appear; the refused calls
    // must leave the canvas white.
    EXPECT_FALSE(o.draw_Bezeichnung(l.dc, false, false, false));
    EXPECT_FALSE(o.draw_Bezeichnung(l.dc, false, true, true));
    EXPECT_EQ(l.at(3, 8), *wxWHITE);
    EXPECT_TRUE(o.draw_Bezeichnung(l.dc, false, true, false));
    EXPECT_EQ(l.at(3, 8), *wxBLACK);  // left border of the box at x_l + 3
    EXPECT_EQ(l.dc.GetTextForeground(), *wxGREEN);
}

TEST(LegacyFont, WritesTheSixteenFields)
{
    const wxFont f(wxFontInfo(10.5).FaceName("DejaVu Sans"));
    // The third field is the negative pixel height at 96 dpi: 10.5 * 96 / 72 = 14. The seventh is
    // the weight and the eighth the italic flag.
    EXPECT_EQ(convert_font_to_legacy(f.GetNativeFontInfoDesc()),
              "1;10.5;-14;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans");
    const wxFont bi(wxFontInfo(12).FaceName("DejaVu Sans").Bold().Italic());
    EXPECT_EQ(convert_font_to_legacy(bi.GetNativeFontInfoDesc()),
              "1;12;-16;0;0;0;700;1;0;0;0;0;0;0;0;DejaVu Sans");
    EXPECT_EQ(convert_font_to_legacy(""), "");
}

TEST(LegacyFont, ReadsIntoANativeDescription)
{
    wxString s = "1;10;-13;0;0;0;700;1;0;0;0;0;0;0;0;DejaVu Sans";
    // Converts in place: the legacy text in s is replaced by the native description.
    convert_font_from_legacy(s);
    const wxFont f(s);
    ASSERT_TRUE(f.IsOk());
    EXPECT_EQ(f.GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(f.GetPointSize(), 10);
    EXPECT_EQ(f.GetNumericWeight(), 700);
    EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_ITALIC);

    // Round trip of a legacy string through the native form.
    wxString round = "1;9;-12;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans";
    convert_font_from_legacy(round);
    EXPECT_EQ(convert_font_to_legacy(round), "1;9;-12;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans");
}

// A face this machine does not have is drawn in an installed one, but the
// description keeps the face it names, also when the face ends like a style word.
TEST(LegacyFont, AFaceThatIsNotInstalledIsKept)
{
    const char* const faelle[][2] = {
        {"1;10;-13;0;0;0;700;0;0;0;0;0;0;0;0;Zzyzx Grotesk", "Zzyzx Grotesk"},
        {"1;12;-16;0;0;0;400;1;0;0;0;0;0;0;0;Zzyzx Bold", "Zzyzx Bold"},
        {"1;9;-12;0;0;0;400;0;0;0;0;0;0;0;0;DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& [legacy, name] : faelle) {
        wxString s = legacy;
        convert_font_from_legacy(s);
        // The face is taken from the description itself. Asking a wxFont built from it could
        // return the substitute face instead.
        EXPECT_EQ(Schriftname_von(s), name) << s;
        EXPECT_EQ(convert_font_to_legacy(s), legacy);
        const wxFont f(s);
        EXPECT_TRUE(f.IsOk()) << s;
    }
    EXPECT_EQ(Schriftname_von(""), "");
}

TEST(LegacyFont, ManyFontsAndTheSameOnesAgainConvertAsTheFirstTime)
{
    // More distinct fonts than a project has, each converted twice, and the
    // first ones again after all of them.
    auto legacy = [](int punkte) {
        // Size, weight and slant vary together: 9 points give height -12, weight 700 (odd) and
        // italic 1 (divisible by 3), while 10 points give -13, 400 and 0. A mix-up between
        // neighbouring sizes therefore shows in several fields.
        return wxString::Format("1;%d;%ld;0;0;0;%d;%d;0;0;0;0;0;0;0;DejaVu Sans", punkte,
                                -std::lround(punkte * 96.0 / 72.0), punkte % 2 ? 700 : 400, punkte % 3 ? 0 : 1);
    };
    auto hin_und_zurueck = [](const wxString& alt) {
        wxString s = alt;
        convert_font_from_legacy(s);
        return convert_font_to_legacy(s);
    };
    for (int runde = 0; runde < 2; ++runde)
        for (int punkte = 1; punkte <= 400; ++punkte) {
            // ASSERT ends the test at the first mismatch, instead of reporting up to 1600 of them.
            ASSERT_EQ(hin_und_zurueck(legacy(punkte)), legacy(punkte)) << punkte;
            ASSERT_EQ(hin_und_zurueck(legacy(punkte)), legacy(punkte)) << punkte;
        }
}

TEST(LegacyFont, UnparsableOrDontCareValuesGiveAPlainFont)
{
    // The first string has 2 in its leading field, the second only 14 fields. Both ask for bold
    // italic, so a half-applied description would be noticed below.
    for (const char* bad : {"2;10;-13;0;0;0;700;1;0;0;0;0;0;0;0;Arial",
                            "1;10;-13;0;0;0;700;1;0;0;0;0;0;0"}) {
        wxString s = bad;
        convert_font_from_legacy(s);
        const wxFont f(s);
        ASSERT_TRUE(f.IsOk()) << bad;
        EXPECT_EQ(f.GetPointSize(), wxNORMAL_FONT->GetPointSize());
        EXPECT_EQ(f.GetNumericWeight(), 400);
        EXPECT_EQ(f.GetStyle(), wxFONTSTYLE_NORMAL);
    }
    // Weight 0 ("don't care") and a zero size are taken as normal.
    wxString s = "1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;Arial";
    convert_font_from_legacy(s);
    const wxFont f(s);
    ASSERT_TRUE(f.IsOk());
    EXPECT_EQ(f.GetNumericWeight(), 400);
    // Point size and pixel height are both 0, which leaves nothing to derive a size from.
    EXPECT_EQ(f.GetPointSize(), wxNORMAL_FONT->GetPointSize());
}

TEST(TextPontor, XmlReadsLegacyAndWritesItAgain)
{
    Text_Basis_Pontor p;
    auto n = objtest::element({{"font", "1;12;-16;0;0;0;700;0;0;0;0;0;0;0;0;DejaVu Sans"}});
    p.load_xml(n.get(), "", false, nullptr);
    // In memory the description is native; the legacy form with its semicolons exists only in the
    // XML.
    EXPECT_FALSE(p.get_font_desc().Contains(";"));
    wxXmlNode out(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(&out, true, "", nullptr);
    EXPECT_EQ(out.GetAttribute("font"), "1;12;-16;0;0;0;700;0;0;0;0;0;0;0;0;DejaVu Sans");
    // A number attribute into a description is taken as text (a native description).
    Text_Basis_Pontor q;
    // The temporary element is destroyed at the end of this statement, so the text object must
    // hold its own copy of the value.
    q.load_xml(objtest::element({{"Schriftart", "Sans 9"}}).get(), "", false, nullptr);
    EXPECT_EQ(q.get_font_desc(), "Sans 9");
}

TEST(TextPontor, ColourAndTransparencyConversions)
{
    Text_Basis_Pontor p;
    p.font_colour = 0xFFFFFF;
    p.back_colour = 0x00FF00;
    p.invisible = 1;
    p.align = 2;
    Text_Basis_Qztech q;
    q.convert_from_Pontor(p);
    EXPECT_EQ(q.font_colour, 65535u);
    // The invisible flag decides, not the green in back_colour: the result is the transparent
    // value.
    EXPECT_EQ(q.back_colour, 65151u);
    EXPECT_EQ(q.align, 2u);
    EXPECT_EQ(q.get_pixel_font(), 6u);
    p.invisible = 0;
    Text_Basis_Lirvo l;
    l.convert_from_Pontor(p);
    // Now opaque, green 255 is cut to six bits: 255 >> 2 = 63, and 63 << 5 = 0x07E0.
    EXPECT_EQ(l.back_colour, 0x07E0u);

    Text_Basis_Pontor back;
    back.convert_from_Qztech(q);
    // White does not survive the round trip: 31 * 8 = 248 and 63 * 4 = 252, because the bits
    // dropped on the way to RGB565 come back as zeros.
    EXPECT_EQ(back.font_colour, 248u | 252u << 8 | 248u << 16);
    EXPECT_EQ(back.invisible, 1u);
    EXPECT_EQ(back.back_colour, 248u | 204u << 8 | 248u << 16);
    // Black, value 0, is an ordinary opaque background and must not count as transparent.
    q.back_colour = 0;
    back.convert_from_Qztech(q);
    EXPECT_EQ(back.invisible, 0u);
}

TEST(TextPontor, BitmapFontsBecomeTrueTypeOfTheSamePixelHeight)
{
    Testschrift schrift;
    Text_Basis_Qztech q;  // font 6: 15 pixels, bold
    Text_Basis_Pontor p;
    p.convert_from_Qztech(q);
    const wxFont f(p.get_font_desc());
    // 15 pixels at 96 dpi are 15 * 72 / 96 = 11.25 points, hence the fractional size; 55 pixels
    // give 41.25 in the same way.
    EXPECT_DOUBLE_EQ(f.GetFractionalPointSize(), 11.25);
    EXPECT_EQ(f.GetNumericWeight(), 700);
    EXPECT_EQ(f.GetFaceName(), "DejaVu Sans");
    Text_Basis_Lirvo l;
    l.set_font_number(4);  // 55 pixels
    p.convert_from_Lirvo(l);
    EXPECT_DOUBLE_EQ(wxFont(p.get_font_desc()).GetFractionalPointSize(), 41.25);
    EXPECT_EQ(wxFont(p.get_font_desc()).GetNumericWeight(), 400);
}

TEST(TextPontor, TrueTypeSizesMapToTouchSizes)
{
    // In pixels (points * 96 / 72) these are 16, about 18.7, 28, 38, 55 and 8. The expected sizes
    // are the nearest heights in Testschrift's table; 8 lies below the smallest, 16, and gets its
    // size 3.
    struct { double points; uint32_t size; } cases[] = {
        {12, 3}, {14, 1}, {21, 0}, {28.5, 2}, {41.25, 4}, {6, 3},
    };
    for (const auto& c : cases) {
        const wxFont f(wxFontInfo(c.points).FaceName("DejaVu Sans"));
        EXPECT_EQ(Text_Basis_Lirvo::font_from_TrueType(f.GetNativeFontInfoDesc()), c.size) << c.points;
    }
}

TEST(XmlColour, NamesAndSpecifications)
{
    struct { const char* text; bool ok; wxColour c; } cases[] = {
        {"red", true, wxColour(255, 0, 0)},
        {"#FF8000", true, wxColour(255, 128, 0)},
        {"rgb(1, 2, 3)", true, wxColour(1, 2, 3)},
        {"kein Farbname", false, wxColour(9, 9, 9)},
    };
    for (const auto& c : cases) {
        // Reset for each case, so a refused text must leave exactly this colour behind.
        wxColour col(9, 9, 9);
        EXPECT_EQ(read_xml_colour(objtest::element({{"c", c.text}}).get(), "c", col), c.ok) << c.text;
        EXPECT_EQ(col, c.c) << c.text;
    }
}

// The default source: the device fonts that the build puts into the data directory.
TEST(DeviceFonts, TextsAreLaidOutInTheDeviceFonts)
{
    // The directory is global state and is put back in the last line. The checks in between are
    // EXPECTs, which do not leave the function on failure, so the restore still runs.
    const wxString vorher = GlyphCache::get_default_font_dir();
    GlyphCache::set_default_font_dir(HV_DATA_DIR "/font");
    wxBitmap bmp(200, 60, 24);
    wxMemoryDC dc(bmp);
    Text_Basis_Qztech q;  // font 6: 15 pixels, bold
    q.Text = "AB";
    q.font_colour = 0;
    int left = 0, right = 0, bottom = 0;
    q.draw_pixel_text(dc, 10, 5, &left, &right, nullptr, &bottom);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right - left, get_glyph_width_Qztech(6, 'A') + get_glyph_width_Qztech(6, 'B'));
    // Without this check the comparison above would also pass with both sides 0, as when no glyph
    // is found.
    EXPECT_GT(right, left);
    EXPECT_EQ(bottom, 5 + 15);

    Text_Basis_Lirvo l;  // touch size 0
    l.Text = "A";
    int x = 10, y = 5;
    l.draw_pixel_text(dc, &x, &y, &left, &right, nullptr, &bottom);
    EXPECT_EQ(right - left, get_glyph_width_Lirvo(0, 'A'));
    EXPECT_GT(right, left);
    // The touch font takes its line height from the blank, as in
    // EmptyTextStillReportsTheFontHeight.
    EXPECT_EQ(bottom, 5 + get_glyph_height_Lirvo(0, ' '));

    // Controller font 6 in the interface-device family: same pixel height, bold.
    Text_Basis_Pontor p;
    p.convert_from_Qztech(q);
    const wxFont f(p.get_font_desc());
    EXPECT_DOUBLE_EQ(f.GetFractionalPointSize(), 11.25);
    EXPECT_EQ(f.GetNumericWeight(), 700);
    GlyphCache::set_default_font_dir(vorher);
}

}  // namespace Objekt_Zeichnen_test
