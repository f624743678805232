// Polylines: bounds with widths, the exact XML form (with its own spellings),
// lenient reading of hand-made files, the binary drag form, moving, scaling,
// the band figures, end-point editing gestures and the stored line format.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <wx/sstream.h>
#include <memory>
#include "Objekt/Linie_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "registry/Registry.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"

namespace Linie_Obj_test {

namespace {

// The toolkit's text for a colour never set.
const char* const kein_wert = "rgb(?" "?, ?" "?, ?" "?)";

using Punkte = std::vector<std::pair<int, int>>;

// Drops the state of each point, so comparisons made with this cover positions only. Tests that
// care about the state check it separately.
Punkte punkte(const Linie_Obj& l)
{
    Punkte p;
    for (const Linienpunkt& q : l.points)
        p.emplace_back(q.x, q.y);
    return p;
}

// Builds a line whose points all have state 1, the value that a finished edit leaves behind. The
// rectangle stays the constructor's, so a test that depends on bounds has to call update_bounds()
// itself.
Linie_Obj linie(const Punkte& p, int line_with = 10, int boarder_with = 1)
{
    Linie_Obj l{wxString()};
    // The constructor already puts two points at the origin. They would otherwise stay in front of
    // the given ones.
    l.points.clear();
    for (const auto& q : p) {
        Linienpunkt lp;
        lp.x = q.first;
        lp.y = q.second;
        lp.state = 1;
        l.points.push_back(lp);
    }
    l.line_with = line_with;
    l.boarder_with = boarder_with;
    return l;
}


std::unique_ptr<wxXmlNode> parse(const char* xml)
{
    wxXmlDocument doc;
    wxStringInputStream s(wxString::FromUTF8(xml));
    EXPECT_TRUE(doc.Load(s));
    // Detaching hands the root to the caller. Otherwise doc would delete the nodes at the end of
    // this function.
    return std::unique_ptr<wxXmlNode>(doc.DetachRoot());
}

}  // namespace

// Left and top are the smallest coordinate minus both widths. Right and bottom add both widths and
// 1, plus 1 more across the direction of a segment. The second case is horizontal, so right is 110
// + 2 + 1 + 1 = 114 and bottom is 20 + 2 + 1 + 2 = 25.
TEST(Linie, BoundsFollowPointsAndWidths)
{
    struct Fall { Punkte p; int L, B; int left, top, right, bottom; };
    const Fall faelle[] = {
        // Two coincident points form one vertical segment: right gains 1, bottom not.
        {{{0, 0}, {0, 0}}, 10, 1, -11, -11, 13, 12},
        {{{10, 20}, {110, 20}}, 2, 1, 7, 17, 114, 25},
        // Right and bottom maxima start at 0, so negative lines still end at B + 1.
        {{{-100, -50}, {-40, -50}}, 3, 2, -105, -55, 3, 3},
        {{{0, 0}, {0, 50}, {30, 50}}, 4, 0, -4, -4, 35, 56},
    };
    for (const Fall& f : faelle) {
        Linie_Obj l = linie(f.p, f.L, f.B);
        l.update_bounds();
        EXPECT_EQ(l.x_l, f.left);
        // The shown edges have to follow the calculated ones, or they would keep the values from
        // before the update.
        EXPECT_EQ(l.shown_x_l, f.left);
        EXPECT_EQ(l.y_o, f.top);
        EXPECT_EQ(l.x_r, f.right);
        EXPECT_EQ(l.shown_x_r, f.right);
        EXPECT_EQ(l.y_u, f.bottom);
    }
}

// The width of 200 comes from the constructor and not from the points, which both lie at the
// origin. The rectangle and the points agree only after update_bounds().
TEST(Linie, NewLineHasTwoPointsAndTheConstructorRectangle)
{
    Linie_Obj l(wxString::FromUTF8("Linie"));
    EXPECT_EQ(l.x_l, 0);
    EXPECT_EQ(l.x_r, 200);
    EXPECT_EQ(l.y_u, 0);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {0, 0}}));
    EXPECT_EQ(l.line_with, 10);
    EXPECT_EQ(l.boarder_with, 1);
    EXPECT_FALSE(l.line_colour.IsOk());
    EXPECT_EQ(l.get_Position_mode(), 2);
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Eigenschaften));
    EXPECT_TRUE(l.has_Menuepunkt(Menuepunkt::Dimensionen));
    EXPECT_FALSE(l.has_Menuepunkt(Menuepunkt::Link_zu));
}

