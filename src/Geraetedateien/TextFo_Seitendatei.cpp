// The text pages' device file from its records: page blocks, page table,
// compression, cipher, text header and check block.
#include "Geraetedateien/TextFo_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/Pruefsummen.h"
#include <zlib.h>
#include <algorithm>
#include <cstring>

namespace tfodatei {

// Turns the line records of text pages into page blocks and joins these into the finished device
// file. haenge_Seitenblock_an collects the blocks in the page data and describes each in a table
// entry; build_Datei then packs the page data as one stream and enciphers the file header and the
// page table. Records beyond the 64th of a page are left out of its block.
std::vector<uint8_t> Seitenblock(const std::vector<TextFoExportRecord>& saetze)
{
    const size_t n = std::min(saetze.size(), size_t(MAX_SAETZE));
    std::vector<uint8_t> b(BLOCKKOPF + SATZ * n, 0);
    std::memcpy(b.data(), "tfo", 3);
    le::put16(b.data() + 4, uint16_t(n));
    le::put16(b.data() + 6, uint16_t(SATZ));
    for (size_t i = 0; i < n; ++i)
        saetze[i].copy_to(b.data() + BLOCKKOPF + SATZ * i);
    return b;
}

// The offset counts within the unpacked page data, as build_Datei compresses it later. Two records
// make a block of 16 + 320 = 336 bytes, so the next page starts 336 bytes further on.
void haenge_Seitenblock_an(const std::vector<TextFoExportRecord>& saetze, std::vector<uint8_t>& seitendaten,
                           Eintrag& eintrag)
{
    const std::vector<uint8_t> b = Seitenblock(saetze);
    eintrag = {uint32_t(seitendaten.size()), uint32_t(b.size()), calc_CRC32(b.data(), b.size())};
    seitendaten.insert(seitendaten.end(), b.begin(), b.end());
}

Ergebnis build_Datei(const Inhalt& inhalt, std::vector<uint8_t>& datei)
{
    if (inhalt.seitendaten.size() > MAX_SEITENDATEN)
        return Ergebnis::zu_gross;
    const size_t seiten = std::min(inhalt.seiten.size(), size_t(MAX_SEITEN));
    std::vector<uint8_t> dict = reglerdatei::Tabelle(
        "dict", std::vector<Eintrag>(inhalt.seiten.begin(), inhalt.seiten.begin() + seiten), 0);

    std::vector<uint8_t> kopf(16, 0);
    std::memcpy(kopf.data(), "tfo", 3);
    kopf[3] = VERSION;
    le::put16(kopf.data() + 4, uint16_t(dict.size()));

    uLongf gepackt = compressBound(uLong(inhalt.seitendaten.size()));
    std::vector<uint8_t> z(gepackt);
    if (compress2(z.data(), &gepackt, inhalt.seitendaten.data(), uLong(inhalt.seitendaten.size()), 9) != Z_OK)
        return Ergebnis::fehler;
    // The stream needs no padding to 16 bytes, because it is not enciphered.
    z.resize(gepackt);

    if (!reglerdatei::verschluessele(kopf, inhalt.iv, inhalt.schluessel) ||
        !reglerdatei::verschluessele(dict, inhalt.iv, inhalt.schluessel))
        return Ergebnis::fehler;

    // Leaves 12 + 256 = 268 zero bytes for the check block and the text header, both filled once
    // the length is known.
    datei.assign(IV_AN, 0);
    datei.insert(datei.end(), inhalt.iv.begin(), inhalt.iv.end());
    datei.insert(datei.end(), kopf.begin(), kopf.end());
    datei.insert(datei.end(), dict.begin(), dict.end());
    datei.insert(datei.end(), z.begin(), z.end());
    // DATA_SIZE counts the check block too: the file length minus 256.
    const std::string text = reglerdatei::Textkopf("HARVEL_TEXTFO_FILE", "1.47", datei.size() - reglerdatei::TEXTKOPF);
    std::memcpy(datei.data() + TEXTKOPF_AN, text.data(), reglerdatei::TEXTKOPF);
    // Has to follow the copying of the text header, since the check value covers everything from
    // byte 12 to the end.
    le::put32(datei.data(), calc_CRC32_standard(datei.data() + TEXTKOPF_AN, datei.size() - TEXTKOPF_AN));
    le::put32(datei.data() + 4, 1);
    le::put32(datei.data() + 8, uint32_t(reglerdatei::TEXTKOPF));
    return Ergebnis::ok;
}

}  // namespace tfodatei
