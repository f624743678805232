// The controller's file selector and accept area, their stored forms byte for
// byte: the whole XML attribute sequence, the binary form of the
// drag-and-drop and undo buffers, and the settings the file selector's format
// transfer writes (the accept area has none).
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Objekt/eigenteil_testhilfen.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Morsk_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

const char* const FORMATSCHLUESSEL[] = {"CAN_Qztech_Text_prop_align",       "CAN_Qztech_Text_prop_back_colour",
                                        "CAN_Qztech_Text_prop_font_colour", "CAN_Qztech_Text_prop_font_size",
                                        "CAN_Obj_prop_numb_comma",          "CAN_Obj_prop_show_unit"};

std::string einstellungen()
{
    Registry reg;
    std::string r;
    for (const char* k : FORMATSCHLUESSEL)
        r += std::string(k) + "=" + reg.read_string(k).utf8_string() + "\n";
    return r;
}

Qztech_Sel_File dateiwahl()
{
    Qztech_Sel_File f(1);
    f.x_l = 11;
    f.y_o = 12;
    f.x_r = 130;
    f.y_u = 40;
    f.Sondertype = 7;
    f.Bezeichnung = "Wahl";
    f.simple_bez = "kurz";
    f.Selectable = 0;
    f.Sperre = 3;
    f.VorText = "T=";
    f.Text = "Datei";
    f.NachText = "K";
    f.font = uint32_t{4};
    f.back_colour = 0x1234;
    f.font_colour = 0xF800;
    f.align = 1;
    f.invisible = 0;
    f.lang_dep = 1;
    f.nodeMode = 0;
    f.selectedNode = 17;
    return f;
}

wiz_accept_Obj annahme()
{
    wiz_accept_Obj w("fertig", 1);
    w.x_l = 5;
    w.y_o = 6;
    w.x_r = 70;
    w.y_u = 80;
    w.Sondertype = 2;
    w.simple_bez = "ok";
    w.Selectable = 0;
    w.Sperre = 10;
    return w;
}

}  // namespace

TEST(MorskFormen, FileSelectorForms)
{
    Qztech_Sel_File f = dateiwahl();
    EXPECT_EQ(xml_zeilen(f), "x_l=11\n"
                             "y_o=12\n"
                             "x_r=130\n"
                             "y_u=40\n"
                             "Sondertype=7\n"
                             "Bezeichnung=Wahl\n"
                             "simple_bez=kurz\n"
                             "Selectable=0\n"
                             "back_colour=4660\n"
                             "font_colour=63488\n"
                             "font_size=4\n"
                             "VorText=T=\n"
                             "Text=Datei\n"
                             "NachText=K\n"
                             "align=1\n"
                             "changeable=3\n"
                             "filetyp=1\n"
                             "lang_dep=1\n"
                             "nodeMode=0\n"
                             "selectedNode=17\n"
                             "Objekt_Typ=Qztech_Sel_File\n");
    EXPECT_EQ(puffer_hex(f), "0b000000820000000c00000028000000000000000000000000000000070000000000000003000000"
                             "040000005761686c040000006b75727a05000000446174656902000000543d010000004b04000000"
                             "3412000000f800000100000000000000ffffffff01000000010000000000000011000000");
}

TEST(MorskFormen, AcceptAreaForms)
{
    wiz_accept_Obj w = annahme();
    EXPECT_EQ(xml_zeilen(w), "x_l=5\n"
                             "y_o=6\n"
                             "x_r=70\n"
                             "y_u=80\n"
                             "Sondertype=2\n"
                             "Bezeichnung=fertig\n"
                             "simple_bez=ok\n"
                             "Selectable=0\n"
                             "condition=1\n"
                             "Objekt_Typ=wiz_accept\n");
    EXPECT_EQ(puffer_hex(w), "0500000046000000060000005000000000000000000000000000000002000000000000000a000000"
                             "06000000666572746967020000006f6b01000000");
}

// Read back, both forms give the same again.
TEST(MorskFormen, FormsReadBackWhole)
{
    Qztech_Sel_File f = dateiwahl();
    wiz_accept_Obj w = annahme();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(f)), puffer_hex(f));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(f)), xml_zeilen(f));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(w)), xml_zeilen(w));
}

TEST(MorskFormen, FileSelectorFormatTransferWritesItsKeys)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    dateiwahl().save_Format();
    EXPECT_EQ(einstellungen(), "CAN_Qztech_Text_prop_align=1\n"
                               "CAN_Qztech_Text_prop_back_colour=4660\n"
                               "CAN_Qztech_Text_prop_font_colour=63488\n"
                               "CAN_Qztech_Text_prop_font_size=4\n"
                               "CAN_Obj_prop_numb_comma=\n"
                               "CAN_Obj_prop_show_unit=\n");
    Registry::set_file_paths(wxString(), wxString());
}

// Through the Objekt slot and the text part's slot alike, the file selector
// writes and reads its own part alone, the accept area its condition.
TEST(MorskFormen, OwnPartThroughEverySlot)
{
    Qztech_Sel_File f = dateiwahl();
    wiz_accept_Obj w = annahme();
    EXPECT_EQ(objtest::slot_hex<Objekt>(f), "01000000010000000000000011000000");
    EXPECT_EQ(objtest::slot_hex<Text_attributes>(f), "01000000010000000000000011000000");
    EXPECT_EQ(objtest::slot_hex<Objekt>(w), "01000000");
    objtest::expect_slot_reads_back<Objekt>(f, Qztech_Sel_File());
    objtest::expect_slot_reads_back<Text_attributes>(f, Qztech_Sel_File());
    objtest::expect_slot_reads_back<Objekt>(w, wiz_accept_Obj());
}

TEST(MorskFormen, CopiesKeepClassAndForms)
{
    Qztech_Sel_File f = dateiwahl();
    wiz_accept_Obj w = annahme();
    objtest::expect_copies_alike(f, w);
}

}  // namespace Morsk_Formen_test
