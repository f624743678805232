/*
 * Turns a device type into the addresses, sizes and counts of its EEPROM records by querying the
 * shared layout functions once per record kind. Within an array, record i then lies at base + i *
 * size, with its parameters 64 bytes further on.
 */
#include "Vantrel/ReglerEepromLayout.h"
#include "DalvinDatDatei/EepromLayout.h"

ReglerEepromLayout ReglerEepromLayout::fuer_Geraet(int g)
{
    ReglerEepromLayout l;
    // Other types get the default object with every address 0, so test gueltig before using an
    // address.
    if (g != 142 && g != 146)
        return l;
    uint8_t tab[EEPROM_BLOCKANZAHLEN];
    init_Eeprom_Layout(tab);
    // Must precede the first adr call; the counts below come from tab too.
    set_Eeprom_Layout(g, 0, 0, tab);
    auto adr = [&](int art, int index) { return get_Eeprom_Adresse(tab, g, 0, art, index, 0); };
    // Every function record has a 64-byte head in front of its parameters.
    const int kopf = 64;
    const int fkt = get_Eeprom_Satzgroesse(g, EEP_FUNKTION);
    l.gueltig = true;
    l.programm_adresse = adr(EEP_FUNKTION, 0);
    l.programm_parameter_offset = kopf;
    l.version_adresse = adr(EEP_VERSION, 0);
    l.knoten_adresse = adr(EEP_CAN_KNOTEN, 0);
    l.p_basis = adr(EEP_FUNKTION, 1);
    l.p_groesse = fkt;
    l.p_offset = kopf;
    // Same array as the time functions: record 0 is the program, 1 to 3 hold functions 48 to 50.
    l.s_basis = adr(EEP_FUNKTION, 4);
    l.s_groesse = fkt;
    l.s_offset = kopf;
    l.ein_basis = adr(EEP_EINGANG, 0);
    l.ein_groesse = get_Eeprom_Satzgroesse(g, EEP_EINGANG);
    l.ein_offset = kopf;
    l.ein_anzahl = tab[0];
    l.aus_basis = adr(EEP_AUSGANG, 0);
    l.aus_groesse = get_Eeprom_Satzgroesse(g, EEP_AUSGANG);
    l.aus_offset = kopf;
    l.aus_anzahl = tab[1];
    l.ext_basis = adr(EEP_EXT_EINGANG, 0);
    l.ext_groesse = get_Eeprom_Satzgroesse(g, EEP_EXT_EINGANG);
    l.ext_offset = kopf;
    l.ext_anzahl = tab[21];
    return l;
}