TEST(Linie, XmlFormIsExact)
{
    Linie_Obj l = linie({{10, 20}, {110, 20}, {110, 60}}, 3, 2);
    l.Type = 4;
    l.line_colour = wxColour(255, 0, 0);
    // Alpha 128 of 255 is written as 0.502 and switches the text to the rgba form. The opaque line
    // colour keeps the shorter rgb form.
    l.boarder_colour = wxColour(0, 0, 255, 128);
    l.update_bounds();
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l.save_xml(e.get(), true, wxString(), nullptr);
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"x_l", "5"}, {"y_o", "15"}, {"x_r", "117"}, {"y_u", "66"}, {"Sondertype", "0"},
        {"Bezeichnung", ""}, {"simple_bez", ""}, {"Selectable", "1"}, {"Type", "4"},
        {"boarder_with", "2"}, {"line_with", "3"}, {"boarder_colour", "rgba(0, 0, 255, 0.502)"},
        {"line_colour", "rgb(255, 0, 0)"}, {"Objekt_Typ", "Linie_Obj"}};
    // Comparing a vector of pairs fixes the order of the attributes as well as their names and
    // values.
    EXPECT_EQ(objtest::attribute_pairs(e.get()), erwartet);
    wxXmlNode* liste = e->GetChildren();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->GetName(), "Points");
    EXPECT_EQ(liste->GetNext(), nullptr);
    std::vector<std::string> namen;
    for (wxXmlNode* p = liste->GetChildren(); p; p = p->GetNext()) {
        namen.push_back(p->GetName().utf8_string());
        // A point's state is not stored, which is why a loaded line can only come back with a
        // fixed value for it.
        EXPECT_EQ(objtest::attribute_names(p), (std::vector<std::string>{"x", "y"}));
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"point_0", "point_1", "point_2"}));
    EXPECT_EQ(liste->GetChildren()->GetNext()->GetAttribute("x"), "110");

    // Not at top level: no "Objekt_Typ".
    auto g = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_1");
    l.save_xml(g.get(), false, wxString(), nullptr);
    EXPECT_FALSE(g->HasAttribute("Objekt_Typ"));
}

TEST(Linie, XmlRoundTripThroughTheFactoryFixesAllPoints)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}, {100, 60}}, 4, 2);
    l.line_colour = *wxRED;
    l.boarder_colour = *wxBLACK;
    // State 0 is set to show that it does not survive: the loaded points all have state 1.
    l.points[1].state = 0;
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l.save_xml(e.get(), true, wxString(), nullptr);
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* r = dynamic_cast<Linie_Obj*>(o.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(punkte(*r), punkte(l));
    EXPECT_EQ(r->line_with, 4);
    EXPECT_EQ(r->boarder_with, 2);
    EXPECT_EQ(r->line_colour, *wxRED);
    for (const Linienpunkt& p : r->points)
        EXPECT_EQ(p.state, 1);
    // The source line never had its bounds updated, so the x_l it wrote is the constructor's 0.
    // The -6 is 0 - 4 - 2, worked out from the loaded points and widths.
    EXPECT_EQ(r->x_l, -6);  // bounds updated at the end of the load
}

// An unset colour has to stay unset through a round trip. Turning it into a real colour such as
// black would change the line merely by saving and loading it.
TEST(Linie, UnsetColoursAreWrittenAsPlaceholderAndReadBackUnset)
{
    Linie_Obj l{wxString()};
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    l.save_xml(e.get(), true, wxString(), nullptr);
    EXPECT_EQ(e->GetAttribute("line_colour"), kein_wert);
    EXPECT_EQ(e->GetAttribute("boarder_colour"), kein_wert);
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* r = dynamic_cast<Linie_Obj*>(o.get());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->line_colour.IsOk());
    EXPECT_FALSE(r->boarder_colour.IsOk());
}

