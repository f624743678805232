// The online schema's text and value objects byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/webtext_testhilfen.h"

namespace Quendel_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

Quendel_Obj text()
{
    Quendel_Obj q;
    webtest::setze_Webtext(q);
    q.Einheit = 0;
    return q;
}

CAN_Quendel_Obj wert()
{
    CAN_Quendel_Obj w;
    webtest::setze_Webtext(w);
    w.Einheit = 0;
    w.can_knoten = 32;
    w.can_index = 0x2010;
    w.can_subindex = 5;
    w.gueltig = 0;
    return w;
}

// What the text and the value write alike: the Objekt part, the text part
// and the own part.
const std::string text_xml =
    webtest::objekt_zeilen("1") + webtest::text_zeilen + "Einheit=0\n" + webtest::wertcode_zeilen;
const std::string text_hex = webtest::text_hex("01000000") + "00000000" + webtest::wertcode_hex;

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
                                        "changeable=10\n"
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

}  // namespace Quendel_Formen_test
