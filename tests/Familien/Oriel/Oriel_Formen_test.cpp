// The web monitoring's text and value objects byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/webtext_testhilfen.h"

namespace Oriel_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

Oriel_Mon_Obj text(int32_t sondertype)
{
    Oriel_Mon_Obj o;
    webtest::setze_Webtext(o);
    o.Sondertype = sondertype;
    o.Analog_Digital = 1;
    return o;
}

CAN_Oriel_Mon_Obj wert()
{
    CAN_Oriel_Mon_Obj w;
    webtest::setze_Webtext(w);
    w.Analog_Digital = 1;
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
        const char* xml_analog_digital;
        const char* hex_sondertype;
    };
    for (const Fall& f : {Fall{Oriel_Mon_Obj::TEXT, "Analog_Digital=1\n", "64000000"},
                          Fall{Oriel_Mon_Obj::ABTASTZEIT, "", "06000000"}}) {
        SCOPED_TRACE(f.sondertype);
        Oriel_Mon_Obj o = text(f.sondertype);
        EXPECT_EQ(xml_zeilen(o), webtest::objekt_zeilen(std::to_string(f.sondertype)) + webtest::text_zeilen +
                                     f.xml_analog_digital + webtest::wertcode_zeilen + "Objekt_Typ=Oriel_Mon_Obj\n");
        EXPECT_EQ(puffer_hex(o), webtest::text_hex(f.hex_sondertype) + "01000000" + webtest::wertcode_hex);
    }
}

TEST(OrielFormen, Value)
{
    CAN_Oriel_Mon_Obj w = wert();
    EXPECT_EQ(xml_zeilen(w), webtest::objekt_zeilen("1") + webtest::text_zeilen + "Analog_Digital=1\n" +
                                 webtest::wertcode_zeilen +
                                 "Oriel_Mon_Val=7\n"
                                 "Objekt_Typ=CAN_Oriel_Mon_Obj\n");
    EXPECT_EQ(puffer_hex(w), webtest::text_hex("01000000") + "01000000" + webtest::wertcode_hex + "0700000009000000");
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

}  // namespace Oriel_Formen_test
