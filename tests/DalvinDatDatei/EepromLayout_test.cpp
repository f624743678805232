/*
 * Checks how the block count table of an EEPROM image is filled for a device, model and version,
 * and which addresses and image sizes follow from it. A table is filled in two steps,
 * init_Eeprom_Layout and then set_Eeprom_Layout, and goes into get_Eeprom_Adresse together with
 * the same device, model and version. Devices 142 and 146 have fixed addresses. The other devices
 * with a layout place their blocks back to back, so a changed count moves the blocks behind it,
 * and the sequential test recomputes those positions from the counts.
 */
#include "DalvinDatDatei/EepromLayout.h"
#include <gtest/gtest.h>
#include <vector>

namespace EepromLayout_test {

namespace {
// Wraps the array in a struct so that layout() can return it by value, which C++ does not allow
// for a bare array.
struct Tabelle
{
    uint8_t e[EEPROM_BLOCKANZAHLEN];
};
Tabelle layout(int g, int m, int v)
{
    Tabelle t;
    // Must run before set_Eeprom_Layout, which leaves some entries as it finds them: for device
    // 135, entry 12 keeps 64 and entry 15 keeps 100.
    init_Eeprom_Layout(t.e);
    set_Eeprom_Layout(g, m, v, t.e);
    return t;
}
}

TEST(EepromLayout, InitialTable)
{
    uint8_t t[EEPROM_BLOCKANZAHLEN];
    // 0xAA does not occur in the expected table, so an entry that init_Eeprom_Layout leaves
    // unwritten makes the comparison fail.
    std::fill(std::begin(t), std::end(t), 0xAA);
    init_Eeprom_Layout(t);
    const uint8_t erwartet[EEPROM_BLOCKANZAHLEN] = {0, 0, 0, 0, 0, 0, 64, 64, 64, 64, 32, 16, 64, 64, 64, 100, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(t), std::end(t), std::begin(erwartet)));
}

TEST(EepromLayout, WhichDevicesHaveALayout)
{
    for (int g = 120; g <= 150; ++g) {
        uint8_t t[EEPROM_BLOCKANZAHLEN];
        init_Eeprom_Layout(t);
        const bool hat = (g >= 135 && g <= 146) && g != 138 && g != 144;
        EXPECT_EQ(set_Eeprom_Layout(g, 0, 14, t), hat) << g;
    }
}

