// Fuzz target: a current controller's function data file, as the data-file
// reader takes it, with its data key applied as a load does, through the
// controller data import into the touch, interface-device, controller and
// text-page trees (their catalogues, no window), with the text listing. After
// each input: nothing thrown, a failure is one of the import's own texts, every
// item is readable, and the listing is UTF-8.
#include "fuzz_baeume.h"
#include "fuzz_common.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "Basis/Datenverzeichnis.h"
#include <cstring>

namespace {

wxString g_key;

// The import's own failure texts.
bool ist_Importfehler(const char* fehler)
{
    for (const char* t : {"invalid File", "File not found", "Error #AusBezeichner", "Unbekannte Fkt", "Error",
                          "Error #Bezeichner", "Unbekanntes Mirsa-Geraet"})
        if (std::strcmp(fehler, t) == 0)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    fuzz::ohne_Meldungen();
    g_key = fuzz::schluesseldatei();
    fuzz::datenordner({"Can_Objekte_Morsk.txt", "Fkt_Bez_Morsk.txt"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const wxString pfad = fuzz::als_datei(daten, laenge, "Regler.dat");
    DatDatei dat;
    if (!dat.load_dat_File(pfad, false) || !entschluessle_Reglerdaten(dat, g_key, false))
        return 0;
    Lirvo_Tree lirvo(nullptr);
    Pontor_Tree pontor(nullptr);
    Morsk_Tree morsk(nullptr);
    TextFo_Tree textfo(nullptr);
    Reglerdaten_Auftrag a;
    a.baeume[0] = &lirvo;
    a.baeume[2] = &pontor;
    a.baeume[3] = &morsk;
    a.baeume[4] = &textfo;
    a.verzeichnis = Datenverzeichnis;
    a.dat = &dat;
    a.pfad = pfad;
    a.dat_numb = 7;
    a.listing = true;
    Reglerdaten_Ergebnis e;
    try {
        e = import_Reglerdaten(a);
    } catch (...) {
        __builtin_trap();  // an exception left the import
    }
    if (e.fehler && !ist_Importfehler(e.fehler))
        __builtin_trap();
    for (const myTrees* t : {static_cast<myTrees*>(&lirvo), static_cast<myTrees*>(&pontor),
                             static_cast<myTrees*>(&morsk), static_cast<myTrees*>(&textfo)})
        fuzz::pruefe_Items(*t);
    if (!e.listing.empty() && wxString::FromUTF8(e.listing.data(), e.listing.size()).empty())
        __builtin_trap();  // the listing is no UTF-8
    return 0;
}
