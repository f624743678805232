/*
 * Pins down the base object's behaviour: hit testing, dragging, copying, lock levels, menu entries
 * and its XML form. Hit tests and moves work on two sets of coordinates, the object's rectangle
 * and the horizontal extent last drawn, and a drag starts from a position saved beforehand. The
 * XML tests write objects to nodes and read them back, and check that a missing or unreadable
 * attribute leaves the field as it was. The number readers behind this are tested directly with
 * their limits.
 */
#include <gtest/gtest.h>
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "objekt_testhilfen.h"
#include "support/wx_asserts.h"

namespace Objekt_test {

using objtest::attribute_names;
using objtest::element;

namespace {
// Sets the drawn extent by hand, because nothing is painted in these tests and hit_test looks at
// that extent horizontally.
Objekt rect(int l, int t, int r, int b)
{
    Objekt o(l, t, r, b, wxString(), nullptr);
    o.shown_x_l = l;
    o.shown_x_r = r;
    return o;
}
}

TEST(Objekt, HitTestIsInclusiveOnTheDrawnExtent)
{
    Objekt o = rect(10, 20, 50, 40);
    EXPECT_TRUE(o.hit_test(50, 40));
    EXPECT_TRUE(o.hit_test(10, 20));
    EXPECT_FALSE(o.hit_test(51, 30));
    EXPECT_FALSE(o.hit_test(30, 41));
    EXPECT_FALSE(o.hit_test(9, 30));
}

TEST(Objekt, RightAlignedTextIsHitOnlyWhereItWasDrawn)
{
    // The rectangle has no width: x = 100 is only the anchor, and the text reaches left from it to
    // 60. So x = 70 hits although it lies outside x_l to x_r.
    Objekt o = rect(100, 0, 100, 20);
    o.shown_x_l = 60;
    o.shown_x_r = 100;
    EXPECT_TRUE(o.hit_test(70, 10));
    EXPECT_FALSE(o.hit_test(101, 10));
}

TEST(Objekt, HitHandlesRemembersAndStartsAMove)
{
    Objekt o = rect(10, 10, 20, 20);
    // A hit returns 2 and also saves the rectangle as the start of the drag; a miss returns 0.
    EXPECT_EQ(o.hit_handles(15, 15), 2);
    EXPECT_EQ(o.saved_x_l, 10);
    EXPECT_EQ(o.saved_y_u, 20);
    EXPECT_EQ(o.hit_handles(25, 15), 0);
}

// Start rectangle, displacement, snapping, and the expected rectangle after the move.
struct MoveCase
{
    int l, t, r, b, dx, dy;
    bool snap;
    int el, et, er, eb;
};

class ObjektMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ObjektMove, StartsFromTheRememberedRectangle)
{
    const MoveCase c = GetParam();
    Objekt o = rect(c.l, c.t, c.r, c.b);
    o.save_Position();
    // If moves added up, this one would shift the results by 100. They do not, since move_by
    // counts from the saved rectangle.
    o.move_by(100, 100, c.snap);  // an earlier motion of the same drag
    o.move_by(c.dx, c.dy, c.snap);
    EXPECT_EQ(o.x_l, c.el);
    EXPECT_EQ(o.y_o, c.et);
    EXPECT_EQ(o.x_r, c.er);
    EXPECT_EQ(o.y_u, c.eb);
}

// The snapped values fit start - start % 5 + displacement, taken per coordinate: 12 - 2 + 7 = 17
// and 8 - 3 + 3 = 8. The remainder keeps its sign in C++, so -12 becomes -12 + 2 = -10. As edges
// snap separately, the size can change: -12 to 3 becomes -10 to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ObjektMove,
                         ::testing::Values(MoveCase{12, 8, 52, 28, 7, 3, true, 17, 8, 57, 28},
                                           MoveCase{12, 8, 52, 28, 7, 3, false, 19, 11, 59, 31},
                                           MoveCase{-12, -7, 3, 4, 0, 0, true, -10, -5, 0, 0},
                                           MoveCase{-12, 0, 0, 0, 5, 0, true, -5, 0, 5, 0}));

TEST(Objekt, MoveCarriesTheDrawnExtentAlong)
{
    Objekt o = rect(100, 0, 100, 20);
    o.shown_x_l = 60;
    o.save_Position();
    o.move_by(10, 0, false);
    EXPECT_EQ(o.shown_x_l, 70);
    EXPECT_EQ(o.shown_x_r, 110);
}

