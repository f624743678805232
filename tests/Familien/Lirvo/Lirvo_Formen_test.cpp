// The touch text's and value's stored forms, byte for byte: the whole XML
// attribute sequence and the binary form of the drag-and-drop and undo
// buffers, each with every stored field away from its default. Neither class
// has a format transfer of its own.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Symbol.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/eigenteil_testhilfen.h"
#include "Objekt/objekt_testhilfen.h"

namespace Lirvo_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// Fills the Objekt part shared by the text, value and placeholder tests. The numbers differ from
// one another, so two fields swapped in a stored form change the expected string. Selectable is
// set to 0 because a new object has 1.
void fuelle_Objektteil(Objekt& t)
{
    t.x_l = 11;
    t.y_o = 12;
    t.x_r = 130;
    t.y_u = 40;
    t.Sondertype = 7;
    t.Bezeichnung = "Aussen";
    t.simple_bez = "kurz";
    t.Selectable = 0;
    // The lock level appears under another name in the XML: the text and the value write Sperre=3
    // as changeable=3, while the placeholder's XML leaves it out.
    t.Sperre = 3;
}

// Works on a CAN_Text reference so that touch_Wert can fill the text part of a CAN_Obj with the
// same values. The strings have different lengths (4, 2 and 1 characters), which makes their
// length prefixes in the binary form distinguishable.
void fuelle_Text(CAN_Text& t)
{
    fuelle_Objektteil(t);
    t.Text = "12,5";
    t.VorText = "T=";
    t.NachText = "K";
    // The braces give the assigned value the exact type uint32_t, so the font is set as a number;
    // the XML then shows font=4.
    t.font = uint32_t{4};
    t.back_colour = 0x1234;
    t.font_colour = 0xF800;
    t.align = 1;
    // This flag and einheit_zeigen start as 1 in a new object, so 0 is the value that proves they
    // are really stored.
    t.invisible = 0;
    t.font_size_a = 2;
    t.back_colour_a = 0x07E0;
    t.font_colour_a = 0x001F;
    t.einheit_zeigen = 0;
    t.Seitentyp = 1;
}

CAN_Text touch_Text()
{
    CAN_Text t;
    fuelle_Text(t);
    return t;
}

CAN_Symbol touch_Symbol()
{
    CAN_Symbol s;
    fuelle_Objektteil(s);
    return s;
}

// Adds the bus fields on top of the filled text part. No two of the ten values are equal, and each
// differs from what a new CAN_Obj holds, for example show_unit 0 against 1 and numb_comma 3
// against -1.
CAN_Obj touch_Wert()
{
    CAN_Obj v;
    fuelle_Text(v);
    v.can_knoten = 62;
    v.can_index = 0x2F01;
    v.can_subindex = 5;
    v.dat_numb = 2;
    v.fkt_id = 17;
    v.fkt_typ = 9;
    v.dev_id = 140;
    v.anw_sp = 1;
    v.show_unit = 0;
    v.numb_comma = 3;
    return v;
}

}  // namespace

// Pins both stored forms of the text. Changing the order, a name or the width of a field breaks a
// literal here, and with it the reading of data already written in the old form.
TEST(LirvoFormen, TextForms)
{
    CAN_Text t = touch_Text();
    // Colours are written as decimal numbers: 0x1234 becomes 4660, 0xF800 becomes 63488 and 0x07E0
    // becomes 2016. The class name closes the list, after the text's own attributes.
    EXPECT_EQ(xml_zeilen(t), "x_l=11\n"
                             "y_o=12\n"
                             "x_r=130\n"
                             "y_u=40\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Aussen\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "back_colour=4660\n"
                             "font_colour=63488\n"
                             "Text=12,5\n"
                             "VorText=T=\n"
                             "NachText=K\n"
                             "invisible=0\n"
                             "align=1\n"
                             "font=4\n"
                             "font_size_a=2\n"
                             "back_colour_a=2016\n"
                             "font_colour_a=31\n"
                             "einheit_zeigen=0\n"
                             "Seitentyp=1\n"
                             "changeable=3\n"
                             "Objekt_Typ=CAN_Text\n");
    // Numbers take four bytes with the lowest byte first, and each string follows its length
    // without a terminator. The corner order differs from the XML: x_l=11, x_r=130, y_o=12, y_u=40
    // appear as 0b, 82, 0c, 28, whereas the XML puts y_o before x_r.
    EXPECT_EQ(puffer_hex(t), "0b000000820000000c00000028000000000000000000000000000000070000000000000003000000"
                             "0600000041757373656e040000006b75727a0400000031322c3502000000543d010000004b040000"
                             "003412000000f800000100000000000000ffffffff02000000e00700001f00000000000000010000"
                             "00");
}

