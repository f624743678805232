#pragma once
// The controller's device file (".qzd", and "start.qzw" of the setup wizard;
// docs/morsk-export.md): a text header, the IV, the enciphered file header,
// the display background, the enciphered page and picture tables, then the
// page blocks and the shared items. Everything here works on plain records
// and bytes; Morsk_Export.cpp collects them from the pages.
#include "Geraetedateien/AnzeigeElement.h"
#include "Basis/Speicherdatei.h"
#include <wx/image.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace reglerdatei {

constexpr size_t ELEMENT = 192;
constexpr int MAX_ELEMENTE = 64;
constexpr size_t BILDKOPF = 16;
constexpr int BREITE = 480, HOEHE = 272;                               // full-screen format
constexpr int BREITE_KLEIN = 430, HOEHE_KLEIN = 242;                   // the smaller format, cut from row 30
constexpr size_t BITMAPBLOCK = BILDKOPF + size_t(BREITE) * HOEHE * 2;  // 261,136
constexpr size_t TEXTKOPF = 256;
constexpr size_t IV_AN = 256, DATEIKOPF_AN = 272, BITMAP_AN = 288;
constexpr size_t TABELLEN_AN = BITMAP_AN + BITMAPBLOCK;  // 261,424
constexpr int MAX_SEITEN = 350;
constexpr size_t MAX_SEITENDATEN = 0x3FE0000;
constexpr size_t MAX_ZUSAETZE = 1001;
constexpr int GERAET = 135;
// Picture formats of a device picture.
constexpr int BILD_RGB565 = 8, BILD_RGB565_ALPHA = 27;

// One entry of the page table or of the table of shared items.
struct Eintrag
{
    uint32_t offset = 0, laenge = 0, crc = 0;
};

// The items that value-dependent objects of every page share: 192-byte
// records and padded device pictures, each stored once.
struct Zusaetze
{
    std::vector<Eintrag> tabelle;
    std::vector<uint8_t> daten;

    // False once the table holds more than the file admits (the export is
    // refused then).
    bool voll() const { return tabelle.size() > MAX_ZUSAETZE; }
    // The index of the last equal record, or of the record appended; -1 when full.
    int nimm_Element(const AnzeigeElement& e);
    // Appends a padded device picture; its index, -1 when full.
    int nimm_Bild(const std::vector<uint8_t>& bild);
    // The picture of a value-dependent picture, the file's bytes shown in the
    // object's rectangle: the same bytes shown at the same size by any object
    // of any page are stored once; `mache` makes the padded device picture
    // when they are new, which then joins `bilder` under the file's name.
    // Its index, -1 when full.
    int nimm_Bild(const wxString& name, const Speicherdatei::Bytes& datei, int links, int rechts, int oben, int unten,
                  const std::function<std::vector<uint8_t>()>& mache);

    // The distinct pictures stored so far, each with its index in the table.
    Speicherdateiliste bilder;
};

// What the records read of the project's settings.
struct Einstellungen
{
    bool format_FO = false;
    bool use_lokal_host = false;
    int lokal_host_knoten = 0;
    bool assistent = false;  // the setup-wizard file: its accept areas and file selectors are written
};

