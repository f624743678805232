// The line records of a text page, collected from its objects.
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include <algorithm>

namespace tfodatei {

std::vector<TextFoExportRecord> collect_Saetze(Objekt* liste, const GlobaleEinstellungen* einstellungen, int hoechstens)
{
    std::vector<TextFoExportRecord> saetze;
    // The filler takes a mutable record; the settings are only read.
    auto* e = const_cast<GlobaleEinstellungen*>(einstellungen);
    for (Objekt* o = liste; o && saetze.size() < size_t(std::max(hoechstens, 0)); o = o->get_next()) {
        const size_t vorher = saetze.size();
        o->fill_export_record(saetze, e);
        // Every object is one line of the device's page.
        saetze.resize(vorher + 1);
    }
    return saetze;
}

void write_Seite(const Objektliste& liste, int hoechstens, const GlobaleEinstellungen* einstellungen,
                 std::vector<uint8_t>& seitendaten, Eintrag& eintrag)
{
    Objekt* flach = new Objekt();
    liste.copy_Objekte_flat_ohne_Auswahl(flach);
    const std::vector<TextFoExportRecord> saetze = collect_Saetze(flach, einstellungen, hoechstens);
    Objektliste::delete_Objekte(flach);
    haenge_Seitenblock_an(saetze, seitendaten, eintrag);
}

}  // namespace tfodatei
