// The text pages' text, value and link lines, their stored forms byte for
// byte: the whole XML attribute sequence, the binary form of the
// drag-and-drop and undo buffers, and the settings the text and value lines'
// format transfer writes (the link line has none of its own).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/eigenteil_testhilfen.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace TextFo_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

const char* const FORMATSCHLUESSEL[] = {"Text_Obj_TextFo_prop_align", "Text_Obj_TextFo_prop_font_size",
                                        "Value_Obj_TextFo_prop_numb_comma", "Value_Obj_TextFo_prop_show_unit"};

std::string einstellungen()
{
    Registry reg;
    std::string r;
    for (const char* k : FORMATSCHLUESSEL)
        r += std::string(k) + "=" + reg.read_string(k).utf8_string() + "\n";
    return r;
}

void fuelle_Zeile(Text_Obj_TextFo& t)
{
    t.x_l = 3;
    t.y_o = 14;
    t.x_r = 120;
    t.y_u = 30;
    t.Sondertype = 7;
    t.Bezeichnung = "Zeile";
    t.simple_bez = "kurz";
    t.Selectable = 0;
    t.Sperre = 3;
    t.Text = "Druck";
    t.VorText = "P=";
    t.NachText = "bar";
    t.set_font_number(21);
    t.back_colour = 0x1234;
    t.font_colour = 0xF800;
    t.align = 1;
    t.invisible = 0;
}

Text_Obj_TextFo textzeile()
{
    Text_Obj_TextFo t;
    fuelle_Zeile(t);
    return t;
}

Value_Obj_TextFo wertzeile()
{
    Value_Obj_TextFo v;
    fuelle_Zeile(v);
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

Link_Obj_TextFo linkzeile()
{
    Link_Obj_TextFo l;
    fuelle_Zeile(l);
    l.Ziel = 4;
    l.Pfad = "seite2";
    l.Berechtigung = 2;
    return l;
}

}  // namespace

TEST(TextFoFormen, TextLineForms)
{
    Text_Obj_TextFo t = textzeile();
    EXPECT_EQ(xml_zeilen(t), "x_l=3\n"
                             "y_o=14\n"
                             "x_r=120\n"
                             "y_u=30\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Zeile\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "font_size=21\n"
                             "Text=Druck\n"
                             "align=1\n"
                             "Objekt_Typ=Text_Obj_TextFo\n");
    EXPECT_EQ(puffer_hex(t), "03000000780000000e0000001e000000000000007c00000000000000070000000000000003000000"
                             "050000005a65696c65040000006b75727a05000000447275636b02000000503d0300000062617215"
                             "0000003412000000f800000100000000000000ffffffff");
}

TEST(TextFoFormen, ValueLineForms)
{
    Value_Obj_TextFo v = wertzeile();
    EXPECT_EQ(xml_zeilen(v), "x_l=3\n"
                             "y_o=14\n"
                             "x_r=120\n"
                             "y_u=30\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Zeile\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "font_size=21\n"
                             "Text=Druck\n"
                             "align=1\n"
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
                             "VorText=P=\n"
                             "NachText=bar\n"
                             "changeable=3\n"
                             "Objekt_Typ=Value_Obj_TextFo\n");
    EXPECT_EQ(puffer_hex(v), "03000000780000000e0000001e000000000000007c00000000000000070000000000000003000000"
                             "050000005a65696c65040000006b75727a05000000447275636b02000000503d0300000062617215"
                             "0000003412000000f800000100000000000000ffffffff3e000000012f0000050000000200000011"
                             "000000090000008c000000010000000000000003000000");
}

TEST(TextFoFormen, LinkLineForms)
{
    Link_Obj_TextFo l = linkzeile();
    EXPECT_EQ(xml_zeilen(l), "x_l=3\n"
                             "y_o=14\n"
                             "x_r=120\n"
                             "y_u=30\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Zeile\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "font_size=21\n"
                             "Text=Druck\n"
                             "align=1\n"
                             "Ziel=4\n"
                             "Pfad=seite2\n"
                             "Berechtigung=2\n"
                             "PW_Digest="
                             "19fa61d75522a4669b44e39c1d2e1726c530232130d407f89afee0964997f7a73e83be698b288febcf88e3e03"
                             "c4f0757ea8964e59b63d93708b138cc42a66eb3\n"
                             "Objekt_Typ=Link_Obj_TextFo\n");
    EXPECT_EQ(puffer_hex(l), "03000000780000000e0000001e000000000000007c00000000000000070000000000000003000000"
                             "050000005a65696c65040000006b75727a0400000006000000736569746532800000003139666136"
                             "31643735353232613436363962343465333963316432653137323663353330323332313330643430"
                             "37663839616665653039363439393766376137336538336265363938623238386665626366383865"
                             "33653033633466303735376561383936346535396236336439333730386231333863633432613636"
                             "656233");
}

