// Fuzz target: reading a project file as far as that needs no display. Pages
// are windows, so the target stops where a page would be built: it runs the
// file's bounds, the XML parser, the settings (and the controller background
// built from them), the network, function-data and message sections, and the
// checks each page element passes before its objects are read. Every file is
// read as the program reads it (in place where that reads it alike) and by
// the toolkit's parser alone: both refuse it with the same message, or give
// the same document. Every document is also written by the program's XML
// writer, whose bytes must be the toolkit's writer's.
#include "fuzz_common.h"
#include "Basis/Meldungsbox.h"
#include "Basis/XmlSchreiber.h"
#include "Objekt/Objekt_xml.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstring>
#include <vector>

namespace {
std::vector<XmlKnoten> elemente(XmlKnoten e)
{
    std::vector<XmlKnoten> k;
    for (XmlKnoten c = e ? e.GetChildren() : nullptr; c; c = c.GetNext())
        if (c.GetType() == wxXML_ELEMENT_NODE)
            k.push_back(c);
    return k;
}

bool gleiche_Bytes(const wxXmlDocument& a, const wxXmlDocument& b)
{
    wxMemoryOutputStream x, y;
    return a.Save(x, 2) && b.Save(y, 2) && x.GetLength() == y.GetLength() &&
           std::memcmp(x.GetOutputStreamBuffer()->GetBufferStart(), y.GetOutputStreamBuffer()->GetBufferStart(),
                       size_t(x.GetLength())) == 0;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    wxInitAllImageHandlers();
    // The reader reports what it cannot take (a colour it refuses, say); here
    // every message is answered at once, as the command line does.
    set_Meldungsbox([](const wxString&, const wxString&, long) { return wxOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    wxXmlDocument doc;
    wxString fehler, fehler_gelesen;
    const char* const bytes = reinterpret_cast<const char*>(daten);
    XmlDokument gelesen;
    const bool gut = projektdatei::lade(bytes, laenge, gelesen, fehler_gelesen);
    if (!projektdatei::lade(bytes, laenge, doc, fehler)) {
        if (fehler.empty())
            __builtin_trap();  // a refusal always says why
        if (gut || fehler_gelesen != fehler)
            __builtin_trap();  // the program's read refuses it alike
        return 0;
    }
    if (!gut)
        __builtin_trap();
    {
        // Read in place or not, the file is the document the toolkit makes of it.
        wxXmlDocument kopie, nur_Wurzel;
        kopie.SetRoot(gelesen.GetRoot().kopie());
        nur_Wurzel.SetRoot(new wxXmlNode(*doc.GetRoot()));
        if (!gleiche_Bytes(kopie, nur_Wurzel))
            __builtin_trap();
    }
    {
        // A parsed document holds only what UTF-8 can carry: both writers
        // succeed, with the same bytes.
        wxMemoryOutputStream toolkit;
        std::vector<uint8_t> eigen;
        if (!doc.Save(toolkit, 2) || !xml_bytes(doc, 2, eigen) || eigen.size() != size_t(toolkit.GetLength()))
            __builtin_trap();
        const wxStreamBuffer* b = toolkit.GetOutputStreamBuffer();
        if (!eigen.empty() && std::memcmp(eigen.data(), b->GetBufferStart(), eigen.size()) != 0)
            __builtin_trap();
    }
    const std::vector<XmlKnoten> teile = elemente(gelesen.GetRoot());
    volatile long summe = 0;
    if (!teile.empty()) {
        GlobaleEinstellungen e;
        e.load_xml(teile[0]);
        // The pictures named in the file are not read here: only numbers count.
        e.qz_background.clear();
        e.qz_wm.clear();
        Hintergrundverwaltung h(&e);
        h.load_Bilder(fuzz::ordner(), false);
        summe += h.get_Anzeige().GetWidth();
        wxXmlNode geschrieben(wxXML_ELEMENT_NODE, "globale_Einstellungen");
        e.save_xml(&geschrieben);
    }
    for (size_t t = 1; t < teile.size(); ++t)
        for (XmlKnoten k : elemente(teile[t])) {
            uint32_t u = 0;
            int32_t i = 0;
            for (const char* name : {"IP_Address", "Meldung_AD", "Meldung_UID"})
                if (read_xml_uint(k, name, u))
                    summe += long(u);
            for (const char* name : {"max_numb_dat", "dat_numb", "dev_id", "UID"})
                if (read_xml_int(k, name, i))
                    summe += i;
            if (t == 3)
                summe += long(projektdatei::pruefe_Seite(k).length());
        }
    (void)summe;
    return 0;
}
