// The four button classes' stored forms, byte for byte: the whole XML
// attribute sequence, the binary form of the drag-and-drop and undo buffers,
// and the "Button_*" settings the format transfer writes and reads.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Buttonteil_test {

namespace {

// "name=value" per attribute, one line each.
std::string xml_text(Objekt& o)
{
    // The text keeps the attributes in the sequence in which attribute_pairs hands them over, so a
    // test comparing it fails on a moved, missing or additional attribute as well as on a changed
    // value.
    std::string r;
    // The XML node is a temporary that, before C++23, is gone once the loop starts. The loop
    // therefore relies on the pairs owning their text instead of pointing into the node.
    for (const auto& [n, v] : objtest::attribute_pairs(objtest::to_xml(o).get()))
        r += n + "=" + v + "\n";
    return r;
}

// Two lower-case digits per byte without separators, in buffer order. Numbers stand there as 32
// bits with the low byte first: x_l = 21 is 0x15 and reads 15000000, can_index = 0x2010 reads
// 10200000.
std::string hex(const Objektpuffer& b)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string r;
    // The byte must be unsigned. The 0xe6 of x_r = 230 gives the indices 14 and 6, hence "e6"; as
    // a signed char it would be -26, and the shift would yield a negative index into ziffern.
    for (unsigned char c : objtest::bytes(b)) {
        r += ziffern[c >> 4];
        r += ziffern[c & 15];
    }
    return r;
}

// Runs scatter_all into a new buffer on each call, so two results can be compared without anything
// left from an earlier object. K is the concrete button class for the prepared buttons and plain
// Objekt in the copy test.
template <class K>
std::string puffer_hex(K& o)
{
    Objektpuffer b;
    o.scatter_all(b);
    return hex(b);
}

// The settings keys of the format transfer, "key=value" each, in this order.
const char* const FORMATSCHLUESSEL[] = {"Button_but1_f1",     "Button_but1_f2",           "Button_but2_f1",
                                        "Button_but2_f2",     "Button_farbschema",        "Button_align",
                                        "Button_font_colour", "Button_font_size",         "Button_font",
                                        "Button_align_aktiv", "Button_font_colour_aktiv", "Button_font_size_aktiv",
                                        "Button_font_aktiv",  "Button_auto_text"};

// Reads the settings back through a Registry of its own, from the files last named to
// Registry::set_file_paths. The order of the lines comes from FORMATSCHLUESSEL, not from the order
// in which a button wrote them. A line ending in "=" means that read_string gave an empty text.
std::string einstellungen()
{
    Registry reg;
    std::string r;
    for (const char* k : FORMATSCHLUESSEL)
        r += std::string(k) + "=" + reg.read_string(k).utf8_string() + "\n";
    return r;
}

// The four coordinates differ from one another, so a swap shows in the expected texts. That
// matters because the two forms order them differently: the XML has x_l, y_o, x_r, y_u, the buffer
// x_l, x_r, y_o, y_u.
void fuelle_Knopf(Objekt& o)
{
    o.x_l = 21;
    o.y_o = 22;
    o.x_r = 230;
    o.y_u = 62;
    o.Bezeichnung = "Pumpe";
}

// For the three buttons with a colour scheme; text_Knopf does not call it. The twelve colour parts
// run from 1 to 12, so an exchange of two colours, or of red and blue within one, changes the
// result.
template <class K>
void fuelle_Farben(K& b)
{
    b.m_farbschema = 2;
    b.m_button1_farbe1 = wxColour(1, 2, 3);
    b.m_button1_farbe2 = wxColour(4, 5, 6);
    b.m_button2_farbe1 = wxColour(7, 8, 9);
    b.m_button2_farbe2 = wxColour(10, 11, 12);
}

// Neighbouring fields get different values, so a reader or writer that takes two of them in the
// wrong order is noticed. The index is written in hex here but appears in decimal in the XML:
// 0x2010 is can_index=8208.
template <class K>
void fuelle_Bus(K& b)
{
    b.can_knoten = 17;
    b.can_index = 0x2010;
    b.can_subindex = 4;
    b.dat_numb = 2;
    b.fkt_id = 9;
    b.fkt_typ = 15;
    b.dev_id = 135;
}

