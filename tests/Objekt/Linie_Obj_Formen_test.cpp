// The polyline's stored forms byte for byte: the whole XML attribute
// sequence with its points' elements, the binary form of the drag-and-drop
// and undo buffers, and both read back whole.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Objekt/Linie_Obj.h"
#include "Objekt/objekt_testhilfen.h"

namespace Linie_Obj_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// The widths 3 and 2, Type 4 and Selectable 0 all differ from what a new line holds (10, 1, 0 and
// 1), so a field lost on the way shows up when the forms are compared.
Linie_Obj winkel()
{
    Linie_Obj l("Leitung");
    l.Sondertype = 1;
    l.simple_bez = "l";
    l.Selectable = 0;
    l.Sperre = 10;
    l.Type = 4;
    l.points = {{10, 20, 1, 0, 0}, {110, 20, 1, 0, 0}, {110, 60, 1, 0, 0}};
    l.line_with = 3;
    l.boarder_with = 2;
    l.line_colour = wxColour(255, 0, 0);
    l.boarder_colour = wxColour(0, 0, 255);
    // Assigning points and widths leaves the rectangle alone. Without this call the stored bounds
    // would still be the constructor's.
    l.update_bounds();
    return l;
}

// The points' elements: the list's name, then each point's name and attributes.
std::string punkte(Objekt& o)
{
    std::string r;
    // The tree has to stay alive through both loops, as liste and p only point into it.
    auto e = objtest::to_xml(o);
    for (wxXmlNode* liste = e->GetChildren(); liste; liste = liste->GetNext()) {
        r += liste->GetName().utf8_string() + ":";
        for (wxXmlNode* p = liste->GetChildren(); p; p = p->GetNext()) {
            r += " " + p->GetName().utf8_string();
            for (const auto& [n, v] : objtest::attribute_pairs(p))
                r += " " + n + "=" + v;
        }
        r += "\n";
    }
    return r;
}

}  // namespace

TEST(LinieFormen, Forms)
{
    Linie_Obj l = winkel();
    // The bounds follow from points and widths: x_l = 10 - 3 - 2 = 5 and x_r = 110 + 3 + 2 + 2 =
    // 117. Sperre is set but has no attribute here.
    EXPECT_EQ(xml_zeilen(l), "x_l=5\n"
                             "y_o=15\n"
                             "x_r=117\n"
                             "y_u=66\n"
                             "Sondertype=1\n"
                             "Bezeichnung=Leitung\n"
                             "simple_bez=l\n"
                             "Selectable=0\n"
                             "Type=4\n"
                             "boarder_with=2\n"
                             "line_with=3\n"
                             "boarder_colour=rgb(0, 0, 255)\n"
                             "line_colour=rgb(255, 0, 0)\n"
                             "Objekt_Typ=Linie_Obj\n");
    EXPECT_EQ(punkte(l), "Points: point_0 x=10 y=20 point_1 x=110 y=20 point_2 x=110 y=60\n");
    EXPECT_EQ(puffer_hex(l), "05000000750000000f0000004200000005000000750000000000000001000000000000000a000000"
                             "070000004c656974756e67010000006c04000000");
}

TEST(LinieFormen, FormsReadBackWhole)
{
    Linie_Obj l = winkel();
    auto b = objtest::through_binary(l);
    // Only the buffers are compared, because points are not part of the binary form. The XML round
    // trip below covers them.
    EXPECT_EQ(puffer_hex(*b), puffer_hex(l));
    auto x = objtest::through_xml(l);
    // A failed read must end the test here, before x is dereferenced.
    ASSERT_TRUE(x);
    EXPECT_EQ(xml_zeilen(*x), xml_zeilen(l));
    EXPECT_EQ(punkte(*x), punkte(l));
}

}  // namespace Linie_Obj_Formen_test
