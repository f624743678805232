// The interface device's text and bus value, their stored forms byte for
// byte: the whole XML attribute sequence and the binary form of the
// drag-and-drop and undo buffers.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/objekt_testhilfen.h"
#include "Objekt/werttext_testhilfe.h"

namespace Pontor_Werttext_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

template <class T>
void fuelle_Text(T& t)
{
    objtest::fuelle_Objekt_und_Texte(t, t);
    t.font = wxString("Sans Bold 12");
    t.back_colour = 0x123456;
    t.font_colour = 0xABCDEF;
    t.Einheit = 0;
    t.lockabel = 4;
    t.Syntax = "<#s1>";
    t.Syntax2 = "<#s2>";
}

Pontor_Obj text()
{
    Pontor_Obj t;
    fuelle_Text(t);
    return t;
}

CAN_Pontor_Obj wert()
{
    CAN_Pontor_Obj w;
    fuelle_Text(w);
    objtest::fuelle_Wertteil(w);
    return w;
}

const std::string TEXT_XML = std::string(objtest::OBJEKTTEIL_XML) + "back_colour=1193046\n"
                                                                    "font_colour=11259375\n"
                                                                    "Text=XXX\n"
                                                                    "VorText=T=\n"
                                                                    "NachText=K\n"
                                                                    "invisible=0\n"
                                                                    "align=2\n"
                                                                    "font=1;12;-16;0;0;0;700;0;0;0;0;0;0;0;0;Sans\n"
                                                                    "lockabel=4\n"
                                                                    "locked=3\n"
                                                                    "Einheit=0\n"
                                                                    "Syntax=<#s1>\n"
                                                                    "Syntax2=<#s2>\n";

// lockabel, Syntax, Syntax2, Einheit.
const char* const EIGENER_PUFFER = "04000000050000003c2373313e050000003c2373323e00000000";

}  // namespace

TEST(PontorWerttextFormen, TextForms)
{
    Pontor_Obj t = text();
    EXPECT_EQ(xml_zeilen(t), TEXT_XML + "Objekt_Typ=Pontor_Obj\n");
    EXPECT_EQ(puffer_hex(t), std::string(objtest::OBJEKTTEIL_PUFFER) +
                                 "0300000058585802000000543d010000004b0c00000053616e7320426f6c64203132"
                                 "56341200efcdab00020000000000000014000000" +
                                 EIGENER_PUFFER);
}

// The value's binary form has no text part: the own part follows the Objekt part.
TEST(PontorWerttextFormen, ValueForms)
{
    CAN_Pontor_Obj w = wert();
    EXPECT_EQ(xml_zeilen(w), TEXT_XML + objtest::WERTTEIL_XML + "Objekt_Typ=CAN_Pontor_Obj\n");
    EXPECT_EQ(puffer_hex(w), std::string(objtest::OBJEKTTEIL_PUFFER) + EIGENER_PUFFER + objtest::WERTTEIL_PUFFER);
}

// Read back, both forms give the same again.
TEST(PontorWerttextFormen, FormsReadBackWhole)
{
    Pontor_Obj t = text();
    CAN_Pontor_Obj w = wert();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(t)), xml_zeilen(t));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(w)), xml_zeilen(w));
    EXPECT_EQ(objtest::through_binary(t)->max_Text_length, 20);
    // The value's buffer keeps none of the text part.
    EXPECT_EQ(objtest::through_binary(w)->Text, "XXX");
    EXPECT_EQ(objtest::through_binary(w)->VorText, "");
}

// The reader takes the older names of the text part and of the unit flag.
TEST(PontorWerttextFormen, ValueReadsOlderNames)
{
    auto e = objtest::element({{"Objekt_Typ", "CAN_Pontor_Obj"},
                               {"invisble", "0"},
                               {"allign", "1"},
                               {"Schriftfarbe", "9"},
                               {"locked", "1"},
                               {"Einheit", "0"},
                               {"einheit_zeigen", "0"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* w = dynamic_cast<CAN_Pontor_Obj*>(o.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->invisible, 0u);
    EXPECT_EQ(w->align, 1u);
    EXPECT_EQ(w->font_colour, 9u);
    EXPECT_EQ(w->Sperre, 1);
    EXPECT_EQ(w->Einheit, 0);
    EXPECT_EQ(w->show_unit, 0);
}

}  // namespace Pontor_Werttext_Formen_test