// What every button sets alike: place, bus address, texts, kind and the
// alignment of the plain state.
template <class K>
void fuelle_Texte(K& b, int align)
{
    // The alignment is a parameter because the prepared buttons differ in it: the text page button
    // gets 2, the other three 1. Alignment, font and colour of the active state are left to the
    // callers, since the classes name or type these members differently.
    fuelle_Knopf(b);
    fuelle_Bus(b);
    b.Text = "Ein";
    b.Text2 = "Aus";
    b.m_typ = 4;
    b.align = align;
    b.auto_text = 1;
}

// Each button with every own field away from its default.
Button_Obj_Lirvo touch_Knopf()
{
    Button_Obj_Lirvo b;
    fuelle_Texte(b, 1);
    fuelle_Farben(b);
    b.align_aktiv = 0;
    // The type is spelled out because the member called font is not the same kind of value in each
    // class: a number here and in regler_Knopf, a font description in pontor_Knopf.
    b.font = uint32_t{4};
    b.font_colour = 0xF800;
    b.font_colour_a = 0x1F;
    b.font_size_a = 2;
    return b;
}

// Same values as touch_Knopf where the classes agree. The numbers 9 and 10 for the two fonts tell
// the plain state from the active one; in the XML they appear as font_size and font_aktiv.
Button_Obj_Morsk regler_Knopf()
{
    Button_Obj_Morsk b;
    fuelle_Texte(b, 1);
    fuelle_Farben(b);
    b.align_aktiv = 0;
    b.font = uint32_t{9};
    b.font_colour = 0xF800;
    b.font_colour_aktiv = 0x1F;
    b.font_aktiv = 10;
    return b;
}

// Fonts are descriptions here, not numbers, and the active state has member names of its own.
// Family, weight and size differ between the two fonts, so neither can pass for the other in the
// expected texts.
Button_Obj_Pontor pontor_Knopf()
{
    Button_Obj_Pontor b;
    fuelle_Texte(b, 1);
    fuelle_Farben(b);
    b.font = wxString("Sans 12");
    b.font_colour = 0x0000FF;
    b.Schriftart_aktiv = "Serif Bold 14";
    b.Schriftfarbe_aktiv = 0x00FF00;
    b.ausrichtung_aktiv = 0;
    return b;
}

// Sets no colours and leaves font as the constructor made it, which is where font_size=23 in the
// expected XML comes from. The font of the active state is set to 21 to differ from it.
Button_Obj_TextFo text_Knopf()
{
    Button_Obj_TextFo b;
    fuelle_Texte(b, 2);
    b.align_aktiv = 0;
    b.font_aktiv = 21;
    return b;
}

}  // namespace

// Pins both stored forms of the same object. The buffer carries no names, so its field order is
// the format itself: adding, dropping or moving a field in scatter_all changes these bytes, and
// buffers written in the earlier layout no longer fit.
TEST(Buttonteil, TouchButtonForms)
{
    Button_Obj_Lirvo b = touch_Knopf();
    // Numbers come out in decimal whatever way they were set: font_colour 0xF800 is 63488,
    // font_colour_a 0x1F is 31. Empty texts such as VorText keep their attribute with nothing
    // after the "=", so they are part of the sequence too.
    EXPECT_EQ(xml_text(b), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=63488\n"
                           "Text=Ein\n"
                           "VorText=\n"
                           "NachText=\n"
                           "invisible=1\n"
                           "align=1\n"
                           "font=4\n"
                           "font_size_a=2\n"
                           "back_colour_a=65151\n"
                           "font_colour_a=31\n"
                           "einheit_zeigen=1\n"
                           "Seitentyp=0\n"
                           "changeable=0\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=2\n"
                           "m_button1_farbe1=rgb(1, 2, 3)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "align_aktiv=0\n"
                           "auto_text=1\n"
                           "Objekt_Typ=Button_Obj_Lirvo\n");
    // A text is its length followed by its characters: 05000000 50756d7065 is "Pumpe", 03000000
    // 45696e is "Ein". A button colour takes four bytes, red first and a zero last, so rgb(1, 2,
    // 3) is 01020300. The second text, 03000000 417573 for "Aus", closes the buffer, after the
    // scheme, the colours, align_aktiv and auto_text.
    EXPECT_EQ(puffer_hex(b), "15000000e6000000160000003e000000000000000000000000000000000000000100000000000000"
                             "0500000050756d7065000000000300000045696e0000000000000000040000007ffe000000f80000"
                             "0100000001000000ffffffff020000007ffe00001f00000001000000000000001100000010200000"
                             "0400000002000000090000000f000000870000000000000001000000ffffffff0400000002000000"
                             "0102030004050600070809000a0b0c00000000000100000003000000417573");
}

