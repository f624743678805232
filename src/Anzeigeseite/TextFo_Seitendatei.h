#pragma once
// The text pages' device file ("tfo/<project folder>.tfo";
// docs/textseiten-export.md): a check block, the text header, the IV, the
// enciphered file header and page table, then the page blocks as one zlib
// stream. Each text page becomes one page block of 160-byte line records.
// Collecting works on a flat copy of a page's objects, encoding on records
// and bytes only; the exporter of the family row writes the file.
#include "Anzeigeseite/Morsk_Seitendatei.h"
#include "Objekt/TextFoExportRecord.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class GlobaleEinstellungen;
class Objekt;
class Objektliste;
struct Exportlauf;

namespace tfodatei {

constexpr size_t SATZ = TextFoExportRecord::GROESSE;  // 160
constexpr size_t BLOCKKOPF = 16;
constexpr int MAX_SAETZE = 64;
constexpr int MAX_SEITEN = 102;
constexpr size_t MAX_SEITENDATEN = 0x3FE0000;
constexpr size_t PRUEFBLOCK = 12;
constexpr size_t TEXTKOPF_AN = PRUEFBLOCK;
constexpr size_t IV_AN = PRUEFBLOCK + reglerdatei::TEXTKOPF;  // 268
constexpr size_t DATEIKOPF_AN = IV_AN + 16;                  // 284
constexpr size_t TABELLE_AN = DATEIKOPF_AN + 16;             // 300
constexpr uint8_t VERSION = 1;

using reglerdatei::Eintrag;

// One record per object of a flat object list, in list order, at most
// `hoechstens`; an object whose class fills none gets a record of zeros.
std::vector<TextFoExportRecord> collect_Saetze(Objekt* liste, const GlobaleEinstellungen* einstellungen,
                                               int hoechstens = MAX_SAETZE);

// The page block: "tfo", 0, u16 count, u16 160, eight zero bytes, then the
// records (at most 64).
std::vector<uint8_t> Seitenblock(const std::vector<TextFoExportRecord>& saetze);
// Appends the page block to the page data and describes it in its table
// entry: offset before the append, length, check value (without the final
// inversion).
void haenge_Seitenblock_an(const std::vector<TextFoExportRecord>& saetze, std::vector<uint8_t>& seitendaten,
                           Eintrag& eintrag);

// One page: its objects copied flat (a group gives its members), their
// records (at most `hoechstens`, the page's maximum), the block appended and
// its entry filled. The page's objects are not changed.
void write_Seite(Objektliste& liste, int hoechstens, const GlobaleEinstellungen* einstellungen,
                 std::vector<uint8_t>& seitendaten, Eintrag& eintrag);

struct Inhalt
{
    std::vector<Eintrag> seiten;  // at most 102 are written
    std::vector<uint8_t> seitendaten;
    std::array<uint8_t, 16> iv{};
    std::array<uint8_t, 32> schluessel{};
};

enum class Ergebnis
{
    ok,
    zu_gross,  // page data over 0x3FE0000 bytes
    fehler,    // the compression or the cipher refused
};

// The whole file into `datei`.
Ergebnis build_Datei(const Inhalt& inhalt, std::vector<uint8_t>& datei);

// The text-page family's exporter: every text page of the run (the first
// 102) into "tfo/<project folder>.tfo". Too much data gives the message
// 1.071, a step that fails the message naming the file; the folder then
// stays as it was. Defined beside the export run
// (Verwaltung/TextFo_Dateiexport.cpp): it reads the project settings.
bool exportiere(const Exportlauf& lauf);

}  // namespace tfodatei
