// Fuzz target: reading a page template file (a ZIP archive with the template
// document, the description and the pictures). A refusal must say why; a
// template that was read must write out and read back to the same parts.
#include "fuzz_common.h"
#include "Objekt/Vorlagendaten.h"
#include "Verwaltung/Vorlagendatei.h"
#include <wx/xml/xml.h>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    return 0;
}

namespace {
size_t zaehle(const Speicherdatei* d, size_t& bytes)
{
    size_t n = 0;
    for (; d; d = d->get_next(), ++n)
        bytes += d->get_Bytes()->size();
    return n;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    Vorlagendaten v;
    wxString fehler;
    if (!read_Vorlagenarchiv(v, daten, laenge, fehler)) {
        if (fehler.empty() || v.Dokument || v.get_Symboldateien() || v.get_Bilddateien())
            __builtin_trap();  // a refusal says why and changes nothing
        return 0;
    }
    std::vector<uint8_t> archiv;
    if (!Vorlagenarchiv(v, "Vorlage", archiv, wxDateTime(1, wxDateTime::Jan, 2020)))
        return 0;
    Vorlagendaten w;
    if (!read_Vorlagenarchiv(w, archiv.data(), archiv.size(), fehler))
        __builtin_trap();  // what the program writes it reads
    size_t b1 = 0, b2 = 0;
    // A description that was not UTF-8 comes back as what it was decoded to.
    if (w.Beschreibung != v.Beschreibung || bool(w.Dokument) != bool(v.Dokument) ||
        zaehle(v.get_Symboldateien(), b1) != zaehle(w.get_Symboldateien(), b2) ||
        zaehle(v.get_Bilddateien(), b1) != zaehle(w.get_Bilddateien(), b2) || b1 != b2)
        __builtin_trap();
    return 0;
}