// Differs from the touch button in sequence as well as in names: VorText stands before Text, the
// plain font is called font_size, and the attributes of the active state follow Text2. A change to
// code shared by the buttons has to keep each sequence as it is.
TEST(Buttonteil, ControllerButtonForms)
{
    Button_Obj_Morsk b = regler_Knopf();
    EXPECT_EQ(xml_text(b), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=63488\n"
                           "font_size=9\n"
                           "VorText=\n"
                           "Text=Ein\n"
                           "NachText=\n"
                           "align=1\n"
                           "changeable=0\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=2\n"
                           "m_button1_farbe1=rgb(1, 2, 3)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "font_aktiv=10\n"
                           "align_aktiv=0\n"
                           "font_colour_aktiv=31\n"
                           "auto_text=1\n"
                           "Objekt_Typ=Button_Obj_Morsk\n");
    // Here the second text (03000000 417573) comes before the scheme and the four colours, not at
    // the end. The last twelve bytes are the active state: 1f000000 for the colour 31, 0a000000
    // for the font 10, then the alignment 0.
    EXPECT_EQ(puffer_hex(b), "15000000e6000000160000003e000000000000000000000000000000000000000100000000000000"
                             "0500000050756d7065000000000300000045696e0000000000000000090000007ffe000000f80000"
                             "0100000001000000ffffffff11000000102000000400000002000000090000000f00000087000000"
                             "0000000001000000ffffffff04000000010000000300000041757302000000010203000405060007"
                             "0809000a0b0c001f0000000a00000000000000");
}

// The one of the four whose fonts are texts in the buffer and font descriptions in the XML, so the
// two forms of the same font look nothing alike.
TEST(Buttonteil, InterfaceButtonForms)
{
    Button_Obj_Pontor b = pontor_Knopf();
    // "Sans 12" is stored as the full description of the wxFont: 12 is the size in points, -16 the
    // height in pixels at 96 dpi (12 * 96 / 72 = 16), 400 the normal weight. "Serif Bold 14" gives
    // 14, -19 (18.67 rounded) and 700 for bold.
    EXPECT_EQ(xml_text(b), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=255\n"
                           "Text=Ein\n"
                           "VorText=\n"
                           "NachText=\n"
                           "invisible=1\n"
                           "align=1\n"
                           "font=1;12;-16;0;0;0;400;0;0;0;0;0;0;0;0;Sans\n"
                           "lockabel=0\n"
                           "locked=10\n"
                           "Einheit=1\n"
                           "Syntax=\n"
                           "Syntax2=\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=2\n"
                           "m_button1_farbe1=rgb(1, 2, 3)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "ausrichtung_aktiv=0\n"
                           "Schriftart_aktiv=1;14;-19;0;0;0;700;0;0;0;0;0;0;0;0;Serif\n"
                           "Schriftfarbe_aktiv=65280\n"
                           "auto_text=1\n"
                           "Objekt_Typ=Button_Obj_Pontor\n");
    // The font is stored as it was set: 07000000 and then the seven characters of "Sans 12". The
    // buffer ends with auto_text and the second text; scheme, button colours and the font of the
    // active state appear in the XML form above, not in these bytes.
    EXPECT_EQ(puffer_hex(b), "15000000e6000000160000003e00000000000000000000000000000000000000010000000a000000"
                             "0500000050756d7065000000000300000045696e00000000000000000700000053616e732031327f"
                             "fe0000ff0000000100000001000000ffffffff000000000000000000000000010000001100000010"
                             "2000000400000002000000090000000f000000870000000000000001000000ffffffff0400000001"
                             "00000003000000417573");
}

