// The controller text and bus value, their stored forms byte for byte: the
// whole XML attribute sequence, the binary form of the drag-and-drop and undo
// buffers, and the settings their format transfer writes and reads.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <string>
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/objekt_testhilfen.h"
#include "Objekt/werttext_testhilfe.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Morsk_Werttext_Formen_test {

namespace {

using objtest::puffer_hex;
using objtest::xml_zeilen;

// The first four keys belong to the text part and are shared by both classes; the last two belong
// to the bus value. The two CAN_Obj keys in between are listed to show that neither class writes
// them.
const char* const FORMATSCHLUESSEL[] = {"CAN_Qztech_Text_prop_align",       "CAN_Qztech_Text_prop_back_colour",
                                        "CAN_Qztech_Text_prop_font_colour", "CAN_Qztech_Text_prop_font_size",
                                        "CAN_Obj_prop_numb_comma",          "CAN_Obj_prop_show_unit",
                                        "CAN_Qztech_Obj_prop_numb_comma",   "CAN_Qztech_Obj_prop_show_unit"};

// Gives one "key=value" line for each key in the order of the list above. A key that was not
// written gives an empty value, so one string comparison also shows which keys were left alone.
std::string einstellungen()
{
    Registry reg;
    std::string r;
    for (const char* k : FORMATSCHLUESSEL)
        r += std::string(k) + "=" + reg.read_string(k).utf8_string() + "\n";
    return r;
}

void schreibe_Einstellungen(const std::vector<std::pair<const char*, const char*>>& werte)
{
    Registry reg;
    for (const auto& [k, v] : werte)
        reg.write_string(k, v);
}

// A template, because the text and the bus value both have the object part and the text part that
// are filled here. That is why the same object is passed twice to the helper.
template <class T>
void fuelle_Text(T& t)
{
    objtest::fuelle_Objekt_und_Texte(t, t);
    t.font = uint32_t{4};
    t.back_colour = 0x1234;
    t.font_colour = 0xF800;
}

CAN_Qztech_Text text()
{
    CAN_Qztech_Text t;
    fuelle_Text(t);
    return t;
}

// The text part is filled just as for the plain text, then the value part is added. The expected
// forms of the value can therefore be built from those of the text.
CAN_Qztech_Obj wert()
{
    CAN_Qztech_Obj w;
    fuelle_Text(w);
    objtest::fuelle_Wertteil(w);
    return w;
}

// The colours are written as decimal numbers: 0x1234 is 4660 and 0xF800 is 63488. The order
// counts, as the whole sequence is compared as one string.
const std::string TEXT_XML = std::string(objtest::OBJEKTTEIL_XML) + "back_colour=4660\n"
                                                                    "font_colour=63488\n"
                                                                    "font_size=4\n"
                                                                    "VorText=T=\n"
                                                                    "Text=XXX\n"
                                                                    "NachText=K\n"
                                                                    "align=2\n"
                                                                    "changeable=3\n";

// Strings are stored as a four-byte length and their bytes, numbers with the low byte first:
// 03000000 585858 is "XXX" and 34120000 is 0x1234. The text comes before the prefix here, unlike
// in the XML form. The closing 14000000 is the text bound of 20.
const std::string TEXT_PUFFER = std::string(objtest::OBJEKTTEIL_PUFFER) +
                                "0300000058585802000000543d010000004b040000003412000000f80000020000000000000014000000";

}  // namespace

TEST(MorskWerttextFormen, TextForms)
{
    CAN_Qztech_Text t = text();
    EXPECT_EQ(xml_zeilen(t), TEXT_XML + "Objekt_Typ=CAN_Qztech_Text\n");
    EXPECT_EQ(puffer_hex(t), TEXT_PUFFER);
}

TEST(MorskWerttextFormen, ValueForms)
{
    CAN_Qztech_Obj w = wert();
    // The value's attributes follow those of the text part, and the type name comes last. A change
    // to the text part alters the stored form of both classes.
    EXPECT_EQ(xml_zeilen(w), TEXT_XML + objtest::WERTTEIL_XML + "Objekt_Typ=CAN_Qztech_Obj\n");
    EXPECT_EQ(puffer_hex(w), TEXT_PUFFER + objtest::WERTTEIL_PUFFER);
}

// Read back, both forms give the same again; the binary form also keeps
// what the XML form does not hold (invisible, the text bound).
TEST(MorskWerttextFormen, FormsReadBackWhole)
{
    CAN_Qztech_Text t = text();
    CAN_Qztech_Obj w = wert();
    EXPECT_EQ(puffer_hex(*objtest::through_binary(t)), puffer_hex(t));
    EXPECT_EQ(puffer_hex(*objtest::through_binary(w)), puffer_hex(w));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(t)), xml_zeilen(t));
    EXPECT_EQ(xml_zeilen(*objtest::through_xml(w)), xml_zeilen(w));
    EXPECT_EQ(objtest::through_binary(w)->max_Text_length, 20);
    // The XML form does not carry the bound, so the object read back has -1 and not the 20 it was
    // saved with.
    EXPECT_EQ(objtest::through_xml(w)->max_Text_length, -1);
}