// The reader goes by position, not by name: the list called Liste wins over the later one called
// Points, whose point (1, 1) never appears. Renaming elements is therefore harmless, but putting
// another child element in front of the list is not.
TEST(Linie, PointListIsTheFirstChildElementWhateverItsNames)
{
    auto e = parse("<Objekt_0 Objekt_Typ=\"Linie_Obj\" line_with=\"2\" boarder_with=\"x\">\n"
                   "  <Liste><a x=\"5\" y=\"6\"/> <b x=\"50\" y=\"6\"/></Liste>"
                   "<Points><point_0 x=\"1\" y=\"1\"/></Points></Objekt_0>");
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* l = dynamic_cast<Linie_Obj*>(o.get());
    ASSERT_TRUE(l);
    EXPECT_EQ(punkte(*l), (Punkte{{5, 6}, {50, 6}}));
    EXPECT_EQ(l->line_with, 2);
    EXPECT_EQ(l->boarder_with, 1);  // unreadable: kept
}

// A loaded line has at least two points, since the editing methods treat the first and last as
// separate ends. In the last case the second point takes y = 8 from the first, and the third takes
// x = 30 from the second.
TEST(Linie, HandMadeFilesWithTooFewPointsStayUsable)
{
    struct Fall { const char* xml; Punkte erwartet; };
    const Fall faelle[] = {
        // One point: padded to a line of length 0.
        {"<Objekt_0 Objekt_Typ=\"Linie_Obj\"><P><p x=\"7\" y=\"8\"/></P></Objekt_0>", {{7, 8}, {7, 8}}},
        // No point list at all, or an empty one: the line keeps its two points.
        {"<Objekt_0 Objekt_Typ=\"Linie_Obj\"/>", {{0, 0}, {0, 0}}},
        {"<Objekt_0 Objekt_Typ=\"Linie_Obj\"><P/></Objekt_0>", {{0, 0}, {0, 0}}},
        // A missing coordinate takes the previous point's.
        {"<Objekt_0 Objekt_Typ=\"Linie_Obj\"><P><p x=\"7\" y=\"8\"/><p x=\"30\"/><p y=\"40\"/></P></Objekt_0>",
         {{7, 8}, {30, 8}, {30, 40}}},
    };
    for (const Fall& f : faelle) {
        auto e = parse(f.xml);
        std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
        auto* l = dynamic_cast<Linie_Obj*>(o.get());
        ASSERT_TRUE(l) << f.xml;
        EXPECT_EQ(punkte(*l), f.erwartet) << f.xml;
        // Editing such a line touches no point beyond its ends.
        l->update_bounds();
        // In the first three cases both ends lie on the same spot. The first end is grabbed then,
        // hence 7 and not 8.
        EXPECT_EQ(l->hit_handles(f.erwartet.front().first, f.erwartet.front().second), 7);
        l->cancel_Point_edit(7);
        EXPECT_GE(l->points.size(), 2u);
    }
}