// The shortest XML sequence of the four: no colours, no scheme, no texts before or after. Its
// active state stands before Text2, with the font ahead of the alignment.
TEST(Buttonteil, TextPageButtonForms)
{
    Button_Obj_TextFo b = text_Knopf();
    EXPECT_EQ(xml_text(b), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "font_size=23\n"
                           "Text=Ein\n"
                           "align=2\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "font_aktiv=21\n"
                           "align_aktiv=0\n"
                           "Text2=Aus\n"
                           "auto_text=1\n"
                           "changeable=0\n"
                           "Objekt_Typ=Button_Obj_TextFo\n");
    // 17000000 is the plain font 23. Towards the end the order is alignment 0, then font 15000000
    // for 21, then "Aus": the reverse of the XML, where font_aktiv precedes align_aktiv.
    EXPECT_EQ(puffer_hex(b), "15000000e6000000160000003e000000000000007c00000000000000000000000100000000000000"
                             "0500000050756d7065000000000300000045696e0000000000000000170000007ffe000000000000"
                             "0200000001000000ffffffff11000000102000000400000002000000090000000f00000087000000"
                             "0000000001000000ffffffff0400000001000000000000001500000003000000417573");
}

// The binary form read back gives the same bytes again: the reader takes
// every field the writer wrote, in its place.
TEST(Buttonteil, BinaryFormsReadBackWhole)
{
    Button_Obj_Lirvo l = touch_Knopf();
    Button_Obj_Morsk m = regler_Knopf();
    Button_Obj_Pontor p = pontor_Knopf();
    Button_Obj_TextFo t = text_Knopf();
    // Comparing bytes with bytes needs no list of fields: a value read into the wrong member, or
    // left unread, comes out differently when written again. It can't show a member that
    // scatter_all does not write at all.
    EXPECT_EQ(puffer_hex(*objtest::through_binary(l)), puffer_hex(l));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(m)), puffer_hex(m));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(p)), puffer_hex(p));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    // The same round trip through the XML, which also covers what a buffer leaves out, such as the
    // scheme and the button colours of the interface button.
    EXPECT_EQ(xml_text(*objtest::through_xml(l)), xml_text(l));
    EXPECT_EQ(xml_text(*objtest::through_xml(m)), xml_text(m));
    EXPECT_EQ(xml_text(*objtest::through_xml(p)), xml_text(p));
    EXPECT_EQ(xml_text(*objtest::through_xml(t)), xml_text(t));
}

