// The interface-device link object: modes and their lengths, URL and HTML
// escaping, both stored forms, conversion from a link area, menus, handles.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/objekt_testhilfen.h"
#include "support/wx_asserts.h"

namespace PontorLinkObj_test {

// The tests share no state: each builds its own PontorLinkObj objects on the spot. set_Mode ties
// them together, because it sets Mode along with max_Text_length and max_url_length, and the later
// tests read those lengths back to see that loading leaves them as a direct call would. For both
// stored forms an object is written, a second one is created from the result and the fields are
// compared; a shortened input then shows what the loaded object falls back to.
TEST(PontorLink, ModeSetsTheMaximumLengths)
{
    struct Fall { int mode, text, url; };
    // A length of -1 goes with a field the mode does not offer: mode 1 has a text and no URL, mode
    // 3 a URL and no text, mode 0 neither.
    const Fall faelle[] = {{0, -1, -1}, {1, 84, -1}, {2, 112, 255}, {3, -1, 255}};
    for (const Fall& f : faelle) {
        PontorLinkObj p;
        p.set_Mode(f.mode);
        EXPECT_EQ(p.get_Mode(), f.mode);
        EXPECT_EQ(p.max_Text_length, f.text);
        EXPECT_EQ(p.max_url_length, f.url);
    }
    PontorLinkObj p;
    p.set_Mode(2);
    // An unknown mode is stored as it is but leaves the lengths alone. After 2 and then 7 the
    // object reports Mode 7 with the 112 and 255 of mode 2, so the lengths can belong to an
    // earlier mode.
    p.set_Mode(7);
    EXPECT_EQ(p.Mode, 7);
    EXPECT_EQ(p.max_Text_length, 112);
    EXPECT_EQ(p.max_url_length, 255);
}

TEST(PontorLink, UrlAndHtmlEscaping)
{
    PontorLinkObj p;
    // In a URL the double quote turns into %22, while &, < and > pass through unchanged; the HTML
    // escaping further down does replace those.
    p.set_url("http://x.de/a?b=\"1\"&c=<2>");
    EXPECT_EQ(p.get_url_escaped(), "http://x.de/a?b=%221%22&c=<2>");
    p.set_url(wxString());
    EXPECT_EQ(p.get_url_escaped(), "");
    // Entities already in the input are not recognised: the trailing &amp; comes out as &amp;amp;.
    // A text must therefore be escaped once and no more.
    EXPECT_EQ(PontorLinkObj::escape_html("a & b < c > \"d\" &amp;"),
              "a &amp; b &lt; c &gt; &quot;d&quot; &amp;amp;");
    p.Text = "<b>";
    EXPECT_EQ(p.get_Text_html(), "&lt;b&gt;");
}

TEST(PontorLink, ConstructorsAndConversionFromALinkArea)
{
    PontorLinkObj p;
    EXPECT_EQ(p.x_r, 50);
    EXPECT_EQ(p.y_u, 50);
    EXPECT_EQ(p.Ziel, -1);
    EXPECT_EQ(p.Text, "");
    EXPECT_EQ(p.back_colour, 65151u);
    EXPECT_EQ(p.invisible, 1u);
    EXPECT_EQ(p.Sperre, 0);
    // The factory hands back a raw pointer that the caller has to delete, hence the unique_ptr.
    // Its object starts with Sperre 10, where the plain constructor leaves 0.
    std::unique_ptr<PontorLinkObj> t(PontorLinkObj::PontorLinkObj_values("Link Text"));
    EXPECT_EQ(t->Bezeichnung, "Link Text");
    EXPECT_EQ(t->Sperre, 10);

    LinkObj alt;
    alt.Sondertype = 102;
    alt.Bezeichnung = "Start";
    alt.Sperre = 1;
    alt.Ziel = 4;
    alt.x_l = 33;
    std::unique_ptr<PontorLinkObj> neu(PontorLinkObj::PontorLinkObj_values("Seite vor"));
    neu->set_Mode(0);
    // The values taken over must replace those the factory set: "Seite vor" becomes "Start" and
    // Sperre goes from 10 to 1. Mode is still 0 afterwards, so the result is again a link area.
    neu->copy_from(alt);
    EXPECT_EQ(neu->Mode, 0);
    EXPECT_EQ(neu->Sondertype, 102);
    EXPECT_EQ(neu->Bezeichnung, "Start");
    EXPECT_EQ(neu->Sperre, 1);
    EXPECT_EQ(neu->Ziel, 4);
    EXPECT_EQ(neu->x_l, 33);
}

TEST(PontorLink, XmlRoundTripAndMissingMode)
{
    PontorLinkObj p;
    p.set_Mode(2);
    p.Ziel = 3;
    p.Text = "Hilfe";
    p.VorText = "v";
    p.set_url("https://example.org/");
    p.newTab = 1;
    p.Sperre = 10;
    p.align = 2;
    p.font_colour = 0x0000FF;
    p.invisible = 0;
    p.set_Syntax("s1");
    p.set_Syntax2("s2");
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(e.get(), true, wxString(), nullptr);
    const auto namen = objtest::attribute_names(e.get());
    // The order of the attributes is part of the stored form. The link's own ones come last and
    // Objekt_Typ closes the list, so a new attribute shifts this window of seven and fails the
    // comparison.
    const std::vector<std::string> ende(namen.end() - 7, namen.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Mode", "locked", "newTab", "url", "Syntax", "Syntax2", "Objekt_Typ"}));
    EXPECT_EQ(namen[8], "Ziel");
    EXPECT_EQ(namen[9], "Pfad");
    // The factory picks the class from Objekt_Typ and returns the base type, so the cast also
    // checks that the right class was created.
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* r = dynamic_cast<PontorLinkObj*>(o.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mode, 2);
    // 112 is the text length of mode 2: loading has to bring the limits along with the mode, not
    // just the number.
    EXPECT_EQ(r->max_Text_length, 112);
    EXPECT_EQ(r->Ziel, 3);
    EXPECT_EQ(r->Text, "Hilfe");
    EXPECT_EQ(r->VorText, "v");
    EXPECT_EQ(r->url, "https://example.org/");
    EXPECT_EQ(r->newTab, 1);
    EXPECT_EQ(r->Sperre, 10);
    EXPECT_EQ(r->align, 2u);
    EXPECT_EQ(r->font_colour, 0x0000FFu);
    EXPECT_EQ(r->invisible, 0u);
    EXPECT_EQ(r->get_Syntax(), "s1");
    EXPECT_EQ(r->get_Syntax2(), "s2");

    // No "Mode": a link area to a page.
    auto ohne = objtest::element({{"Objekt_Typ", "PontorLinkObj"}, {"Ziel", "2"}});
    std::unique_ptr<Objekt> m(create_Objekt_from_xml(ohne.get(), wxString(), false, nullptr));
    auto* a = dynamic_cast<PontorLinkObj*>(m.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Mode, 0);
    EXPECT_EQ(a->max_Text_length, -1);
    EXPECT_EQ(a->get_Position_mode(), 1);
}

TEST(PontorLink, BinaryRoundTripKeepsAllButPrefixAndSuffix)
{
    PontorLinkObj p;
    p.set_Mode(1);
    p.Sperre = 10;
    p.align = 1;
    p.back_colour = 0x123456;
    p.font_colour = 0x654321;
    p.invisible = 0;
    p.newTab = 1;
    // The literal is split before "ck" because a hex escape takes in all hex digits that follow:
    // \xBCc would be read as one escape with the c inside it.
    p.Text = wxString::FromUTF8("Zur\xC3\xBC" "ck");
    p.VorText = "vor";
    p.url = "u";
    p.font = wxString("Sans 12");
    p.Syntax = "a";
    p.Syntax2 = "b";
    p.Ziel = 8;
    Objektpuffer b;
    p.scatter_all(b);
    // The own part field by field: the mode, the numbers, then the strings.
    Objektpuffer eigen, gleich;
    p.scatter(eigen);
    // Seven 32-bit numbers and five strings, in this order. Comparing bytes catches a field that
    // is moved, added or widened even when reading was changed in the same way and the round trip
    // alone would still pass.
    for (int32_t v : {1, 10, 1, 0x123456, 0x654321, 0, 1})
        scatter_value(gleich, v);
    for (const wxString& t : {p.Text, wxString("u"), wxString("Sans 12"), wxString("a"), wxString("b")})
        scatter_string(gleich, t);
    EXPECT_EQ(objtest::bytes(eigen), objtest::bytes(gleich));
    std::unique_ptr<PontorLinkObj> r(PontorLinkObj::create_from_binary(b));
    EXPECT_EQ(r->Mode, 1);
    EXPECT_EQ(r->max_Text_length, 84);
    EXPECT_EQ(r->Sperre, 10);
    EXPECT_EQ(r->align, 1u);
    EXPECT_EQ(r->back_colour, 0x123456u);
    EXPECT_EQ(r->font_colour, 0x654321u);
    EXPECT_EQ(r->invisible, 0u);
    EXPECT_EQ(r->newTab, 1);
    EXPECT_EQ(r->Text, p.Text);
    EXPECT_EQ(r->url, "u");
    EXPECT_EQ(r->get_font_desc(), "Sans 12");
    EXPECT_EQ(r->Syntax, "a");
    EXPECT_EQ(r->Syntax2, "b");
    EXPECT_EQ(r->Ziel, 8);
    // p holds "vor", but the five strings of the own part do not include VorText, so the loaded
    // object has an empty one.
    EXPECT_EQ(r->VorText, "");

    // A buffer that ends after the link part: Mode 0 with its lengths.
    Objektpuffer kurz;
    // The qualified calls write just the two base parts and bypass the overriding scatter, so the
    // buffer stops where the link's own fields would begin.
    p.Objekt::scatter(kurz);
    p.Link_Basis::scatter(kurz);
    // This has to exist before the short buffer is read: reading beyond the end raises toolkit
    // asserts, which are expected and counted here.
    hvtest::ExpectAssert erwartet;
    std::unique_ptr<PontorLinkObj> k(PontorLinkObj::create_from_binary(kurz));
    EXPECT_GT(erwartet.seen(), 0);
    EXPECT_EQ(k->Mode, 0);
    EXPECT_EQ(k->max_url_length, -1);
}

TEST(PontorLink, MenuEntriesPositionModesAndHandles)
{
    struct Fall { int mode, sondertype; bool link_zu, eigenschaften; int position; };
    // A Sondertype of 102 or 103 takes away the Link_zu entry that mode 0 otherwise has. The
    // unknown mode 9 keeps Link_zu, has no Eigenschaften and reports position mode -1.
    const Fall faelle[] = {{0, 0, true, false, 1},  {1, 0, true, true, 0},   {2, 0, false, true, 0},
                           {3, 0, false, true, 1},  {0, 102, false, false, 1}, {0, 103, false, false, 1},
                           {1, 102, false, true, 0}, {9, 0, true, false, -1}};
    for (const Fall& f : faelle) {
        PontorLinkObj p;
        p.set_Mode(f.mode);
        p.Sondertype = f.sondertype;
        EXPECT_EQ(p.has_Menuepunkt(Menuepunkt::Link_zu), f.link_zu) << f.mode << "/" << f.sondertype;
        EXPECT_EQ(p.has_Menuepunkt(Menuepunkt::Eigenschaften), f.eigenschaften) << f.mode << "/" << f.sondertype;
        EXPECT_EQ(p.get_Position_mode(), f.position);
        EXPECT_TRUE(p.has_Menuepunkt(Menuepunkt::Loeschen));
    }
    PontorLinkObj flaeche;
    flaeche.shown_x_l = 0;
    flaeche.shown_x_r = 50;
    // The same point gives different handles: 3 on an area, whose position mode is 1, and 2 on a
    // link text, whose position mode is 0. At x = 60, beyond the right edge at 50, no handle is
    // hit and the answer is 0.
    EXPECT_EQ(flaeche.hit_handles(2, 2), 3);
    PontorLinkObj text;
    text.set_Mode(1);
    text.shown_x_l = 0;
    text.shown_x_r = 50;
    EXPECT_EQ(text.hit_handles(2, 2), 2);
    EXPECT_EQ(text.hit_handles(60, 2), 0);
}

}  // namespace PontorLinkObj_test
