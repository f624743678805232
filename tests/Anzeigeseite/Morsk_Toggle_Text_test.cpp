// The controller record of the value-dependent text (type 10) and its entry
// texts, shared once per device file as type-15 items.
#include <gtest/gtest.h>
#include "Anzeigeseite/Morsk_Export.h"
#include "Objekt/Toggle_Text_Qztech.h"
#include <cstring>
#include <memory>

namespace {

using reglerdatei::Zusaetze;

// Each instance owns its settings and its own store of shared items. Several satz() calls on one
// Lauf therefore write into the same table, while a new Lauf starts with an empty one.
struct Lauf
{
    Zusaetze zusaetze;
    reglerdatei::Einstellungen einstellungen;

    std::vector<AnzeigeElement> elemente(Objekt* liste)
    {
        morskexport::Kontext k{einstellungen, zusaetze, wxString()};
        return morskexport::collect_Elemente(liste, k);
    }
    AnzeigeElement satz(Toggle_Text_Qztech& t)
    {
        // Cuts the object off from any successor, so that the list handed over holds exactly this
        // one and e[0] is its record.
        t.set_next(nullptr);
        const std::vector<AnzeigeElement> e = elemente(&t);
        EXPECT_EQ(e.size(), 1u);
        return e.empty() ? AnzeigeElement() : e[0];
    }
};

uint32_t u32(const AnzeigeElement& e, size_t at)
{
    // Little-endian: the bytes 05 01 00 00 give 0x105. Each byte is widened before the shift, so
    // the top byte cannot land in the sign bit of an int.
    return uint32_t(e.daten[at]) | uint32_t(e.daten[at + 1]) << 8 | uint32_t(e.daten[at + 2]) << 16 |
           uint32_t(e.daten[at + 3]) << 24;
}
uint16_t u16(const AnzeigeElement& e, size_t at)
{
    return uint16_t(e.daten[at] | e.daten[at + 1] << 8);
}
std::vector<int32_t> schwellen(const AnzeigeElement& e)
{
    // Nine signed values at offsets 20 to 55; the ten indices follow at 56 to 95.
    std::vector<int32_t> r;
    for (size_t i = 0; i < 9; ++i)
        r.push_back(int32_t(u32(e, 20 + 4 * i)));
    return r;
}
std::vector<int32_t> indizes(const AnzeigeElement& e)
{
    std::vector<int32_t> r;
    for (size_t i = 0; i < 10; ++i)
        r.push_back(int32_t(u32(e, 56 + 4 * i)));
    return r;
}

}  // namespace