// The three buttons write to the same keys, each from its own members, so that a format taken from
// one kind can be applied to another. Numbered fonts go to Button_font_size and
// Button_font_size_aktiv, described fonts to Button_font and Button_font_aktiv; the pair a button
// does not use reads back empty.
TEST(Buttonteil, FormatTransferWritesItsKeys)
{
    struct Fall
    {
        // A call instead of an object, because the three classes are different types; each lambda
        // builds its button and saves from it once the files of its case are in place.
        std::function<void()> speichern;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {[] { touch_Knopf().save_Format(); }, "Button_but1_f1=rgb(1, 2, 3)\n"
                                              "Button_but1_f2=rgb(4, 5, 6)\n"
                                              "Button_but2_f1=rgb(7, 8, 9)\n"
                                              "Button_but2_f2=rgb(10, 11, 12)\n"
                                              "Button_farbschema=2\n"
                                              "Button_align=1\n"
                                              "Button_font_colour=63488\n"
                                              "Button_font_size=4\n"
                                              "Button_font=\n"
                                              "Button_align_aktiv=0\n"
                                              "Button_font_colour_aktiv=31\n"
                                              "Button_font_size_aktiv=2\n"
                                              "Button_font_aktiv=\n"
                                              "Button_auto_text=1\n"},
        {[] { regler_Knopf().save_Format(); }, "Button_but1_f1=rgb(1, 2, 3)\n"
                                               "Button_but1_f2=rgb(4, 5, 6)\n"
                                               "Button_but2_f1=rgb(7, 8, 9)\n"
                                               "Button_but2_f2=rgb(10, 11, 12)\n"
                                               "Button_farbschema=2\n"
                                               "Button_align=1\n"
                                               "Button_font_colour=63488\n"
                                               "Button_font_size=9\n"
                                               "Button_font=\n"
                                               "Button_align_aktiv=0\n"
                                               "Button_font_colour_aktiv=31\n"
                                               "Button_font_size_aktiv=10\n"
                                               "Button_font_aktiv=\n"
                                               "Button_auto_text=1\n"},
        {[] { pontor_Knopf().save_Format(); }, "Button_but1_f1=rgb(1, 2, 3)\n"
                                               "Button_but1_f2=rgb(4, 5, 6)\n"
                                               "Button_but2_f1=rgb(7, 8, 9)\n"
                                               "Button_but2_f2=rgb(10, 11, 12)\n"
                                               "Button_farbschema=2\n"
                                               "Button_align=1\n"
                                               "Button_font_colour=255\n"
                                               "Button_font_size=\n"
                                               "Button_font=Sans 12\n"
                                               "Button_align_aktiv=0\n"
                                               "Button_font_colour_aktiv=65280\n"
                                               "Button_font_size_aktiv=\n"
                                               "Button_font_aktiv=Serif Bold 14\n"
                                               "Button_auto_text=1\n"},
    };
    // Each case gets files of its own. With shared ones the Button_font_size=9 of the second
    // button would still be there for the third, which expects that key to be empty.
    for (const Fall& f : faelle) {
        hvtest::TempDir tmp;
        // The paths are set for the class, not for one object. This is how save_Format, which
        // takes no path, and the Registry inside einstellungen come to use the same files.
        Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
        f.speichern();
        EXPECT_EQ(einstellungen(), f.erwartet);
        // Reset while tmp still exists, so that the class does not go on naming files in a
        // directory that ends with this round. The expectation above does not leave the loop when
        // it fails, so the reset is reached in that case too.
        Registry::set_file_paths("", "");
    }
}