TEST(Linie, BinaryFormCarriesObjektPartAndType)
{
    Linie_Obj l = linie({{10, 10}, {60, 10}});
    l.Type = 7;
    l.Bezeichnung = "Linie";
    l.update_bounds();
    Objektpuffer b;
    l.scatter_all(b);
    Objektpuffer nur_objekt;
    // The qualified call skips the override and writes the base part alone, which gives the length
    // to measure the whole form against.
    l.Objekt::scatter(nur_objekt);
    ASSERT_EQ(b.GetDataLen(), nur_objekt.GetDataLen() + 4);
    const auto bytes = objtest::bytes(b);
    // Type comes last, as four bytes with the lowest first.
    EXPECT_EQ(std::vector<unsigned char>(bytes.end() - 4, bytes.end()),
              (std::vector<unsigned char>{7, 0, 0, 0}));
    std::unique_ptr<Linie_Obj> r(Linie_Obj::create_from_binary(b));
    EXPECT_EQ(r->Type, 7);
    EXPECT_EQ(r->Bezeichnung, "Linie");
    EXPECT_EQ(r->x_l, l.x_l);
    EXPECT_EQ(punkte(*r), (Punkte{{0, 0}, {0, 0}}));  // points are not in the binary form

    // Too short for Type: reported, Type kept.
    Objektpuffer kurz;
    l.Objekt::scatter(kurz);
    // This has to exist before the read so that it catches the assertion raised there. The read
    // still returns an object, with the Type of a new line.
    hvtest::ExpectAssert erwartet;
    std::unique_ptr<Linie_Obj> k(Linie_Obj::create_from_binary(kurz));
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_EQ(k->Type, 0);
}

// With snapping, the saved coordinate is cut toward zero first and the offset is added afterwards:
// 12 becomes 10 and then 13, -12 becomes -10 and then -7. The second move starts again from the
// saved 12 and -12, not from the result of the first, so repeated calls during a drag do not add
// up.
TEST(Linie, MoveStartsFromSavedPointsAndSnapsTowardZero)
{
    Linie_Obj l = linie({{12, 3}, {-12, 3}});
    l.save_Position();
    l.move_by(3, 0, true);
    EXPECT_EQ(punkte(l), (Punkte{{13, 0}, {-7, 0}}));
    l.move_by(1, 1, false);
    EXPECT_EQ(punkte(l), (Punkte{{13, 4}, {-11, 4}}));
    // move_by() updates the bounds itself: the leftmost point less both widths.
    EXPECT_EQ(l.x_l, -11 - 10 - 1);
}

// Each point keeps its relative place between the old and the new rectangle. The old one is 102 by
// 51 and the new one 204 by 102, so distances double: x = 100 goes to 10 + 200 = 210 and y = 50 to
// 20 + 100 = 120. The old bounds must be current, or the scale is wrong.
TEST(Linie, SetRectScalesPointsAndGuardsEmptyRectangles)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}, {100, 50}}, 0, 0);
    l.update_bounds();  // 0, 0, 102, 51
    l.set_rect(10, 20, 204, 102);
    EXPECT_EQ(punkte(l), (Punkte{{10, 20}, {210, 20}, {210, 120}}));
    // Width 0 collapses every x onto the left edge.
    l.set_rect(5, 20, 0, 101);  // the bounds are 20 to 121 now
    EXPECT_EQ(punkte(l), (Punkte{{5, 20}, {5, 20}, {5, 120}}));
    // A rectangle without extent divides by nothing.
    Linie_Obj flach = linie({{3, 4}, {9, 4}});
    // Equal edges give an extent of 0, which cannot serve as a divisor. Every point then lands on
    // the new top left corner.
    flach.x_l = flach.x_r = 3;
    flach.y_o = flach.y_u = 4;
    flach.set_rect(50, 60, 10, 10);
    EXPECT_EQ(punkte(flach), (Punkte{{50, 60}, {50, 60}}));
}

// The argument is the half width of the band and is used instead of the line's own line_with of
// 10. A band of 2 covers 2 + 1 + 2 = 5 pixels, split into a part 3 wide that starts on the centre
// line and a part 2 wide before it. Caps lengthen only the two outer ends by 2. At the corner (30,
// 20) both segments add a disc. A single point has no segment and gives no figures.
TEST(Linie, BandFiguresCapTheEndsAndRoundTheCorners)
{
    Linie_Obj l = linie({{10, 20}, {30, 20}, {30, 5}});
    const std::vector<Linienfigur> f = l.segment_figures(2);
    const std::vector<Linienfigur> erwartet = {
        // right from (10, 20) by 20: body, start cap, far disc
        {false, 10, 20, 20, 3}, {false, 10, 18, 20, 2}, {false, 8, 20, 2, 3}, {false, 8, 18, 2, 2},
        {true, 29, 18, 4, 4},
        // up from (30, 20) by -15: body, start disc, far cap
        {false, 30, 5, 3, 15}, {false, 28, 5, 2, 15}, {true, 28, 19, 4, 4},
        {false, 30, 3, 3, 2}, {false, 28, 3, 2, 2}};
    EXPECT_EQ(f, erwartet);
    EXPECT_TRUE(linie({{4, 4}}).segment_figures(3).empty());
}