// The value's forms are the text's forms with the ten bus fields appended. In the XML they go
// between changeable and Objekt_Typ, in the binary form right at the end.
TEST(LirvoFormen, ValueForms)
{
    CAN_Obj v = touch_Wert();
    EXPECT_EQ(xml_zeilen(v), "x_l=11\n"
                             "y_o=12\n"
                             "x_r=130\n"
                             "y_u=40\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Aussen\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "back_colour=4660\n"
                             "font_colour=63488\n"
                             "Text=12,5\n"
                             "VorText=T=\n"
                             "NachText=K\n"
                             "invisible=0\n"
                             "align=1\n"
                             "font=4\n"
                             "font_size_a=2\n"
                             "back_colour_a=2016\n"
                             "font_colour_a=31\n"
                             "einheit_zeigen=0\n"
                             "Seitentyp=1\n"
                             "changeable=3\n"
                             "can_knoten=62\n"
                             "can_index=12033\n"
                             "can_subindex=5\n"
                             "dat_numb=2\n"
                             "fkt_id=17\n"
                             "fkt_typ=9\n"
                             "dev_id=140\n"
                             "anw_sp=1\n"
                             "show_unit=0\n"
                             "numb_comma=3\n"
                             "Objekt_Typ=CAN_Obj\n");
    // The bytes up to the text's last field match those in TextForms. After them comes the bus
    // part, starting with can_knoten 62 as 3e000000 and can_index 0x2F01 as 012f0000.
    EXPECT_EQ(puffer_hex(v), "0b000000820000000c00000028000000000000000000000000000000070000000000000003000000"
                             "0600000041757373656e040000006b75727a0400000031322c3502000000543d010000004b040000"
                             "003412000000f800000100000000000000ffffffff02000000e00700001f00000000000000010000"
                             "003e000000012f0000050000000200000011000000090000008c0000000100000000000000030000"
                             "00");
}

// Read back, both forms give the same again: the readers take every part the
// writers wrote, in its place.
TEST(LirvoFormen, FormsReadBackWhole)
{
    // Comparing the forms of the copy with those of the source needs no field list, but a field
    // missing from both writer and reader would pass here. The literals in TextForms and
    // ValueForms cover that case.
    CAN_Text t = touch_Text();
    CAN_Obj v = touch_Wert();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(v)), puffer_hex(v));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(t)), xml_zeilen(t));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(v)), xml_zeilen(v));
}

// The placeholder keeps its Objekt part alone; the lock level only in the
// binary form.
TEST(LirvoFormen, SymbolForms)
{
    CAN_Symbol s = touch_Symbol();
    // These are the bytes with which the text's and the value's binary forms also begin, since all
    // three objects get the same Objekt part.
    const std::string objektteil = "0b000000820000000c00000028000000000000000000000000000000070000000000000003000000"
                                   "0600000041757373656e040000006b75727a";
    EXPECT_EQ(xml_zeilen(s), "x_l=11\n"
                             "y_o=12\n"
                             "x_r=130\n"
                             "y_u=40\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Aussen\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "Objekt_Typ=CAN_Symbol\n");
    EXPECT_EQ(puffer_hex(s), objektteil);
    EXPECT_EQ(puffer_hex(*objtest::through_binary(s)), puffer_hex(s));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(s)), xml_zeilen(s));
}

// Through the Objekt slot and the text part's slot alike, the text and the
// value write and read the text part with the text's own part after it; the
// value's bus-attribute slot does the same. The placeholder's slot is its
// Objekt part.
TEST(LirvoFormen, OwnPartThroughEverySlot)
{
    CAN_Text t = touch_Text();
    CAN_Obj v = touch_Wert();
    CAN_Symbol s = touch_Symbol();
    // Starts at the length of Text, so the Objekt part is absent. The last five numbers are the
    // text's own: font_size_a, back_colour_a, font_colour_a, einheit_zeigen and Seitentyp.
    const std::string textteil = "0400000031322c3502000000543d010000004b040000003412000000f800000100000000000000"
                                 "ffffffff02000000e00700001f0000000000000001000000";
    EXPECT_EQ(objtest::slot_hex<Objekt>(t), textteil);
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(t), textteil);
    EXPECT_EQ(objtest::slot_hex<Objekt>(v), textteil);
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(v), textteil);
    // Even through the bus-attribute slot none of the bus fields come out: can_knoten and the rest
    // are missing from these bytes. They reach the buffer only in the whole form checked by
    // ValueForms.
    EXPECT_EQ(objtest::slot_hex<CAN_attributes>(v), textteil);
    EXPECT_EQ(objtest::slot_hex<Objekt>(s), puffer_hex(s));
    // The second argument is a new object of the same class, whose fields differ from the filled
    // ones, so a match cannot come from values that were there before reading.
    objtest::expect_slot_reads_back<Objekt>(t, CAN_Text());
    objtest::expect_slot_reads_back<Text_attributes>(t, CAN_Text());
    objtest::expect_slot_reads_back<Objekt>(v, CAN_Obj());
    objtest::expect_slot_reads_back<Text_attributes>(v, CAN_Obj());
    objtest::expect_slot_reads_back<CAN_attributes>(v, CAN_Obj());
    objtest::expect_slot_reads_back<Objekt>(s, CAN_Symbol());
}

// Uses filled objects, because a copy that lost a field would fall back to its default and could
// not be told from a copy of an empty object.
TEST(LirvoFormen, CopiesKeepClassAndForms)
{
    CAN_Text t = touch_Text();
    CAN_Obj v = touch_Wert();
    CAN_Symbol s = touch_Symbol();
    objtest::expect_copies_alike(t, v, s);
}

}  // namespace Lirvo_Formen_test
