// The text pages' spacer and line, their stored forms byte for byte: the
// whole XML attribute sequence and the binary form of the drag-and-drop and
// undo buffers (neither has a format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Objekt/eigenteil_testhilfen.h"
#include "Objekt/objekt_testhilfen.h"

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// Fills either class with the same values, so the expected forms of spacer and line can be
// compared directly. Bottom minus top, 47 - 40, matches the ySize of 7. Sperre is set too,
// although it has no XML attribute.
template <class K>
K abstand()
{
    K s;
    s.x_l = 2;
    s.y_o = 40;
    s.x_r = 124;
    s.y_u = 47;
    s.Sondertype = 3;
    s.Bezeichnung = "Luecke";
    s.simple_bez = "l";
    s.Selectable = 0;
    s.Sperre = 10;
    s.ySize = 7;
    return s;
}

}  // namespace

TEST(TextFoAbstandFormen, SpacerForms)
{
    Spacer_Obj_TextFo s = abstand<Spacer_Obj_TextFo>();
    // Order counts as much as content: the own attribute "ySize" follows the shared ones, and the
    // class name closes the list.
    EXPECT_EQ(xml_zeilen(s), "x_l=2\n"
                             "y_o=40\n"
                             "x_r=124\n"
                             "y_u=47\n"
                             "Sondertype=3\n"
                             "Bezeichnung=Luecke\n"
                             "simple_bez=l\n"
                             "Selectable=0\n"
                             "ySize=7\n"
                             "Objekt_Typ=Spacer_Obj_TextFo\n");
    EXPECT_EQ(puffer_hex(s), "020000007c000000280000002f000000000000007c0000000000000003000000000000000a000000"
                             "060000004c7565636b65010000006c07000000");
}

TEST(TextFoAbstandFormen, LineForms)
{
    Line_Obj_TextFo l = abstand<Line_Obj_TextFo>();
    EXPECT_EQ(xml_zeilen(l), "x_l=2\n"
                             "y_o=40\n"
                             "x_r=124\n"
                             "y_u=47\n"
                             "Sondertype=3\n"
                             "Bezeichnung=Luecke\n"
                             "simple_bez=l\n"
                             "Selectable=0\n"
                             "ySize=7\n"
                             "Objekt_Typ=Line_Obj_TextFo\n");
    // The same bytes as for the spacer: the buffer does not carry the class. Only the XML form
    // tells the two apart, through "Objekt_Typ".
    EXPECT_EQ(puffer_hex(l), "020000007c000000280000002f000000000000007c0000000000000003000000000000000a000000"
                             "060000004c7565636b65010000006c07000000");
}

// Read back, both forms give the same again, in the same class.
TEST(TextFoAbstandFormen, FormsReadBackWhole)
{
    Spacer_Obj_TextFo s = abstand<Spacer_Obj_TextFo>();
    Line_Obj_TextFo l = abstand<Line_Obj_TextFo>();
    // Equal buffers alone would not prove that the class was kept, because both classes write the
    // same bytes. The XML comparison below does, as it includes the class name.
    EXPECT_EQ(puffer_hex(*objtest::through_binary(s)), puffer_hex(s));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(l)), puffer_hex(l));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(s)), xml_zeilen(s));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(l)), xml_zeilen(l));
}

// The spacer's and the line's own part is "ySize", through the Objekt slot.
TEST(TextFoAbstandFormen, OwnPartThroughTheSlot)
{
    auto s = abstand<Spacer_Obj_TextFo>();
    auto l = abstand<Line_Obj_TextFo>();
    // A single four-byte value, low byte first: 7 becomes 07000000, which is also how the whole
    // buffer ends.
    EXPECT_EQ(objtest::slot_hex<Objekt>(s), "07000000");
    EXPECT_EQ(objtest::slot_hex<Objekt>(l), "07000000");
    // Reads the slot into a fresh object, so the height has to come from the bytes and not from
    // the filled source.
    objtest::expect_slot_reads_back<Objekt>(s, Spacer_Obj_TextFo());
    objtest::expect_slot_reads_back<Objekt>(l, Line_Obj_TextFo());
}

TEST(TextFoAbstandFormen, CopiesKeepClassAndForms)
{
    // Both objects carry the same values, so their copies can differ only by class.
    auto s = abstand<Spacer_Obj_TextFo>();
    auto l = abstand<Line_Obj_TextFo>();
    objtest::expect_copies_alike(s, l);
}
