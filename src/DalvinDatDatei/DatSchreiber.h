#pragma once
#include "Basis/SichereDatei.h"  // schreibe_Datei_sicher, which its callers take from here
#include <wx/string.h>
#include <cstdint>
#include <vector>

// Builds function data files in the program's container (the fixture maker, the
// tests and the benchmarks use it; the program itself only reads them).
struct DatBeschreibung
{
    int device = 135;
    int model = 0;
    std::vector<uint8_t> abbild;       // the plain EEPROM image
    bool komprimiert = false;
    bool verschluesselt = false;
    bool sperren = false;              // write the key's lock word at offset 34
    std::vector<uint8_t> schluessel;   // data key for locking and encrypting
    std::vector<uint8_t> iv;           // 16 bytes; random when empty
};

// The file's bytes; empty when the description cannot be written (no key for a
// locked or encrypted file, empty image, an image too small to hold the lock word).
std::vector<uint8_t> erzeuge_dat(DatBeschreibung beschreibung);
