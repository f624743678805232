#pragma once
// Reads a text-page device file (".tfo") back into its parts: the check
// block, text header, IV, plain file header, page table and the inflated page
// data split into page blocks with their records. Every length and check value
// is verified on the way; a fault is named.
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/AES.h"
#include "Verschlusselung/Pruefsummen.h"
#include <zlib.h>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace hvtest {

struct Tfo_Eintrag
{
    uint32_t offset, laenge, crc;
};

struct Tfo_Datei
{
    uint32_t pruefwert = 0, version = 0, textlaenge = 0;
    std::string textkopf;
    std::array<uint8_t, 16> iv{};
    std::vector<uint8_t> dateikopf;  // deciphered
    std::vector<uint8_t> tabelle;    // deciphered, D bytes
    std::vector<Tfo_Eintrag> eintraege;
    std::vector<uint8_t> seitendaten;  // inflated
    std::vector<std::vector<std::array<uint8_t, 160>>> seiten;
};

inline bool dekodiere_Tfo(const std::vector<uint8_t>& d, const std::array<uint8_t, 32>& schluessel, Tfo_Datei& f,
                          std::string& fehler)
{
    if (d.size() < 300) {
        fehler = "file too short";
        return false;
    }
    f.pruefwert = le::u32(d.data());
    f.version = le::u32(d.data() + 4);
    f.textlaenge = le::u32(d.data() + 8);
    // The common CRC-32 as zlib computes it, over everything behind the check block.
    if (f.pruefwert != uint32_t(crc32(0, d.data() + 12, uInt(d.size() - 12)))) {
        fehler = "check value";
        return false;
    }
    f.textkopf.assign(d.begin() + 12, d.begin() + 268);
    std::memcpy(f.iv.data(), d.data() + 268, 16);
    auto entschluessele = [&](size_t at, size_t n) {
        std::vector<uint8_t> t(d.begin() + at, d.begin() + at + n);
        AES_Kontext ctx;
        init_AES(&ctx, f.iv.data(), schluessel.data(), 32, true);
        decrypt_AES(&ctx, t.data(), t.data(), t.size());
        return t;
    };
    f.dateikopf = entschluessele(284, 16);
    const size_t D = le::u16(f.dateikopf.data() + 4);
    if (D % 16 != 0 || 300 + D > d.size()) {
        fehler = "page table length";
        return false;
    }
    f.tabelle = entschluessele(300, D);
    if (std::memcmp(f.tabelle.data(), "dict", 4) != 0 || 8 + 12 * size_t(le::u32(f.tabelle.data() + 4)) > D) {
        fehler = "page table";
        return false;
    }
    for (uint32_t i = 0; i < le::u32(f.tabelle.data() + 4); ++i) {
        const uint8_t* p = f.tabelle.data() + 8 + 12 * i;
        f.eintraege.push_back({le::u32(p), le::u32(p + 4), le::u32(p + 8)});
    }
    // Inflate the stream that fills the rest of the file, whole.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        fehler = "inflate";
        return false;
    }
    z.next_in = const_cast<Bytef*>(d.data() + 300 + D);
    z.avail_in = uInt(d.size() - 300 - D);
    int rc = Z_OK;
    uint8_t puffer[4096];
    while (rc == Z_OK) {
        z.next_out = puffer;
        z.avail_out = sizeof puffer;
        rc = inflate(&z, Z_NO_FLUSH);
        f.seitendaten.insert(f.seitendaten.end(), puffer, puffer + (sizeof puffer - z.avail_out));
    }
    const bool ganz = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!ganz) {
        fehler = "compressed page data";
        return false;
    }
    for (const Tfo_Eintrag& e : f.eintraege) {
        if (size_t(e.offset) + e.laenge > f.seitendaten.size() || e.laenge < 16) {
            fehler = "page block past the end";
            return false;
        }
        const uint8_t* b = f.seitendaten.data() + e.offset;
        const size_t n = le::u16(b + 4);
        if (std::memcmp(b, "tfo", 4) != 0 || le::u16(b + 6) != 160 || e.laenge != 16 + 160 * n ||
            calc_CRC32(b, e.laenge) != e.crc) {
            fehler = "page block head, length or check value";
            return false;
        }
        f.seiten.emplace_back(n);
        for (size_t i = 0; i < n; ++i)
            std::memcpy(f.seiten.back()[i].data(), b + 16 + 160 * i, 160);
    }
    return true;
}

}  // namespace hvtest
