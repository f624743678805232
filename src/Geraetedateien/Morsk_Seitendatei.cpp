// The controller's device file from its records: page blocks, shared items,
// tables, cipher and text header.
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/AES.h"
#include "Verschlusselung/Krypto.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "font/GlyphCache.h"
#include <zlib.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <future>
#include <thread>

namespace reglerdatei {

namespace {

// Builds the controller's device file in memory from finished records and pictures. Page blocks
// are appended one after another to the page data, each described by a table entry, while Zusaetze
// collects the items shared between pages and hands out their indexes. build_Datei comes last: it
// makes tables of both entry lists, enciphers them and the file header, and joins the parts in a
// fixed order. Hintergrundpacker compresses page backgrounds and guards its store with a lock.
// Enciphered parts are kept to multiples of 16 bytes, because the cipher adds no padding.
size_t auf16(size_t n)
{
    return (n + 15) / 16 * 16;
}

void haenge_an(std::vector<uint8_t>& d, const uint8_t* p, size_t n)
{
    d.insert(d.end(), p, p + n);
}

}  // namespace

// The tag's four characters are copied without a terminating zero. Three entries need 8 + 36 = 44
// bytes, so the table becomes 48 bytes long and its last four stay zero.
std::vector<uint8_t> Tabelle(const char* tag, const std::vector<Eintrag>& eintraege, uint32_t versatz)
{
    std::vector<uint8_t> t(auf16(8 + 12 * eintraege.size()), 0);
    std::memcpy(t.data(), tag, 4);
    le::put32(t.data() + 4, uint32_t(eintraege.size()));
    for (size_t i = 0; i < eintraege.size(); ++i) {
        uint8_t* p = t.data() + 8 + 12 * i;
        le::put32(p, eintraege[i].offset + versatz);
        le::put32(p + 4, eintraege[i].laenge);
        le::put32(p + 8, eintraege[i].crc);
    }
    return t;
}

bool verschluessele(std::vector<uint8_t>& d, const std::array<uint8_t, 16>& iv,
                    const std::array<uint8_t, 32>& schluessel)
{
    AES_Kontext ctx;
    return init_AES(&ctx, iv.data(), schluessel.data(), 32, true) == 0 &&
           encrypt_AES(&ctx, d.data(), d.data(), d.size()) == 0;
}

// The table mixes records and pictures, so the length is compared first and only 192-byte items
// reach the byte comparison. The limit is tested before the search: in a full table even a record
// stored earlier gives -1.
int Zusaetze::nimm_Element(const AnzeigeElement& e)
{
    if (voll())
        return -1;
    int gleich = -1;
    for (size_t i = 0; i < tabelle.size(); ++i)
        if (tabelle[i].laenge == ELEMENT && std::memcmp(daten.data() + tabelle[i].offset, e.daten.data(), ELEMENT) == 0)
            gleich = int(i);
    if (gleich >= 0)
        return gleich;
    tabelle.push_back({uint32_t(daten.size()), uint32_t(ELEMENT), calc_CRC32(e.daten.data(), ELEMENT)});
    haenge_an(daten, e.daten.data(), ELEMENT);
    return int(tabelle.size() - 1);
}

// The 1002nd item is still appended; only then does voll() turn true, which makes build_Datei
// refuse the export.
int Zusaetze::nimm_Bild(const std::vector<uint8_t>& bild)
{
    if (voll())
        return -1;
    tabelle.push_back({uint32_t(daten.size()), uint32_t(bild.size()), calc_CRC32(bild.data(), bild.size())});
    haenge_an(daten, bild.data(), bild.size());
    return int(tabelle.size() - 1);
}

// Position does not matter, only size: 10 to 50 and 110 to 150 are both 40 wide. The search comes
// before the limit test, so a known picture still gets its index from a full table.
int Zusaetze::nimm_Bild(const wxString& name, const Speicherdatei::Bytes& datei, int links, int rechts, int oben,
                        int unten, const std::function<std::vector<uint8_t>()>& mache)
{
    const int breite = rechts - links, hoehe = unten - oben;
    static const std::vector<uint8_t> leer;
    const std::vector<uint8_t>& bytes = datei ? *datei : leer;
    for (const Speicherdatei* d = bilder.get_erste(); d; d = d->get_next())
        if (d->get_rechts() - d->get_links() == breite && d->get_unten() - d->get_oben() == hoehe &&
            (d->get_Bytes() == datei || *d->get_Bytes() == bytes))
            return d->get_Index();
    const int index = nimm_Bild(mache());
    if (index >= 0)
        bilder.add(std::make_unique<Speicherdatei>(name, datei, links, rechts, oben, unten))->set_Index(index);
    return index;
}

// Scales each channel so that its maximum becomes 255, rounding down: red 16 of 31 gives 131. Red
// moves to the lowest byte, so 0xF800 becomes 0x0000FF.
uint32_t Farbe(uint32_t c)
{
    return Farbe(uint8_t(((c >> 11) & 31) * 255 / 31), uint8_t(((c >> 5) & 63) * 255 / 63),
                 uint8_t((c & 31) * 255 / 31));
}

uint32_t Transparenz(uint32_t back_colour)
{
    return back_colour == 0xFE7F ? 2 : 0;
}

uint8_t Knoten(int can_knoten, const Einstellungen& e)
{
    return export_node(can_knoten, e.use_lokal_host, e.lokal_host_knoten);
}

namespace {

// The 16-byte head of a device picture of w x h in `format`, the pixels' room behind it.
std::vector<uint8_t> Bildkopf(int w, int h, int format)
{
    const bool alpha = format == BILD_RGB565_ALPHA;
    const size_t pixel = alpha ? 3 : 2;
    std::vector<uint8_t> d(BILDKOPF + pixel * size_t(w) * size_t(h));
    // The fifth word is the row length in bytes, the sixth the bits per pixel: a width of 480
    // gives 960 and 16 in format 8, but 1440 and 24 with alpha.
    const uint16_t kopf[8] = {0x4D42,      uint16_t(format),       uint16_t(w),
                              uint16_t(h), uint16_t(pixel * w),    uint16_t(8 * pixel),
                              0,           uint16_t(alpha ? 1 : 0)};
    for (int i = 0; i < 8; ++i)
        le::put16(d.data() + 2 * i, kopf[i]);
    return d;
}

}  // namespace

std::vector<uint8_t> Geraetebild(const wxImage& bild, int w, int h, int format)
{
    std::vector<uint8_t> d = Bildkopf(w, h, format);
    write_image_pixels(d.data(), bild, format, BILDKOPF, w, h);
    return d;
}

std::vector<uint8_t> Geraetebild(const uint8_t* woerter, size_t schritt, int w, int h)
{
    std::vector<uint8_t> d = Bildkopf(w, h, BILD_RGB565);
    write_words_rgb565(d.data() + BILDKOPF, woerter, schritt, w, h);
    return d;
}

void fuelle_auf(std::vector<uint8_t>& d)
{
    d.resize(auf16(d.size()), 0xFF);
}

bool packe_Hintergrund(const std::vector<uint8_t>& hintergrund, std::vector<uint8_t>& gepackt)
{
    // laenge goes in as the room available and comes back as the length used, so gepackt starts at
    // zlib's worst case and is cut down before the padding. A zlib stream marks its own end, which
    // keeps the 0xFF bytes apart from the data.
    uLongf laenge = compressBound(uLong(hintergrund.size()));
    gepackt.resize(laenge);
    if (compress2(gepackt.data(), &laenge, hintergrund.data(), uLong(hintergrund.size()), 9) != Z_OK)
        return false;
    gepackt.resize(laenge);
    fuelle_auf(gepackt);
    return true;
}

// Expects z with its padding already on, as the size written to the head includes it. Records past
// the 64th are left out, and the head carries the reduced count.
void haenge_gepackten_Seitenblock_an(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& z,
                                     std::vector<uint8_t>& seitendaten, Eintrag& eintrag)
{
    const size_t n = std::min(elemente.size(), size_t(MAX_ELEMENTE));
    std::vector<uint8_t> kopf(16 + ELEMENT * n, 0);
    std::memcpy(kopf.data(), "qzf", 3);
    kopf[3] = 1;
    le::put32(kopf.data() + 4, uint32_t(z.size()));
    le::put16(kopf.data() + 8, uint16_t(n));
    le::put16(kopf.data() + 10, uint16_t(ELEMENT));
    le::put16(kopf.data() + 12, 2);
    kopf[14] = 1;
    for (size_t i = 0; i < n; ++i)
        elemente[i].copy_to(kopf.data() + 16 + ELEMENT * i);
    // Must precede the append, since the offset is the old end of the page data. The length spans
    // the whole block, but the check value covers only head and records: with three records, 16 +
    // 576 = 592 bytes.
    eintrag = {uint32_t(seitendaten.size()), uint32_t(kopf.size() + z.size()), calc_CRC32(kopf.data(), kopf.size())};
    haenge_an(seitendaten, kopf.data(), kopf.size());
    haenge_an(seitendaten, z.data(), z.size());
}

bool haenge_Seitenblock_an(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& hintergrund,
                           std::vector<uint8_t>& seitendaten, Eintrag& eintrag)
{
    std::vector<uint8_t> z;
    if (!packe_Hintergrund(hintergrund, z))
        return false;
    haenge_gepackten_Seitenblock_an(elemente, z, seitendaten, eintrag);
    return true;
}

Hintergrundpacker::Strom Hintergrundpacker::packe(const std::vector<uint8_t>& bild)
{
    return packe_bald(bild).get();
}

// The future enters the map before packing starts, so a second thread with equal bytes finds it
// instead of packing again. Once 16 backgrounds are remembered, further new ones are packed on
// every call.
std::shared_future<Hintergrundpacker::Strom> Hintergrundpacker::packe_bald(const std::vector<uint8_t>& bild)
{
    constexpr size_t MERKEN = 16;
    std::promise<Strom> versprochen;
    std::shared_future<Strom> kommt = versprochen.get_future().share();
    {
        std::lock_guard<std::mutex> l(sperre);
        if (auto it = gepackte.find(bild); it != gepackte.end())
            return it->second;
        if (gepackte.size() < MERKEN)
            gepackte.emplace(bild, kommt);
    }
    // Packing runs outside the lock, so other threads can look up or pack meanwhile. After a
    // failure strom stays null and the promise is still fulfilled, which releases the threads
    // waiting for it.
    std::vector<uint8_t> z;
    Strom strom;
    if (packe_Hintergrund(bild, z))
        strom = std::make_shared<const std::vector<uint8_t>>(std::move(z));
    versprochen.set_value(strom);
    return kommt;
}

bool Hintergrundpacker::packe(const std::vector<const std::vector<uint8_t>*>& bilder,
                              std::vector<std::shared_ptr<const std::vector<uint8_t>>>& gepackt)
{
    // Sized before the threads start, because they write into it without a lock; the atomic
    // counter gives each index to just one of them.
    gepackt.assign(bilder.size(), nullptr);
    std::atomic<size_t> naechste{0};
    auto arbeite = [&] {
        for (size_t k; (k = naechste++) < bilder.size();)
            gepackt[k] = packe(*bilder[k]);
    };
    const unsigned kerne = std::thread::hardware_concurrency();
    // helfer includes the calling thread, as the loop below starts at 1: eight cores and 20
    // pictures give 7, so six threads are started. With one core, or an unknown number (0), the
    // caller works alone.
    const size_t helfer = std::min<size_t>(bilder.size(), kerne > 1 ? std::min(kerne - 1, 8u) : 0u);
    std::vector<std::thread> faeden;
    for (size_t t = 1; t < helfer; ++t)
        faeden.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : faeden)
        t.join();
    return std::all_of(gepackt.begin(), gepackt.end(), [](const auto& g) { return g != nullptr; });
}

