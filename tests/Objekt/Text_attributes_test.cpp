/*
 * Checks the text settings shared by three families that differ in how they name a font: Qztech
 * and Lirvo hold a number, Pontor a description. The same settings go through XML, where older
 * attribute names are also read, through a binary buffer read in the order it was written, and
 * through conversions between families that translate fonts and colours. Values that are missing
 * or unreadable leave the constructor's defaults in place.
 */
#include <gtest/gtest.h>
#include "Objekt/Text_attributes.h"
#include "objekt_testhilfen.h"

using objtest::attribute_names;
using objtest::element;

TEST(TextAttributes, FamilyDefaults)
{
    Text_Basis_Qztech q;
    EXPECT_EQ(q.Text, "XXX");
    EXPECT_TRUE(q.has_font_number());
    EXPECT_EQ(q.get_pixel_font(), 6u);
    EXPECT_EQ(q.back_colour, 65151u);
    EXPECT_EQ(q.font_colour, 0u);
    EXPECT_EQ(q.align, 0u);
    EXPECT_EQ(q.invisible, 1u);
    EXPECT_EQ(q.max_Text_length, -1);
    Text_Basis_Lirvo l;
    EXPECT_EQ(l.get_pixel_font(), 0u);
    EXPECT_EQ(l.font_size_a, 0u);
    EXPECT_EQ(l.back_colour_a, 65151u);
    Text_Basis_Pontor p;
    EXPECT_TRUE(p.has_font_desc());
    EXPECT_EQ(p.get_pixel_font(), 6u);
    // Pontor has no font number: the plain getter falls back to 6, and this one gives 0. In the
    // other direction, a number font answers with an empty description.
    EXPECT_EQ(p.get_pixel_font_or_0(), 0u);
    EXPECT_EQ(q.get_font_desc(), "");
}

TEST(TextAttributes, FontNumberIsSetOnlyIntoANumber)
{
    Text_Basis_Qztech q;
    q.set_font_number(9);
    EXPECT_EQ(q.get_pixel_font(), 9u);
    Text_Basis_Pontor p;
    const wxString before = p.get_font_desc();
    // Setting a number does not change the kind of font: a description stays in place with its
    // text unchanged.
    p.set_font_number(9);
    EXPECT_TRUE(p.has_font_desc());
    EXPECT_EQ(p.get_font_desc(), before);
}

TEST(TextAttributes, DefaultQztechXml)
{
    Text_Basis_Qztech q;
    wxXmlNode n(wxXML_ELEMENT_NODE, "Objekt_0");
    q.save_xml(&n, true, "", nullptr);
    // The order of the attributes is part of the check, not only their names.
    EXPECT_EQ(attribute_names(&n),
              (std::vector<std::string>{"back_colour", "font_colour", "Text", "VorText", "NachText",
                                        "invisible", "align", "font"}));
    EXPECT_EQ(n.GetAttribute("back_colour"), "65151");
    EXPECT_EQ(n.GetAttribute("font_colour"), "0");
    EXPECT_EQ(n.GetAttribute("Text"), "XXX");
    EXPECT_EQ(n.GetAttribute("VorText"), "");
    EXPECT_EQ(n.GetAttribute("NachText"), "");
    EXPECT_EQ(n.GetAttribute("invisible"), "1");
    EXPECT_EQ(n.GetAttribute("align"), "0");
    EXPECT_EQ(n.GetAttribute("font"), "6");
}

TEST(TextAttributes, OldAttributeNamesAreRead)
{
    Text_Basis_Qztech q;
    q.load_xml(element({{"txt", "Vorlauf"}, {"Schriftfarbe", "2016"}, {"allign", "2"},
                        {"invisble", "0"}, {"font_size", "11"}}).get(),
               "", false, nullptr);
    EXPECT_EQ(q.Text, "Vorlauf");
    EXPECT_EQ(q.font_colour, 2016u);
    EXPECT_EQ(q.align, 2u);
    EXPECT_EQ(q.invisible, 0u);
    EXPECT_EQ(q.get_pixel_font(), 11u);
}

TEST(TextAttributes, LaterNamesWin)
{
    // Which name wins does not depend on the order in the element: "colour" beats "back_colour"
    // though it comes first in the third row. "Hintergrund" beats "back_colour" and loses to
    // "colour". Values that are no numbers leave the defaults 65151 and 0.
    struct { std::vector<std::pair<const char*, const char*>> attrs; uint32_t back; uint32_t align; } cases[] = {
        {{{"back_colour", "100"}, {"Hintergrund", "200"}}, 200, 0},
        {{{"Hintergrund", "200"}, {"colour", "300"}}, 300, 0},
        {{{"colour", "300"}, {"back_colour", "100"}}, 300, 0},
        {{{"align", "1"}, {"ausrichtung", "2"}}, 65151, 2},
        {{{"back_colour", "rot"}, {"align", "x"}}, 65151, 0},
    };
    for (const auto& c : cases) {
        Text_Basis_Lirvo l;
        l.load_xml(element(c.attrs).get(), "", false, nullptr);
        EXPECT_EQ(l.back_colour, c.back);
        EXPECT_EQ(l.align, c.align);
    }
}

TEST(TextAttributes, NumberFontIgnoresADescription)
{
    Text_Basis_Qztech q;
    // The description begins with a digit, but it must not be read as font 1; the default 6 stays.
    q.load_xml(element({{"font", "1;10;-13;0;0;0;700;1;0;0;0;0;0;0;0;Arial"}}).get(), "", false,
               nullptr);
    EXPECT_EQ(q.get_pixel_font(), 6u);
}

