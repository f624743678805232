// The controller record of the value-dependent link area (type 12; its head
// is the value-dependent text's, whose node cases that test covers) and its
// entries' link records, shared once per device file.
#include <gtest/gtest.h>
#include "Anzeigeseite/morsk_satz_testhilfen.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Linkpasswort.h"
#include "Objekt/Toggle_Link.h"
#include "Verschlusselung/Pruefsummen.h"

namespace {

using namespace morsksatz;

void ziele(Toggle_Link& t, std::initializer_list<int> z)
{
    t.anz = int(z.size());
    int i = 0;
    for (int ziel : z)
        t.Links[i++].Ziel = ziel;
}

}  // namespace

TEST(Morsk_Toggle_Link, RecordHoldsRectangleBusCountAndThresholds)
{
    Lauf l;
    Toggle_Link t;
    t.x_l = 10;
    t.y_o = -2;
    t.x_r = 70000;
    t.y_u = 40;
    t.can_knoten = 300;
    t.can_subindex = 0x1FF;
    t.can_index = 70000;
    t.values[0] = -5;
    t.values[1] = 17;
    ziele(t, {2, 3, 4});
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(u32(e, 0), 12u);
    EXPECT_EQ(u16(e, 4), 10);
    EXPECT_EQ(u16(e, 6), 0xFFFE);
    EXPECT_EQ(u16(e, 8), uint16_t(70000));
    EXPECT_EQ(u16(e, 10), 40);
    EXPECT_EQ(e.daten[12], 44);
    EXPECT_EQ(e.daten[13], 0xFF);
    EXPECT_EQ(u16(e, 14), 4464);
    EXPECT_EQ(u32(e, 16), 3u);
    // An analog object carries its first nine thresholds, also those past its count.
    EXPECT_EQ(schwellen(e), (std::vector<int32_t>{-5, 17, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(indizes(e), (Indizes{0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    for (size_t i = 96; i < 192; ++i)
        ASSERT_EQ(e.daten[i], 0) << i;

    t.typ = 1;
    EXPECT_EQ(schwellen(l.satz(t)), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Morsk_Toggle_Link, EqualTargetsShareOneLinkRecord)
{
    Lauf l;
    Toggle_Link a;
    ziele(a, {2, 5, 2});
    EXPECT_EQ(indizes(l.satz(a)), (Indizes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(l.zusaetze.tabelle.size(), 2u);
    EXPECT_EQ(l.zusaetze.daten.size(), 384u);

    // The record of target 5: an open link area at (0, 0, 50, 50) to page index 4.
    const AnzeigeElement item = morsksatz::zusatz_satz(l.zusaetze, 1);
    AnzeigeElement erwartet;
    erwartet.put_u32(0, 3);
    erwartet.put_u16(8, 50);
    erwartet.put_u16(10, 50);
    erwartet.put_i32(12, 4);
    const Link_PW_Digest leer = link_password_digest(wxString());
    erwartet.put_bytes(18, leer.data(), leer.size());
    EXPECT_EQ(item.daten, erwartet.daten);
    EXPECT_EQ(l.zusaetze.tabelle[1].offset, 192u);
    EXPECT_EQ(l.zusaetze.tabelle[1].crc, calc_CRC32(erwartet.daten.data(), 192));

    // A later area of the same export (another page) reuses them; no target is -1.
    Toggle_Link b;
    b.x_l = 100;
    ziele(b, {5, -1});
    EXPECT_EQ(indizes(l.satz(b)), (Indizes{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(l.zusaetze.tabelle.size(), 3u);
    EXPECT_EQ(int32_t(u32(morsksatz::zusatz_satz(l.zusaetze, 2), 12)), -1);
}

TEST(Morsk_Toggle_Link, ComesAfterLinkAreasAndBeforeBusValues)
{
    Lauf l;
    CAN_Qztech_Obj wert;
    Toggle_Link wl;
    LinkObj link;
    wert.set_next(&wl);
    wl.set_next(&link);
    link.set_next(nullptr);
    const std::vector<AnzeigeElement> e = l.elemente(&wert);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(u32(e[0], 0), 3u);
    EXPECT_EQ(u32(e[1], 0), 12u);
    EXPECT_EQ(u32(e[2], 0), 1u);
    wert.set_next(nullptr);
    wl.set_next(nullptr);
}

TEST(Morsk_Toggle_Link, FullSharedItemsStopTheRecordAndRefuseTheFile)
{
    Lauf l;
    morsksatz::fuelle_voll(l.zusaetze);
    Toggle_Link t;
    ziele(t, {1, 2});
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1002u);
    EXPECT_TRUE(l.zusaetze.voll());
    EXPECT_EQ(u32(e, 0), 12u);
    EXPECT_EQ(u32(e, 56), 0u);
}
