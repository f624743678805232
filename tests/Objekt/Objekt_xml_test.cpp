// The legacy font form as stored in project files; the conversions that make
// real fonts are in the window tests.
#include <gtest/gtest.h>
#include "Objekt/Objekt_xml.h"
#include <wx/xml/xml.h>
#include <limits>
#include <vector>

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

TEST(ObjektXml, NumbersAreReadAsStrtollReadsThemAndWrittenAsPrintfWritesThem)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "e");
    struct
    {
        const char* text;
        bool ok;
        int32_t wert;
    } faelle[] = {
        {"\t\n\v\f\r 5", true, 5},
        {"-0", true, 0},
        {"+-3", false, 0},
        {"-", false, 0},
        {"--1", false, 0},
        {"- 1", false, 0},
        {"007", true, 7},
        {"9223372036854775807", false, 0},  // a long long, but no int32
        {"9223372036854775808", false, 0},  // past every long long
        {"-9223372036854775809", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& f : faelle) {
        e.DeleteAttribute("a");
        e.AddAttribute("a", f.text);
        int32_t v = 4711;
        EXPECT_EQ(read_xml_int(&e, "a", v), f.ok) << f.text;
        EXPECT_EQ(v, f.ok ? f.wert : 4711) << f.text;
    }
    // The first attribute of the name counts.
    e.AddAttribute("a", "8");
    int32_t v = 0;
    EXPECT_FALSE(read_xml_int(&e, "a", v));

    // Read in place, alike: the short forms the program writes and every
    // other one the reader takes or refuses; a number outside a field's
    // range is refused by that field.
    struct
    {
        const char* im_Text;  // as the file holds it
        bool zahl;
        long long wert;
    } an_Ort[] = {
        {"5", true, 5},
        {"-0", true, 0},
        {"+5", true, 5},
        {"&#32;5", true, 5},
        {"5 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"007", true, 7},
        {"-1", true, -1},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"2147483648", true, 2147483648LL},
        {"4294967295", true, 4294967295LL},
        {"4294967296", true, 4294967296LL},
        {"-2147483649", true, -2147483649LL},
        {"999999999999999999", true, 999999999999999999LL},    // eighteen digits
        {"-99999999999999999", true, -99999999999999999LL},    // a minus and seventeen
        {"9223372036854775807", true, 9223372036854775807LL},  // nineteen
        {"12px", false, 0},
        {"1-2", false, 0},
        {"&#x36;", true, 6},
        {"\xD9\xA3", false, 0},  // an Arabic-Indic three
    };
    for (const auto& f : an_Ort) {
        const std::string bytes = std::string("<e a=\"") + f.im_Text + "\"/>";
        XmlDokument doc;
        ASSERT_TRUE(doc.lies(bytes.data(), bytes.size(), false)) << f.im_Text;
        const bool int_ok = f.zahl && f.wert >= std::numeric_limits<int32_t>::min() &&
                            f.wert <= std::numeric_limits<int32_t>::max();
        int32_t v = 4711;
        EXPECT_EQ(read_xml_int(doc.GetRoot(), "a", v), int_ok) << f.im_Text;
        EXPECT_EQ(v, int_ok ? int32_t(f.wert) : 4711) << f.im_Text;
        const bool uint_ok = f.zahl && f.wert >= 0 && f.wert <= std::numeric_limits<uint32_t>::max();
        uint32_t u = 4711;
        EXPECT_EQ(read_xml_uint(doc.GetRoot(), "a", u), uint_ok) << f.im_Text;
        EXPECT_EQ(u, uint_ok ? uint32_t(f.wert) : 4711u) << f.im_Text;
    }

    for (long zahl : {0L, 7L, -1L, 1234567890L, std::numeric_limits<long>::max(), std::numeric_limits<long>::min()}) {
        EXPECT_EQ(dezimal(zahl), wxString::Format("%ld", zahl));
        wxXmlNode n(wxXML_ELEMENT_NODE, "n");
        add_xml_int(&n, "x", zahl);
        EXPECT_EQ(n.GetAttribute("x"), wxString::Format("%ld", zahl));
    }
}