// Read back, both forms give the same again (the link line's binary form
// holds no text part, so only its binary form is compared with itself).
TEST(TextFoFormen, FormsReadBackWhole)
{
    Text_Obj_TextFo t = textzeile();
    Value_Obj_TextFo v = wertzeile();
    Link_Obj_TextFo l = linkzeile();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(v)), puffer_hex(v));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(l)), puffer_hex(l));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(t)), xml_zeilen(t));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(v)), xml_zeilen(v));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(l)), xml_zeilen(l));
}

TEST(TextFoFormen, FormatTransferWritesItsKeys)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    textzeile().save_Format();
    EXPECT_EQ(einstellungen(), "Text_Obj_TextFo_prop_align=1\n"
                               "Text_Obj_TextFo_prop_font_size=21\n"
                               "Value_Obj_TextFo_prop_numb_comma=\n"
                               "Value_Obj_TextFo_prop_show_unit=\n");
    wertzeile().save_Format();
    EXPECT_EQ(einstellungen(), "Text_Obj_TextFo_prop_align=1\n"
                               "Text_Obj_TextFo_prop_font_size=21\n"
                               "Value_Obj_TextFo_prop_numb_comma=3\n"
                               "Value_Obj_TextFo_prop_show_unit=0\n");
    Registry::set_file_paths(wxString(), wxString());
}

// Through each base's slot the text and value lines write and read nothing of
// their own, the link line its password digest.
TEST(TextFoFormen, OwnPartThroughEverySlot)
{
    Text_Obj_TextFo t = textzeile();
    Value_Obj_TextFo w = wertzeile();
    Link_Obj_TextFo l = linkzeile();
    EXPECT_EQ(objtest::slot_hex<Objekt>(t), "");
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(t), "");
    EXPECT_EQ(objtest::slot_hex<Objekt>(w), "");
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(w), "");
    EXPECT_EQ(objtest::slot_hex<CAN_attributes>(w), "");
    const std::string digest = "80000000313966613631643735353232613436363962343465333963316432653137323663353330"
                               "323332313330643430376638396166656530393634393937663761373365383362653639386232"
                               "3838666562636638386533653033633466303735376561383936346535396236336439333730"
                               "386231333863633432613636656233";
    EXPECT_EQ(objtest::slot_hex<Objekt>(l), digest);
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(l), digest);
    EXPECT_EQ(objtest::slot_hex<Link_Basis>(l), digest);
    objtest::expect_slot_reads_back<Objekt>(l, Link_Obj_TextFo());
    objtest::expect_slot_reads_back<Text_attributes>(l, Link_Obj_TextFo());
    objtest::expect_slot_reads_back<Link_Basis>(l, Link_Obj_TextFo());
    // Reading an empty buffer the silent slots take nothing.
    const Objektpuffer leer;
    size_t cursor = 0;
    static_cast<Objekt&>(t).gather(leer, cursor);
    static_cast<Text_attributes&>(w).gather(leer, cursor);
    static_cast<CAN_attributes&>(w).gather(leer, cursor);
    EXPECT_EQ(cursor, 0u);
    Text_Obj_TextFo t0 = textzeile();
    Value_Obj_TextFo w0 = wertzeile();
    EXPECT_EQ(puffer_hex(t), puffer_hex(t0));
    EXPECT_EQ(puffer_hex(w), puffer_hex(w0));
}

TEST(TextFoFormen, CopiesKeepClassAndForms)
{
    Text_Obj_TextFo t = textzeile();
    Value_Obj_TextFo w = wertzeile();
    Link_Obj_TextFo l = linkzeile();
    objtest::expect_copies_alike(t, w, l);
}

}  // namespace TextFo_Formen_test