TEST(EepromLayout, BlockCountsByDeviceModelAndVersion)
{
    // eintrag is the index into the count table and wert the count expected there. Several rows
    // come in pairs around version 14: entry 3 of device 135 is 0 at version 13 and 16 at version
    // 14, while device 143 has its 128 already at version 2.
    struct Fall { int geraet, modell, version, eintrag, wert; };
    const Fall faelle[] = {
        // function records
        {135, 0, 14, 2, 128}, {140, 0, 14, 2, 128}, {143, 0, 14, 2, 128}, {145, 0, 14, 2, 128},
        {136, 0, 14, 2, 44},  {137, 0, 14, 2, 44},  {139, 0, 14, 2, 44},  {141, 0, 14, 2, 22},
        // Mirsa slots
        {135, 0, 13, 3, 0}, {135, 0, 14, 3, 16}, {140, 0, 13, 3, 0}, {140, 0, 14, 3, 16},
        {145, 0, 13, 3, 0}, {145, 0, 14, 3, 128}, {143, 0, 2, 3, 128},
        {136, 0, 20, 3, 0}, {137, 0, 20, 3, 0}, {139, 0, 20, 3, 0}, {141, 0, 20, 3, 0},
        // Trell bus of 140
        {140, 0, 14, 10, 0}, {140, 0, 14, 11, 0}, {135, 0, 14, 10, 32}, {135, 0, 14, 11, 16},
        // M-Bus, KNX, Modbus
        {136, 1, 14, 16, 32}, {136, 0, 14, 16, 0},
        {141, 1, 14, 16, 64}, {141, 1, 14, 19, 64}, {141, 1, 14, 20, 64}, {141, 1, 14, 17, 0},
        {141, 0, 14, 16, 32}, {141, 0, 14, 17, 0}, {141, 0, 14, 19, 0},
        {141, 2, 14, 16, 32}, {141, 2, 14, 17, 64}, {141, 2, 14, 18, 64}, {141, 2, 14, 19, 0},
        {143, 0, 13, 19, 0}, {143, 0, 14, 19, 64}, {143, 0, 14, 20, 64},
        {145, 1, 14, 19, 64}, {145, 1, 14, 20, 64}, {145, 1, 14, 16, 0}, {145, 0, 14, 16, 32}, {145, 0, 14, 19, 0},
        // the fixed layouts
        {142, 0, 7, 0, 6}, {142, 0, 7, 1, 5}, {146, 0, 7, 1, 7}, {142, 0, 7, 21, 9}, {146, 0, 7, 6, 0},
        // init values stay
        {135, 0, 14, 12, 64}, {135, 0, 14, 15, 100},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(layout(f.geraet, f.modell, f.version).e[f.eintrag], f.wert)
            << f.geraet << " model " << f.modell << " version " << f.version << " entry " << f.eintrag;
}

TEST(EepromLayout, FixedAddressesOfTypes142And146)
{
    // An address of -1 means that the device has no such block, the kind is unknown or the index
    // is negative. Function records are 1024 bytes apart from 256 on, so index 3 lies at 256 + 3 *
    // 1024 = 3328. Six inputs of 128 bytes fill 0x5D00 up to 0x6000, where the outputs begin.
    struct Fall { int geraet, art, index, adresse; };
    const Fall faelle[] = {
        {142, EEP_FUNKTION, 0, 256},   {146, EEP_FUNKTION, 0, 256},   {142, EEP_FUNKTION, 1, 1280},
        {142, EEP_FUNKTION, 3, 3328},  {142, EEP_FUNKTION, 4, 4352},  {146, EEP_FUNKTION, 16, 4352 + 12 * 1024},
        {142, EEP_VERSION, 0, 32},     {146, EEP_SPERRWORT, 0, 34},
        {142, EEP_CAN_KNOTEN, 0, 25264}, {146, EEP_CAN_KNOTEN, 0, 25520},
        {142, EEP_EINGANG, 0, 0x5D00}, {146, EEP_EINGANG, 5, 0x5D00 + 5 * 128},
        {142, EEP_AUSGANG, 0, 0x6000}, {146, EEP_AUSGANG, 6, 0x6000 + 6 * 128},
        {142, EEP_EXT_EINGANG, 0, 0x63B0}, {146, EEP_EXT_EINGANG, 0, 0x64B0}, {146, EEP_EXT_EINGANG, 8, 0x64B0 + 640},
        {142, EEP_MIRSA, 0, -1}, {146, EEP_TRELL_EIN, 0, -1}, {142, 3, 0, -1}, {142, 45, 0, -1}, {142, EEP_EINGANG, -1, -1},
    };
    for (const Fall& f : faelle) {
        Tabelle t = layout(f.geraet, 0, 7);
        EXPECT_EQ(get_Eeprom_Adresse(t.e, f.geraet, 0, f.art, f.index, 7), f.adresse)
            << f.geraet << " kind " << f.art << " index " << f.index;
    }
    EXPECT_EQ(get_Eeprom_Groesse(142, 0, 7), 0x8400);
    EXPECT_EQ(get_Eeprom_Groesse(146, 0, 7), 0x8400);
    // Every block of the fixed layouts lies inside the image.
    for (int g : {142, 146}) {
        Tabelle t = layout(g, 0, 7);
        // Index 8 is the last of the nine records counted in entry 21 of device 142, and each
        // takes 80 bytes. For 146 the end is 0x64B0 + 640 + 80 = 26496, below 0x8400 = 33792.
        EXPECT_LE(get_Eeprom_Adresse(t.e, g, 0, EEP_EXT_EINGANG, 8, 7) + 80, 0x8400);
        // The 23 function records end exactly where the inputs begin: 256 + 23 * 1024 = 23808 =
        // 0x5D00.
        EXPECT_EQ(get_Eeprom_Adresse(t.e, g, 0, EEP_FUNKTION, 22, 7) + 1024, 0x5D00);
    }
}

TEST(EepromLayout, OlderDevicesHaveSizesButNoBlocks)
{
    EXPECT_EQ(get_Eeprom_Groesse(128, 0, 0), 0x8400);
    for (int g = 129; g <= 133; ++g)
        EXPECT_EQ(get_Eeprom_Groesse(g, 0, 0), 1024) << g;
    for (int g : {127, 134, 138, 144, 147})
        EXPECT_EQ(get_Eeprom_Groesse(g, 0, 0), -1) << g;
    uint8_t t[EEPROM_BLOCKANZAHLEN];
    // The initial table already holds counts other than zero, so the -1 must come from the device
    // number and not from empty blocks.
    init_Eeprom_Layout(t);
    for (int g : {128, 129, 133, 134, 138, 144})
        for (int art = 0; art < EEP_BLOCKARTEN; ++art)
            EXPECT_EQ(get_Eeprom_Adresse(t, g, 0, art, 0, 14), -1) << g << " kind " << art;
}

// The sequential layouts: function records from 256, then every block back to back
// in the documented order, each as long as its count times its record size, ending
// at the image size.
TEST(EepromLayout, SequentialLayoutsAreContiguous)
{
    // The order is part of the expectation, since each start address is the sum of the lengths
    // before it. Swapping two kinds shifts what lies between them.
    const int reihenfolge[] = {EEP_EINGANG, EEP_AUSGANG, EEP_CAN_DIGITAL_EIN, EEP_CAN_ANALOG_EIN, EEP_CAN_DIGITAL_AUS,
                               EEP_CAN_ANALOG_AUS, EEP_TRELL_EIN, EEP_TRELL_AUS, EEP_FESTWERT, EEP_BENUTZERBEZ,
                               EEP_MBUS_KOPF, EEP_MBUS_EIN, EEP_KNX_KOPF, EEP_KNX_EIN, EEP_KNX_AUS, EEP_MODBUS_KOPF,
                               EEP_MODBUS_EIN, EEP_MODBUS_AUS, EEP_MIRSA};
    struct Satz { int art, groesse, eintrag; };
    // Joins a block kind to its record size in bytes and to its entry in the count table. The
    // three header kinds are absent because their length does not come from a count.
    const Satz saetze[] = {{EEP_EINGANG, 128, 0}, {EEP_AUSGANG, 128, 1}, {EEP_CAN_DIGITAL_EIN, 32, 6},
                           {EEP_CAN_ANALOG_EIN, 64, 7}, {EEP_CAN_DIGITAL_AUS, 48, 8}, {EEP_CAN_ANALOG_AUS, 48, 9},
                           {EEP_TRELL_EIN, 64, 10}, {EEP_TRELL_AUS, 48, 11}, {EEP_FESTWERT, 64, 12},
                           {EEP_BENUTZERBEZ, 50, 15}, {EEP_MBUS_EIN, 64, 16}, {EEP_KNX_EIN, 64, 17},
                           {EEP_KNX_AUS, 48, 18}, {EEP_MODBUS_EIN, 64, 19}, {EEP_MODBUS_AUS, 48, 20},
                           {EEP_MIRSA, 3840, 3}};
    for (int g : {135, 136, 137, 139, 140, 141, 143, 145})
        for (int m : {0, 1, 2})
            for (int v : {7, 14, 21}) {
                SCOPED_TRACE(testing::Message() << g << "/" << m << "/" << v);
                Tabelle t = layout(g, m, v);
                EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, EEP_FUNKTION, 3, v), 256 + 3 * 1024);
                EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, EEP_CAN_KNOTEN, 0, v), 24);
                EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, EEP_VERSION, 0, v), 0x20);
                // Running start of the next block. With 128 function records the first one is
                // expected at 256 + 128 * 1024 = 131328.
                int erwartet = 256 + 1024 * t.e[2];
                for (int art : reihenfolge) {
                    EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, art, 0, v), erwartet) << "kind " << art;
                    int laenge = 0;
                    for (const Satz& s : saetze)
                        if (s.art == art) {
                            laenge = s.groesse * t.e[s.eintrag];
                            EXPECT_EQ(get_Eeprom_Satzgroesse(g, art), s.groesse);
                            // Also expected when the count is 0, as for the Mirsa block of 135 at
                            // version 7: an address is computed from the index without comparing
                            // it with the count.
                            EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, art, 2, v), erwartet + 2 * s.groesse);
                        }
                    // A bus header takes 64 bytes only if one of its record blocks has a count
                    // above 0; otherwise the next block starts at the same address.
                    if (art == EEP_MBUS_KOPF)
                        laenge = t.e[16] ? 64 : 0;
                    if (art == EEP_KNX_KOPF)
                        laenge = (t.e[17] || t.e[18]) ? 64 : 0;
                    if (art == EEP_MODBUS_KOPF)
                        laenge = (t.e[19] || t.e[20]) ? 64 : 0;
                    erwartet += laenge;
                }
                EXPECT_EQ(get_Eeprom_Groesse(g, m, v), erwartet);
                EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, EEP_EXT_EINGANG, 0, v), -1);
                EXPECT_EQ(get_Eeprom_Adresse(t.e, g, m, 5, 0, v), -1);
            }
}

}  // namespace EepromLayout_test
