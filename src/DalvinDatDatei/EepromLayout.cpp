#include "DalvinDatDatei/EepromLayout.h"
#include <cstring>

namespace {
// Blocks of the sequential layouts (135 to 141, 143, 145), in image order after the
// function records. A head block exists when one of its member counts is not 0.
struct Block
{
    int art;
    int satzgroesse;
    int anzahl_eintrag;   // entry of the block-count table, or -1 for a head
    int kopf_fuer[2];     // for a head: the member entries
};

const Block SEQUENZ[] = {
    {EEP_EINGANG, 128, 0, {}},
    {EEP_AUSGANG, 128, 1, {}},
    {EEP_CAN_DIGITAL_EIN, 32, 6, {}},
    {EEP_CAN_ANALOG_EIN, 64, 7, {}},
    {EEP_CAN_DIGITAL_AUS, 48, 8, {}},
    {EEP_CAN_ANALOG_AUS, 48, 9, {}},
    {EEP_TRELL_EIN, 64, 10, {}},
    {EEP_TRELL_AUS, 48, 11, {}},
    {EEP_FESTWERT, 64, 12, {}},
    {EEP_BENUTZERBEZ, 50, 15, {}},
    {EEP_MBUS_KOPF, 64, -1, {16, 16}},
    {EEP_MBUS_EIN, 64, 16, {}},
    {EEP_KNX_KOPF, 64, -1, {17, 18}},
    {EEP_KNX_EIN, 64, 17, {}},
    {EEP_KNX_AUS, 48, 18, {}},
    {EEP_MODBUS_KOPF, 64, -1, {19, 20}},
    {EEP_MODBUS_EIN, 64, 19, {}},
    {EEP_MODBUS_AUS, 48, 20, {}},
    {EEP_MIRSA, 3840, 3, {}},
};

constexpr int FUNKTION_BASIS = 256;
constexpr int FUNKTION_GROESSE = 1024;
constexpr int KOPF_GROESSE = 256;
constexpr int SEQ_CAN_KNOTEN = 24;

bool ist_sequenziell(int g)
{
    return (g >= 135 && g <= 137) || (g >= 139 && g <= 141) || g == 143 || g == 145;
}
bool ist_festes_layout(int g) { return g == 142 || g == 146; }

int block_anzahl(const Block& b, const uint8_t* tab)
{
    if (b.anzahl_eintrag >= 0)
        return tab[b.anzahl_eintrag];
    return (tab[b.kopf_fuer[0]] || tab[b.kopf_fuer[1]]) ? 1 : 0;
}

// Addresses of the fixed layouts of device types 142 and 146.
int fest_adresse(int g, int art, int index)
{
    const bool t146 = (g == 146);
    switch (art) {
    case EEP_KOPF: return KOPF_GROESSE * index;
    case EEP_VERSION: return index == 0 ? EEPROM_VERSION_ADRESSE : -1;
    case EEP_SPERRWORT: return index == 0 ? EEPROM_SPERRWORT_ADRESSE : -1;
    case EEP_FUNKTION: return FUNKTION_BASIS + FUNKTION_GROESSE * index;
    case EEP_EINGANG: return 0x5D00 + 128 * index;
    case EEP_AUSGANG: return 0x6000 + 128 * index;
    case EEP_CAN_KNOTEN: return index == 0 ? (t146 ? 25520 : 25264) : -1;
    case EEP_EXT_EINGANG: return (t146 ? 0x64B0 : 0x63B0) + 80 * index;
    default: return -1;
    }
}
}

void init_Eeprom_Layout(uint8_t* tab)
{
    static const uint8_t werte[10] = {64, 64, 64, 64, 32, 16, 64, 64, 64, 100};
    std::memset(tab, 0, EEPROM_BLOCKANZAHLEN);
    std::memcpy(tab + 6, werte, sizeof werte);
}

