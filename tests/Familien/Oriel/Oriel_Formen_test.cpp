// The web monitoring's text and value objects byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/objekt_testhilfen.h"
#include <string>

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// Every stored field away from its default.
void fuelle(Oriel_Mon_Obj& o, int32_t sondertype)
{
    o.x_l = 12;
    o.y_o = 34;
    o.x_r = 56;
    o.y_u = 78;
    o.Sondertype = sondertype;
    o.Bezeichnung = "Pumpe";
    o.simple_bez = "p";
    o.Selectable = 0;
    o.Sperre = 2;
    o.VorText = "P: ";
    o.Text = "an";
    o.NachText = " !";
    o.back_colour = 0x405060;
    o.font_colour = 0x102030;
    o.align = 1;
    o.invisible = 0;
    o.lockabel = 1;
    o.Analog_Digital = 1;
    o.Syntax = "d7";
    o.Syntax2 = "D7";
}

Oriel_Mon_Obj text(int32_t sondertype)
{
    Oriel_Mon_Obj o;
    fuelle(o, sondertype);
    return o;
}

CAN_Oriel_Mon_Obj wert()
{
    CAN_Oriel_Mon_Obj w;
    fuelle(w, 0);
    w.Oriel_Mon_Val = 7;
    w.Oriel_Mon_Val2 = 9;
    return w;
}

// The attributes before the special type, between it and "Analog_Digital",
// and after that, and the bytes before and after the special type.
const std::string xml_anfang = "x_l=12\n"
                               "y_o=34\n"
                               "x_r=56\n"
                               "y_u=78\n";
const std::string xml_mitte = "Bezeichnung=Pumpe\n"
                              "simple_bez=p\n"
                              "Selectable=0\n"
                              "back_colour=4214880\n"
                              "font_colour=1056816\n"
                              "Text=an\n"
                              "VorText=P: \n"
                              "NachText= !\n"
                              "invisible=0\n"
                              "align=1\n"
                              "font=\n"
                              "lockabel=1\n"
                              "locked=2\n";
const std::string xml_ende = "Syntax=d7\n"
                             "Syntax2=D7\n";
const std::string hex_anfang = "0c00000038000000220000004e000000000000000000000000000000";
const std::string hex_ende = "00000000020000000500000050756d7065010000007002000000616e03000000503a200200000020"
                             "210000000060504000302010000100000000000000ffffffff010000000200000001000000020000"
                             "006437020000004437";

}  // namespace

// The sample time alone leaves "Analog_Digital" out of the XML form; the
// binary form carries it for every special type (a text and a link alike).
TEST(OrielFormen, Text)
{
    struct Fall
    {
        int32_t sondertype;
        const char* xml_sondertype;
        const char* xml_analog_digital;
        const char* hex_sondertype;
    };
    for (const Fall& f : {Fall{Oriel_Mon_Obj::TEXT, "Sondertype=100\n", "Analog_Digital=1\n", "64000000"},
                          Fall{Oriel_Mon_Obj::ABTASTZEIT, "Sondertype=6\n", "", "06000000"}}) {
        SCOPED_TRACE(f.sondertype);
        Oriel_Mon_Obj o = text(f.sondertype);
        EXPECT_EQ(xml_zeilen(o), xml_anfang + f.xml_sondertype + xml_mitte + f.xml_analog_digital + xml_ende +
                                     "Objekt_Typ=Oriel_Mon_Obj\n");
        EXPECT_EQ(puffer_hex(o), hex_anfang + f.hex_sondertype + hex_ende);
    }
}

TEST(OrielFormen, Value)
{
    CAN_Oriel_Mon_Obj w = wert();
    EXPECT_EQ(xml_zeilen(w), xml_anfang + "Sondertype=0\n" + xml_mitte + "Analog_Digital=1\n" + xml_ende +
                                 "Oriel_Mon_Val=7\n"
                                 "Objekt_Typ=CAN_Oriel_Mon_Obj\n");
    EXPECT_EQ(puffer_hex(w), hex_anfang + "00000000" + hex_ende + "0700000009000000");
}

// Read back, both forms give the same again; the second number only in the
// binary form.
TEST(OrielFormen, FormsReadBackWhole)
{
    for (int32_t sondertype : {Oriel_Mon_Obj::TEXT, Oriel_Mon_Obj::ABTASTZEIT}) {
        Oriel_Mon_Obj o = text(sondertype);
        EXPECT_EQ(puffer_hex(*objtest::through_binary(o)), puffer_hex(o));
        EXPECT_EQ(xml_zeilen(*objtest::through_xml(o)), xml_zeilen(o));
    }
    CAN_Oriel_Mon_Obj w = wert();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    auto x = objtest::through_xml(w);
    EXPECT_EQ(x->Oriel_Mon_Val2, 0);
    EXPECT_EQ(xml_zeilen(*x), xml_zeilen(w));
}
