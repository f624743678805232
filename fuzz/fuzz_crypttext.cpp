// Fuzz target: the description-file reader, encrypted and plain.
#include "fuzz_common.h"
#include "Verschlusselung/CryptTextFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const wxString pfad = fuzz::als_datei(daten, laenge, "eingabe.cry");
    for (const char* passwort : {fuzz::PASSWORT, ""}) {
        // A new reader for each password, so the second pass starts with nothing left from the
        // first.
        CryptTextFile f;
        try {
            f.open(pfad, wxString::FromUTF8(passwort), 0);
        } catch (const char*) {
            __builtin_trap();  // the file was just written
        }
        size_t summe = f.get_first_line().length();
        // Asks twice more than the line count: with 3 lines there are 5 calls, so get_next_line is
        // also exercised after the last line.
        for (int i = 0; i < f.get_line_count() + 2; ++i)
            summe += f.get_next_line().length();
        Tabzeile t(f.get_first_line());
        summe += t.schluessel.length();
        (void)summe;
    }
    return 0;
}
