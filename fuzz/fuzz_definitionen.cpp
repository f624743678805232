// Fuzz target: the description-file readers of the older devices' loaders, on
// the plain and the encrypted form of one input taken as both files.
#include "fuzz_common.h"
#include "Trees/Definitionsdateien.h"
#include "registry/Registry.h"
#include <wx/file.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    // Set once for the whole run; the loop over the endings changes only the clear-text setting.
    Registry().write_string("DefDatei_Passwort", fuzz::PASSWORT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    for (const char* endung : {".txt", ".cry"}) {
        // Setting and files must agree before open: the .txt pass writes "1" and the .cry pass
        // "0", each then storing the input under its own ending.
        Registry().write_string("DefDatei_Klartext", wxString(endung) == ".txt" ? "1" : "0");
        for (const char* stamm : {"Fkt_Bez_x", "Can_Objekte2_x"})
            fuzz::als_datei(daten, laenge, (std::string(stamm) + endung).c_str());
        Definitionsdateien d;
        try {
            d.open(fuzz::ordner() + "/", "Fkt_Bez_x", "Can_Objekte2_x");
        } catch (const char*) {
            __builtin_trap();  // both files were just written
        }
        size_t summe = 0;
        for (const char* code : {"IO_INP", "Fkt_05", "DuU_00", "EZ_AZ", " "})
            for (const Busobjektzeile& z : d.suche(code))
                summe += z.text.length() + size_t(z.index) + size_t(z.sperre);
        for (const char* code : {"Eing_Anzahl_Bez_1_1", "Ausg_1_0_01", "Funktion 5, # Spez. Bezeichner: ", "_"}) {
            wxString zeile, text;
            // Starts at 0 so that the sum is defined even if neither call below sets a digit.
            int n = 0;
            // The text and digits are read only from a line that was found. Positions 18 and 20
            // are asked for whatever the line's length, so a line of 10 characters tests reading
            // past its end.
            if (d.finde_Namenszeile(code, zeile)) {
                lies_Bezeichnungstext(zeile, code, text);
                lies_Anzahlziffer(zeile, 18, n);
                lies_Anzahlziffer(zeile, 20, n);
                summe += text.length() + size_t(n);
            }
        }
        (void)summe;
    }
    return 0;
}