// ---- end-point editing ----

TEST(LinieBearbeitung, GrabSnapsTheEndAndEscapeKeepsIt)
{
    // The click at (103, 4) is more horizontal than vertical as seen from (0, 0), so the grabbed
    // end takes x = 103 and keeps the neighbour's y = 0. The restore position is taken after this
    // snap, and so cancelling leaves the end at 103 and not at 100.
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    EXPECT_EQ(l.hit_handles(103, 4), 8);
    EXPECT_EQ(l.drag_mode, 8);
    EXPECT_EQ(l.points.back().state, 2);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {103, 0}}));
    EXPECT_EQ(l.restore_x, 103);
    EXPECT_EQ(l.restore_y, 0);
    l.cancel_Point_edit(8);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {103, 0}}));
    EXPECT_EQ(l.points.back().state, 1);
}

// The larger distance from the neighbouring point decides the axis, regardless of sign: (100, 50)
// stays horizontal, (40, 50) becomes vertical. At (30, 30) both are equal and x is taken from the
// neighbour. The second line is mirrored so that the same neighbour (0, 0) serves for the first
// end.
TEST(LinieBearbeitung, EndSnapsToTheNearerAxisTiesVertical)
{
    struct Fall { int x, y; std::pair<int, int> ende; };
    const Fall faelle[] = {{100, 50, {100, 0}}, {40, 50, {0, 50}}, {30, 30, {0, 30}}, {-20, 5, {-20, 0}}};
    for (const Fall& f : faelle) {
        Linie_Obj l = linie({{0, 0}, {100, 0}});
        l.align_last_Point(f.x, f.y);
        EXPECT_EQ(punkte(l).back(), f.ende) << f.x << "," << f.y;
        Linie_Obj m = linie({{100, 0}, {0, 0}});
        m.align_first_Point(f.x, f.y);
        EXPECT_EQ(punkte(m).front(), f.ende);
    }
}

// Aligning and clicking do different jobs. Aligning moves the current end, so (100, 60) seen from
// (0, 0) is pulled back to (100, 0). The click then appends a new end, which becomes the one to be
// aligned next.
TEST(LinieBearbeitung, ClicksAddCornersAndEscapeDropsTheFollowingEnd)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    ASSERT_EQ(l.hit_handles(100, 0), 8);
    l.align_last_Point(100, 60);
    EXPECT_EQ(punkte(l).back(), std::make_pair(100, 0));
    l.add_Point(100, 60, 8);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}, {100, 60}}));
    l.align_last_Point(160, 60);
    // Seen from (100, 0) the offsets are 60 and 60, and the tie goes to the vertical: the corner
    // stays at (100, 60).
    EXPECT_EQ(punkte(l).back(), std::make_pair(100, 60));
    l.add_Point(160, 60, 8);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}, {100, 60}, {160, 60}}));
    // The end at (160, 60) was still following the mouse, so it is removed. Corners set by earlier
    // clicks stay, and every remaining point is fixed again.
    l.cancel_Point_edit(8);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}, {100, 60}}));
    for (const Linienpunkt& p : l.points)
        EXPECT_EQ(p.state, 1);
}

// One click has added only the following end. Dropping it leaves just the two points the line
// began with.
TEST(LinieBearbeitung, RightClickAfterOneClickRestoresTheLine)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    ASSERT_EQ(l.hit_handles(100, 0), 8);
    l.align_last_Point(100, 60);
    l.add_Point(100, 60, 8);
    l.cancel_Point_edit(8);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}}));
}