TEST(TextAttributes, BinaryRoundTripPerFamily)
{
    Text_Basis_Qztech q;
    // The umlaut takes two bytes in UTF-8, so these three characters count as four bytes in the
    // length checked below.
    q.Text = wxString::FromUTF8("T\xC3\xBCr");
    q.VorText = "<";
    q.NachText = ">";
    q.set_font_number(21);
    q.back_colour = 1;
    q.font_colour = 2;
    q.align = 1;
    q.invisible = 0;
    q.max_Text_length = 30;
    Objektpuffer b;
    q.scatter(b);
    // 3 strings (4+4, 4+1, 4+1), font number, five values.
    EXPECT_EQ(b.GetDataLen(), 8u + 5 + 5 + 4 + 20);
    Text_Basis_Qztech r;
    // gather moves the cursor past what it reads. Ending exactly at the buffer's length shows that
    // both directions agree on the fields, so another part could follow directly.
    size_t cursor = 0;
    r.gather(b, cursor);
    EXPECT_EQ(cursor, b.GetDataLen());
    EXPECT_EQ(r.Text, q.Text);
    EXPECT_EQ(r.VorText, "<");
    EXPECT_EQ(r.NachText, ">");
    EXPECT_EQ(r.get_pixel_font(), 21u);
    EXPECT_EQ(r.back_colour, 1u);
    EXPECT_EQ(r.font_colour, 2u);
    EXPECT_EQ(r.align, 1u);
    EXPECT_EQ(r.invisible, 0u);
    EXPECT_EQ(r.max_Text_length, 30);

    Text_Basis_Pontor p;
    p.Text = "";
    p.set_font_desc("Serif Bold 14");
    Objektpuffer pb;
    p.scatter(pb);
    Text_Basis_Pontor pr;
    cursor = 0;
    pr.gather(pb, cursor);
    EXPECT_EQ(pr.Text, "XXX");  // an empty text keeps the constructor's value
    EXPECT_EQ(pr.get_font_desc(), "Serif Bold 14");
}

TEST(TextAttributes, PartWithoutFontKindWritesAndReadsNoFont)
{
    Text_attributes t;
    Objektpuffer b;
    t.scatter(b);
    // Three empty strings take only their 4-byte lengths, and the five values take 20 bytes;
    // nothing is written in the font's place.
    EXPECT_EQ(b.GetDataLen(), 12u + 20u);
    wxXmlNode n(wxXML_ELEMENT_NODE, "Objekt_0");
    t.save_xml(&n, true, "", nullptr);
    EXPECT_FALSE(n.HasAttribute("font"));
}

TEST(TextAttributes, RgbColoursNarrowToRgb565)
{
    // Red is the lowest byte of the 24-bit colour, but the top five bits of the 16-bit one: 255
    // keeps 31, and 31 << 11 is 0xF800. Only the background is replaced by the key when invisible
    // is 1; the font colour is still converted.
    struct { uint32_t rgb; uint32_t invisible; uint32_t font565; uint32_t back565; } cases[] = {
        {0xFFFFFF, 0, 65535, 65535},
        {0x0000FF, 0, 0xF800, 0xF800},  // red
        {0x00FF00, 0, 0x07E0, 0x07E0},  // green
        {0xFF0000, 1, 0x001F, 65151},   // blue; a transparent background becomes the key
    };
    for (const auto& c : cases) {
        Text_Basis_Pontor p;
        p.font_colour = c.rgb;
        p.back_colour = c.rgb;
        p.invisible = c.invisible;
        Text_Basis_Qztech q;
        q.convert_from_Pontor(p);
        EXPECT_EQ(q.font_colour, c.font565);
        EXPECT_EQ(q.back_colour, c.back565);
    }
}

TEST(TextAttributes, TouchAndControllerFontMappings)
{
    const uint32_t from_controller[][2] = {{5, 3},  {6, 3},  {7, 3},  {8, 1},  {21, 1}, {9, 0},
                                           {22, 0}, {10, 2}, {11, 2}, {12, 4}, {23, 4}, {0, 4}};
    for (const auto& m : from_controller)
        EXPECT_EQ(Text_Basis_Lirvo::font_from_Qztech(m[0]), m[1]) << m[0];

    // Sizes 0 to 4 are translated by a table, while 7 passes through unchanged. Text, colours and
    // alignment are copied as they are.
    const uint32_t touch_to_controller[][2] = {{0, 8}, {1, 6}, {2, 9}, {3, 5}, {4, 10}, {7, 7}};
    for (const auto& m : touch_to_controller) {
        Text_Basis_Lirvo l;
        l.set_font_number(m[0]);
        l.Text = "t";
        l.back_colour = 12;
        l.font_colour = 34;
        l.align = 2;
        Text_Basis_Qztech q;
        q.convert_from_Lirvo(l);
        EXPECT_EQ(q.get_pixel_font(), m[1]) << m[0];
        EXPECT_EQ(q.Text, "t");
        EXPECT_EQ(q.back_colour, 12u);
        EXPECT_EQ(q.font_colour, 34u);
        EXPECT_EQ(q.align, 2u);
    }

    // Touch size 2 -> controller 9 -> touch size 0.
    Text_Basis_Lirvo l;
    // The two mappings are not inverse to each other, so converting there and back can change the
    // size.
    l.set_font_number(2);
    Text_Basis_Qztech q;
    q.convert_from_Lirvo(l);
    Text_Basis_Lirvo back;
    back.convert_from_Qztech(q);
    EXPECT_EQ(back.get_pixel_font(), 0u);
}
