/*
 * Sets up the process for a fuzz target and hands out files in a scratch folder of its own. init
 * creates the folder, keeps its path in g_ordner and points the registry at settings files inside
 * it. The other functions build on that path, so init must come first.
 */
#include "fuzz_common.h"
#include "registry/Registry.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include <wx/file.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/filefn.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {
const uint8_t SCHLUESSEL[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const char* const PASSWORT = "fuzz-passwort";

namespace {
wxString g_ordner;
}

void init()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    wxInitialize();
    wxLog::EnableLogging(false);
    // The scratch folder lies in the working folder, which the test step clears.
    std::string vorlage = std::string(wxGetCwd().utf8_str()) + "/hvfuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so the path is taken from the string afterwards.
    if (!mkdtemp(vorlage.data()))
        std::abort();
    g_ordner = wxString::FromUTF8(vorlage.c_str());
    Registry::set_file_paths(g_ordner + "/settings.ini", g_ordner + "/system.ini");
}

const wxString& ordner() { return g_ordner; }

wxString als_datei(const uint8_t* daten, size_t laenge, const char* name)
{
    const wxString pfad = g_ordner + "/" + name;
    // Opening for writing truncates: a shorter input leaves nothing of a longer one before it, and
    // an empty input gives an empty file.
    wxFile f(pfad, wxFile::write);
    if (laenge)
        f.Write(daten, laenge);
    return pfad;
}

const wxString& schluesseldatei()
{
    // The lambda runs at the first call only, by which time g_ordner must be set.
    static const wxString pfad = [] {
        const wxString p = g_ordner + "/fuzz.key";
        const std::vector<uint8_t> k(SCHLUESSEL, SCHLUESSEL + 16);
        if (!schreibe_Schluesseldatei(p, get_Schluesselmaterial_Standard(), k))
            __builtin_trap();
        return p;
    }();
    return pfad;
}
}