bool set_Eeprom_Layout(int g, int modell, int version, uint8_t* tab)
{
    if (!ist_sequenziell(g) && !ist_festes_layout(g))
        return false;
    struct Grund { int geraet, ein, aus, fkt; };
    static const Grund GRUND[] = {
        {135, 16, 16, 128}, {136, 6, 5, 44}, {137, 9, 7, 44}, {139, 12, 8, 44}, {140, 16, 16, 128},
        {141, 6, 4, 22},    {142, 6, 5, 23}, {143, 24, 24, 128}, {145, 16, 16, 128}, {146, 6, 7, 23},
    };
    for (const Grund& e : GRUND)
        if (e.geraet == g) {
            tab[0] = static_cast<uint8_t>(e.ein);
            tab[1] = static_cast<uint8_t>(e.aus);
            tab[2] = static_cast<uint8_t>(e.fkt);
        }
    // Mirsa device slots.
    tab[3] = 0;
    if ((g == 135 || g == 140) && version >= 14)
        tab[3] = 16;
    if (g == 145 && version >= 14)
        tab[3] = 128;
    if (g == 143)
        tab[3] = 128;
    switch (g) {
    case 140:
        tab[10] = tab[11] = 0;
        break;
    case 136:
        if (modell == 1)
            tab[16] = 32;
        break;
    case 141:
        if (modell == 1) {
            tab[16] = tab[19] = tab[20] = 64;
        } else {
            tab[16] = 32;
            if (modell == 2)
                tab[17] = tab[18] = 64;
        }
        break;
    case 143:
        if (version >= 14)
            tab[19] = tab[20] = 64;
        break;
    case 145:
        if (modell == 1)
            tab[19] = tab[20] = 64;
        else
            tab[16] = 32;
        break;
    case 142:
    case 146:
        // The fixed layout has no bus blocks; it has nine external inputs.
        for (int i = 6; i <= 20; ++i)
            tab[i] = 0;
        tab[21] = 9;
        break;
    default:
        break;
    }
    return true;
}

int get_Eeprom_Adresse(const uint8_t* tab, int g, int modell, int art, int index, int version)
{
    (void)modell;
    (void)version;
    if (index < 0 || art < 0 || art >= EEP_BLOCKARTEN)
        return -1;
    if (ist_festes_layout(g))
        return fest_adresse(g, art, index);
    if (!ist_sequenziell(g) || !tab)
        return -1;
    switch (art) {
    case EEP_KOPF: return index == 0 ? 0 : -1;
    case EEP_VERSION: return index == 0 ? EEPROM_VERSION_ADRESSE : -1;
    case EEP_SPERRWORT: return index == 0 ? EEPROM_SPERRWORT_ADRESSE : -1;
    case EEP_CAN_KNOTEN: return index == 0 ? SEQ_CAN_KNOTEN : -1;
    case EEP_FUNKTION: return FUNKTION_BASIS + FUNKTION_GROESSE * index;
    default: break;
    }
    int adresse = FUNKTION_BASIS + FUNKTION_GROESSE * tab[2];
    for (const Block& b : SEQUENZ) {
        if (b.art == art)
            return adresse + b.satzgroesse * index;
        adresse += b.satzgroesse * block_anzahl(b, tab);
    }
    return -1;
}

int get_Eeprom_Satzgroesse(int g, int art)
{
    if (art == EEP_FUNKTION)
        return (ist_sequenziell(g) || ist_festes_layout(g)) ? FUNKTION_GROESSE : 0;
    if (ist_festes_layout(g)) {
        switch (art) {
        case EEP_KOPF: return KOPF_GROESSE;
        case EEP_VERSION: return 2;
        case EEP_SPERRWORT: return 4;
        case EEP_EINGANG:
        case EEP_AUSGANG: return 128;
        case EEP_CAN_KNOTEN: return 1;
        case EEP_EXT_EINGANG: return 80;
        default: return 0;
        }
    }
    if (!ist_sequenziell(g))
        return 0;
    switch (art) {
    case EEP_KOPF: return KOPF_GROESSE;
    case EEP_VERSION: return 2;
    case EEP_SPERRWORT: return 4;
    case EEP_CAN_KNOTEN: return 1;
    default: break;
    }
    for (const Block& b : SEQUENZ)
        if (b.art == art)
            return b.satzgroesse;
    return 0;
}

int get_Eeprom_Groesse(int g, int modell, int version)
{
    if (g == 128 || ist_festes_layout(g))
        return 0x8400;
    if (g >= 129 && g <= 133)
        return 1024;
    if (!ist_sequenziell(g))
        return -1;
    uint8_t tab[EEPROM_BLOCKANZAHLEN];
    init_Eeprom_Layout(tab);
    set_Eeprom_Layout(g, modell, version, tab);
    int adresse = FUNKTION_BASIS + FUNKTION_GROESSE * tab[2];
    for (const Block& b : SEQUENZ)
        adresse += b.satzgroesse * block_anzahl(b, tab);
    return adresse;
}