// With code 7 new points go in at the front, so the indices of all existing points shift by one.
// The grab moves the end to (-3, 0), and aligning to (0, -40) brings it back to (0, 0) because 100
// across outweighs 40 up.
TEST(LinieBearbeitung, FirstEndIsEditedAtTheFront)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    ASSERT_EQ(l.hit_handles(-3, 2), 7);
    EXPECT_EQ(l.points.front().state, 2);
    l.align_first_Point(0, -40);
    l.add_Point(0, -40, 7);
    EXPECT_EQ(punkte(l), (Punkte{{0, -40}, {0, 0}, {100, 0}}));
    l.cancel_Point_edit(7);
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}}));
}

// Here an end reaches 10 pixels in each direction, the limit included: (25, 10) still hits the
// last end and (26, 0) misses. At (8, 0) both ends are in reach and the first is taken, although
// the last is nearer.
TEST(LinieBearbeitung, CloseEndsGrabTheFirstAndOtherCodesOnlyFix)
{
    Linie_Obj l = linie({{0, 0}, {15, 0}});
    EXPECT_EQ(l.hit_End(8, 0), 1);
    EXPECT_EQ(l.hit_End(25, 10), -1);
    EXPECT_EQ(l.hit_End(26, 0), 0);
    EXPECT_EQ(l.hit_handles(8, 0), 7);
    // Inside the bounding box but on no handle: move.
    Linie_Obj lang = linie({{0, 0}, {100, 0}});
    // The move code depends on the rectangle, which linie() does not update. It now runs down to y
    // = 13, so (50, 5) is inside and (50, 40) is outside.
    lang.update_bounds();
    EXPECT_EQ(lang.hit_handles(50, 5), 2);
    EXPECT_EQ(lang.hit_handles(50, 40), 0);
    lang.points[1].state = 0;
    // A code other than 7 and 8 adds or removes no point. The pair of calls only brings the state
    // back to 1.
    lang.add_Point(10, 10, 0);
    lang.cancel_Point_edit(3);
    EXPECT_EQ(punkte(lang), (Punkte{{0, 0}, {100, 0}}));
    EXPECT_EQ(lang.points[1].state, 1);
}

// These setters take coordinates as they are. Aligning (240, 90) from (40, 50) would have given
// (240, 50).
TEST(LinieBearbeitung, SetPointsPlaceADroppedLineWithoutAlignment)
{
    Linie_Obj l{wxString()};
    l.set_first_Point(40, 50);
    l.set_last_Point(240, 50);
    EXPECT_EQ(punkte(l), (Punkte{{40, 50}, {240, 50}}));
    l.set_last_Point(240, 90);
    EXPECT_EQ(punkte(l).back(), std::make_pair(240, 90));
}

// The copy has to carry the whole editing state: 2 for the grabbed point, 0 for the end that
// follows the mouse, and the restore position. Its points must be its own, so changing one in the
// copy leaves the source alone.
TEST(LinieBearbeitung, CloneDuringAnEditKeepsStatesAndRestorePosition)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    l.hit_handles(100, 0);
    l.add_Point(100, 50, 8);
    std::unique_ptr<Objekt> c(l.clone());
    auto* k = dynamic_cast<Linie_Obj*>(c.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->points.size(), 3u);
    EXPECT_EQ(k->points[1].state, 2);
    EXPECT_EQ(k->points[2].state, 0);
    EXPECT_EQ(k->restore_x, 100);
    k->points[0].x = 99;
    EXPECT_EQ(l.points[0].x, 0);
}

// ---- format ----

class LinieFormat : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    void SetUp() override { Registry::set_file_paths(dir.path() + "/user.ini", dir.path() + "/system.ini"); }
    void TearDown() override
    {
        // The shared settings are closed while the directory still exists: the fixture and its dir
        // are destroyed only after TearDown.
        Registry::close_shared();
        Registry::set_file_paths(wxString(), wxString());
    }
};

