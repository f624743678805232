/*
 * Builds the start pages, settings and alarm messages as byte vectors from plain records, without
 * touching the disk. Each builder begins with a zero-filled vector of fixed size and writes fields
 * at fixed offsets, so bytes it does not set stay zero. Both start pages get the shared header
 * first and then 1024 x 768 colour words behind KOPF, drawn from arithmetic in one case and taken
 * from a picture that passed compose_Startbild in the other. Settings and messages are shifted or
 * scaled into their stored form on the way.
 */
#include "Geraetedateien/Touch_Startdateien.h"
#include "Geraetedateien/Touchseitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include <cmath>
#include <algorithm>
#include <cstring>

namespace touchstart {

namespace {

constexpr int B = touchdatei::BREITE, H = touchdatei::HOEHE;
constexpr size_t KOPF = touchdatei::KOPF, EBENE = touchdatei::EBENE;
constexpr size_t RECORDS = 11008;

// Red lands in bits 0 to 4, green in 5 to 10, blue in 11 to 15: 255, 0, 0 gives 0x001F. Arguments
// must not exceed 255, or red and green spill into their neighbour.
uint16_t Startwort(unsigned r, unsigned g, unsigned b)
{
    return static_cast<uint16_t>((r >> 3) | (g >> 2) << 5 | (b >> 3) << 11);
}

// The header bytes both start pages share: 806 zero bytes from offset 10, then
// eight 0xFF, word 824 and 826 by the caller, eight 0xFF from 828.
void put_Startkopf(uint8_t* p, uint16_t nummer, uint16_t kunde, uint16_t w824, uint16_t w826)
{
    // Bytes 2 to 7 and 10 to 815 are not written here, so the buffer has to arrive zeroed.
    le::put16(p, nummer);
    le::put16(p + 8, kunde);
    std::memset(p + 816, 0xFF, 8);
    le::put16(p + 824, w824);
    le::put16(p + 826, w826);
    std::memset(p + 828, 0xFF, 8);
}

// The built-in start screen: a calm blue gradient with a lighter band, drawn
// from arithmetic so that it needs no picture file.
void write_eigenes_Startbild(uint8_t* p)
{
    for (int y = 0; y < H; ++y) {
        const double t = double(y) / (H - 1);
        // The band is 1 around row 322.56 and has dropped to about 0.37 at 60 rows' distance.
        const double band = std::exp(-std::pow((y - H * 0.42) / 60.0, 2.0));
        // Row 0 has t = 0 and practically no band: 20, 60, 220, which Startwort packs as 0xD9E2.
        const unsigned r = unsigned(20 + 40 * t + 150 * band);
        const unsigned g = unsigned(60 + 60 * t + 150 * band);
        const unsigned b = unsigned(120 + 100 * (1 - t) + 35 * band);
        const uint16_t w = Startwort(std::min(r, 255u), std::min(g, 255u), std::min(b, 255u));
        for (int x = 0; x < B; ++x)
            le::put16(p + 2 * (size_t(y) * B + x), w);
    }
}

}  // namespace

std::vector<uint8_t> build_Startseite_intern(uint16_t kunde, uint16_t wort824)
{
    std::vector<uint8_t> d(STARTSEITE_INTERN, 0);
    put_Startkopf(d.data(), 1, kunde, wort824, 2);
    write_eigenes_Startbild(d.data() + KOPF);
    return d;
}

wxImage compose_Startbild(const wxImage& quelle)
{
    wxImage bild = quelle;
    // Scaling comes before the blending, whose loop counts on exactly B x H pixels and alpha
    // values.
    if (bild.GetWidth() != B || bild.GetHeight() != H)
        bild = bild.Scale(B, H, wxIMAGE_QUALITY_NORMAL);
    if (bild.HasAlpha()) {
        unsigned char* rgb = bild.GetData();
        const unsigned char* a = bild.GetAlpha();
        // Blends each channel over white, with 127 added to round to nearest: value 100 at alpha
        // 128 gives (12800 + 32385 + 127) / 255 = 177.
        for (size_t i = 0; i < size_t(B) * H; ++i)
            for (int k = 0; k < 3; ++k)
                rgb[3 * i + k] = static_cast<unsigned char>((rgb[3 * i + k] * a[i] + 255 * (255 - a[i]) + 127) / 255);
        bild.ClearAlpha();
    }
    return bild;
}

void write_Startbild_pixels(uint8_t* p, const wxImage& bild)
{
    // The size is not checked: the picture must have 1024 x 768 pixels, as compose_Startbild
    // returns it, and `p` needs room for EBENE bytes.
    const unsigned char* rgb = bild.GetData();
    for (size_t i = 0; i < size_t(B) * H; ++i)
        le::put16(p + 2 * i, Startwort(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
}

std::vector<uint8_t> build_Startseite_benutzer(uint16_t kunde, const wxImage& bild, bool kots)
{
    std::vector<uint8_t> d(STARTSEITE_BENUTZER, 0);
    // In the built-in page's place, the number 1 and word 826 = 2 match that page; otherwise both
    // are one higher.
    put_Startkopf(d.data(), kots ? 1 : 2, kunde, kots ? 30 : 28, kots ? 2 : 3);
    write_Startbild_pixels(d.data() + KOPF, compose_Startbild(bild));
    return d;
}

std::vector<uint8_t> build_settings_ct(const Geraeteeinstellungen& e)
{
    std::vector<uint8_t> d(SETTINGS, 0);
    uint8_t* p = d.data();
    p[0] = static_cast<uint8_t>(e.CAN_Knoten + 1);
    p[1] = static_cast<uint8_t>(e.Backlight_Brightness + 9);
    le::put16(p + 2, static_cast<uint16_t>((e.Backlight_Timeout + 1) * 30));
    p[4] = 1;
    le::put32(p + 8, static_cast<uint32_t>(e.Sprache_Lirvo));
    // A negative correction is stored in two's complement: -5 becomes -50, or 0xFFFFFFCE.
    le::put32(p + 12, static_cast<uint32_t>(e.Sensorkorrektur * 10));
    const uint32_t c = static_cast<uint32_t>(e.Colour_Wochentagszuordnung);
    // Exchanges the outer five-bit fields and leaves green in place: 0xF800 becomes 0x001F. The
    // three parts share no bits, so the sum cannot carry.
    le::put32(p + 16, (c & 0x07E0) + ((c & 0xF800) >> 11) + ((c & 0x001F) << 11));
    return d;
}

std::vector<uint8_t> build_messages_ct(const std::vector<Meldung>& meldungen, const std::vector<Meldungsziel>& seiten,
                                       bool startbild)
{
    std::vector<uint8_t> d(MESSAGES, 0);
    for (size_t i = 0; i < std::min(meldungen.size(), MAX_MELDUNGEN); ++i) {
        const Meldung& m = meldungen[i];
        // An unset message leaves its record zero but keeps the slot, so later messages do not
        // move up.
        if (m.UID == 0)
            continue;
        uint8_t* p = d.data() + 32 * i;
        const int ad = m.AD;
        const uint16_t ausgang = static_cast<uint16_t>(m.NWAusgang + 1);
        uint16_t bedingung = ad == 1 ? m.Bed : ad == 2 ? uint16_t(m.Bed + 1) : ausgang;
        const int v = m.Bed_Wert;
        int wert = v;
        bool markiert = false;
        switch (m.Einheit) {
        case 0: markiert = true; break;
        // 70 becomes 200, while 20 becomes -300, of which the cast to 16 bits below stores 0xFED4.
        case 1: wert = 10 * v - 500; markiert = true; break;
        case 2: case 3: case 4: wert = 10 * v; break;
        case 5: case 6: case 7: wert = 100 * v; markiert = true; break;
        case 8: wert = 50 * v; break;
        case 9: break;
        case 10: wert = 10 * v; break;
        case 11: wert = 10 * v; markiert = true; break;
        default: break;  // units above 11 are not offered: the value as it is
        }
        if (markiert)
            bedingung |= 0x8000;
        uint16_t ziel = 0;
        for (const Meldungsziel& s : seiten)
            if (s.uid == m.UID) {
                // The first page with the UID wins: seiten_nr 3 gives 5 with a user-defined start
                // page and 4 without. With no match the target stays 0.
                ziel = static_cast<uint16_t>(s.seiten_nr + (startbild ? 2 : 1));
                break;
            }
        le::put16(p, static_cast<uint16_t>(ad));
        le::put16(p + 2, static_cast<uint16_t>(m.Knoten + 1));
        le::put16(p + 4, ausgang);
        le::put16(p + 6, bedingung);
        le::put16(p + 8, static_cast<uint16_t>(wert));
        le::put16(p + 10, m.Aktion);
        le::put16(p + 12, ziel);
    }
    return d;
}

}  // namespace touchstart
