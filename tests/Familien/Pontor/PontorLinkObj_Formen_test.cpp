// The interface-device link's stored forms byte for byte: the whole XML
// attribute sequence and the binary form of the drag-and-drop and undo
// buffers (the link has no format transfer), and both read back whole.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/objekt_testhilfen.h"

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

PontorLinkObj textlink()
{
    PontorLinkObj p;
    objtest::setze_Objektteil(p, "Hilfe", "h");
    p.Ziel = 3;
    p.Pfad = "seite3";
    p.set_Mode(2);
    p.Text = "Mehr";
    p.VorText = "v";
    p.NachText = "n";
    p.align = 2;
    p.back_colour = 0x123456;
    p.font_colour = 0x654321;
    p.invisible = 0;
    p.newTab = 1;
    p.url = "https://example.org/";
    p.font = wxString("Sans 12");
    p.Syntax = "s1";
    p.Syntax2 = "s2";
    return p;
}

}  // namespace

TEST(PontorLinkFormen, Forms)
{
    PontorLinkObj p = textlink();
    // After the Objekt part.
    const std::string eigen = "Ziel=3\n"
                              "Pfad=seite3\n"
                              "back_colour=1193046\n"
                              "font_colour=6636321\n"
                              "Text=Mehr\n"
                              "VorText=v\n"
                              "NachText=n\n"
                              "invisible=0\n"
                              "align=2\n"
                              "font=1;12;-16;0;0;0;400;0;0;0;0;0;0;0;0;Sans\n"
                              "Mode=2\n"
                              "locked=10\n"
                              "newTab=1\n"
                              "url=https://example.org/\n"
                              "Syntax=s1\n"
                              "Syntax2=s2\n"
                              "Objekt_Typ=PontorLinkObj\n";
    EXPECT_EQ(xml_zeilen(p), objtest::objektteil_zeilen("Hilfe", "h") + eigen);
    EXPECT_EQ(puffer_hex(p), "080000005a000000090000003c00000000000000000000000000000001000000000000000a000000"
                             "0500000048696c666501000000680300000006000000736569746533020000000a00000002000000"
                             "56341200214365000000000001000000040000004d6568721400000068747470733a2f2f6578616d"
                             "706c652e6f72672f0700000053616e73203132020000007331020000007332");
}

// Read back, both forms give the same again, the mode's lengths included.
TEST(PontorLinkFormen, FormsReadBackWhole)
{
    PontorLinkObj p = textlink();
    auto b = objtest::through_binary(p);
    EXPECT_EQ(puffer_hex(*b), puffer_hex(p));
    EXPECT_EQ(b->max_url_length, 255);
    auto x = objtest::through_xml(p);
    ASSERT_TRUE(x);
    EXPECT_EQ(xml_zeilen(*x), xml_zeilen(p));
    EXPECT_EQ(x->max_Text_length, 112);
}