// Values that a key holds are taken, broken ones and those beyond the 32-bit
// range are not (the interface button cuts a wide number to 32 bits).
TEST(Buttonteil, FormatTransferReadsItsKeys)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    {
        // The writing Registry lives in a block of its own and is gone before the first
        // apply_Format reads. Button_but1_f2 and Button_but2_f1 are left out on purpose of the
        // list below: the buttons must keep their own rgb(4, 5, 6) and rgb(7, 8, 9).
        Registry reg;
        reg.write_string("Button_but1_f1", "rgb(40, 50, 60)");
        // Not a colour, so the second colour of button 2 stays rgb(10, 11, 12) in all three.
        reg.write_string("Button_but2_f2", "kein");
        // Zero is a value like any other, not a sign for "nothing stored": the scheme goes from 2
        // to 0, and auto_text below from 1 to 0.
        reg.write_string("Button_farbschema", "0");
        // Beyond 32 bits. The touch and controller buttons refuse it and keep their 1; the
        // interface button keeps the low 32 bits: 5000000000 - 4294967296 = 705032704.
        reg.write_string("Button_align", "5000000000");
        // A negative number is accepted and appears as its unsigned 32-bit counterpart: 4294967296
        // - 2 = 4294967294.
        reg.write_string("Button_font_colour", "-2");
        reg.write_string("Button_font_size", "3");
        reg.write_string("Button_font", "Mono 9");
        reg.write_string("Button_align_aktiv", "1");
        // Hex notation does not count as a number here: the touch and controller buttons keep 31,
        // the interface button 65280.
        reg.write_string("Button_font_colour_aktiv", "0x10");
        reg.write_string("Button_font_size_aktiv", "7");
        reg.write_string("Button_font_aktiv", "Mono Bold 11");
        reg.write_string("Button_auto_text", "0");
    }
    // Starts from the prepared buttons, not from empty ones, so that a refused or absent key is
    // recognised by the old value still standing.
    Button_Obj_Lirvo l = touch_Knopf();
    Button_Obj_Morsk m = regler_Knopf();
    Button_Obj_Pontor p = pontor_Knopf();
    l.apply_Format();
    m.apply_Format();
    p.apply_Format();
    // Both font sizes are taken (4 becomes 3, 2 becomes 7) while the font descriptions under
    // Button_font and Button_font_aktiv leave no trace. Place, texts and bus address are not part
    // of the transfer and stay as they were.
    EXPECT_EQ(xml_text(l), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=4294967294\n"
                           "Text=Ein\n"
                           "VorText=\n"
                           "NachText=\n"
                           "invisible=1\n"
                           "align=1\n"
                           "font=3\n"
                           "font_size_a=7\n"
                           "back_colour_a=65151\n"
                           "font_colour_a=31\n"
                           "einheit_zeigen=1\n"
                           "Seitentyp=0\n"
                           "changeable=0\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=0\n"
                           "m_button1_farbe1=rgb(40, 50, 60)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "align_aktiv=1\n"
                           "auto_text=0\n"
                           "Objekt_Typ=Button_Obj_Lirvo\n");
    // The same outcome as for the touch button under this class's names: font_size goes from 9 to
    // 3 and font_aktiv from 10 to 7.
    EXPECT_EQ(xml_text(m), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=4294967294\n"
                           "font_size=3\n"
                           "VorText=\n"
                           "Text=Ein\n"
                           "NachText=\n"
                           "align=1\n"
                           "changeable=0\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=0\n"
                           "m_button1_farbe1=rgb(40, 50, 60)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "font_aktiv=7\n"
                           "align_aktiv=1\n"
                           "font_colour_aktiv=31\n"
                           "auto_text=0\n"
                           "Objekt_Typ=Button_Obj_Morsk\n");
    // Here the descriptions count and the sizes 3 and 7 are passed over: "Mono 9" gives 9 points
    // and -12 pixels, "Mono Bold 11" gives 11, -15 and weight 700. The align value is the cut
    // number.
    EXPECT_EQ(xml_text(p), "x_l=21\n"
                           "y_o=22\n"
                           "x_r=230\n"
                           "y_u=62\n"
                           "Sondertype=0\n"
                           "Bezeichnung=Pumpe\n"
                           "simple_bez=\n"
                           "Selectable=1\n"
                           "back_colour=65151\n"
                           "font_colour=4294967294\n"
                           "Text=Ein\n"
                           "VorText=\n"
                           "NachText=\n"
                           "invisible=1\n"
                           "align=705032704\n"
                           "font=1;9;-12;0;0;0;400;0;0;0;0;0;0;0;0;Mono\n"
                           "lockabel=0\n"
                           "locked=10\n"
                           "Einheit=1\n"
                           "Syntax=\n"
                           "Syntax2=\n"
                           "can_knoten=17\n"
                           "can_index=8208\n"
                           "can_subindex=4\n"
                           "dat_numb=2\n"
                           "fkt_id=9\n"
                           "fkt_typ=15\n"
                           "dev_id=135\n"
                           "anw_sp=0\n"
                           "show_unit=1\n"
                           "numb_comma=-1\n"
                           "m_typ=4\n"
                           "m_farbschema=0\n"
                           "m_button1_farbe1=rgb(40, 50, 60)\n"
                           "m_button1_farbe2=rgb(4, 5, 6)\n"
                           "m_button2_farbe1=rgb(7, 8, 9)\n"
                           "m_button2_farbe2=rgb(10, 11, 12)\n"
                           "Text2=Aus\n"
                           "ausrichtung_aktiv=1\n"
                           "Schriftart_aktiv=1;11;-15;0;0;0;700;0;0;0;0;0;0;0;0;Mono\n"
                           "Schriftfarbe_aktiv=65280\n"
                           "auto_text=0\n"
                           "Objekt_Typ=Button_Obj_Pontor\n");
    Registry::set_file_paths("", "");
}