// The reader takes the text part's older names and the font under "font" too.
TEST(MorskWerttextFormen, ValueReadsOlderNames)
{
    // The older names are mapped to today's fields: "txt" to the text, "ausrichtung" to the
    // alignment, the two German colour names to the colours and "font" to the font number.
    // Projects saved under these names depend on it.
    auto e = objtest::element({{"Objekt_Typ", "CAN_Qztech_Obj"},
                               {"txt", "alt"},
                               {"ausrichtung", "1"},
                               {"Hintergrund", "7"},
                               {"Schriftfarbe", "9"},
                               {"font", "11"},
                               {"changeable", "1"},
                               {"Einheit", "0"},
                               {"numb_comma", "3"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), wxString(), false, nullptr));
    auto* w = dynamic_cast<CAN_Qztech_Obj*>(o.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text, "alt");
    EXPECT_EQ(w->align, 1u);
    EXPECT_EQ(w->back_colour, 7u);
    EXPECT_EQ(w->font_colour, 9u);
    EXPECT_EQ(w->get_pixel_font(), 11u);
    EXPECT_EQ(w->Sperre, 1);
    EXPECT_EQ(w->show_unit, 0);
    EXPECT_EQ(w->numb_comma, 3);
}

TEST(MorskWerttextFormen, FormatTransferWritesItsKeys)
{
    hvtest::TempDir tmp;
    // The settings go to files in a temporary directory, so the user's own settings are neither
    // read nor changed. The paths are reset at the end, before the directory is removed.
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    CAN_Qztech_Text t = text();
    // A colour word beyond the signed range is kept as the signed number of its bits.
    t.font_colour = 0x80000001u;
    t.save_Format();
    // 0x80000001 read as a signed 32-bit number is -2147483648 + 1, hence -2147483647. The plain
    // text leaves the comma and unit keys empty.
    EXPECT_EQ(einstellungen(), "CAN_Qztech_Text_prop_align=2\n"
                               "CAN_Qztech_Text_prop_back_colour=4660\n"
                               "CAN_Qztech_Text_prop_font_colour=-2147483647\n"
                               "CAN_Qztech_Text_prop_font_size=4\n"
                               "CAN_Obj_prop_numb_comma=\n"
                               "CAN_Obj_prop_show_unit=\n"
                               "CAN_Qztech_Obj_prop_numb_comma=\n"
                               "CAN_Qztech_Obj_prop_show_unit=\n");
    CAN_Qztech_Obj w = wert();
    // The font is now a description and not a number, but the key holds a number in any case; here
    // 6 is written.
    w.font = wxString("Sans 9");
    w.save_Format();
    // The value writes its text part under the same keys as the plain text and so overwrites what
    // that saved: the colour is 63488 again. Its comma and unit settings go under its own keys.
    EXPECT_EQ(einstellungen(), "CAN_Qztech_Text_prop_align=2\n"
                               "CAN_Qztech_Text_prop_back_colour=4660\n"
                               "CAN_Qztech_Text_prop_font_colour=63488\n"
                               "CAN_Qztech_Text_prop_font_size=6\n"
                               "CAN_Obj_prop_numb_comma=\n"
                               "CAN_Obj_prop_show_unit=\n"
                               "CAN_Qztech_Obj_prop_numb_comma=2\n"
                               "CAN_Qztech_Obj_prop_show_unit=0\n");
    Registry::set_file_paths(wxString(), wxString());
}

// Every key with a whole number is taken, cut to 32 bits; a font number only
// into a part that holds one; a key without a number leaves the field.
TEST(MorskWerttextFormen, FormatTransferReadsItsKeys)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    // 4294967297 is 2 to the power of 32 plus 1 and is cut to 1; -1 becomes 0xFFFFFFFF. The "x" is
    // no number, so the 2 that the value was filled with stays.
    schreibe_Einstellungen({{"CAN_Qztech_Text_prop_align", "1"},
                            {"CAN_Qztech_Text_prop_back_colour", "4294967297"},
                            {"CAN_Qztech_Text_prop_font_colour", "-1"},
                            {"CAN_Qztech_Text_prop_font_size", "9"},
                            {"CAN_Qztech_Obj_prop_numb_comma", "x"},
                            {"CAN_Qztech_Obj_prop_show_unit", "1"}});
    CAN_Qztech_Obj w = wert();
    w.apply_Format();
    EXPECT_EQ(w.align, 1u);
    EXPECT_EQ(w.back_colour, 1u);
    EXPECT_EQ(w.font_colour, 0xFFFFFFFFu);
    EXPECT_EQ(w.get_pixel_font(), 9u);
    EXPECT_EQ(w.numb_comma, 2);
    EXPECT_EQ(w.show_unit, 1);
    CAN_Qztech_Text t = text();
    // A font held as a description is not replaced by the stored number 9, while the alignment
    // from the same set of keys is still taken.
    t.font = wxString("Sans 9");
    t.apply_Format();
    EXPECT_EQ(t.get_font_desc(), "Sans 9");
    EXPECT_EQ(t.align, 1u);
    Registry::set_file_paths(wxString(), wxString());
}

}  // namespace Morsk_Werttext_Formen_test
