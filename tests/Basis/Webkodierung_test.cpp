// The encoders of values written into web pages, case by case.
#include "Basis/Webkodierung.h"
#include <gtest/gtest.h>
#include <wx/colour.h>

namespace Webkodierung_test {

// Text bound for a web page is checked at each place it can land: link target, HTML text, script
// string, style sheet and relative address. Each context has its own encoder or judge, and their
// results are not interchangeable. The tables pair inputs with exact results, so a change to any
// accepted form shows up here.
TEST(Webkodierung, LinkTargetsAreJudgedAsTheBrowserReadsThem)
{
    struct Fall
    {
        const char* url;
        bool erlaubt;
    };
    // Only http, https and addresses without a scheme pass. The judgement must see through what a
    // browser undoes: letter case, leading blanks and control characters, tabs and line breaks
    // inside the scheme, and character references. In "&#0000106avascript" the number ends at the
    // "a" even without a semicolon, and 106 is "j". A colon behind "?" cannot end a scheme, so
    // "hilfe.html?a&colon;b" passes.
    const Fall faelle[] = {
        {"http://anlage.example/a?b=1&c=2", true},
        {"HTTPS://anlage.example/", true},
        {"hilfe.html", true},
        {"schema.html#2", true},
        {"/index.html", true},
        {"//anlage.example/x", true},
        {"192.168.0.10:8080/x", true},  // no scheme's form: a relative address
        {"", true},
        {"javascript:alert(1)", false},
        {"  JaVaScRiPt:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {"java\nscript:alert(1)", false},
        {"&#106;avascript:alert(1)", false},
        {"&#x6A;avascript:alert(1)", false},
        {"&#0000106avascript:alert(1)", false},
        {"javascript&colon;alert(1)", false},
        {"javascript&#58;alert(1)", false},
        {"java&Tab;script:alert(1)", false},
        {"jav&#x09;ascript:alert(1)", false},
        {"\x01javascript:alert(1)", false},
        {"vbscript:msgbox(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"file:///etc/passwd", false},
        {"mailto:a@b.example", false},
        {"a&b.html", false},  // a reference that could hide a colon
        {"hilfe.html?a&colon;b", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ist_erlaubtes_Linkziel(wxString::FromUTF8(f.url)), f.erlaubt) << f.url;
}

// The four characters as entities, everything else as it stands; written
// into a line, the same bytes in UTF-8, and nothing of a text without them.
TEST(Webkodierung, HtmlTextsAsEntitiesAndAsTheirUtf8Bytes)
{
    struct Fall
    {
        wxString text;
        wxString erwartet;
    };
    // Existing entities are encoded again, so "&amp;" is shown literally. The apostrophe stays, so
    // an attribute holding the result needs double quotes.
    const Fall faelle[] = {
        {"", ""},
        {"Vorlauf 1", "Vorlauf 1"},
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
        {"&amp;", "&amp;amp;"},
        {wxString::FromUTF8("\xC3\xA4 < \xE2\x82\xAC"), wxString::FromUTF8("\xC3\xA4 &lt; \xE2\x82\xAC")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.utf8_string());
        EXPECT_EQ(html_Text(f.text), f.erwartet);
        std::string aus = "x";
        EXPECT_TRUE(haenge_html_Text_an(aus, f.text));
        EXPECT_EQ(aus, "x" + f.erwartet.utf8_string());
    }
    std::string aus = "x";
    // The last character lies beyond Unicode and has no UTF-8 form. The "a<" before it must not be
    // left behind in the target.
    EXPECT_FALSE(haenge_html_Text_an(aus, wxString("a<") + wxString(std::wstring(1, wchar_t(0x110000)))));
    EXPECT_EQ(aus, "x");
}

TEST(Webkodierung, ScriptStringsNeverHoldALessThanSign)
{
    // With false, hyphens stay as they are. By default the second of two adjacent hyphens becomes
    // \x2D, so neither "<!--" nor "-->" appears, while the single hyphen in "Keller 1 - Ost" is
    // kept.
    EXPECT_EQ(Skript_Text("<!--<script>\"a\\b\"\n-->", false), "\\x3C!--\\x3Cscript>\\\"a\\\\b\\\"\\n-->");
    EXPECT_EQ(Skript_Text("<!--<script>\n-->"), "\\x3C!-\\x2D\\x3Cscript>\\n-\\x2D>");
    EXPECT_EQ(Skript_Text("Keller 1 - Ost"), "Keller 1 - Ost");
}

TEST(Webkodierung, OnlyTheProgramsOwnColourFormsReachAStyleSheet)
{
    // Accepted are six hex digits after "#", rgb() with three values up to 255, and rgba() with an
    // alpha from 0 to 1 of at most three decimals. An alpha of 128 fits this form: 128 / 255 gives
    // 0.502.
    for (const char* gut : {"#FFFFFF", "#a0b1c2", "rgb(255, 255, 255)", "rgb(0,0,0)", "rgb( 1 , 2 , 3 )",
                            "rgba(1, 2, 3, 0.502)", "rgba(1, 2, 3, 0)", "rgba(1, 2, 3, 1.000)"})
        EXPECT_TRUE(ist_Farbtext(gut)) << gut;
    // The toolkit's own CSS form of colours with and without alpha.
    for (const wxColour& c : {wxColour(1, 2, 3), wxColour(1, 2, 3, 128), wxColour(255, 255, 255, 0)})
        EXPECT_TRUE(ist_Farbtext(c.GetAsString(wxC2S_CSS_SYNTAX))) << c.GetAsString(wxC2S_CSS_SYNTAX);
    for (const char* gut : {"#102030"})
        EXPECT_TRUE(ist_Farbtext(gut)) << gut;
    // The whole text must match, so a valid colour followed by anything else fails. "0." lacks a
    // digit after the point, and rgba() without an alpha is refused.
    for (const char* schlecht :
         {"", "#FFF", "#FFFFFFF", "#GGGGGG", "red", "rgb(256, 0, 0)", "rgb(1, 2)", "rgb(1, 2, 3, 4)", "rgb(1,2,3);}",
          "rgb(1, 2, 3)x", "red;}</style><script>alert(1)</script>", "rgb(-1, 2, 3)", "rgba(1, 2, 3)",
          "rgba(1, 2, 3, 2)", "rgba(1, 2, 3, 0.5555)", "rgba(1, 2, 3, 0.)", "rgba(1, 2, 3, 10)"})
        EXPECT_FALSE(ist_Farbtext(schlecht)) << schlecht;
    EXPECT_EQ(CSS_Farbe("rgb(1, 2, 3)", "#FFFFFF"), "rgb(1, 2, 3)");
    // Anything that is not a colour text gives way to the second argument.
    EXPECT_EQ(CSS_Farbe("x;}", "#FFFFFF"), "#FFFFFF");
}

TEST(Webkodierung, FontNamesAndRelativeAddresses)
{
    EXPECT_EQ(CSS_Name("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(CSS_Name(wxString::FromUTF8("Schrift_1-2.a, Sans \xC3\x84")),
              wxString::FromUTF8("Schrift_1-2.a, Sans \xC3\x84"));
    // Each escape ends with a blank, which CSS takes as part of it; otherwise a following hex
    // digit would be read into the code.
    EXPECT_EQ(CSS_Name("a;}</style>"), "a\\3B \\7D \\3C \\2F style\\3E ");
    EXPECT_EQ(relative_URL("Heizung.png"), "Heizung.png");
    EXPECT_EQ(relative_URL("Schema 1.png"), "Schema 1.png");
    // Without "./" the part before the colon would be read as a scheme. In the next name a slash
    // comes before the colon, so no prefix is needed.
    EXPECT_EQ(relative_URL("Heizung:A.png"), "./Heizung:A.png");
    EXPECT_EQ(relative_URL("schematic_files/a:b.png"), "schematic_files/a:b.png");
    // Blanks at the ends would be stripped from an address and are encoded, while the inner one in
    // "Schema 1.png" stays. "#" and "?" would start a fragment or query, and "%" an escape.
    EXPECT_EQ(relative_URL(" a%#?\\\"\t.png "), "%20a%25%23%3F%5C%22%09.png%20");
    EXPECT_EQ(relative_URL(wxString::FromUTF8("K\xC3\xBChlung.png")), wxString::FromUTF8("K\xC3\xBChlung.png"));
}

}  // namespace Webkodierung_test