// R | G << 8 | B << 16 of an RGB565 colour, each channel widened to 8 bits.
uint32_t Farbe(uint32_t rgb565);
inline uint32_t Farbe(uint8_t r, uint8_t g, uint8_t b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
// 2 for the transparent background 0xFE7F, else 0.
uint32_t Transparenz(uint32_t back_colour);
// The node of a bus address: the local host's node (setting + 1) becomes 0.
uint8_t Knoten(int can_knoten, const Einstellungen& e);

// A device picture: the 16-byte head and the pixels of `bild` from its
// top-left corner, w x h, in format 8 (two bytes) or 27 (three bytes).
std::vector<uint8_t> Geraetebild(const wxImage& bild, int w, int h, int format);
// The same in format 8 from the words of a drawing surface without alpha
// (0x..RRGGBB, native order, rows `schritt` bytes apart): the bytes the
// toolkit's picture of that surface gives.
std::vector<uint8_t> Geraetebild(const uint8_t* woerter, size_t schritt, int w, int h);
// Pads with 0xFF bytes to a multiple of 16.
void fuelle_auf(std::vector<uint8_t>& d);

// Appends the page block ("qzf", the records, the zlib stream of the
// background picture padded with 0xFF) to the page data and fills its table
// entry. False, nothing appended, when the background cannot be compressed.
bool haenge_Seitenblock_an(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& hintergrund,
                           std::vector<uint8_t>& seitendaten, Eintrag& eintrag);
// The background's zlib stream (level 9) padded with 0xFF; false when it
// cannot be compressed.
bool packe_Hintergrund(const std::vector<uint8_t>& hintergrund, std::vector<uint8_t>& gepackt);
// haenge_Seitenblock_an with the background packed already.
void haenge_gepackten_Seitenblock_an(const std::vector<AnzeigeElement>& elemente, const std::vector<uint8_t>& gepackt,
                                     std::vector<uint8_t>& seitendaten, Eintrag& eintrag);

// Packs the backgrounds of the pages of one export, from several threads at
// once. Equal bytes make an equal stream, so a background equal to one
// packed before (or being packed) in the same export is taken from there.
class Hintergrundpacker
{
public:
    using Strom = std::shared_ptr<const std::vector<uint8_t>>;
    // The stream of the background; null when it could not be packed.
    Strom packe(const std::vector<uint8_t>& bild);
    // The same, to come: packed here when it is new, else the stream packed
    // or being packed on another thread for equal bytes, without waiting.
    std::shared_future<Strom> packe_bald(const std::vector<uint8_t>& bild);
    // gepackt[i] becomes the stream of *bilder[i], packed on a few threads at
    // once; false when one could not be packed.
    bool packe(const std::vector<const std::vector<uint8_t>*>& bilder,
               std::vector<std::shared_ptr<const std::vector<uint8_t>>>& gepackt);

private:
    std::mutex sperre;  // guards gepackte
    // The streams packed or being packed by their backgrounds' bytes; a few,
    // as a project's pages share few backgrounds when they share any.
    std::map<std::vector<uint8_t>, std::shared_future<Strom>> gepackte;
};

// The 256-byte text header of a device file: its first line, the firmware
// line's version and `daten`, the file length minus 256.
std::string Textkopf(const char* kennung, const char* firmware, size_t daten);
// That of the controller's page file or setup-wizard file.
std::string Textkopf(bool assistent, size_t daten);

// A table of the device files: the tag ("dict", "dic2"), the count and the
// entries with `versatz` added to their offsets, zero bytes up to a multiple
// of 16.
std::vector<uint8_t> Tabelle(const char* tag, const std::vector<Eintrag>& eintraege, uint32_t versatz);
// Enciphers a part of a device file in place (AES-256-CBC, no padding). Each
// part starts anew from the IV: the devices read them so. False when the
// cipher refused.
bool verschluessele(std::vector<uint8_t>& d, const std::array<uint8_t, 16>& iv,
                    const std::array<uint8_t, 32>& schluessel);

// The key of every device file: the first 32 bytes of the Whirlpool digest of
// the 7-byte device key (setting "Geraeteschluessel", see Schluesselmaterial.h).
std::array<uint8_t, 32> Schluessel();
// 16 bytes from a seeded cryptographic generator.
std::array<uint8_t, 16> neuer_IV();

struct Inhalt
{
    bool assistent = false;
    bool format_FO = false;
    wxImage hintergrund;  // the project's composed display picture (480 x 272)
    std::vector<Eintrag> seiten;
    std::vector<uint8_t> seitendaten;
    Zusaetze zusaetze;
    std::array<uint8_t, 16> iv{};
    std::array<uint8_t, 32> schluessel{};
};

enum class Ergebnis
{
    ok,
    zu_gross,  // page data over 0x3FE0000 bytes or more than 1001 shared items
    fehler,    // the cipher refused
};

// The whole file into `datei`.
Ergebnis build_Datei(const Inhalt& inhalt, std::vector<uint8_t>& datei);

}  // namespace reglerdatei