TEST(Objekt, CopyToBuildsAListAndClearsNext)
{
    Objekt a = rect(1, 1, 2, 2);
    Objekt b = rect(3, 3, 4, 4);
    // Gives the source a successor, so the check below can tell that the copy's next was cleared
    // and not taken over.
    a.next = &b;
    // copy_to appends after tail and moves tail to the new copy; null starts a list, whose head
    // the caller has to remember.
    Objekt* tail = nullptr;
    a.copy_to(tail);
    Objekt* head = tail;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->next, nullptr);
    b.copy_to(tail);
    EXPECT_EQ(head->next, tail);
    EXPECT_EQ(tail->x_l, 3);
    EXPECT_EQ(tail->next, nullptr);
    // The copies belong to the caller. The second goes first, because head->next cannot be read
    // once head is deleted.
    delete head->next;
    delete head;
}

TEST(Objekt, CloneCopiesEveryFieldNextIncluded)
{
    Objekt other;
    Objekt o(1, 2, 3, 4, "Name", &other);
    o.simple_bez = "N";
    o.Sperre = 2;
    o.Selectable = 0;
    o.drag_mode = 5;
    o.Reihenfolge = 9;
    o.drop_mark = true;
    o.save_Position();
    std::unique_ptr<Objekt> c(o.clone());
    // Unlike copy_to, clone keeps the next pointer. It still refers to the original's successor,
    // which the clone does not own.
    EXPECT_EQ(c->next, &other);
    EXPECT_EQ(c->Bezeichnung, "Name");
    EXPECT_EQ(c->simple_bez, "N");
    EXPECT_EQ(c->Sperre, 2);
    EXPECT_EQ(c->Selectable, 0);
    EXPECT_EQ(c->drag_mode, 5);
    EXPECT_EQ(c->Reihenfolge, 9);
    EXPECT_TRUE(c->drop_mark);
    EXPECT_EQ(c->saved_y_u, 4);
}

TEST(Objekt, UpdateSperreFromTakesOnlyTheFixedLevel)
{
    // Level 10 is taken over from the other object whatever the own level is, and an own 10 is
    // cleared only by a 0. In the remaining pairs the own level stays, as with {1, 3, 1}.
    struct { int mine, other, expected; } cases[] = {
        {0, 10, 10}, {3, 10, 10}, {10, 0, 0}, {10, 2, 10}, {1, 3, 1}, {3, 1, 3}, {2, 0, 2}, {0, 2, 0},
    };
    for (const auto& c : cases) {
        Objekt a, b;
        a.Sperre = c.mine;
        b.Sperre = c.other;
        a.update_Sperre_from(b);
        EXPECT_EQ(a.Sperre, c.expected) << c.mine << " from " << c.other;
    }
}

TEST(Objekt, BaseMenuEntries)
{
    Objekt o;
    std::vector<int> offered;
    for (int i = 0; i < 30; ++i)
        if (o.has_Menuepunkt(Menuepunkt(i)))
            offered.push_back(i);
    // The entries are compared by number, so inserting or reordering enumerators changes this
    // list.
    EXPECT_EQ(offered, (std::vector<int>{0, 13, 14, 15, 17, 24}));
    EXPECT_EQ(o.get_Position_mode(), -1);
    EXPECT_EQ(o.get_translatable_texts(), nullptr);
}

TEST(Objekt, BaseDirectoryHooksReportAndReturnNeutralValues)
{
    Objekt o;
    // Has to exist before the calls, to catch their assertions; the total of 7 matches the seven
    // hooks called below.
    hvtest::ExpectAssert expect;
    EXPECT_EQ(o.get_ObjVerz_Name(), "");
    EXPECT_EQ(o.get_ObjVerz_ObjTypStr(), "");
    EXPECT_EQ(o.get_ObjVerz_ObjInfoStr(), "");
    EXPECT_FALSE(o.has_Editable_ObjVerz_Name());
    EXPECT_EQ(o.get_ObjVerz_NameLength(), -1);
    o.set_ObjVerz_Name("x");
    o.set_translatable_texts(nullptr);
    EXPECT_EQ(expect.seen(), 7);
}

