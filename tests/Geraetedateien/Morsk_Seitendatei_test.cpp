// The controller device file without a window: the conversions its records
// use, the shared items, the page block and the container.
#include <gtest/gtest.h>
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Anzeigeseite/morsk_dekoder.h"
#include <memory>

namespace Morsk_Seitendatei_test {

using namespace reglerdatei;

TEST(MorskRecords, ConversionsOfColourAndNode)
{
    // These three fill one field of the 16-bit word at a time: the top five bits arrive in the
    // lowest byte, the middle six in the second and the low five in the third.
    EXPECT_EQ(Farbe(0xF800), 0x0000FFu);
    EXPECT_EQ(Farbe(0x07E0), 0x00FF00u);
    EXPECT_EQ(Farbe(0x001F), 0xFF0000u);
    // The fields are 16, 32 and 16. Scaling truncates: 16 * 255 / 31 gives 131 and 32 * 255 / 63
    // gives 129; rounding up or repeating bits would give other values.
    EXPECT_EQ(Farbe(0x8410), uint32_t(131 | 129 << 8 | 131 << 16));
    EXPECT_EQ(Transparenz(0xFE7F), 2u);
    EXPECT_EQ(Transparenz(0xFE7E), 0u);
    struct Fall
    {
        bool lokal;
        int host, knoten;
        uint8_t erwartet;
    } faelle[] = {{true, 4, 5, 0}, {true, 4, 4, 4}, {false, 4, 5, 5}, {true, 0, 1, 0}};
    // With use_lokal_host set, a node keeps its number only when it equals lokal_host_knoten: 4
    // stays 4, while 5 becomes 0. Without it, 5 stays 5.
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.use_lokal_host = f.lokal;
        e.lokal_host_knoten = f.host;
        EXPECT_EQ(Knoten(f.knoten, e), f.erwartet) << f.lokal << " " << f.host << " " << f.knoten;
    }
}

// Elements and pictures draw their indices from one sequence: the two elements get 0 and 1, the
// four distinct pictures 2 to 5. The test then fills the table to see what a refusal leaves
// behind.
TEST(MorskRecords, SharedItemsAreStoredOnce)
{
    Zusaetze z;
    AnzeigeElement a, b;
    a.put_u32(0, 15);
    b.put_u32(0, 3);
    EXPECT_EQ(z.nimm_Element(a), 0);
    EXPECT_EQ(z.nimm_Element(b), 1);
    EXPECT_EQ(z.nimm_Element(a), 0);
    const std::vector<uint8_t> bild(48, 7);
    // Two equal picture files at one size are one item; at another size a second.
    int gemacht = 0;
    // Counts its calls, so the test can tell whether a picture that is already stored gets
    // converted again.
    const auto mache = [&] {
        ++gemacht;
        return bild;
    };
    using Bytes = Speicherdatei::Bytes;
    const Bytes datei = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'P', 'N', 'G'});
    const Bytes gleich = std::make_shared<const std::vector<uint8_t>>(*datei);
    const Bytes anders = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'P', 'N', 'H'});
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 100, 0, 50, mache), 2);
    EXPECT_EQ(datei.use_count(), 2) << "the list shares the bytes, it does not copy them";
    EXPECT_EQ(z.nimm_Bild("b.png", gleich, 0, 100, 0, 50, mache), 2) << "equal bytes in another buffer";
    // 130 - 30 and 120 - 70 give 100 by 50 again. The size decides, not the position.
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 30, 130, 70, 120, mache), 2) << "the same size elsewhere";
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 50, 0, 50, mache), 3) << "another width";
    EXPECT_EQ(z.nimm_Bild("a.png", datei, 0, 100, 0, 40, mache), 4) << "another height";
    EXPECT_EQ(z.nimm_Bild("c.png", anders, 0, 100, 0, 50, mache), 5) << "other bytes of the same length";
    // One call for each of the items 2 to 5; the two repeated requests made none.
    EXPECT_EQ(gemacht, 4);
    struct Knoten
    {
        wxString name;
        int index, links, rechts, oben, unten;
        bool operator==(const Knoten& o) const
        {
            return name == o.name && index == o.index && links == o.links && rechts == o.rechts && oben == o.oben &&
                   unten == o.unten;
        }
    };
    std::vector<Knoten> knoten;
    // The remembered entries keep the name and position of the first request. The later hits as
    // "b.png" and at 30, 70 therefore leave no trace here.
    for (const Speicherdatei* d = z.bilder.get_erste(); d; d = d->get_next())
        knoten.push_back(
            {d->get_Name(), d->get_Index(), d->get_links(), d->get_rechts(), d->get_oben(), d->get_unten()});
    EXPECT_TRUE(knoten == (std::vector<Knoten>{{"a.png", 2, 0, 100, 0, 50},
                                               {"a.png", 3, 0, 50, 0, 50},
                                               {"a.png", 4, 0, 100, 0, 40},
                                               {"c.png", 5, 0, 100, 0, 50}}));
    ASSERT_EQ(z.tabelle.size(), 6u);
    // All four pictures are stored although mache returned the same 48 bytes each time: sharing
    // goes by source bytes and size, not by the converted result.
    EXPECT_EQ(z.daten.size(), 2 * 192u + 4 * 48u);
    EXPECT_EQ(z.tabelle[1].offset, 192u);
    EXPECT_EQ(z.tabelle[1].crc, calc_CRC32(b.daten.data(), 192));
    // Two elements of 192 bytes and the picture with index 2 lie before it, so it starts at 432.
    EXPECT_EQ(z.tabelle[3].offset, 2 * 192u + 48u);
    EXPECT_EQ(z.tabelle[3].laenge, 48u);
    // This overload stores equal bytes again each time; if it shared them, the table would never
    // fill and the loop would not end.
    while (!z.voll())
        z.nimm_Bild({1});
    // The table takes one entry more than a file may have. That surplus entry is how build_Datei
    // can tell that the limit was passed.
    EXPECT_EQ(z.tabelle.size(), MAX_ZUSAETZE + 1);
    // A full table refuses even an element it already holds.
    EXPECT_EQ(z.nimm_Element(b), -1);
    EXPECT_EQ(z.nimm_Bild("d.png", datei, 0, 10, 0, 10, mache), -1);
    // The conversion still ran once for the refused picture, so the refusal comes after the work.
    EXPECT_EQ(gemacht, 5);
    EXPECT_EQ(z.bilder.get_erste()->get_next()->get_next()->get_next()->get_next(), nullptr)
        << "a picture the full table refused is not remembered";
}

