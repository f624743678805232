#pragma once
// The text pages' device file ("tfo/<project folder>.tfo";
// docs/textseiten-export.md): a check block, the text header, the IV, the
// enciphered file header and page table, then the page blocks as one zlib
// stream. Each text page becomes one page block of 160-byte line records.
// Everything here works on records and bytes only: the records are collected
// from a flat copy of a page's objects (Anzeigeseite/TextFo_Seitensaetze.h),
// and the exporter of the family row writes the file.
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "Geraetedateien/TextFoExportRecord.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// The page block: "tfo", 0, u16 count, u16 160, eight zero bytes, then the
// records (at most 64).
std::vector<uint8_t> Seitenblock(const std::vector<TextFoExportRecord>& saetze);
// Appends the page block to the page data and describes it in its table
// entry: offset before the append, length, check value (without the final
// inversion).
void haenge_Seitenblock_an(const std::vector<TextFoExportRecord>& saetze, std::vector<uint8_t>& seitendaten,
                           Eintrag& eintrag);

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

}  // namespace tfodatei
