// The controller record of the value-dependent picture (type 11) and its
// entries' device pictures, shared once per device file for the same file
// bytes at the same size.
#include <gtest/gtest.h>
#include "Anzeigeseite/morsk_satz_testhilfen.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Verschlusselung/Pruefsummen.h"
#include <wx/mstream.h>
#include <memory>
#include <string>

namespace Morsk_Toggle_Img_test {

namespace {

using namespace morsksatz;
// Index word of an entry within the count that has no picture. Entries past the count hold 0
// instead, so a 0 there does not refer to item 0.
constexpr uint32_t KEIN = 0xFFFFFFFF;

// The colour is the same everywhere, but the alpha value rises by 7 per column, so an image with
// alpha is not uniformly opaque. The cast wraps from column 37 on (259 becomes 3); the 20 columns
// used here end at 133.
wxImage einfarbig(int w, int h, bool alpha)
{
    wxImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetRGB(x, y, 200, 40, 10);
    if (alpha) {
        // SetAlpha needs an existing alpha channel, so this has to come before the loop.
        img.InitAlpha();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.SetAlpha(x, y, static_cast<unsigned char>(x * 7));
    }
    return img;
}

// Encodes in memory. PNG is lossless, so the expected pixels can be computed from the source image
// directly. Each call returns a buffer of its own, so two calls on one image give equal bytes at
// different addresses.
Bilddaten png(const wxImage& img)
{
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> out(s.GetLength());
    s.CopyTo(out.data(), out.size());
    return std::make_shared<const std::vector<unsigned char>>(std::move(out));
}

Bilddaten text(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}

// An object at (10, 20) of w x h whose entry i shows `bilder[i]` (none for null).
void setze(Toggle_Img_Obj& t, int w, int h, std::initializer_list<Bilddaten> bilder)
{
    t.x_l = 10;
    t.y_o = 20;
    // The right and lower edges are start plus size: a width of 30 gives 40. A negative width puts
    // the right edge left of x_l.
    t.x_r = 10 + w;
    t.y_u = 20 + h;
    t.anz = int(bilder.size());
    int i = 0;
    for (const Bilddaten& b : bilder) {
        t.Bilder[i] = b;
        // An entry counts as a picture only with both bytes and a name, so a null entry gets an
        // empty name too.
        t.Pfad[i] = b ? wxString::Format("/nicht/da/bild%d.png", i) : wxString();
        ++i;
    }
}

// Cuts item k out of the shared data by its table offset and length. An index past the table
// throws, so callers assert the table size first.
std::vector<uint8_t> zusatz(const reglerdatei::Zusaetze& z, size_t k)
{
    const reglerdatei::Eintrag& e = z.tabelle.at(k);
    return std::vector<uint8_t>(z.daten.begin() + e.offset, z.daten.begin() + e.offset + e.laenge);
}

// Reads the 16 header bytes as up to eight 16-bit words. Shorter data yields fewer words, so the
// comparison fails instead of reading past the end.
std::vector<uint16_t> kopf(const std::vector<uint8_t>& d)
{
    std::vector<uint16_t> r;
    for (size_t i = 0; i < 8 && 2 * i + 1 < d.size(); ++i)
        r.push_back(u16(d.data() + 2 * i));
    return r;
}

}  // namespace

TEST(Morsk_Toggle_Img, RecordHoldsRectangleBusCountThresholdsAndPictureIndexes)
{
    Lauf l;
    Toggle_Img_Obj t;
    const Bilddaten a = png(einfarbig(4, 4, false));
    setze(t, 30, 20, {a, nullptr, a});
    // Wider than the one byte at offset 12: 300 - 256 leaves 44. The index below is cut to 16 bits
    // in the same way, 70000 - 65536 = 4464.
    t.can_knoten = 300;
    t.can_index = 70000;
    t.can_subindex = 7;
    t.values[0] = 3;
    t.values[1] = 9;
    // The ninth threshold lies past the count of 3 but is still written; 2 to 7 in the expected
    // list are the object's untouched defaults.
    t.values[8] = 99;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(u32(e, 0), 11u);
    EXPECT_EQ(u16(e, 4), 10);
    EXPECT_EQ(u16(e, 6), 20);
    EXPECT_EQ(u16(e, 8), 40);
    EXPECT_EQ(u16(e, 10), 40);
    EXPECT_EQ(e.daten[12], 44);
    EXPECT_EQ(e.daten[13], 7);
    EXPECT_EQ(u16(e, 14), 4464);
    EXPECT_EQ(u32(e, 16), 3u);
    EXPECT_EQ(schwellen(e), (std::vector<int32_t>{3, 9, 2, 3, 4, 5, 6, 7, 99}));
    // Entries 0 and 2 hold the same bytes at the same size, so both point to item 0.
    EXPECT_EQ(indizes(e), (Indizes{0, KEIN, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The ten index words start at byte 56 and end at 96; the rest of the record stays zero.
    for (size_t i = 96; i < 192; ++i)
        ASSERT_EQ(e.daten[i], 0) << i;
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1u);

    // With this type the record carries 0 and 1 followed by zeros, whatever the values array
    // holds.
    t.typ = 1;
    EXPECT_EQ(schwellen(l.satz(t)), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0}));

    // Bytes that were never loaded, or bytes without a file name: no picture.
    Toggle_Img_Obj ohne;
    setze(ohne, 30, 20, {a, a});
    ohne.Bilder[0].reset();
    ohne.Pfad[1].clear();
    EXPECT_EQ(indizes(l.satz(ohne)), (Indizes{KEIN, KEIN, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1u);
}

TEST(Morsk_Toggle_Img, DevicePictureSizesFormatsAndPadding)
{
    struct Fall
    {
        int w, h;
        bool alpha;
        size_t laenge;
        std::vector<uint16_t> kopf;
    };
    // Length is 16 header bytes plus pixels, filled up to a multiple of 16: 16 + 100 * 50 * 3 =
    // 15016 becomes 15024, and 16 + 33 * 7 * 2 = 478 becomes 480. The fifth header word is the
    // bytes per row, 300 and 66.
    const Fall faelle[] = {{100, 50, true, 15024, {0x4D42, 27, 100, 50, 300, 24, 0, 1}},
                           {33, 7, false, 480, {0x4D42, 8, 33, 7, 66, 16, 0, 0}}};
    for (const Fall& f : faelle) {
        Lauf l;
        Toggle_Img_Obj t;
        // The file's own size does not matter: it is scaled to the object.
        const wxImage quelle = einfarbig(20, 10, f.alpha);
        setze(t, f.w, f.h, {png(quelle), png(quelle)});
        EXPECT_EQ(indizes(l.satz(t)), (Indizes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << f.w;
        ASSERT_EQ(l.zusaetze.tabelle.size(), 1u);
        const std::vector<uint8_t> d = zusatz(l.zusaetze, 0);
        ASSERT_EQ(d.size(), f.laenge) << f.w;
        EXPECT_EQ(kopf(d), f.kopf) << f.w;
        const size_t pixel = 16 + size_t(f.w) * f.h * (f.alpha ? 3 : 2);
        for (size_t i = pixel; i < d.size(); ++i)
            ASSERT_EQ(d[i], 0xFF) << f.w << " " << i;
        std::vector<uint8_t> erwartet = reglerdatei::Geraetebild(
            quelle.Scale(f.w, f.h, wxIMAGE_QUALITY_NORMAL), f.w, f.h,
            f.alpha ? reglerdatei::BILD_RGB565_ALPHA : reglerdatei::BILD_RGB565);
        reglerdatei::fuelle_auf(erwartet);
        EXPECT_EQ(d, erwartet) << f.w;
        // The checksum covers the filler bytes as well.
        EXPECT_EQ(l.zusaetze.tabelle[0].crc, calc_CRC32(d.data(), d.size()));
    }
}

TEST(Morsk_Toggle_Img, OnePictureOnTwoPagesIsOneItemPerSize)
{
    Lauf l;
    const wxImage quelle = einfarbig(8, 8, false);
    Toggle_Img_Obj seite1, seite2, anders_gross;
    setze(seite1, 40, 40, {png(quelle), nullptr});
    // Equal bytes read separately: compared by content.
    setze(seite2, 40, 40, {nullptr, png(quelle)});
    // Moves the object but keeps its width of 40, since position must not affect sharing.
    seite2.x_l = 200, seite2.x_r = 240;
    EXPECT_EQ(indizes(l.satz(seite1)), (Indizes{0, KEIN, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(indizes(l.satz(seite2)), (Indizes{KEIN, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1u);
    // One pixel wider is enough for a second item, which both entries then share.
    setze(anders_gross, 41, 40, {png(quelle), png(quelle)});
    EXPECT_EQ(indizes(l.satz(anders_gross)), (Indizes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.zusaetze.tabelle.size(), 2u);
}

TEST(Morsk_Toggle_Img, ObjectWithoutAreaWritesNoPicture)
{
    const Bilddaten a = png(einfarbig(4, 4, false));
    for (const wxSize groesse : {wxSize(0, 20), wxSize(20, 0), wxSize(-5, 20)}) {
        Lauf l;
        Toggle_Img_Obj t;
        setze(t, groesse.GetWidth(), groesse.GetHeight(), {a, a});
        EXPECT_EQ(indizes(l.satz(t)), (Indizes{KEIN, KEIN, 0, 0, 0, 0, 0, 0, 0, 0})) << groesse.GetWidth();
        EXPECT_TRUE(l.zusaetze.tabelle.empty());
    }
}

TEST(Morsk_Toggle_Img, UnreadableBytesBecomeThePlaceholderAndSvgIsDrawnAtTheObjectsSize)
{
    Lauf l;
    Toggle_Img_Obj t;
    const Bilddaten svg = text("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                               "<rect width='4' height='4' fill='#0000ff'/></svg>");
    // Bytes that cannot be read still get an item of their own, unlike missing bytes, which give
    // KEIN.
    setze(t, 16, 8, {text("kein Bild"), svg});
    EXPECT_EQ(indizes(l.satz(t)), (Indizes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(l.zusaetze.tabelle.size(), 2u);

    std::vector<uint8_t> platzhalter = reglerdatei::Geraetebild(
        Toggle_Img_Obj::Platzhalterbild().Scale(16, 8, wxIMAGE_QUALITY_NORMAL), 16, 8,
        reglerdatei::BILD_RGB565_ALPHA);
    reglerdatei::fuelle_auf(platzhalter);
    EXPECT_EQ(zusatz(l.zusaetze, 0), platzhalter);

    // The document fills the whole 16 x 8, opaque blue: alpha byte 0, then the
    // device word of blue (0xF800) high byte first.
    const std::vector<uint8_t> d = zusatz(l.zusaetze, 1);
    EXPECT_EQ(kopf(d), (std::vector<uint16_t>{0x4D42, 27, 16, 8, 48, 24, 0, 1}));
    // 400 bytes is already a multiple of 16, so there is no filler and the loop may run to the
    // end.
    ASSERT_EQ(d.size(), 16u + 16 * 8 * 3);
    for (size_t p = 16; p < d.size(); p += 3) {
        ASSERT_EQ(d[p], 0) << p;
        ASSERT_EQ(d[p + 1], 0xF8) << p;
        ASSERT_EQ(d[p + 2], 0x00) << p;
    }
}

TEST(Morsk_Toggle_Img, ComesLastAndStopsWhenTheItemsAreFull)
{
    Lauf l;
    Toggle_Img_Obj bild;
    setze(bild, 20, 20, {png(einfarbig(4, 4, false)), nullptr});
    Toggle_Text_Qztech text;
    // The picture is first in the list, yet its record must come second.
    bild.set_next(&text);
    text.set_next(nullptr);
    std::vector<AnzeigeElement> e = l.elemente(&bild);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(u32(e[0], 0), 10u);
    EXPECT_EQ(u32(e[1], 0), 11u);
    // Locals are destroyed in reverse order, text before bild, so the link is cut while both still
    // exist.
    bild.set_next(nullptr);

    // A picture that needs a new item stops the record there.
    Lauf voll;
    morsksatz::fuelle_voll(voll.zusaetze);
    Toggle_Img_Obj neu;
    // The empty first entry needs no item, so its KEIN is written before the second entry stops
    // the record. That second word stays 0, which looks like a valid index; voll() tells the two
    // apart.
    setze(neu, 20, 20, {nullptr, png(einfarbig(5, 5, false))});
    const AnzeigeElement s = voll.satz(neu);
    EXPECT_EQ(u32(s, 56), KEIN);
    EXPECT_EQ(u32(s, 60), 0u);
    EXPECT_EQ(voll.zusaetze.tabelle.size(), 1002u);
    EXPECT_TRUE(voll.zusaetze.voll());
}

}  // namespace Morsk_Toggle_Img_test