TEST(MorskFile, TextHeader)
{
    const std::string k = Textkopf(false, 0x1234);
    ASSERT_EQ(k.size(), 256u);
    const std::string anfang = "HARVEL_QZD_FILE\r\nFILE_FORMAT: 0\r\n     DEVICE: 87\r\n   FIRMWARE: 1.77\r\n"
                               "   SOFTWARE: 1.31.0\r\n  DATA_SIZE: 1234\r\n";
    // The data size is written in hexadecimal without a prefix: 0x1234 appears as 1234.
    EXPECT_EQ(k.substr(0, anfang.size()), anfang);
    EXPECT_EQ(k.substr(anfang.size(), 250 - anfang.size()), std::string(139, ' ') + "\r\n");  // 236 - 97
    EXPECT_EQ(k.substr(250), "DATA\r\n");
    EXPECT_EQ(Textkopf(true, 0x4A).substr(0, 17), "HARVEL_QZW_FILE\r\n");
    // Small sizes are padded to four digits, larger ones simply take more. The blanks behind give
    // way, so the header stays at 256 bytes.
    EXPECT_NE(Textkopf(true, 0x4A).find("  DATA_SIZE: 004A\r\n"), std::string::npos);
    EXPECT_NE(Textkopf(true, 0x3FE0000).find("  DATA_SIZE: 3FE0000\r\n"), std::string::npos);
    EXPECT_EQ(Textkopf(true, 0x3FE0000).size(), 256u);
}

TEST(MorskFile, DevicePictureHead)
{
    wxImage rot(4, 2);
    rot.SetRGB(wxRect(0, 0, 4, 2), 255, 0, 0);
    const std::vector<uint8_t> b = Geraetebild(rot, 4, 2, BILD_RGB565);
    ASSERT_EQ(b.size(), 16u + 16u);
    // Words three to five are width 4, height 2 and the row length, 4 * 2 = 8 bytes. The sixth
    // equals the 16 data bytes only by chance: the 480 by 272 picture in the container test has 16
    // there too.
    const uint16_t kopf[8] = {0x4D42, 8, 4, 2, 8, 16, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(b.data() + 2 * i), kopf[i]) << i;
    rot.InitAlpha();
    const std::vector<uint8_t> a = Geraetebild(rot, 4, 2, BILD_RGB565_ALPHA);
    ASSERT_EQ(a.size(), 16u + 24u);
    // With alpha a pixel takes three bytes, so a row has 12 and the data 4 * 2 * 3 = 24.
    const uint16_t akopf[8] = {0x4D42, 27, 4, 2, 12, 24, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(a.data() + 2 * i), akopf[i]) << i;
}