std::string Textkopf(const char* kennung, const char* firmware, size_t daten)
{
    char zeile[64];
    std::string zeilen[6] = {kennung, "FILE_FORMAT: 0"};
    std::snprintf(zeile, sizeof zeile, "     DEVICE: %02X", GERAET);
    zeilen[2] = zeile;
    zeilen[3] = std::string("   FIRMWARE: ") + firmware;
    zeilen[4] = "   SOFTWARE: 1.31.0";
    std::snprintf(zeile, sizeof zeile, "  DATA_SIZE: %04zX", daten);
    zeilen[5] = zeile;
    std::string k;
    for (const std::string& z : zeilen)
        k += z + "\r\n";
    // The blank line fills the header to its 256 bytes.
    const size_t text = k.size() - 12;
    k += std::string(text < 236 ? 236 - text : 0, ' ') + "\r\n";
    k += "DATA\r\n";
    k.resize(TEXTKOPF, ' ');
    return k;
}

std::string Textkopf(bool assistent, size_t daten)
{
    return Textkopf(assistent ? "HARVEL_QZW_FILE" : "HARVEL_QZD_FILE", "1.77", daten);
}

std::array<uint8_t, 32> Schluessel()
{
    const std::string k = get_Geraeteschluessel();
    uint8_t digest[64];
    calc_Whirlpool(reinterpret_cast<const uint8_t*>(k.data()), k.size(), digest);
    std::array<uint8_t, 32> s;
    std::memcpy(s.data(), digest, 32);
    return s;
}