// What the four buttons do alike beside their forms: where a press lands
// (the three with a face take the frame's corners: 3 top left, 4 top right,
// 5 bottom left, 6 bottom right, 2 inside, 0 outside), how the position
// dialog places them, and the copy each appends behind a list's tail.
TEST(Buttonteil, PressesPlacementAndCopiesOfEveryButton)
{
    struct Fall
    {
        const char* name;
        // Makes a new button on each call, and the caller owns it.
        std::function<Objekt*()> neu;
        // The expected answers of hit_handles, one for each entry of punkte and in the same order.
        std::vector<int> griffe;
        int position_mode;
    };
    const Fall faelle[] = {
        {"touch", [] { return new Button_Obj_Lirvo(touch_Knopf()); }, {3, 4, 5, 6, 2, 0}, 1},
        {"controller", [] { return new Button_Obj_Morsk(regler_Knopf()); }, {3, 4, 5, 6, 2, 0}, 1},
        {"interface", [] { return new Button_Obj_Pontor(pontor_Knopf()); }, {3, 4, 5, 6, 2, 0}, 1},
        {"text page", [] { return new Button_Obj_TextFo(text_Knopf()); }, {2, 2, 2, 2, 2, 0}, -1},
    };
    // Chosen for the frame set below, x 10 to 110 and y 20 to 60. The first four lie 2 to 5 units
    // inside a corner, (60, 40) is the centre and (200, 200) is well outside. The text page button
    // answers 2 at the corners as well.
    const wxPoint punkte[] = {{12, 22}, {105, 22}, {12, 55}, {105, 55}, {60, 40}, {200, 200}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Objekt> o(f.neu());
        // Stored and shown x get the same values, so the expected hits do not depend on which of
        // the two pairs hit_handles reads.
        o->x_l = o->shown_x_l = 10;
        o->x_r = o->shown_x_r = 110;
        o->y_o = 20;
        o->y_u = 60;
        std::vector<int> griffe;
        for (const wxPoint& p : punkte)
            griffe.push_back(o->hit_handles(p.x, p.y));
        EXPECT_EQ(griffe, f.griffe);
        EXPECT_EQ(o->get_Position_mode(), f.position_mode);

        // A plain object on the stack plays the existing end of a list. copy_to takes the tail by
        // reference: it links the copy behind it and moves tail on to the copy.
        Objekt vorne;
        Objekt* tail = &vorne;
        o->copy_to(tail);
        // Has to stop the test, not merely report: if tail still pointed to vorne, the unique_ptr
        // below would delete an object on the stack.
        ASSERT_NE(tail, &vorne);
        std::unique_ptr<Objekt> kopie(tail);
        EXPECT_EQ(vorne.get_next(), kopie.get());
        EXPECT_EQ(kopie->get_next(), nullptr);
        // The copy is held as an Objekt, so typeid looks at the object behind the pointer. This
        // fails if a class inherits copy_to from a relative and appends that one's kind.
        EXPECT_EQ(typeid(*kopie), typeid(*o));
        EXPECT_EQ(puffer_hex(*kopie), puffer_hex(*o));
        // kopie is declared after vorne and therefore destroyed first. Cutting the link while both
        // are alive keeps vorne from holding a pointer to a deleted object when its own turn
        // comes.
        vorne.set_next(nullptr);
    }
}

}  // namespace Buttonteil_test