TEST(MorskFile, PageBlock)
{
    wxImage weiss(430, 242);
    weiss.SetRGB(wxRect(0, 0, 430, 242), 255, 255, 255);
    const std::vector<uint8_t> bild = Geraetebild(weiss, 430, 242, BILD_RGB565);
    ASSERT_EQ(bild.size(), 208136u);
    // Bytes already present show that the block is appended and that its offset counts from the
    // start of the vector.
    std::vector<uint8_t> daten(32, 0xAA);  // an earlier page
    AnzeigeElement e;
    e.put_u32(0, 3);
    Eintrag eintrag;
    ASSERT_TRUE(haenge_Seitenblock_an({e, e}, bild, daten, eintrag));
    EXPECT_EQ(eintrag.offset, 32u);
    EXPECT_EQ(eintrag.laenge, daten.size() - 32);
    const uint8_t* b = daten.data() + 32;
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{'q', 'z', 'f', 1}));
    const uint32_t gepackt = le::u32(b + 4);
    // The stored length includes the padding, so it is a multiple of 16 and not the exact length
    // of the stream.
    EXPECT_EQ(gepackt % 16, 0u);
    EXPECT_EQ(std::vector<uint8_t>(b + 8, b + 16), (std::vector<uint8_t>{2, 0, 192, 0, 2, 0, 1, 0}));
    EXPECT_EQ(eintrag.laenge, 16 + 2 * 192 + gepackt);
    // The checksum covers the head and the records but not the packed background behind them.
    EXPECT_EQ(eintrag.crc, calc_CRC32(b, 16 + 2 * 192));
    EXPECT_EQ(b[16 + 2 * 192], 0x78);  // a zlib stream
    EXPECT_EQ(daten.back(), 0xFF);     // padded
    std::vector<uint8_t> zurueck(bild.size());
    // On entry n is the room in the buffer, which is exactly the picture's size; a longer result
    // would fail. The padding does no harm because uncompress stops at the end of the stream.
    uLongf n = uLongf(zurueck.size());
    ASSERT_EQ(uncompress(zurueck.data(), &n, b + 16 + 2 * 192, gepackt), Z_OK);
    EXPECT_EQ(zurueck, bild);
}

namespace {

// Gives the least the container tests need: a blue background, an IV and the key, with no pages or
// shared items.
Inhalt Testinhalt(bool assistent, bool format_FO)
{
    Inhalt i;
    i.assistent = assistent;
    i.format_FO = format_FO;
    i.hintergrund = wxImage(480, 272);
    i.hintergrund.SetRGB(wxRect(0, 0, 480, 272), 0, 0, 255);
    // A fixed IV whose bytes all differ, from 0 up to 15 * 17 = 255, so a wrong order would be
    // noticed when it is read back.
    for (int n = 0; n < 16; ++n)
        i.iv[n] = uint8_t(n * 17);
    i.schluessel = Schluessel();
    return i;
}

}  // namespace

