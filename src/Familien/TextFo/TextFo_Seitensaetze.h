#pragma once
#include "Familien/TextFo/Zugang.h"
// The text pages' side of their device file (Geraetedateien/TextFo_Seitendatei.h):
// a page's objects become its line records, one per object of a flat copy,
// and its page block; the file itself is built from records and bytes only.
#include "Geraetedateien/TextFo_Seitendatei.h"
#include <cstdint>
#include <vector>

class GlobaleEinstellungen;
class Objekt;
class Objektliste;
struct Exportlauf;

namespace tfodatei {

// One record per object of a flat object list, in list order, at most
// `hoechstens`; an object whose class fills none gets a record of zeros.
std::vector<TextFoExportRecord> collect_Saetze(Objekt* liste, const GlobaleEinstellungen* einstellungen,
                                               int hoechstens = MAX_SAETZE);

// One page: its objects copied flat (a group gives its members) in the order
// they have with nothing selected, their records (at most `hoechstens`, the
// page's maximum), the block appended and its entry filled. The page's objects
// and selection are not changed.
void write_Seite(const Objektliste& liste, int hoechstens, const GlobaleEinstellungen* einstellungen,
                 std::vector<uint8_t>& seitendaten, Eintrag& eintrag);

// The text-page family's exporter: every text page of the run (the first
// 102) into "tfo/<project folder>.tfo". Too much data gives the message
// 1.071, a step that fails the message naming the file; the folder then
// stays as it was. Defined beside the export run
// (Verwaltung/TextFo_Dateiexport.cpp): it reads the project settings.
bool exportiere(const Exportlauf& lauf);

}  // namespace tfodatei
