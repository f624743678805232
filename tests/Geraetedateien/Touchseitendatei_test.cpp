// The touch display's page file, byte by byte: header, layer, the three record
// kinds, and the customer number.
#include <gtest/gtest.h>
#include "Geraetedateien/Touchseitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/CryptPaket.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "Verwaltung/verwaltung_testhilfen.h"
#include "support/temp_dir.h"
#include <algorithm>

namespace Touchseitendatei_test {

using namespace touchdatei;

namespace {

// Neither reader checks bounds: the two or four bytes from o on must lie inside d.
uint16_t u16(const std::vector<uint8_t>& d, size_t o) { return le::u16(d.data() + o); }
uint32_t u32(const std::vector<uint8_t>& d, size_t o) { return le::u32(d.data() + o); }

bool alle(const std::vector<uint8_t>& d, size_t von, size_t bis, uint8_t wert)
{
    return std::all_of(d.begin() + von, d.begin() + bis, [wert](uint8_t b) { return b == wert; });
}

// A box of 50 x 20 with its upper left corner at (x, y); the other fields keep their defaults,
// which the tests override where they matter.
Touchtext text_bei(int x, int y)
{
    Touchtext t;
    t.x_l = x;
    t.y_o = y;
    t.x_r = x + 50;
    t.y_u = y + 20;
    return t;
}

// The index doubles as a marker by which a value is recognised again after the file has put the
// values in order.
Touchwert wert_auf(int knoten, int index)
{
    Touchwert w;
    w.text = text_bei(10, 10);
    w.can_knoten = knoten;
    w.can_index = index;
    return w;
}

}  // namespace

TEST(Touchseitendatei, EmptyPageFileHasTheFixedLayout)
{
    Seiteninhalt s;
    s.nummer = 2;
    // With nullptr as the second argument the layer comes out white, so each byte of the file is
    // known in advance.
    const std::vector<uint8_t> d = build_Seitendatei(s, nullptr);
    ASSERT_EQ(d.size(), 1720064u);
    EXPECT_EQ(u16(d, 0), 2);
    EXPECT_EQ(u16(d, 2), 0);
    EXPECT_EQ(u32(d, 4), 0u);
    EXPECT_EQ(u16(d, 8), 0xFFFF);
    EXPECT_TRUE(alle(d, 10, 16, 0xFF));   // message symbol and the two 0xFF bytes
    // Five records of 160 bytes fill 16 to 816, which is why the arrows start at 816.
    EXPECT_TRUE(alle(d, 16, 816, 0));     // five empty text records
    EXPECT_TRUE(alle(d, 816, 824, 0xFF)); // arrows
    EXPECT_EQ(u16(d, 824), 0);
    EXPECT_EQ(u16(d, 826), 0);
    EXPECT_TRUE(alle(d, 828, 836, 0xFF)); // settings area
    EXPECT_TRUE(alle(d, 836, 836 + 1572864, 0xFF));  // all-white layer
    // The value records begin right behind the layer, at 836 + 1572864 = 1573700.
    EXPECT_TRUE(alle(d, 1573700, d.size(), 0));      // records and tail
}

TEST(Touchseitendatei, ValueRecordFields)
{
    Touchwert w = wert_auf(5, 0x2010);
    w.can_subindex = 2;
    w.Sperre = 10;
    w.text.font = 3;
    w.text.font_colour = 0xF800;
    w.text.back_colour = 0xFE7F;
    w.text.align = 2;
    w.text.einheit_zeigen = 0;
    w.text.VorText = "T=";
    w.numb_comma = 1;
    // The buffer is not initialised, so the zeros expected at its end have to come from the
    // function, which must fill all 160 bytes.
    uint8_t p[160];
    write_Wertrecord(p, &w);
    const std::vector<uint8_t> d(p, p + 160);
    // Node 5, subindex 2, index 0x2010 with its low byte first, lock 10, the unset device as 0xFF,
    // font 3, then the font colour. That one has red and blue swapped: 0xF800 becomes 0x001F,
    // stored as 1F 00.
    const std::vector<uint8_t> anfang = {0x05, 0x02, 0x10, 0x20, 0x0A, 0xFF, 0x03, 0x00, 0x1F, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.begin() + 10), anfang);
    // 0xFE7F has equal red and blue fields and looks the same swapped or not, so the swap shows in
    // the font colour alone.
    EXPECT_EQ(u16(d, 12), 0xFE7F);
    EXPECT_EQ(u16(d, 16), 10);
    EXPECT_EQ(u16(d, 18), 10);
    EXPECT_EQ(u16(d, 20), 2);
    EXPECT_EQ(u16(d, 22), 0);  // no current-generation device: the text's unit flag
    EXPECT_EQ(u16(d, 24), 'T');
    EXPECT_EQ(u16(d, 26), '=');
    EXPECT_EQ(u16(d, 28), 0);
    EXPECT_EQ(d[152], 1);
    EXPECT_TRUE(alle(d, 153, 160, 0));

