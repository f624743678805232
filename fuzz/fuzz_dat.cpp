// Fuzz target: loading a function data file and everything done with it after
// loading (key step, decompression, typed reads).
#include "fuzz_common.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"

namespace {
wxString g_key;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    g_key = fuzz::schluesseldatei();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    DatDatei d;
    if (!d.load_dat_File(fuzz::als_datei(daten, laenge, "eingabe.dat"), false))
        return 0;
    DatEeprom& e = d.get_Eeprom();
    // Order matters: the key step comes before decompression, which needs the decrypted bytes. If
    // either fails, the input ends here, as the reads below expect a plain image.
    if (e.verschluesselt && !apply_Datenschluessel(1, false, &d, g_key, ""))
        return 0;
    if (e.komprimiert && !e.decompress())
        return 0;
    // The result is ignored, so the reads below run whether or not the key unlocks the image.
    if (e.is_locked())
        apply_Datenschluessel(0, false, &d, g_key, "");
    // Typed reads across the image and just beyond it.
    const int groesse = static_cast<int>(e.get_Groesse());
    // Volatile, so that the compiler cannot drop the reads whose results nobody uses.
    volatile int summe = static_cast<int>(e.get_Layoutversion());
    // For 64 bytes the addresses are 0, 1, 32, 60, 63, 64 and 67; an image under 4 bytes gives
    // negative ones as well.
    for (int a : {0, 1, groesse / 2, groesse - 4, groesse - 1, groesse, groesse + 3})
        for (int typ = 0; typ <= 5; ++typ)
            summe += e.GetEepromData(a, typ);
    const int zeilen = groesse / 32 + 2;
    for (int z = zeilen - 3; z <= zeilen; ++z)
        summe += static_cast<int>(e.get_hex_line(z).length());
    uint8_t tab[EEPROM_BLOCKANZAHLEN];
    init_Eeprom_Layout(tab);
    if (set_Eeprom_Layout(d.get_Device(), d.get_Model(), static_cast<int>(e.get_Layoutversion()), tab))
        for (int art = 0; art < EEP_BLOCKARTEN; ++art) {
            const int adr = get_Eeprom_Adresse(tab, d.get_Device(), d.get_Model(), art, 1,
                                               static_cast<int>(e.get_Layoutversion()));
            // A negative address is skipped rather than read.
            if (adr >= 0)
                summe += e.GetEepromData(adr, 5);
        }
    (void)summe;
    return 0;
}
