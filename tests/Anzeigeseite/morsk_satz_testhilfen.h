#pragma once
// Records of single controller objects, made the way a page export makes
// them, and readers for their fields.
#include <gtest/gtest.h>
#include "Familien/Morsk/Morsk_Export.h"
#include "Objekt/Objekt.h"
#include <cstdint>
#include <vector>

namespace morsksatz {

using Indizes = std::vector<uint32_t>;

// One export's shared items and settings, over as many objects as a test needs.
struct Lauf
{
    reglerdatei::Zusaetze zusaetze;
    reglerdatei::Einstellungen einstellungen;
    wxString projektordner;

    std::vector<AnzeigeElement> elemente(Objekt* liste)
    {
        morskexport::Kontext k{einstellungen, zusaetze, projektordner};
        return morskexport::collect_Elemente(liste, k);
    }
    // The record of one object alone.
    AnzeigeElement satz(Objekt& o)
    {
        o.set_next(nullptr);
        const std::vector<AnzeigeElement> e = elemente(&o);
        EXPECT_EQ(e.size(), 1u);
        return e.empty() ? AnzeigeElement() : e[0];
    }
};

inline uint32_t u32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint32_t u32(const AnzeigeElement& e, size_t at)
{
    return u32(e.daten.data() + at);
}
inline uint16_t u16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}
inline uint16_t u16(const AnzeigeElement& e, size_t at)
{
    return u16(e.daten.data() + at);
}
// The nine thresholds from byte 20.
inline std::vector<int32_t> schwellen(const AnzeigeElement& e)
{
    std::vector<int32_t> r;
    for (size_t i = 0; i < 9; ++i)
        r.push_back(int32_t(u32(e, 20 + 4 * i)));
    return r;
}
// The ten shared-item indexes from byte 56.
inline std::vector<uint32_t> indizes(const AnzeigeElement& e)
{
    std::vector<uint32_t> r;
    for (size_t i = 0; i < 10; ++i)
        r.push_back(u32(e, 56 + 4 * i));
    return r;
}
// Shared item k as a 192-byte record.
inline AnzeigeElement zusatz_satz(const reglerdatei::Zusaetze& z, size_t k)
{
    AnzeigeElement e;
    const reglerdatei::Eintrag& t = z.tabelle.at(k);
    EXPECT_EQ(t.laenge, 192u);
    std::copy_n(z.daten.data() + t.offset, 192, e.daten.data());
    return e;
}

// Fills the shared items past what a file admits (1,002 distinct records).
inline void fuelle_voll(reglerdatei::Zusaetze& z)
{
    AnzeigeElement fremd;
    for (uint32_t i = 0; i < 1002; ++i) {
        fremd.put_u32(0, 1000 + i);
        z.nimm_Element(fremd);
    }
    ASSERT_EQ(z.tabelle.size(), 1002u);
}

}  // namespace morsksatz
