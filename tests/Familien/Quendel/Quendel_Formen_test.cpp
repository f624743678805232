// The online schema's text and value objects byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/objekt_testhilfen.h"
#include <string>

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// Every stored field away from its default.
void fuelle(Quendel_Obj& q)
{
    q.x_l = 12;
    q.y_o = 34;
    q.x_r = 56;
    q.y_u = 78;
    q.Sondertype = 3;
    q.Bezeichnung = "Vorlauf";
    q.simple_bez = "vl";
    q.Selectable = 0;
    q.Sperre = 2;
    q.VorText = "T: ";
    q.Text = "20,5";
    q.NachText = " C";
    q.back_colour = 0x405060;
    q.font_colour = 0x102030;
    q.align = 2;
    q.invisible = 0;
    q.lockabel = 1;
    q.Einheit = 0;
    q.Syntax = "$d1e0";
    q.Syntax2 = "$D1e0";
}

Quendel_Obj text()
{
    Quendel_Obj q;
    fuelle(q);
    return q;
}

CAN_Quendel_Obj wert()
{
    CAN_Quendel_Obj w;
    fuelle(w);
    w.can_knoten = 32;
    w.can_index = 0x2010;
    w.can_subindex = 5;
    w.gueltig = 0;
    return w;
}

// What the text and the value write alike: the Objekt part, the text part
// and the own part.
const std::string text_xml = "x_l=12\n"
                             "y_o=34\n"
                             "x_r=56\n"
                             "y_u=78\n"
                             "Sondertype=3\n"
                             "Bezeichnung=Vorlauf\n"
                             "simple_bez=vl\n"
                             "Selectable=0\n"
                             "back_colour=4214880\n"
                             "font_colour=1056816\n"
                             "Text=20,5\n"
                             "VorText=T: \n"
                             "NachText= C\n"
                             "invisible=0\n"
                             "align=2\n"
                             "font=\n"
                             "lockabel=1\n"
                             "locked=2\n"
                             "Einheit=0\n"
                             "Syntax=$d1e0\n"
                             "Syntax2=$D1e0\n";
const std::string text_hex = "0c00000038000000220000004e000000000000000000000000000000030000000000000002000000"
                             "07000000566f726c61756602000000766c0400000032302c3503000000543a200200000020430000"
                             "000060504000302010000200000000000000ffffffff010000000200000000000000050000002464"
                             "316530050000002444316530";

}  // namespace

TEST(QuendelFormen, Text)
{
    Quendel_Obj q = text();
    EXPECT_EQ(xml_zeilen(q), text_xml + "Objekt_Typ=Quendel_Obj\n");
    EXPECT_EQ(puffer_hex(q), text_hex);
}

TEST(QuendelFormen, Value)
{
    CAN_Quendel_Obj w = wert();
    EXPECT_EQ(xml_zeilen(w), text_xml + "can_knoten=32\n"
                                        "can_index=8208\n"
                                        "can_subindex=5\n"
                                        "changeable=2\n"
                                        "Objekt_Typ=CAN_Quendel_Obj\n");
    EXPECT_EQ(puffer_hex(w), text_hex + "200000001020000005000000");
}

// Read back, both forms give the same again.
TEST(QuendelFormen, FormsReadBackWhole)
{
    Quendel_Obj q = text();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(q)), puffer_hex(q));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(q)), xml_zeilen(q));
    CAN_Quendel_Obj w = wert();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(w)), xml_zeilen(w));
}