    // A current-generation device takes show_unit; numb_comma -1 is 0xFF.
    w.dev_id = 137;
    w.show_unit = 1;
    w.numb_comma = -1;
    write_Wertrecord(p, &w);
    EXPECT_EQ(le::u16(p + 22), 1);
    EXPECT_EQ(p[5], 137);
    EXPECT_EQ(p[152], 0xFF);
}

TEST(Touchseitendatei, TextFieldsAreCutWithOneZeroUnit)
{
    // Forty characters are more than either text field below can hold.
    const wxString lang(wxUniChar('a'), 40);
    uint8_t p[80];
    // The length counts two-byte units including the closing zero: 32 units keep 31 characters,
    // the last at byte 60, with the zero at byte 62.
    put_Text(p, lang, 32);
    EXPECT_EQ(le::u16(p + 2 * 30), 'a');
    EXPECT_EQ(le::u16(p + 2 * 31), 0);
    uint8_t b[192];
    Touchbutton k;
    k.text.Text = lang;
    k.Text2 = wxString::FromUTF8("Ä");
    write_Buttonrecord(b, &k);
    // The button's text field has 34 units, so 33 characters fit. It runs from byte 36 to 36 + 2 x
    // 34 = 104, where the second text begins.
    EXPECT_EQ(le::u16(b + 36 + 2 * 32), 'a');
    EXPECT_EQ(le::u16(b + 36 + 2 * 33), 0);
    // One character is one unit here: the letter takes two bytes in UTF-8 but is stored as 0x00C4.
    EXPECT_EQ(le::u16(b + 104), 0xC4);
}

TEST(Touchseitendatei, ValuesComeByBusNodeAndOnlyNodesOneTo62)
{
    Seiteninhalt s;
    // Node 2 moves ahead of node 5, while the three values of node 5 keep their given order 1, 3,
    // 4. Index 9 marks the values of nodes 0 and 63, which must not appear.
    s.werte = {wert_auf(5, 1), wert_auf(0, 9), wert_auf(2, 2), wert_auf(5, 3), wert_auf(63, 9), wert_auf(5, 4)};
    const std::vector<uint8_t> d = build_Seitendatei(s, nullptr);
    const size_t W = 1573700;
    EXPECT_EQ(d[W], 2);
    EXPECT_EQ(u16(d, W + 2), 2);
    EXPECT_EQ(u16(d, W + 160 + 2), 1);
    EXPECT_EQ(u16(d, W + 320 + 2), 3);
    EXPECT_EQ(u16(d, W + 480 + 2), 4);
    // Four records were written, so everything from 4 x 160 = 640 up to the end of the 64 record
    // places stays zero.
    EXPECT_TRUE(alle(d, W + 640, W + 64 * 160, 0));
}

