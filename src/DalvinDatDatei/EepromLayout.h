#pragma once
#include <cstdint>

// EEPROM layouts of the controllers. The block-count table has 22 entries:
//  0 inputs, 1 outputs, 2 function records, 3 Mirsa device slots, 6 CAN digital
//  inputs, 7 CAN analog inputs, 8 CAN digital outputs, 9 CAN analog outputs,
//  10 Trell-bus inputs, 11 Trell-bus outputs, 12 fixed values, 15 user designations,
//  16 M-Bus inputs, 17 KNX inputs, 18 KNX outputs, 19 Modbus inputs, 20 Modbus
//  outputs, 21 external inputs; 4, 5, 13 and 14 take no room in the image.
// docs/dat-format.md gives every block, its record size and its order.
constexpr int EEPROM_BLOCKANZAHLEN = 22;

// Block kinds of get_Eeprom_Adresse.
enum Eeprom_Blockart
{
    EEP_KOPF = 0,             // the 256-byte image head
    EEP_VERSION = 1,          // layout version word (0x20)
    EEP_SPERRWORT = 2,        // lock word (0x22)
    EEP_FUNKTION = 4,         // function records, 1024 bytes at 256 + 1024 x index
    EEP_EINGANG = 7,          // 128
    EEP_AUSGANG = 8,          // 128
    EEP_FESTWERT = 10,        // 64
    EEP_TRELL_EIN = 12,       // 64
    EEP_TRELL_AUS = 14,       // 48
    EEP_CAN_KNOTEN = 16,      // one byte
    EEP_CAN_ANALOG_EIN = 21,  // 64
    EEP_CAN_ANALOG_AUS = 22,  // 48
    EEP_CAN_DIGITAL_EIN = 23, // 32
    EEP_CAN_DIGITAL_AUS = 24, // 48
    EEP_BENUTZERBEZ = 33,     // 50
    EEP_MBUS_KOPF = 35,       // 64
    EEP_MBUS_EIN = 36,        // 64
    EEP_KNX_KOPF = 37,        // 64
    EEP_KNX_EIN = 38,         // 64
    EEP_KNX_AUS = 39,         // 48
    EEP_MODBUS_KOPF = 40,     // 64
    EEP_MODBUS_EIN = 41,      // 64
    EEP_MODBUS_AUS = 42,      // 48
    EEP_MIRSA = 43,           // 3840
    EEP_EXT_EINGANG = 44,     // 80, device types 142 and 146 only
    EEP_BLOCKARTEN = 45
};

// Image offsets shared by every layout.
constexpr int EEPROM_VERSION_ADRESSE = 0x20;
constexpr int EEPROM_SPERRWORT_ADRESSE = 34;

// Entries 6 to 15 get 64, 64, 64, 64, 32, 16, 64, 64, 64, 100; all others 0.
void init_Eeprom_Layout(uint8_t* blockanzahlen);
// Fills the block counts of device ids 135 to 137, 139 to 143, 145 and 146 by model
// and layout version; false (table untouched) for every other device id.
bool set_Eeprom_Layout(int geraet, int modell, int version, uint8_t* blockanzahlen);
// Image offset of record `index` of a block kind; -1 for a kind the device's layout
// does not have, a negative index or a device without a block layout.
int get_Eeprom_Adresse(const uint8_t* blockanzahlen, int geraet, int modell, int blockart, int index, int version);
// Record size of a block kind in the device's layout (0 when it has no such block).
int get_Eeprom_Satzgroesse(int geraet, int blockart);
// Size in bytes of the device's EEPROM image: 0x8400 for 128, 142 and 146, 1024 for
// 129 to 133, the end of the last block for the other layouts; -1 when unknown.
int get_Eeprom_Groesse(int geraet, int modell, int version);
