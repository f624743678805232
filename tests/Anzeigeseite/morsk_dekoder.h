/*
 * Reads the file from front to back: a 256-byte text header, the 16-byte IV, a 16-byte ciphered
 * file header, the display background, two ciphered tables, then page blocks and shared items.
 * dekodiere_Morsk deciphers the header first, because the sizes of both tables stand in it, and
 * the tables then say where pages and shared items lie. It returns false at the first fault with
 * the reason in fehler, and what was read until then stays in the result. Entries and pages are
 * appended without clearing, so each call needs a fresh Morsk_Datei.
 */
#pragma once
// Reads a controller device file (".qzd", "start.qzw") back into its parts:
// text header, IV, plain file header, display background, the two tables, the
// pages with their records and inflated backgrounds, and the shared items.
// Every length and check value is verified on the way; a fault is named.
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/AES.h"
#include "Verschlusselung/Pruefsummen.h"
#include <zlib.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace hvtest {

struct Morsk_Eintrag
{
    // Offsets in both tables count from the start of the page data, so those of shared items begin
    // behind the last page block.
    uint32_t offset, laenge, crc;
};

struct Morsk_Seite_dekodiert
{
    std::vector<uint8_t> kopf;  // the 16 bytes of the block head
    std::vector<std::array<uint8_t, 192>> elemente;
    std::vector<uint8_t> hintergrund;  // the inflated device picture
    size_t gepackt = 0;                // length of the zlib stream with its padding
};

struct Morsk_Datei
{
    std::string textkopf;
    std::array<uint8_t, 16> iv{};
    std::vector<uint8_t> dateikopf;  // deciphered
    std::vector<uint8_t> bitmap;     // the display background block
    std::vector<Morsk_Eintrag> seiten_eintraege, zusatz_eintraege;
    std::vector<Morsk_Seite_dekodiert> seiten;
    std::vector<uint8_t> seitendaten, zusatzdaten;
};

// A new context is set up from the same IV for every part, so file header and tables are
// deciphered independently and cannot be run through as one stream.
inline std::vector<uint8_t> entschluessele(const uint8_t* p, size_t n, const uint8_t* iv, const uint8_t* schluessel)
{
    std::vector<uint8_t> d(p, p + n);
    AES_Kontext ctx;
    init_AES(&ctx, iv, schluessel, 32, true);
    decrypt_AES(&ctx, d.data(), d.data(), d.size());
    return d;
}

inline bool lies_Tabelle(const std::vector<uint8_t>& t, const char* tag, std::vector<Morsk_Eintrag>& e,
                         std::string& fehler)
{
    if (t.size() < 8 || std::memcmp(t.data(), tag, 4) != 0) {
        fehler = std::string("no table ") + tag;
        return false;
    }
    const uint32_t n = le::u32(t.data() + 4);
    // The count is widened before the multiplication, so that a huge n does not wrap in 32 bits
    // and pass. Two entries need 8 + 24 = 32 bytes; further bytes behind them are accepted.
    if (8 + 12 * size_t(n) > t.size()) {
        fehler = std::string("table too short: ") + tag;
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* p = t.data() + 8 + 12 * i;
        e.push_back({le::u32(p), le::u32(p + 4), le::u32(p + 8)});
    }
    return true;
}

inline bool dekodiere_Morsk(const std::vector<uint8_t>& d, const std::array<uint8_t, 32>& schluessel, Morsk_Datei& f,
                            std::string& fehler)
{
    constexpr size_t BITMAP = 261136;
    if (d.size() < 288 + BITMAP) {
        fehler = "file too short";
        return false;
    }
    f.textkopf.assign(d.begin(), d.begin() + 256);
    std::memcpy(f.iv.data(), d.data() + 256, 16);
    f.dateikopf = entschluessele(d.data() + 272, 16, f.iv.data(), schluessel.data());
    f.bitmap.assign(d.begin() + 288, d.begin() + 288 + BITMAP);
    const size_t D = le::u16(f.dateikopf.data() + 10), P = le::u16(f.dateikopf.data() + 12);
    size_t at = 288 + BITMAP;
    if (at + D + P > d.size()) {
        fehler = "tables past the end";
        return false;
    }
    const std::vector<uint8_t> dict = entschluessele(d.data() + at, D, f.iv.data(), schluessel.data());
    const std::vector<uint8_t> dic2 = entschluessele(d.data() + at + D, P, f.iv.data(), schluessel.data());
    if (!lies_Tabelle(dict, "dict", f.seiten_eintraege, fehler) ||
        !lies_Tabelle(dic2, "dic2", f.zusatz_eintraege, fehler))
        return false;
    at += D + P;
    // L becomes the furthest end of a page block. Blocks at 0 with 100 bytes and at 100 with 50
    // give L = 150, and a shared item with offset 150 is then byte 0 of zusatzdaten.
    size_t L = 0;
    for (const Morsk_Eintrag& e : f.seiten_eintraege)
        L = std::max(L, size_t(e.offset) + e.laenge);
    if (at + L > d.size()) {
        fehler = "page data past the end";
        return false;
    }
    f.seitendaten.assign(d.begin() + at, d.begin() + at + L);
    f.zusatzdaten.assign(d.begin() + at + L, d.end());
    // The test against L comes first, since e.offset - L would wrap below it.
    for (const Morsk_Eintrag& e : f.zusatz_eintraege)
        if (e.offset < L || e.offset - L + e.laenge > f.zusatzdaten.size() ||
            calc_CRC32(f.zusatzdaten.data() + (e.offset - L), e.laenge) != e.crc) {
            fehler = "bad shared item";
            return false;
        }
    for (const Morsk_Eintrag& e : f.seiten_eintraege) {
        const uint8_t* b = f.seitendaten.data() + e.offset;
        Morsk_Seite_dekodiert s;
        s.kopf.assign(b, b + 16);
        if (std::memcmp(b, "qzf", 3) != 0 || le::u16(b + 10) != 192) {
            fehler = "bad page block head";
            return false;
        }
        const size_t n = le::u16(b + 8);
        s.gepackt = le::u32(b + 4);
        // Two records and a stream of 1000 bytes need a length of 16 + 384 + 1000 = 1400. The
        // check value covers only head and records, and is computed once the length has matched,
        // so it does not read past the block.
        if (16 + 192 * n + s.gepackt != e.laenge || calc_CRC32(b, 16 + 192 * n) != e.crc) {
            fehler = "page block length or check value";
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            s.elemente.emplace_back();
            std::memcpy(s.elemente.back().data(), b + 16 + 192 * i, 192);
        }
        // The buffer is also the upper limit: a picture that inflates to more than BITMAP bytes
        // makes uncompress fail, a smaller one is cut to its real length below.
        s.hintergrund.resize(BITMAP);
        uLongf laenge = uLongf(s.hintergrund.size());
        // The padding behind the stream is not part of it; uncompress stops at its end.
        if (uncompress(s.hintergrund.data(), &laenge, b + 16 + 192 * n, uLong(s.gepackt)) != Z_OK) {
            fehler = "background stream";
            return false;
        }
        s.hintergrund.resize(laenge);
        f.seiten.push_back(std::move(s));
    }
    return true;
}

}  // namespace hvtest
