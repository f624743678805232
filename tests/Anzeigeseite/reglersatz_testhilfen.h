#pragma once
// The controller records of a flat object chain, made as the page encoder
// makes them, and the little-endian fields read back from a record.
#include "Anzeigeseite/Morsk_Export.h"
#include "Objekt/Objekt.h"
#include <gtest/gtest.h>
#include <vector>

namespace hvtest {

struct Reglerlauf
{
    reglerdatei::Zusaetze zusaetze;
    reglerdatei::Einstellungen einstellungen;

    std::vector<AnzeigeElement> elemente(Objekt* liste)
    {
        morskexport::Kontext k{einstellungen, zusaetze, wxString()};
        return morskexport::collect_Elemente(liste, k);
    }
    // The one record of an object on its own.
    AnzeigeElement satz(Objekt& o)
    {
        o.set_next(nullptr);
        const std::vector<AnzeigeElement> e = elemente(&o);
        EXPECT_EQ(e.size(), 1u);
        return e.empty() ? AnzeigeElement() : e[0];
    }
};

inline uint32_t u32(const AnzeigeElement& e, size_t at)
{
    return uint32_t(e.daten[at]) | uint32_t(e.daten[at + 1]) << 8 | uint32_t(e.daten[at + 2]) << 16 |
           uint32_t(e.daten[at + 3]) << 24;
}

inline uint16_t u16(const AnzeigeElement& e, size_t at)
{
    return uint16_t(e.daten[at] | e.daten[at + 1] << 8);
}

}  // namespace hvtest
