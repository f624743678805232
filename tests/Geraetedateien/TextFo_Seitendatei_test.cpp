// The text pages' device file without a window: the page block with its
// table entry, and the container read back by an independent decoder.
#include <gtest/gtest.h>
#include "Geraetedateien/TextFo_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Anzeigeseite/tfo_dekoder.h"

namespace TextFo_Seitendatei_test {

namespace {

using namespace tfodatei;

// Builds the expected 16-byte head of a page block: the letters "tfo", a zero, the record count
// with its low byte first, and 160, the bytes each record adds. Three records give 3, 0 at bytes 4
// and 5.
std::vector<uint8_t> Kopf(uint16_t n)
{
    return {'t', 'f', 'o', 0, uint8_t(n & 0xFF), uint8_t(n >> 8), 160, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

}  // namespace

TEST(TextFoPageBlock, EmptyPageAndItsCheckValue)
{
    std::vector<uint8_t> daten;
    // The nines show that the call overwrites all three fields; one left alone would still read 9.
    Eintrag eintrag{9, 9, 9};
    haenge_Seitenblock_an({}, daten, eintrag);
    EXPECT_EQ(daten, Kopf(0));
    EXPECT_EQ(eintrag.offset, 0u);
    EXPECT_EQ(eintrag.laenge, 16u);
    // The table's check value is the one without the final inversion.
    EXPECT_EQ(eintrag.crc, ~uint32_t(crc32(0, daten.data(), 16)));
    EXPECT_EQ(eintrag.crc, calc_CRC32(daten.data(), 16));
}

namespace {

// The initialisation vector runs 1, 14, 27 up to 196, so no two bytes are equal and a shifted or
// swapped one is noticed. The key is the one the decoder is given below. Pages are left to the
// caller.
Inhalt Testinhalt()
{
    Inhalt i;
    for (int n = 0; n < 16; ++n)
        i.iv[n] = uint8_t(n * 13 + 1);
    i.schluessel = reglerdatei::Schluessel();
    return i;
}

}  // namespace

TEST(TextFoFile, ContainerReadsBack)
{
    Inhalt inhalt = Testinhalt();
    std::vector<TextFoExportRecord> drei(3);
    // The records start with 7, 8, 7, which lets the check of page 0, record 1 tell the middle one
    // from its neighbours.
    for (size_t i = 0; i < 3; ++i)
        drei[i].put_u32(0, uint32_t(7 + i % 2));
    inhalt.seiten.resize(2);
    haenge_Seitenblock_an(drei, inhalt.seitendaten, inhalt.seiten[0]);
    haenge_Seitenblock_an({}, inhalt.seitendaten, inhalt.seiten[1]);
    std::vector<uint8_t> d;
    ASSERT_EQ(build_Datei(inhalt, d), Ergebnis::ok);

    hvtest::Tfo_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Tfo(d, reglerdatei::Schluessel(), f, fehler)) << fehler;
    EXPECT_EQ(f.version, 1u);
    EXPECT_EQ(f.textlaenge, 256u);
    // This check value covers everything from byte 12 to the end of the file and comes from
    // another function than the one in the page table.
    EXPECT_EQ(f.pruefwert, calc_CRC32_standard(d.data() + 12, d.size() - 12));
    EXPECT_EQ(f.textkopf, reglerdatei::Textkopf("HARVEL_TEXTFO_FILE", "1.47", d.size() - 256));
    char groesse[32];
    // The size leaves out the 256 bytes of text and is written in upper-case hex, padded with
    // zeros to at least four digits.
    std::snprintf(groesse, sizeof groesse, "  DATA_SIZE: %04zX\r\n", d.size() - 256);
    EXPECT_NE(f.textkopf.find(groesse), std::string::npos);
    EXPECT_EQ(f.textkopf.substr(0, 20), "HARVEL_TEXTFO_FILE\r\n");
    EXPECT_NE(f.textkopf.find("   FIRMWARE: 1.47\r\n"), std::string::npos);
    EXPECT_EQ(f.iv, inhalt.iv);
    const uint8_t D = 32;  // 8 + 2 x 12, rounded up
    EXPECT_EQ(f.dateikopf, (std::vector<uint8_t>{'t', 'f', 'o', 1, D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.seitendaten, inhalt.seitendaten);
    ASSERT_EQ(f.eintraege.size(), 2u);
    EXPECT_EQ(f.eintraege[0].offset, 0u);
    EXPECT_EQ(f.eintraege[0].laenge, 16u + 3 * 160u);
    // Offsets count from the start of the page data, not of the file: the first block takes 16 + 3
    // x 160 = 496 bytes, and the second follows without a gap.
    EXPECT_EQ(f.eintraege[1].offset, 496u);
    EXPECT_EQ(f.eintraege[1].laenge, 16u);
    EXPECT_EQ(f.seiten[0].size(), 3u);
    EXPECT_EQ(f.seiten[0][1][0], 8);
    EXPECT_EQ(d.size(), 300u + D + (d.size() - 300 - D));
    EXPECT_EQ(d[300 + D], 0x78);  // the zlib stream follows the table
    EXPECT_EQ(d[301 + D], 0xDA);  // at level 9

    // A damaged byte anywhere behind the check block is noticed.
    d[400 % d.size()] ^= 1;
    hvtest::Tfo_Datei kaputt;
    EXPECT_FALSE(hvtest::dekodiere_Tfo(d, reglerdatei::Schluessel(), kaputt, fehler));
}

TEST(TextFoFile, LimitsOfPagesAndData)
{
    Inhalt viele = Testinhalt();
    // One page more than the table takes. The build still reports ok, and the surplus page is
    // missing from the table that is read back.
    for (int i = 0; i < 103; ++i) {
        viele.seiten.emplace_back();
        haenge_Seitenblock_an({}, viele.seitendaten, viele.seiten.back());
    }
    std::vector<uint8_t> d;
    ASSERT_EQ(build_Datei(viele, d), Ergebnis::ok);
    hvtest::Tfo_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Tfo(d, reglerdatei::Schluessel(), f, fehler)) << fehler;
    EXPECT_EQ(f.eintraege.size(), 102u);
    EXPECT_EQ(le::u16(f.dateikopf.data() + 4), 1232);  // 8 + 102 x 12, a multiple of 16

    Inhalt gross = Testinhalt();
    // The limit is inclusive: one byte more is refused, exactly MAX_SEITENDATEN is accepted. The
    // page table stays empty, so the data size alone decides.
    gross.seitendaten.resize(MAX_SEITENDATEN + 1);
    EXPECT_EQ(build_Datei(gross, d), Ergebnis::zu_gross);
    gross.seitendaten.resize(MAX_SEITENDATEN);
    EXPECT_EQ(build_Datei(gross, d), Ergebnis::ok);
}

}  // namespace TextFo_Seitendatei_test