TEST(ObjektXml, ColoursAreWrittenAsTheToolkitWritesThemInCssSyntax)
{
    for (const wxColour& farbe : {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(0, 255, 0), wxColour(12, 200, 7),
                                  wxColour(1, 2, 3, 128), wxColour(255, 0, 0, 0)})
        EXPECT_EQ(css_colour(farbe), farbe.GetAsString(wxC2S_CSS_SYNTAX));
    EXPECT_EQ(css_colour(wxColour(12, 200, 7)), "rgb(12, 200, 7)");
}

// A name given as a literal finds what the same name as a wide string finds:
// the first attribute of exactly that name (a name beyond ASCII is made a
// wide string as before).
TEST(ObjektXml, ALiteralNameFindsWhatTheSameWideNameFinds)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    e.AddAttribute("Wert2", "2");
    e.AddAttribute("Wert", "1");
    e.AddAttribute("Wert", "3");
    e.AddAttribute("Wurt", "4");
    e.AddAttribute(wxString::FromUTF8("Größe"), "5");
    e.AddAttribute("", "6");
    const char* const namen[] = {"Wert", "Wert2", "Wer", "Wurt", "Wart", "Größe", "Grösse", "", nullptr};
    for (const char* name : namen) {
        SCOPED_TRACE(name ? name : "(null)");
        const wxString breit = name ? wxString::FromUTF8(name) : wxString();
        wxString a = "-", b = "-";
        EXPECT_EQ(read_xml_string(&e, name, a), read_xml_string(&e, breit, b));
        EXPECT_EQ(a, b);
        uint32_t x = 99, y = 99;
        EXPECT_EQ(read_xml_uint(&e, name, x), read_xml_uint(&e, breit, y));
        EXPECT_EQ(x, y);
        // The value found is the attribute's own, where the element holds it.
        const wxXmlAttribute* erstes = e.GetAttributes();
        while (erstes && erstes->GetName() != breit)
            erstes = erstes->GetNext();
        EXPECT_EQ(xml_attribut(&e, name).toolkit(), erstes ? &erstes->GetValue() : nullptr);
    }
    EXPECT_FALSE(xml_attribut(nullptr, "Wert"));
    wxString w;
    ASSERT_TRUE(read_xml_string(&e, "Wert", w));
    EXPECT_EQ(w, "1");
    EXPECT_FALSE(read_xml_string(&e, "Wer", w));
}

// A colour reads as the toolkit's Set reads its text, also when the same texts
// come again among more others than the reader remembers, and a text Set
// refuses leaves the colour as it was, every time it comes.
TEST(ObjektXml, AColourReadsAsTheToolkitReadsItsTextEveryTime)
{
    std::vector<wxString> texte;
    for (int i = 0; i < 40; ++i)
        texte.push_back(wxString::Format("rgb(%d, %d, %d)", i, 255 - i, (i * 7) % 256));
    for (const char* t : {"rgb(1, 2)", "rgb(300, -4, 5)", "rgb(x)", "rgba(1, 2, 3, 0.5)", "red", "#0A0B0C",
                          "rgb( 9 ,8,7 )", "rgb(", "rgb(1, 2, 3) ", "RGB(4, 5, 6)", ""})
        texte.push_back(t);
    for (int runde = 0; runde < 3; ++runde)
        for (size_t i = 0; i < texte.size(); i += (runde == 1 ? 2 : 1)) {
            const wxString& t = texte[i];
            SCOPED_TRACE(t);
            wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
            e.AddAttribute("Farbe", t);
            wxColour c;
            const bool ok = c.Set(t);
            const wxColour erwartet = ok ? c : wxColour(10, 20, 30);
            wxColour gelesen(10, 20, 30);
            EXPECT_EQ(read_xml_colour(&e, "Farbe", gelesen), ok);
            EXPECT_EQ(gelesen.IsOk(), erwartet.IsOk());
            if (erwartet.IsOk()) {
                EXPECT_EQ(gelesen.GetRGBA(), erwartet.GetRGBA());
            }
        }
}