TEST(MorskFile, ContainerReadsBack)
{
    Inhalt inhalt = Testinhalt(false, true);
    // Never painted, so wxImage leaves it black in spite of its name. The test needs only known
    // bytes, not a colour.
    wxImage weiss(480, 272);
    const std::vector<uint8_t> bild = Geraetebild(weiss, 480, 272, BILD_RGB565);
    AnzeigeElement e;
    e.put_u32(0, 3);
    inhalt.seiten.resize(2);
    // Both blocks go into the same seitendaten, so the order of these calls fixes the page
    // offsets. The first page has no records, which has to read back as an empty page.
    ASSERT_TRUE(haenge_Seitenblock_an({}, bild, inhalt.seitendaten, inhalt.seiten[0]));
    ASSERT_TRUE(haenge_Seitenblock_an({e}, bild, inhalt.seitendaten, inhalt.seiten[1]));
    inhalt.zusaetze.nimm_Element(e);
    // Two equal pictures shown at one size: one entry.
    std::vector<uint8_t> gruen = Geraetebild(weiss.Size(wxSize(20, 10), wxPoint()), 20, 10, BILD_RGB565);
    fuelle_auf(gruen);
    for (int i = 0; i < 2; ++i)
        inhalt.zusaetze.nimm_Bild("g.png", std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3}),
                                  0, 20, 0, 10, [&] { return gruen; });
    std::vector<uint8_t> d;
    ASSERT_EQ(build_Datei(inhalt, d), Ergebnis::ok);

    // The key is the digest of the built-in 7 bytes.
    uint8_t digest[64];
    const uint8_t eingebaut[7] = {'h', 'v', 'q', 'z', 'd', 'k', 0};
    calc_Whirlpool(eingebaut, 7, digest);
    std::array<uint8_t, 32> schluessel;
    // The digest has 64 bytes; the key is its first half.
    std::memcpy(schluessel.data(), digest, 32);
    EXPECT_EQ(schluessel, inhalt.schluessel);

    hvtest::Morsk_Datei f;
    std::string fehler;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(d, schluessel, f, fehler)) << fehler;
    // The size in the text header leaves out the header's own 256 bytes.
    EXPECT_EQ(f.textkopf, Textkopf(false, d.size() - 256));
    EXPECT_EQ(f.iv, inhalt.iv);
    const size_t D = 32, P = 32;  // 8 + 24 and 8 + 24, rounded up
    EXPECT_EQ(f.dateikopf, (std::vector<uint8_t>{'q', 'z', 'd', 3, 0x10, 0xFC, 3, 0, 1, 0, D, 0, P, 0, 0, 0}));
    const uint16_t bm[8] = {0x4D42, 8, 480, 272, 960, 16, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(le::u16(f.bitmap.data() + 2 * i), bm[i]) << i;
    EXPECT_EQ(le::u16(f.bitmap.data() + 16), 0xF800);  // blue, in the device's colour word
    ASSERT_EQ(f.seiten.size(), 2u);
    EXPECT_EQ(f.seiten_eintraege[0].offset, 0u);
    EXPECT_EQ(f.seiten_eintraege[1].offset, f.seiten_eintraege[0].laenge);
    EXPECT_EQ(f.seiten[0].elemente.size(), 0u);
    EXPECT_EQ(f.seiten[1].elemente.size(), 1u);
    EXPECT_EQ(f.seiten[1].hintergrund, bild);
    ASSERT_EQ(f.zusatz_eintraege.size(), 2u);
    EXPECT_EQ(f.zusatz_eintraege[0].offset, inhalt.seitendaten.size());  // counted from the page data
    EXPECT_EQ(f.zusatz_eintraege[1].offset, inhalt.seitendaten.size() + 192);
    EXPECT_EQ(f.zusatz_eintraege[1].laenge, 16u + 400u);  // 416: a multiple of 16 already
    EXPECT_EQ(f.zusatz_eintraege[1].crc, calc_CRC32(gruen.data(), gruen.size()));
    EXPECT_EQ(std::vector<uint8_t>(f.zusatzdaten.begin() + 192, f.zusatzdaten.end()), gruen);
    // 288 is the text header's 256 bytes plus 16 for the IV and 16 for the file head. The sum
    // leaves no room for gaps between the parts.
    EXPECT_EQ(d.size(), 288 + BITMAPBLOCK + D + P + inhalt.seitendaten.size() + 192 + gruen.size());

    Inhalt assistent = Testinhalt(true, false);
    ASSERT_EQ(build_Datei(assistent, d), Ergebnis::ok);
    hvtest::Morsk_Datei w;
    ASSERT_TRUE(hvtest::dekodiere_Morsk(d, schluessel, w, fehler)) << fehler;
    EXPECT_EQ(w.textkopf.substr(0, 15), "HARVEL_QZW_FILE");
    EXPECT_EQ(w.dateikopf[2], 'w');
    EXPECT_EQ(w.dateikopf[8], 0);
    // Without entries only the leading 8 bytes of each table remain, and they round up to 16.
    EXPECT_EQ(le::u16(w.dateikopf.data() + 10), 16);
    EXPECT_EQ(le::u16(w.dateikopf.data() + 12), 16);
}