std::array<uint8_t, 16> neuer_IV()
{
    std::array<uint8_t, 16> iv;
    fuelle_zufaellig(iv.data(), iv.size());
    return iv;
}

// datei is first touched after the size checks and the cipher have passed, so a refusal leaves its
// old contents in place.
Ergebnis build_Datei(const Inhalt& inhalt, std::vector<uint8_t>& datei)
{
    if (inhalt.seitendaten.size() > MAX_SEITENDATEN || inhalt.zusaetze.voll())
        return Ergebnis::zu_gross;
    const size_t seiten = std::min(inhalt.seiten.size(), size_t(MAX_SEITEN));
    std::vector<uint8_t> dict =
        Tabelle("dict", std::vector<Eintrag>(inhalt.seiten.begin(), inhalt.seiten.begin() + seiten), 0);
    // The shared items follow the page data in the file, so both tables count from the start of
    // the page data: behind 4096 bytes of pages, item offset 192 becomes 4288.
    std::vector<uint8_t> dic2 = Tabelle("dic2", inhalt.zusaetze.tabelle, uint32_t(inhalt.seitendaten.size()));

    std::vector<uint8_t> kopf(16, 0);
    kopf[0] = 'q', kopf[1] = 'z', kopf[2] = inhalt.assistent ? 'w' : 'd', kopf[3] = 3;
    le::put32(kopf.data() + 4, uint32_t(BITMAPBLOCK));
    kopf[8] = inhalt.format_FO ? 1 : 0;
    le::put16(kopf.data() + 10, uint16_t(dict.size()));
    le::put16(kopf.data() + 12, uint16_t(dic2.size()));
    if (!verschluessele(kopf, inhalt.iv, inhalt.schluessel) || !verschluessele(dict, inhalt.iv, inhalt.schluessel) ||
        !verschluessele(dic2, inhalt.iv, inhalt.schluessel))
        return Ergebnis::fehler;

    // Reserves the text header, which is filled last because it states the length of what follows.
    // The appends must keep the order that IV_AN, DATEIKOPF_AN, BITMAP_AN and TABELLEN_AN
    // describe.
    datei.assign(TEXTKOPF, 0);
    haenge_an(datei, inhalt.iv.data(), inhalt.iv.size());
    haenge_an(datei, kopf.data(), kopf.size());
    const std::vector<uint8_t> bitmap = Geraetebild(inhalt.hintergrund, BREITE, HOEHE, BILD_RGB565);
    haenge_an(datei, bitmap.data(), bitmap.size());
    haenge_an(datei, dict.data(), dict.size());
    haenge_an(datei, dic2.data(), dic2.size());
    haenge_an(datei, inhalt.seitendaten.data(), inhalt.seitendaten.size());
    haenge_an(datei, inhalt.zusaetze.daten.data(), inhalt.zusaetze.daten.size());
    const std::string text = Textkopf(inhalt.assistent, datei.size() - TEXTKOPF);
    std::memcpy(datei.data(), text.data(), TEXTKOPF);
    return Ergebnis::ok;
}

}  // namespace reglerdatei
