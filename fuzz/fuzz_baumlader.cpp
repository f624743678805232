// Fuzz target: an older device's function data file, as the data-file reader
// takes it, offered to the older devices' loaders of the touch-display, logger
// and interface-device trees, with no window (the trees are their catalogues).
// After each input: nothing thrown, at most one new item under each root (none
// when the file was refused), every item readable, and a taken file's branch
// goes again as a removed file's does.
#include "fuzz_baeume.h"
#include "fuzz_common.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/Quendel/Quendel_Tree.h"
#include <wx/filename.h>

namespace {

template <class Baum>
void lade(DatDatei& dat, const wxString& pfad)
{
    Baum baum(nullptr);
    const Katalogitem wurzel = baum.GetRootItem();
    const size_t vorher = baum.GetChildrenCount(wurzel, false);
    const unsigned alle = baum.GetCount();
    int numb = 4;
    bool genommen = false;
    try {
        genommen = baum.load_Funktionsdaten(&dat, pfad, &numb);
    } catch (...) {
        __builtin_trap();  // an exception left the loader
    }
    // A refused file leaves no half branch; a taken one its item alone.
    if (baum.GetChildrenCount(wurzel, false) != vorher + (genommen ? 1 : 0))
        __builtin_trap();
    fuzz::pruefe_Items(baum);
    if (genommen) {
        const Katalogitem d = baum.GetLastChild(wurzel);
        if (baum.GetItemText(d) != wxFileName(pfad).GetFullName())
            __builtin_trap();
        // Still usable: the taken branch goes again as a removed file's would.
        baum.Delete(d);
        if (baum.GetChildrenCount(wurzel, false) != vorher || baum.GetCount() != alle)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    fuzz::ohne_Meldungen();
    fuzz::datenordner({"Can_Objekte2_de.txt", "Fkt_Bez_de.txt"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const wxString pfad = fuzz::als_datei(daten, laenge, "Geraet.dat");
    DatDatei dat;
    if (!dat.load_dat_File(pfad, false))
        return 0;
    lade<Lirvo_Tree>(dat, pfad);
    lade<Quendel_Tree>(dat, pfad);
    lade<Pontor_Tree>(dat, pfad);
    return 0;
}