TEST(MorskFile, LimitsRefuseTheFile)
{
    std::vector<uint8_t> d;
    Inhalt bilder = Testinhalt(false, true);
    // The <= adds one item too many on purpose. Taking one entry off the table afterwards lands
    // exactly on the limit, which is still accepted.
    for (size_t i = 0; i <= MAX_ZUSAETZE; ++i)
        bilder.zusaetze.nimm_Bild({uint8_t(i)});
    EXPECT_EQ(build_Datei(bilder, d), Ergebnis::zu_gross);
    bilder.zusaetze.tabelle.pop_back();
    EXPECT_EQ(build_Datei(bilder, d), Ergebnis::ok);

    Inhalt daten = Testinhalt(false, true);
    // One byte over the limit and no page entries at all, so the size alone has to cause the
    // refusal.
    daten.seitendaten.resize(MAX_SEITENDATEN + 1);
    EXPECT_EQ(build_Datei(daten, d), Ergebnis::zu_gross);
}

TEST(MorskFile, FreshIVs)
{
    // The default key is the same each time, so the IV is what makes two files differ.
    EXPECT_NE(neuer_IV(), neuer_IV());
}

namespace {

// The page block haenge_Seitenblock_an makes of the records and the background.
std::vector<uint8_t> Seitenblock(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& bild)
{
    // Starts empty, so the result is the block alone and can be compared as a whole. EXPECT is
    // used because an assertion cannot leave a function that returns a value.
    std::vector<uint8_t> daten;
    reglerdatei::Eintrag eintrag;
    EXPECT_TRUE(reglerdatei::haenge_Seitenblock_an(elemente, bild, daten, eintrag));
    return daten;
}

}  // namespace

// The export packs a run of pages at once: each stream is the one the page
// alone makes, and equal backgrounds, within a run or from an earlier run of
// the same export, share one stream.
TEST(MorskSeitendatei, PackedRunsGiveEachPageItsOwnBlockAndEqualBackgroundsOneStream)
{
    std::vector<std::vector<uint8_t>> muster;
    for (int m = 0; m < 3; ++m) {
        std::vector<uint8_t> b(4096 + 16);
        // The multipliers 3, 4 and 5 make the patterns differ from the second byte on.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = uint8_t((i * (m + 3)) % 251);
        muster.push_back(b);
    }
    // Lives across both runs, because streams from the first run have to be found again in the
    // second.
    reglerdatei::Hintergrundpacker packer;
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        // Copies, not the same vectors: equal bytes are what counts.
        std::vector<std::vector<uint8_t>> bilder;
        // The first run uses the patterns in the order 0, 1, 2 and the second in the order 1, 2,
        // 0. Equal backgrounds thus stand at different positions.
        for (int s = 0; s < 10; ++s)
            bilder.push_back(muster[(s * 7 + lauf) % 3]);
        // Filled only after bilder is complete, since a growing vector moves its elements and
        // would leave these pointers dangling.
        std::vector<const std::vector<uint8_t>*> zeiger;
        for (const auto& b : bilder)
            zeiger.push_back(&b);
        std::vector<std::shared_ptr<const std::vector<uint8_t>>> gepackt;
        ASSERT_TRUE(packer.packe(zeiger, gepackt));
        ASSERT_EQ(gepackt.size(), bilder.size());
        AnzeigeElement e;
        e.put_u32(0, 3);
        for (size_t s = 0; s < bilder.size(); ++s) {
            std::vector<uint8_t> daten;
            reglerdatei::Eintrag eintrag;
            reglerdatei::haenge_gepackten_Seitenblock_an({e}, *gepackt[s], daten, eintrag);
            EXPECT_EQ(daten, Seitenblock({e}, bilder[s])) << s;
            // Compares pointers on one side and bytes on the other, so it checks both directions:
            // equal pages share a stream, different pages do not.
            for (size_t t = 0; t < s; ++t)
                EXPECT_EQ(gepackt[s] == gepackt[t], bilder[s] == bilder[t]) << s << " " << t;
        }
        if (lauf == 0) {
            erste = gepackt;
            continue;
        }
        for (size_t s = 0; s < bilder.size(); ++s)
            for (size_t t = 0; t < erste.size(); ++t) {
                // Works out which pattern page t had in the first run. Page 0 of the second run
                // has pattern 1, for example, and must share the stream of the earlier pages 1, 4
                // and 7.
                if (bilder[s] == muster[(t * 7) % 3]) {
                    EXPECT_EQ(gepackt[s], erste[t]) << s << " " << t;
                }
            }
    }
}

}  // namespace Morsk_Seitendatei_test
