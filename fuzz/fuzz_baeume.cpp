/*
 * Prepares the data folder and message handling for the tree-loader targets and checks a loaded
 * tree against its own catalogue. The data folder lies inside the scratch folder, so fuzz::init
 * has to run before datenordner. A failed set-up step or an inconsistent tree ends in a trap,
 * which the fuzzer reports as a crash.
 */
#include "fuzz_baeume.h"
#include "fuzz_common.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Meldungsbox.h"
#include "Trees/myTrees.h"
#include "Trees/mutation_testhilfen.h"
#include "registry/Registry.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

void datenordner(std::initializer_list<const char*> dateien)
{
    Registry().write_string("DefDatei_Klartext", "1");
    Datenverzeichnis = ordner() + "/daten/";
    if (!wxFileName::Mkdir(Datenverzeichnis, 0777, wxPATH_MKDIR_FULL))
        __builtin_trap();
    for (const char* name : dateien) {
        std::string inhalt = mutation::lies(std::string(HV_BESCHREIBUNGEN "/") + name);
        if (inhalt.empty())
            __builtin_trap();
        if (wxString(name).StartsWith("Can_Objekte2_"))
            for (const std::string& z : mutation::altgeraete_zeilen())
                inhalt += z + "\r\n";
        // Close is checked like Write, since buffered bytes may fail only when they are flushed.
        wxFFile ziel(Datenverzeichnis + name, "wb");
        if (!ziel.IsOpened() || !ziel.Write(inhalt.data(), inhalt.size()) || !ziel.Close())
            __builtin_trap();
    }
}

void ohne_Meldungen()
{
    // Read once, at the first call; being static, it is usable in the handler without a capture.
    static const bool zeigen = std::getenv("HV_FUZZ_MELDUNGEN") != nullptr;
    set_Meldungsbox([](const wxString& text, const wxString& caption, long stil) {
        if (zeigen)
            std::fprintf(stderr, "%s: %s\n", caption.utf8_str().data(), text.utf8_str().data());
        return Antwort_ohne_Fenster(caption, stil);
    });
}

size_t pruefe_Items(const myTrees& baum)
{
    size_t items = 0;
    if (const Katalogknoten* wurzel = baum.get_Katalog().get_Wurzel())
        jeder_Knoten(*wurzel, [&](const Katalogknoten& k) {
            ++items;
            // A node's parent and place must lead back to that very node; one without a parent
            // traps too, so the walk must not yield the root.
            if (k.get_Eltern() == nullptr || k.get_Eltern()->get_Kind(k.get_Platz()) != &k)
                __builtin_trap();
            (void)baum.GetItemText(myTrees::item(&k)).length();
            (void)baum.get_Objekt(myTrees::item(&k));
        });
    // The root is counted apart: with a root and 3 nodes below it, GetCount must give 4.
    if (items + (baum.GetRootItem().IsOk() ? 1 : 0) != baum.GetCount())
        __builtin_trap();
    return items;
}

}  // namespace fuzz
