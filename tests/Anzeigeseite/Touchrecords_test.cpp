// The records of touch texts, values and buttons read from the page objects.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "DalvinDatDatei/Bytes.h"

// Checks single bytes of the record. The index 0x2010 is stored low byte first as 10 20, the 10
// becomes 0A, and the -1 becomes FF.
TEST(Touchrecords, ValueRecordOfABusValue)
{
    CAN_Obj w(5, 0x2010, 2, "Wert", 10, -1, 0, "Wert", -1, -1, -1);
    w.x_l = 100;
    w.y_o = 50;
    w.font_colour = 0xF800;
    touchdatei::Touchwert daten;
    ASSERT_TRUE(lirvo::lese_Wert(&w, daten));
    uint8_t p[160];
    touchdatei::write_Wertrecord(p, &daten);
    const std::vector<uint8_t> anfang = {0x05, 0x02, 0x10, 0x20, 0x0A, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(p, p + 6), anfang);
    // The red 0xF800 arrives as 0x001F, so the record has the red and blue fields swapped.
    EXPECT_EQ(le::u16(p + 8), 0x001F);
    EXPECT_EQ(le::u16(p + 16), 100);
    EXPECT_EQ(le::u16(p + 18), 50);
    EXPECT_EQ(p[152], 0xFF);
}

TEST(Touchrecords, WorkListSortsObjectsIntoTheirRecords)
{
    CAN_Text zeit("Zeit", 0);
    zeit.Sondertype = 1;
    zeit.VorText = "Uhr ";
    CAN_Obj a(5, 1, 0, "a", 0, -1, 0, "a", -1, -1, -1), b(2, 2, 0, "b", 0, -1, 0, "b", -1, -1, -1);
    Button_Obj_Lirvo k(7, 3, 1, "k", 0, 140, 0, 4, -1, -1, -1);
    // The objects live on the stack and are linked by hand, so nothing may delete this list. Node
    // 5 is put before node 2 on purpose of the order checked below.
    zeit.next = &a;
    a.next = &b;
    b.next = &k;
    touchexport::Kontext kontext;
    const touchdatei::Seiteninhalt s = touchexport::collect_Seiteninhalt(&zeit, 1, kontext);
    ASSERT_TRUE(s.kopftexte[0]);
    EXPECT_EQ(s.kopftexte[0]->VorText, "Uhr ");
    ASSERT_EQ(s.werte.size(), 2u);
    ASSERT_EQ(s.buttons.size(), 1u);
    EXPECT_EQ(s.buttons[0].m_typ, 4);
    const std::vector<uint8_t> d = touchdatei::build_Seitendatei(s, nullptr);
    EXPECT_EQ(le::u32(d.data() + 4), 1u);
    // The value records start at 1573700 and are 160 bytes long, so the second one begins at
    // 1573860. Their first byte is the node.
    EXPECT_EQ(d[1573700], 2) << "node 2 before node 5";
    EXPECT_EQ(d[1573700 + 160], 5);
    EXPECT_EQ(le::u32(d.data() + 1584708), 6u);
    EXPECT_EQ(d[1584708 + 16], 7);
}
