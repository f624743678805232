#pragma once

// Addresses, record sizes and parameter offsets of the controller layouts of device
// types 142 and 146, taken from the one layout definition (get_Eeprom_Adresse).
struct ReglerEepromLayout
{
    bool gueltig = false;
    int programm_adresse = 0;          // program record; its first 4 bytes: program number
    int programm_parameter_offset = 0;
    int version_adresse = 0;           // EEPROM version word
    int knoten_adresse = 0;            // the controller's CAN node
    int p_basis = 0, p_groesse = 0, p_offset = 0;  // time functions 48 to 50
    int s_basis = 0, s_groesse = 0, s_offset = 0;  // fixed functions 16 to 34
    int ein_basis = 0, ein_groesse = 0, ein_offset = 0, ein_anzahl = 0;
    int aus_basis = 0, aus_groesse = 0, aus_offset = 0, aus_anzahl = 0;
    int ext_basis = 0, ext_groesse = 0, ext_offset = 0, ext_anzahl = 0;

    // The layout of a device type; gueltig is false for types other than 142 and 146.
    static ReglerEepromLayout fuer_Geraet(int geraet);
};