TEST(Morsk_Toggle_Text, RecordHoldsPositionBusCountAndThresholds)
{
    Lauf l;
    Toggle_Text_Qztech t;
    t.x_l = 300;
    t.y_o = -4;
    t.x_r = 400;
    t.y_u = 500;
    t.can_knoten = 0x105;
    t.can_subindex = 0x1FF;
    t.can_index = 0x12345;
    t.anz = 3;
    t.values[0] = 10;
    t.values[1] = 20;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(u32(e, 0), 10u);
    EXPECT_EQ(u16(e, 4), 300);
    // -4 as an unsigned 16-bit value is 65536 - 4 = 0xFFFC.
    EXPECT_EQ(u16(e, 6), 0xFFFC);
    // Bytes 8 to 11 repeat the upper left corner; x_r = 400 and y_u = 500 do not get into the
    // record.
    EXPECT_EQ(u16(e, 8), 300);
    EXPECT_EQ(u16(e, 10), 0xFFFC);
    // Bus values are cut to the width of their field: 0x105 becomes 0x05, 0x1FF becomes 0xFF and
    // 0x12345 becomes 0x2345.
    EXPECT_EQ(e.daten[12], 0x05);
    EXPECT_EQ(e.daten[13], 0xFF);
    EXPECT_EQ(u16(e, 14), 0x2345);
    EXPECT_EQ(u32(e, 16), 3u);
    // Only the first two thresholds were assigned; the other seven show their own position, 2 to
    // 8.
    EXPECT_EQ(schwellen(e), (std::vector<int32_t>{10, 20, 2, 3, 4, 5, 6, 7, 8}));
    for (size_t i = 96; i < 192; ++i)
        ASSERT_EQ(e.daten[i], 0) << i;

    t.typ = 1;
    t.values[0] = 5, t.values[1] = 7, t.values[2] = 9;
    // With typ 1 the assigned 5, 7 and 9 do not reach the record: it reads 0, 1 and then zeros.
    EXPECT_EQ(schwellen(l.satz(t)), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Morsk_Toggle_Text, NodeFollowsTheLocalHostAndAnUnboundValueIsAllOnes)
{
    struct Fall
    {
        bool lokal;
        int knoten;
        uint8_t erwartet;
    };
    // With the local host in use and its node being 4, a node of 5 is written as 0 and 4 stays 4.
    // Without it the node goes in unchanged.
    const Fall faelle[] = {{true, 5, 0}, {true, 4, 4}, {false, 5, 5}, {false, 4, 4}};
    for (const Fall& f : faelle) {
        Lauf l;
        l.einstellungen.use_lokal_host = f.lokal;
        l.einstellungen.lokal_host_knoten = 4;
        Toggle_Text_Qztech t;
        t.can_knoten = f.knoten;
        EXPECT_EQ(l.satz(t).daten[12], f.erwartet) << f.lokal << " " << f.knoten;
    }
    Lauf l;
    Toggle_Text_Qztech t;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(e.daten[12], 255);
    EXPECT_EQ(e.daten[13], 255);
    EXPECT_EQ(u16(e, 14), 65535);
}

TEST(Morsk_Toggle_Text, EntryTextsAreSharedItemsOfTheFile)
{
    Lauf l;
    Toggle_Text_Qztech a;
    a.anz = 3;
    a.entries[0].Text = "Aus";
    a.entries[1].Text = "Ein";
    a.entries[2].Text = "Aus";
    a.entries[1].VorText = "nicht im Satz";
    a.entries[1].font_colour = 0xF800;
    a.entries[1].back_colour = 0x001F;
    a.entries[1].font = uint32_t(8);
    a.entries[1].align = 2;
    const AnzeigeElement e = l.satz(a);
    // Entries 0 and 2 have the same text and share item 0. Unused slots read 0 as well, so only
    // the count at offset 16 tells them from a real reference to item 0.
    EXPECT_EQ(indizes(e), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(l.zusaetze.tabelle.size(), 2u);
    // Two items of 192 bytes each, although there are three entries.
    ASSERT_EQ(l.zusaetze.daten.size(), 384u);

    // The item of entry 1: a controller text at (0, 0) without prefix.
    AnzeigeElement item;
    std::memcpy(item.daten.data(), l.zusaetze.daten.data() + 192, 192);
    EXPECT_EQ(u32(item, 0), 15u);
    for (size_t i = 4; i < 12; ++i)
        EXPECT_EQ(item.daten[i], 0);
    EXPECT_EQ(u32(item, 12), reglerdatei::Farbe(0xF800));
    EXPECT_EQ(u32(item, 16), reglerdatei::Farbe(0x001F));
    // The entry's font was set to 8 but the item holds 3, so this field is converted, unlike the
    // alignment after it.
    EXPECT_EQ(u32(item, 20), 3u);
    EXPECT_EQ(u32(item, 24), 2u);
    EXPECT_EQ(u32(item, 28), 0u);
    // The text starts at offset 32 with 16 bits per character. The zeros from 38 on also show that
    // VorText was left out.
    EXPECT_EQ(u16(item, 32), 'E');
    EXPECT_EQ(u16(item, 34), 'i');
    EXPECT_EQ(u16(item, 36), 'n');
    for (size_t i = 38; i < 192; ++i)
        ASSERT_EQ(item.daten[i], 0) << i;
    EXPECT_EQ(l.zusaetze.tabelle[1].offset, 192u);
    EXPECT_EQ(l.zusaetze.tabelle[1].laenge, 192u);

    // A second object with the same entries adds nothing.
    Toggle_Text_Qztech b = a;
    b.anz = 2;
    EXPECT_EQ(indizes(l.satz(b)), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.zusaetze.tabelle.size(), 2u);
}

TEST(Morsk_Toggle_Text, FullSharedItemsStopTheRecordAndRefuseTheFile)
{
    Lauf l;
    AnzeigeElement fremd;
    for (uint32_t i = 0; i < 1002; ++i) {
        // The differing first word keeps the items distinct; equal ones would be merged and the
        // table would not fill up.
        fremd.put_u32(0, 1000 + i);
        l.zusaetze.nimm_Element(fremd);
    }
    ASSERT_EQ(l.zusaetze.tabelle.size(), 1002u);
    Toggle_Text_Qztech t;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1002u);
    EXPECT_TRUE(l.zusaetze.voll());
    // The entry that found no room leaves its index at 0.
    EXPECT_EQ(u32(e, 56), 0u);
}
