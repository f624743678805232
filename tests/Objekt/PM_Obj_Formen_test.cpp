// The value-change button's stored forms byte for byte: the whole XML
// attribute sequence and the whole binary form of the drag-and-drop and undo
// buffers (the button has no format transfer).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Objekt/PM_Obj.h"
#include "Objekt/objekt_testhilfen.h"

namespace {

// set_add, raster, rotate and useMinMax are all non-zero here, unlike on a new button, so a field
// lost on reading back changes the form written again. shown_x_l, shown_x_r and drag_mode are left
// alone and appear as zeros in the binary form.
PM_Obj knopf()
{
    PM_Obj p;
    p.x_l = 100, p.y_o = 40, p.x_r = 150, p.y_u = 90;
    p.Sondertype = 3, p.Bezeichnung = "Knopf", p.simple_bez = "pm", p.Selectable = 0, p.Sperre = 2;
    p.can_knoten = 1, p.can_index = 0x123, p.can_subindex = 5, p.dev_id = 0x87;
    p.dat_numb = 2, p.fkt_id = 3, p.fkt_typ = 4, p.anw_sp = 1, p.show_unit = 0, p.numb_comma = 2;
    p.set_add = 1, p.raster = 1, p.rotate = 1, p.useMinMax = 3;
    p.Value = "0,5", p.Min = "-10", p.Max = "20";
    p.Bez_CAN_Value = "Vorlauf";
    return p;
}

}  // namespace

TEST(PM_ObjFormen, Forms)
{
    PM_Obj p = knopf();
    // XML writes numbers in decimal, so can_index 0x123 becomes 291 and dev_id 0x87 becomes 135.
    // Sperre has no attribute here, although the binary form carries its 2.
    EXPECT_EQ(objtest::xml_zeilen(p), "x_l=100\n"
                                      "y_o=40\n"
                                      "x_r=150\n"
                                      "y_u=90\n"
                                      "Sondertype=3\n"
                                      "Bezeichnung=Knopf\n"
                                      "simple_bez=pm\n"
                                      "Selectable=0\n"
                                      "can_knoten=1\n"
                                      "can_index=291\n"
                                      "can_subindex=5\n"
                                      "dat_numb=2\n"
                                      "fkt_id=3\n"
                                      "fkt_typ=4\n"
                                      "dev_id=135\n"
                                      "anw_sp=1\n"
                                      "show_unit=0\n"
                                      "numb_comma=2\n"
                                      "set_add=1\n"
                                      "raster=1\n"
                                      "rotate=1\n"
                                      "useMinMax=3\n"
                                      "Value=0,5\n"
                                      "Min=-10\n"
                                      "Max=20\n"
                                      "Bez_CAN_Value=Vorlauf\n"
                                      "Objekt_Typ=PM_Obj\n");
    // Numbers take four bytes, low byte first: 0x123 is 23010000. A string is its length and then
    // its bytes: "0,5" is 03000000 302c35. Unlike in XML, x_r (96 hex, 150) stands before y_o (28
    // hex, 40), and no type name is written.
    EXPECT_EQ(objtest::puffer_hex(p), "6400000096000000280000005a000000000000000000000000000000030000000000000002000000"
                                      "050000004b6e6f706602000000706d01000000230100000500000002000000030000000400000087"
                                      "0000000100000000000000020000000100000001000000010000000300000003000000302c350300"
                                      "00002d313002000000323007000000566f726c617566");
}

// Read back, both forms give the same again.
TEST(PM_ObjFormen, FormsReadBackWhole)
{
    PM_Obj p = knopf();
    // Each copy is written again in the form it was read from, so a field that only one form
    // holds, such as Sperre, does not disturb the comparison.
    EXPECT_EQ(objtest::puffer_hex(*objtest::through_binary(p)), objtest::puffer_hex(p));
    EXPECT_EQ(objtest::xml_zeilen(*objtest::through_xml(p)), objtest::xml_zeilen(p));
}
