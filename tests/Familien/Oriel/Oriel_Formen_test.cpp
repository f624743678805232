// The web monitoring's text and value objects byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/objekt_testhilfen.h"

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

}  // namespace

// The sample time alone leaves "Analog_Digital" out of the XML form; the
// binary form carries it for every special type (a text and a link alike).
TEST(OrielFormen, Text)
{
    struct Fall
    {
        int32_t sondertype;
        const char* xml;
        const char* hex;
    };
    const Fall faelle[] = {
        {Oriel_Mon_Obj::TEXT,
         "x_l=12\n"
         "y_o=34\n"
         "x_r=56\n"
         "y_u=78\n"
         "Sondertype=100\n"
         "Bezeichnung=Pumpe\n"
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
         "locked=2\n"
         "Analog_Digital=1\n"
         "Syntax=d7\n"
         "Syntax2=D7\n"
         "Objekt_Typ=Oriel_Mon_Obj\n",
         "0c00000038000000220000004e000000000000000000000000000000640000000000000002000000"
         "0500000050756d7065010000007002000000616e03000000503a2002000000202100000000605040"
         "00302010000100000000000000ffffffff0100000002000000010000000200000064370200000044"
         "37"},
        {Oriel_Mon_Obj::ABTASTZEIT,
         "x_l=12\n"
         "y_o=34\n"
         "x_r=56\n"
         "y_u=78\n"
         "Sondertype=6\n"
         "Bezeichnung=Pumpe\n"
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
         "locked=2\n"
         "Syntax=d7\n"
         "Syntax2=D7\n"
         "Objekt_Typ=Oriel_Mon_Obj\n",
         "0c00000038000000220000004e000000000000000000000000000000060000000000000002000000"
         "0500000050756d7065010000007002000000616e03000000503a2002000000202100000000605040"
         "00302010000100000000000000ffffffff0100000002000000010000000200000064370200000044"
         "37"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sondertype);
        Oriel_Mon_Obj o = text(f.sondertype);
        EXPECT_EQ(xml_zeilen(o), f.xml);
        EXPECT_EQ(puffer_hex(o), f.hex);
    }
}

TEST(OrielFormen, Value)
{
    CAN_Oriel_Mon_Obj w = wert();
    EXPECT_EQ(xml_zeilen(w), "x_l=12\n"
                             "y_o=34\n"
                             "x_r=56\n"
                             "y_u=78\n"
                             "Sondertype=0\n"
                             "Bezeichnung=Pumpe\n"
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
                             "locked=2\n"
                             "Analog_Digital=1\n"
                             "Syntax=d7\n"
                             "Syntax2=D7\n"
                             "Oriel_Mon_Val=7\n"
                             "Objekt_Typ=CAN_Oriel_Mon_Obj\n");
    EXPECT_EQ(puffer_hex(w), "0c00000038000000220000004e000000000000000000000000000000000000000000000002000000"
                             "0500000050756d7065010000007002000000616e03000000503a2002000000202100000000605040"
                             "00302010000100000000000000ffffffff0100000002000000010000000200000064370200000044"
                             "370700000009000000");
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
