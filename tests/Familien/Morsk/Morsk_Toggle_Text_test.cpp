// The controller record of the value-dependent text (type 10) and its entry
// texts, shared once per device file as type-15 items; the conversion of the
// interface-device value-dependent text on a controller page.
#include <gtest/gtest.h>
#include "Familien/Morsk/Morsk_Export.h"
#include "Anzeigeseite/morsk_satz_testhilfen.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Objekt/Objektkonvertierung.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include <cstring>
#include <memory>

namespace Morsk_Toggle_Text_test {

using namespace morsksatz;

// One toggle text is turned into its record and read back at fixed byte offsets. The input holds
// values too wide for their fields and corner values that must not show up, so a shifted offset or
// a lost cut to width fails here.
TEST(Morsk_Toggle_Text, RecordHoldsPositionBusCountAndThresholds)
{
    Lauf l;
    Toggle_Text_Qztech t;
    t.x_l = 300;
    t.y_o = -4;
    t.x_r = 400;
    t.y_u = 500;
    // The node and sub-index have one byte each in the record and the index has two, so the upper
    // bits drop off: 0x105 becomes 0x05, 0x1FF becomes 0xFF and 0x12345 becomes 0x2345.
    t.can_knoten = 0x105;
    t.can_subindex = 0x1FF;
    t.can_index = 0x12345;
    t.anz = 3;
    t.values[0] = 10;
    t.values[1] = 20;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(u32(e, 0), 10u);
    EXPECT_EQ(u16(e, 4), 300);
    EXPECT_EQ(u16(e, 6), 0xFFFC);
    // The upper left corner is stored a second time here. The right and lower edges, 400 and 500,
    // are not used for these two fields. The -4 is stored in 16 bits as 0xFFFC.
    EXPECT_EQ(u16(e, 8), 300);
    EXPECT_EQ(u16(e, 10), 0xFFFC);
    EXPECT_EQ(e.daten[12], 0x05);
    EXPECT_EQ(e.daten[13], 0xFF);
    EXPECT_EQ(u16(e, 14), 0x2345);
    EXPECT_EQ(u32(e, 16), 3u);
    // All nine thresholds are written although the count is 3; the seven that were not set above
    // come out as their own index.
    EXPECT_EQ(schwellen(e), (std::vector<int32_t>{10, 20, 2, 3, 4, 5, 6, 7, 8}));
    // The count ends at byte 20; nine thresholds and ten text indices of four bytes each add 36
    // and 40, which gives 96. The rest of the record must stay zero.
    for (size_t i = 96; i < 192; ++i)
        ASSERT_EQ(e.daten[i], 0) << i;

    // With type 1 the object's own values 5, 7 and 9 are ignored and the fixed row 0, 1, 0 and so
    // on is written.
    t.typ = 1;
    t.values[0] = 5, t.values[1] = 7, t.values[2] = 9;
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
    // With the local host in use and its node set to 4, node 5 is written as 0 while node 4 stays
    // 4. With the setting off, both nodes pass unchanged.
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
    // Entry 2 equals entry 0 in text and format, so it gets index 0 again and no item of its own.
    // The slots past the third entry are 0 as well, so a 0 alone does not tell a used slot from an
    // unused one.
    EXPECT_EQ(indizes(e), (Indizes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(l.zusaetze.tabelle.size(), 2u);
    // Two items of 192 bytes each.
    ASSERT_EQ(l.zusaetze.daten.size(), 384u);

    // The item of entry 1: a controller text at (0, 0) without prefix.
    const AnzeigeElement item = morsksatz::zusatz_satz(l.zusaetze, 1);
    EXPECT_EQ(u32(item, 0), 15u);
    for (size_t i = 4; i < 12; ++i)
        EXPECT_EQ(item.daten[i], 0);
    EXPECT_EQ(u32(item, 12), reglerdatei::Farbe(0xF800));
    EXPECT_EQ(u32(item, 16), reglerdatei::Farbe(0x001F));
    EXPECT_EQ(u32(item, 20), 3u);
    EXPECT_EQ(u32(item, 24), 2u);
    EXPECT_EQ(u32(item, 28), 0u);
    // The text starts at byte 32 with 16 bits for each character, so "Ein" ends at byte 37 and
    // zeros follow up to the end of the item.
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
    EXPECT_EQ(indizes(l.satz(b)), (Indizes{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l.zusaetze.tabelle.size(), 2u);
}

TEST(Morsk_Toggle_Text, FullSharedItemsStopTheRecordAndRefuseTheFile)
{
    Lauf l;
    // The shared items are filled up before the record is made. The object's entry texts then find
    // no room: the table keeps its 1002 entries and the first text index in the record, at byte
    // 56, stays 0.
    morsksatz::fuelle_voll(l.zusaetze);
    Toggle_Text_Qztech t;
    const AnzeigeElement e = l.satz(t);
    EXPECT_EQ(l.zusaetze.tabelle.size(), 1002u);
    EXPECT_TRUE(l.zusaetze.voll());
    EXPECT_EQ(u32(e, 56), 0u);
}

TEST(Morsk_Toggle_Text, InterfaceDeviceTextBecomesTheControllerKind)
{
    Toggle_Text_Obj quelle;
    quelle.x_l = 12;
    quelle.y_o = 34;
    quelle.Sondertype = 100;
    quelle.can_knoten = 7;
    quelle.can_index = 0x3000;
    quelle.can_subindex = 2;
    quelle.can_bez = "Pumpe";
    quelle.anz = 3;
    quelle.typ = 0;
    quelle.preview = 1;
    quelle.values[0] = 15;
    quelle.values[1] = 25;
    quelle.entries[0].Text = "Aus";
    quelle.entries[0].invisible = 1;
    quelle.entries[1].Text = "Ein";
    quelle.entries[1].invisible = 0;
    quelle.entries[1].back_colour = 0x0000FF;  // red in the 24-bit form
    // A neighbour is linked behind the source so that the check on get_next below can show that
    // the converted object does not take over the link.
    Objekt danach;
    quelle.set_next(&danach);

    // The converter is looked up by the source object and the target family. It returns a new
    // object that the caller owns, or null when it refuses the source.
    const Objektkonverter konverter = finde_Objektkonverter(quelle, familien::MORSK);
    ASSERT_NE(konverter, nullptr);
    std::unique_ptr<Objekt> neu(konverter(quelle));
    auto* t = dynamic_cast<Toggle_Text_Qztech*>(neu.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x_l, 12);
    EXPECT_EQ(t->y_o, 34);
    EXPECT_EQ(t->Sondertype, 100);
    EXPECT_EQ(t->can_knoten, 7);
    EXPECT_EQ(t->can_index, 0x3000);
    EXPECT_EQ(t->can_subindex, 2);
    EXPECT_EQ(t->can_bez, "Pumpe");
    EXPECT_EQ(t->anz, 3);
    EXPECT_EQ(t->preview, 1);
    EXPECT_EQ(t->values[0], 15);
    EXPECT_EQ(t->values[1], 25);
    EXPECT_EQ(t->entries[0].Text, "Aus");
    EXPECT_EQ(t->entries[1].Text, "Ein");
    // Entry 0 was given no colour, so this is the source's default after the same conversion to 16
    // bits that turns 0x0000FF into 0xF800 for entry 1.
    EXPECT_EQ(t->entries[0].back_colour, 65151u);
    EXPECT_EQ(t->entries[1].back_colour, 0xF800u);
    for (const Text_Basis_Qztech& e : t->entries)
        EXPECT_EQ(e.get_pixel_font(), 6u);
    EXPECT_EQ(t->get_next(), nullptr);

    // The same object converts with Sondertype 100 but is refused with 5.
    quelle.Sondertype = 5;
    EXPECT_EQ(konverter(quelle), nullptr);
    // danach is destroyed before quelle, so the link is cleared to keep quelle from pointing at a
    // dead object.
    quelle.set_next(nullptr);
}

}  // namespace Morsk_Toggle_Text_test