TEST(Touchseitendatei, LinkRecords)
{
    struct Fall
    {
        Touchlink link;
        std::vector<uint8_t> erwartet;
    };
    // The fields are left, top, right and bottom, the settings flag, the target page and the
    // password. A link with the settings flag gives an all-zero record, even with a target and a
    // password set. The target 0xFFFF is stored as it is.
    Touchlink mit_passwort{10, 20, 110, 60, false, 4, "1029"};
    Touchlink ohne{0, 0, 5, 5, false, 3, ""};
    Touchlink vor{1, 2, 3, 4, false, 0xFFFF, ""};
    Touchlink einstellungen{1, 2, 3, 4, true, 7, "12"};
    const Fall faelle[] = {
        {mit_passwort, {10, 0, 20, 0, 110, 0, 60, 0, 4, 0, 1, 0, 1, 0, 2, 9, 0, 0, 0, 0, 0, 0, 0, 0}},
        {ohne, {0, 0, 0, 0, 5, 0, 5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {vor, {1, 0, 2, 0, 3, 0, 4, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {einstellungen, std::vector<uint8_t>(24, 0)},
    };
    for (const Fall& f : faelle) {
        uint8_t p[24];
        write_Linkrecord(p, &f.link);
        EXPECT_EQ(std::vector<uint8_t>(p, p + 24), f.erwartet) << f.link.ziel;
    }
}

// The password bytes of a link record: each character of the target page's
// password in its own place, whatever it is.
TEST(Touchseitendatei, LinkPasswordKeepsEveryCharacterInItsPlace)
{
    struct Fall
    {
        const char* passwort;
        std::vector<uint8_t> erwartet;  // bytes 10 to 19: the password flag, then the eight digits
    };
    // Digits are stored as their values 0 to 9; any other character becomes 0 but keeps its place,
    // including "/" and ":", the neighbours of the digits in ASCII. The flag follows from the
    // password not being empty, which tells "0" and "a" from "". From the ninth character on the
    // rest is dropped. The literal with the two hex escapes is split because the 5 would otherwise
    // count as part of the second escape.
    const Fall faelle[] = {
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1029", {1, 0, 1, 0, 2, 9, 0, 0, 0, 0}},
        {" 7 8", {1, 0, 0, 7, 0, 8, 0, 0, 0, 0}},
        {"1x29", {1, 0, 1, 0, 2, 9, 0, 0, 0, 0}},
        {"a", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"/:5", {1, 0, 0, 0, 5, 0, 0, 0, 0, 0}},
        {"\xC3\xA4" "5", {1, 0, 0, 5, 0, 0, 0, 0, 0, 0}},
        {"9876543210", {1, 0, 9, 8, 7, 6, 5, 4, 3, 2}},
        {"12345678x9", {1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Fall& f : faelle) {
        // Decoding first makes the two-byte letter a single character, so the 5 behind it lands in
        // the second place, not the third.
        Touchlink l{1, 2, 3, 4, false, 5, wxString::FromUTF8(f.passwort)};
        uint8_t p[24];
        write_Linkrecord(p, &l);
        EXPECT_EQ(std::vector<uint8_t>(p + 10, p + 20), f.erwartet) << f.passwort;
        // The last four bytes stay zero even for ten characters: surplus digits must not run on
        // behind the eighth place.
        EXPECT_EQ(std::vector<uint8_t>(p + 20, p + 24), std::vector<uint8_t>(4, 0)) << f.passwort;
    }
}

TEST(Touchseitendatei, ButtonRecord)
{
    Touchbutton b;
    b.text = text_bei(100, 200);
    b.text.x_r = 350;
    b.text.y_u = 230;
    b.text.font = 4;
    b.text.font_colour = 0xF800;
    b.text.align = 2;
    b.can_knoten = 7;
    b.can_subindex = 1;
    b.can_index = 0x1234;
    b.Sperre = 3;
    b.dev_id = 140;
    b.font_colour_aktiv = 0x001F;
    b.font_aktiv = 5;
    b.align_aktiv = 1;
    b.auto_text = 1;
    b.farben[0] = wxColour(1, 2, 3);
    b.farben[1] = wxColour(4, 5, 6);
    b.farben[2] = wxColour(7, 8, 9);
    b.farben[3] = wxColour(10, 11, 12);
    // Several button types share one code in the file: 3 and 5 both give 5, 1 and 6 both give 4.
    const struct {
        int typ;
        uint32_t art;
    } arten[] = {{4, 6}, {3, 5}, {5, 5}, {1, 4}, {6, 4}};
    uint8_t p[192];
    for (const auto& a : arten) {
        b.m_typ = a.typ;
        write_Buttonrecord(p, &b);
        EXPECT_EQ(le::u32(p), a.art) << a.typ;
    }
    // This is the record of the loop's last pass, type 6.
    const std::vector<uint8_t> d(p, p + 192);
    // The box is stored as left, right, top, bottom, unlike the link record, which has left, top,
    // right, bottom.
    EXPECT_EQ(u16(d, 4), 100);
    EXPECT_EQ(u16(d, 6), 350);
    EXPECT_EQ(u16(d, 8), 200);
    EXPECT_EQ(u16(d, 10), 230);
    EXPECT_EQ(d[12], 3);
    EXPECT_EQ(d[13], 140);
    EXPECT_EQ(d[16], 7);
    EXPECT_EQ(d[17], 1);
    EXPECT_EQ(u16(d, 18), 0x1234);
    EXPECT_EQ(u32(d, 20), 1u);
    EXPECT_EQ(u32(d, 24), 0x001Fu);
    EXPECT_EQ(u32(d, 28), 0xF800u);
    EXPECT_EQ(d[32], 4);
    EXPECT_EQ(d[33], 5);
    EXPECT_EQ(d[34], 2);
    EXPECT_EQ(d[35], 1);
    // Scheme 1: the fixed colours, whatever the button holds.
    EXPECT_EQ(u32(d, 172), 25u | 154u << 8 | 239u << 16);
    // The four colours take four bytes each from byte 172 on, so the fourth is at 172 + 3 x 4 =
    // 184.
    EXPECT_EQ(u32(d, 184), 222u | 36u << 8 | 8u << 16);
    EXPECT_EQ(d[188], 1);
    b.m_farbschema = 2;
    write_Buttonrecord(p, &b);
    // Scheme 2 takes the button's own colours, with red in the lowest byte: (1, 2, 3) reads as
    // 0x030201.
    EXPECT_EQ(le::u32(p + 172), 0x030201u);
    EXPECT_EQ(le::u32(p + 184), 0x0C0B0Au);
}

TEST(Touchseitendatei, HeaderSymbolsArrowsAndTexts)
{
    Seiteninhalt s;
    s.pfeil_auf = Punkt{100, 200};
    std::vector<uint8_t> d = build_Seitendatei(s, nullptr);
    EXPECT_TRUE(alle(d, 816, 824, 0xFF)) << "one arrow alone is not written";
    s.pfeil_ab = Punkt{100, 400};
    s.meldung = Punkt{7, 8};
    s.einstellungen = Flaeche{1, 2, 3, 4};
    Touchtext tau = text_bei(30, 40);
    tau.VorText = "TP ";
    // Header text 4 sets bit 4 of the mask at byte 4, hence 0x10, and its record lies at 16 + 4 x
    // 160 = 656. The four records before it stay empty.
    s.kopftexte[4] = tau;
    s.kunde = 1234;
    d = build_Seitendatei(s, nullptr);
    EXPECT_EQ(u32(d, 4), 0x10u);
    EXPECT_EQ(u16(d, 8), 1234);
    EXPECT_EQ(u16(d, 10), 7);
    EXPECT_EQ(u16(d, 12), 8);
    EXPECT_EQ(u16(d, 816), 100);
    EXPECT_EQ(u16(d, 818), 200);
    EXPECT_EQ(u16(d, 820), 100);
    EXPECT_EQ(u16(d, 822), 400);
    EXPECT_EQ(u16(d, 828), 1);
    EXPECT_EQ(u16(d, 834), 4);
    EXPECT_EQ(u16(d, 656 + 16), 30);
    EXPECT_EQ(u16(d, 656 + 24), 'T');
    EXPECT_TRUE(alle(d, 16, 656, 0));
}

TEST(Touchseitendatei, CustomerNumberOfTheFirstLine)
{
    // The number is read behind the last semicolon, or from the start of the line if there is
    // none; leading blanks and trailing text are ignored. It is cut to 16 bits: 70000 - 65536 =
    // 4464, and 65537 gives 1. No digits, or a number that does not fit in 32 bits such as
    // 4294967296, gives 0xFFFF.
    const struct {
        const char* zeile;
        uint16_t kunde;
    } faelle[] = {{"Kunde;1234", 1234},   {"a;b;70000", 4464},     {"Kunde;", 0xFFFF},
                  {"  42 Rest", 42},      {"x; 17abc", 17},         {"x;99999999999", 0xFFFF},
                  {"", 0xFFFF},           {"4294967296", 0xFFFF}, {"65537", 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(parse_Kundennummer(f.zeile), f.kunde) << f.zeile;
}

// The suite's fixture is the shared one itself: the touch export's tests of
// the customer file join this suite from a file of their own.
using Kundendatei = hvtest::VerwaltungsTest;

TEST_F(Kundendatei, ReadsTheEncryptedFileAndFallsBackToFFFF)
{
    const wxString ordner = tmp.path() + "/daten/";
    // Nothing has been written to the folder yet, so this is the result for a missing file.
    EXPECT_EQ(read_Kundennummer(ordner), 0xFFFF);
    // The second line checks that reading stops at the first line break.
    const std::string klar = "Spezialkunde;815\r\nzweite Zeile";
    // The packet must be made with the password the reader itself uses, or it would not open.
    const std::vector<uint8_t> paket = encrypt_CFB_HMAC(std::string(get_Definitionsdatei_Passwort().utf8_str()),
                                                        reinterpret_cast<const uint8_t*>(klar.data()), klar.size());
    tmp.write("daten/Spez_Kunde.cry", std::string(paket.begin(), paket.end()));
    EXPECT_EQ(read_Kundennummer(ordner), 815);
    // A plain text under the encrypted name opens to nothing.
    tmp.write("daten/Spez_Kunde.cry", klar);
    EXPECT_EQ(read_Kundennummer(ordner), 0xFFFF);
    // With the description files in plain text the ".txt" file counts.
    Registry().write_string("DefDatei_Klartext", "1");
    tmp.write("daten/Spez_Kunde.txt", "K;77\r\n");
    // The unusable encrypted file is still in the folder; the 77 shows that the ".txt" file was
    // read instead.
    EXPECT_EQ(read_Kundennummer(ordner), 77);
}

}  // namespace Touchseitendatei_test