TEST_F(LinieFormat, NoStoredFormatGivesFiveAndTwoRedOnBlack)
{
    Linie_Obj l = linie({{0, 0}, {100, 0}});
    l.update_bounds();
    // Kept for comparison: this is 112 with the widths 10 and 1, while an update with 5 and 2
    // would give 108.
    const int rechts = l.x_r;
    l.apply_Format();
    EXPECT_EQ(l.line_with, 5);
    EXPECT_EQ(l.boarder_with, 2);
    EXPECT_EQ(l.line_colour, wxColour(255, 0, 0));
    EXPECT_EQ(l.boarder_colour, wxColour(0, 0, 0));
    EXPECT_EQ(l.x_r, rechts);  // bounds wait for the next draw
    EXPECT_EQ(punkte(l), (Punkte{{0, 0}, {100, 0}}));
}

TEST_F(LinieFormat, SavedFormatIsAppliedToAnotherLine)
{
    Linie_Obj a = linie({{0, 0}, {100, 0}}, 7, 3);
    a.line_colour = wxColour(1, 2, 3);
    a.boarder_colour = wxColour(200, 100, 0);
    a.save_Format();
    // Opened after saving, to read the stored text itself and not just what apply_Format() makes
    // of it.
    Registry reg;
    EXPECT_EQ(reg.read_string("Line_prop_line_with"), "7");
    EXPECT_EQ(reg.read_string("Line_prop_boarder_with"), "3");
    EXPECT_EQ(reg.read_string("Line_prop_line_colour"), "rgb(1, 2, 3)");
    EXPECT_EQ(reg.read_string("Line_prop_boarder_colour"), "rgb(200, 100, 0)");
    Linie_Obj b{wxString()};
    b.apply_Format();
    EXPECT_EQ(b.line_with, 7);
    EXPECT_EQ(b.boarder_with, 3);
    EXPECT_EQ(b.line_colour, wxColour(1, 2, 3));
    EXPECT_EQ(b.boarder_colour, wxColour(200, 100, 0));
}

// Each setting falls back on its own. The unreadable width gives 5 and the placeholder colour
// gives black, while the valid border width of 4 is still used.
TEST_F(LinieFormat, HandEditedSettingsFallBackToTheStandardStyle)
{
    Registry reg;
    reg.write_string("Line_prop_line_with", "breit");
    reg.write_string("Line_prop_boarder_colour", kein_wert);
    reg.write_string("Line_prop_boarder_with", "4");
    Linie_Obj b{wxString()};
    b.apply_Format();
    EXPECT_EQ(b.line_with, 5);
    EXPECT_EQ(b.boarder_with, 4);
    EXPECT_EQ(b.boarder_colour, wxColour(0, 0, 0));
}

TEST_F(LinieFormat, DialogValuesTakeOneUndoStepAndStoreTheFormat)
{
    objtest::Testseite seite;
    Objektliste& liste = *seite.aktuell;
    Linie_Obj l = linie({{0, 0}, {100, 0}}, 5, 2);
    l.line_colour = *wxRED;
    l.boarder_colour = *wxBLACK;
    // The order of arguments is border colour, line colour, line width, border width. These values
    // equal the current ones, so no undo step is taken, yet the format is stored all the same.
    l.apply_dialog(&liste, *wxBLACK, *wxRED, 5, 2);
    EXPECT_EQ(liste.count_Undo(), 0);
    EXPECT_EQ(Registry().read_string("Line_prop_line_with"), "5");
    // Four changed values make a single undo step. A border width of 0 is a valid entry and is
    // stored as such, not replaced by the standard 2.
    l.apply_dialog(&liste, *wxBLUE, *wxGREEN, 9, 0);
    EXPECT_EQ(liste.count_Undo(), 1);
    EXPECT_EQ(l.boarder_colour, *wxBLUE);
    EXPECT_EQ(l.line_colour, *wxGREEN);
    EXPECT_EQ(l.line_with, 9);
    EXPECT_EQ(l.boarder_with, 0);
    EXPECT_EQ(Registry().read_string("Line_prop_boarder_with"), "0");
}

}  // namespace Linie_Obj_test
