/*
 * Pins the exact bytes that the scatter functions append to an Objektpuffer and what the gather
 * functions read back, first for single values, then for a whole Objekt. Writing always goes to
 * the end of the buffer, while reading goes through a cursor that the caller holds and the gather
 * function moves on. The later tests feed short or damaged buffers and check what stays in the
 * target and where the cursor stops. Where a read has to fail, an ExpectAssert is set up before
 * the call to count the assert.
 */
#include <gtest/gtest.h>
#include "Objekt/Objektpuffer.h"
#include "Objekt/Objekt.h"
#include "objekt_testhilfen.h"
#include "support/wx_asserts.h"

namespace Objektpuffer_test {

using objtest::buffer_of;
using objtest::bytes;
using V = std::vector<unsigned char>;

TEST(Objektpuffer, ValuesAreFourBytesLittleEndian)
{
    Objektpuffer b;
    scatter_value(b, int32_t(-2));
    scatter_value(b, uint32_t(0x12345678));
    // In two's complement -2 is 0xFFFFFFFE, so its low byte FE comes first. The second value
    // follows directly, without padding.
    EXPECT_EQ(bytes(b), (V{0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));
}

TEST(Objektpuffer, ColourIsRedGreenBlueWithZeroTopByte)
{
    Objektpuffer b;
    // The alpha of 7 is there to be lost: the fourth byte is written as 0 and the colour reads
    // back opaque.
    scatter_colour(b, wxColour(255, 128, 0, 7));
    EXPECT_EQ(bytes(b), (V{0xFF, 0x80, 0x00, 0x00}));
    wxColour c;
    size_t cursor = 0;
    ASSERT_TRUE(gather_colour(b, c, cursor));
    EXPECT_EQ(c, wxColour(255, 128, 0, 255));
    EXPECT_EQ(cursor, 4u);
}

TEST(Objektpuffer, StringIsUtf8LengthAndBytes)
{
    Objektpuffer b;
    // One character but two bytes, so the length in front counts UTF-8 bytes. The empty string
    // after it leaves just four zero bytes.
    scatter_string(b, wxString::FromUTF8("\xC3\x84"));
    scatter_string(b, wxString());
    EXPECT_EQ(bytes(b), (V{0x02, 0, 0, 0, 0xC3, 0x84, 0, 0, 0, 0}));
}

TEST(Objektpuffer, EmptyNamedObjektIs48BytesInFieldOrder)
{
    // The constructor takes x_l, y_o, x_r, y_u, so 1, 2, 3, 4 is stored as 1, 3, 2, 4. Ten numbers
    // and two empty lengths of four bytes each make the 48.
    Objekt o(1, 2, 3, 4, wxString(), nullptr);
    o.shown_x_l = 5;
    o.shown_x_r = 6;
    o.drag_mode = 2;
    o.Sondertype = 7;
    o.Selectable = 0;
    o.Sperre = 10;
    Objektpuffer b;
    o.scatter_all(b);
    // x_l, x_r, y_o, y_u (right edge before top), shown, drag mode, codes, two empty names.
    EXPECT_EQ(bytes(b), (V{1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,
                           2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Objektpuffer, ObjektRoundTripKeepsEveryStoredField)
{
    // The numbers all differ, so two fields swapped between writing and reading would show.
    Objekt o(-12, 8, 52, 28, wxString::FromUTF8("Kessel \xC3\x84"), nullptr);
    o.simple_bez = "K";
    o.shown_x_l = -20;
    o.shown_x_r = 60;
    o.drag_mode = 4;
    o.Sondertype = 101;
    o.Selectable = 0;
    o.Sperre = 3;
    Objektpuffer b;
    o.scatter_all(b);
    std::unique_ptr<Objekt> r(Objekt::create_from_binary(b));
    EXPECT_EQ(r->x_l, -12);
    EXPECT_EQ(r->y_o, 8);
    EXPECT_EQ(r->x_r, 52);
    EXPECT_EQ(r->y_u, 28);
    EXPECT_EQ(r->shown_x_l, -20);
    EXPECT_EQ(r->shown_x_r, 60);
    EXPECT_EQ(r->drag_mode, 4);
    EXPECT_EQ(r->Sondertype, 101);
    EXPECT_EQ(r->Selectable, 0);
    EXPECT_EQ(r->Sperre, 3);
    EXPECT_EQ(r->Bezeichnung, o.Bezeichnung);
    EXPECT_EQ(r->simple_bez, "K");
}

TEST(Objektpuffer, ShortValueFailsAndLeavesCursor)
{
    const Objektpuffer b = buffer_of({1, 2, 3});
    int32_t v = 99;
    size_t cursor = 0;
    hvtest::ExpectAssert expect;
    EXPECT_FALSE(gather_value(b, v, cursor));
    EXPECT_EQ(v, 99);
    EXPECT_EQ(cursor, 0u);
    EXPECT_EQ(expect.seen(), 1);
    EXPECT_TRUE(expect.last_message().StartsWith("gather_value: false"));
}

TEST(Objektpuffer, CursorPastTheEndIsRefusedNotWrapped)
{
    const Objektpuffer b = buffer_of({1, 2, 3, 4});
    uint32_t v = 5;
    // The bytes left would be 4 - 6, which wraps to a huge number in size_t; a plain check of the
    // rest would then let the read through.
    size_t cursor = 6;
    hvtest::ExpectAssert expect;
    EXPECT_FALSE(gather_value(b, v, cursor));
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(cursor, 6u);
}

TEST(Objektpuffer, ZeroLengthStringKeepsTarget)
{
    const Objektpuffer b = buffer_of({0, 0, 0, 0});
    // Length 0 counts as success but does not clear the target, so a string that has to end up
    // empty must be empty before the call.
    wxString s = "XXX";
    size_t cursor = 0;
    EXPECT_TRUE(gather_string(b, s, cursor));
    EXPECT_EQ(s, "XXX");
    EXPECT_EQ(cursor, 4u);
}

TEST(Objektpuffer, DamagedStringLengthLeavesCursorBehindLength)
{
    // The length 9 itself reads well and moves the cursor to 4; only then are the two bytes found
    // too few. A failed string therefore does not put the cursor back to its start.
    const Objektpuffer b = buffer_of({9, 0, 0, 0, 'a', 'b'});
    wxString s = "alt";
    size_t cursor = 0;
    hvtest::ExpectAssert expect;
    EXPECT_FALSE(gather_string(b, s, cursor));
    EXPECT_EQ(s, "alt");
    EXPECT_EQ(cursor, 4u);
    EXPECT_TRUE(expect.last_message().StartsWith("gather_string: false"));
}

TEST(Objektpuffer, InvalidUtf8GivesEmptyString)
{
    // 0x28 cannot follow 0xC3 in UTF-8. The length fits, so the read succeeds and moves 4 + 2
    // bytes, but here the target is overwritten with an empty string.
    const Objektpuffer b = buffer_of({2, 0, 0, 0, 0xC3, 0x28});
    wxString s = "alt";
    size_t cursor = 0;
    EXPECT_TRUE(gather_string(b, s, cursor));
    EXPECT_EQ(s, "");
    EXPECT_EQ(cursor, 6u);
}

TEST(Objektpuffer, BufferEndingInsideSimpleBezKeepsEarlierFields)
{
    Objekt o(1, 2, 3, 4, "Name", nullptr);
    o.simple_bez = "kurz";
    Objektpuffer b;
    o.scatter_all(b);
    std::vector<unsigned char> v = bytes(b);
    v.resize(v.size() - 2);  // cut inside the bytes of simple_bez
    Objekt r;
    r.simple_bez = "vorher";
    size_t cursor = 0;
    hvtest::ExpectAssert expect;
    r.gather(buffer_of(v), cursor);
    EXPECT_EQ(expect.seen(), 1);
    EXPECT_EQ(r.x_l, 1);
    EXPECT_EQ(r.y_u, 4);
    EXPECT_EQ(r.Bezeichnung, "Name");
    EXPECT_EQ(r.simple_bez, "vorher");
}

TEST(Objektpuffer, EmptyBufferGivesDefaultObjekt)
{
    hvtest::ExpectAssert expect;
    std::unique_ptr<Objekt> r(Objekt::create_from_binary(Objektpuffer()));
    // One assert for each of the ten numbers and two strings: a failed field does not stop the
    // reading of the next. Selectable keeps its default 1.
    EXPECT_EQ(expect.seen(), 12);
    EXPECT_EQ(r->x_l, 0);
    EXPECT_EQ(r->Selectable, 1);
    EXPECT_EQ(r->Bezeichnung, "");
}

}  // namespace Objektpuffer_test