TEST(ObjektXml, AttributesInOrderWithTypeOnlyAtTopLevel)
{
    Objekt o(1, 2, 3, 4, "Kessel", nullptr);
    o.simple_bez = "K";
    o.Sondertype = 5;
    o.Selectable = 0;
    o.Sperre = 3;  // not part of this form
    wxXmlNode top(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(&top, true, "", nullptr);
    // The whole list is compared, so a new attribute or a changed order fails here, not just a
    // missing one.
    EXPECT_EQ(attribute_names(&top),
              (std::vector<std::string>{"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung",
                                        "simple_bez", "Selectable", "Objekt_Typ"}));
    EXPECT_EQ(top.GetAttribute("x_r"), "3");
    EXPECT_EQ(top.GetAttribute("Bezeichnung"), "Kessel");
    EXPECT_EQ(top.GetAttribute("Selectable"), "0");
    EXPECT_EQ(top.GetAttribute("Objekt_Typ"), "Objekt");
    wxXmlNode inner(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(&inner, false, "", nullptr);
    EXPECT_FALSE(inner.HasAttribute("Objekt_Typ"));
}

TEST(ObjektXml, RoundTrip)
{
    // Covers a negative coordinate, a letter beyond ASCII and XML's special characters. The escape
    // \xB6 ends before the 'h' because that is no hex digit.
    Objekt o(-1, 2, 300, 4, wxString::FromUTF8("H\xC3\xB6he & <x>"), nullptr);
    o.simple_bez = "s";
    o.Sondertype = 102;
    o.Selectable = 0;
    wxXmlNode n(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(&n, true, "", nullptr);
    Objekt r;
    r.load_xml(&n, "", false, nullptr);
    EXPECT_EQ(r.x_l, -1);
    EXPECT_EQ(r.x_r, 300);
    EXPECT_EQ(r.Sondertype, 102);
    EXPECT_EQ(r.Selectable, 0);
    EXPECT_EQ(r.Bezeichnung, o.Bezeichnung);
    EXPECT_EQ(r.simple_bez, "s");
}

TEST(ObjektXml, MissingOrDamagedAttributesKeepTheField)
{
    Objekt o(1, 2, 3, 4, "alt", nullptr);
    // "12px" is refused as a whole and y_o stays 2, whereas an empty name is a present value and
    // overwrites "alt".
    auto n = element({{"x_l", "12"}, {"y_o", "12px"}, {"Bezeichnung", ""}});
    o.load_xml(n.get(), "", false, nullptr);
    EXPECT_EQ(o.x_l, 12);
    EXPECT_EQ(o.y_o, 2);
    EXPECT_EQ(o.x_r, 3);
    EXPECT_EQ(o.Bezeichnung, "");
    EXPECT_EQ(o.Selectable, 1);
}

TEST(ObjektXml, ListElementsAreNumberedFromZeroPerList)
{
    Objekt a(1, 0, 0, 0, "a", nullptr), b(2, 0, 0, 0, "b", nullptr), c(3, 0, 0, 0, "c", nullptr);
    a.next = &b;
    b.next = &c;
    // The second pass must give the same names, so the counter starts anew with each call and does
    // not run on.
    for (int round = 0; round < 2; ++round) {
        wxXmlNode parent(wxXML_ELEMENT_NODE, "Objekte");
        save_Objekte_xml(&a, &parent, "", nullptr);
        std::vector<std::string> names, xs;
        for (wxXmlNode* e = parent.GetChildren(); e; e = e->GetNext()) {
            names.push_back(e->GetName().utf8_string());
            xs.push_back(e->GetAttribute("x_l").utf8_string());
            EXPECT_EQ(e->GetAttribute("Objekt_Typ"), "Objekt");
            EXPECT_EQ(e->GetChildren(), nullptr);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Objekt_0", "Objekt_1", "Objekt_2"}));
        EXPECT_EQ(xs, (std::vector<std::string>{"1", "2", "3"}));
    }
    wxXmlNode empty(wxXML_ELEMENT_NODE, "Objekte");
    save_Objekte_xml(nullptr, &empty, "", nullptr);
    EXPECT_EQ(empty.GetChildren(), nullptr);
}

TEST(ObjektXml, IntegerReader)
{
    // Leading blanks and a plus sign are accepted, trailing characters of any kind are not. Values
    // just past the int32 limits are refused, not clipped.
    struct { const char* text; bool ok; int32_t value; } cases[] = {
        {"12", true, 12},          {"-7", true, -7},          {"  +3", true, 3},
        {"12px", false, 0},        {"", false, 0},            {" ", false, 0},
        {"1.5", false, 0},         {"0x10", false, 0},        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},  {"-2147483648", true, INT32_MIN}, {"3 ", false, 0},
    };
    for (const auto& c : cases) {
        auto n = element({{"a", c.text}});
        // An arbitrary start value that shows whether a refused read touched the output.
        int32_t v = 4711;
        EXPECT_EQ(read_xml_int(n.get(), "a", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 4711) << c.text;
    }
    int32_t v = 1;
    EXPECT_FALSE(read_xml_int(element({}).get(), "a", v));
}

TEST(ObjektXml, UnsignedReader)
{
    // "-1" has to be refused; wrapped around, it would pass as 4294967295.
    struct { const char* text; bool ok; uint32_t value; } cases[] = {
        {"65151", true, 65151}, {"4294967295", true, 4294967295u}, {"4294967296", false, 0},
        {"-1", false, 0},       {"abc", false, 0},
    };
    for (const auto& c : cases) {
        auto n = element({{"a", c.text}});
        uint32_t v = 7;
        EXPECT_EQ(read_xml_uint(n.get(), "a", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 7u) << c.text;
    }
}

}  // namespace Objekt_test
