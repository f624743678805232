/*
 * Builds the manual's address from the language and a setting, and looks for the simulator in two
 * fixed folders.
 */
#include "Hauptfenster/Befehle/Programmorte.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString get_Manual_URL(const wxString& lang)
{
    // The comparison is exact: "de" gives "DE", while "pl" or "DE" falls back to "EN".
    static const char* mit_Handbuch[] = {"de", "en", "fr", "it", "es", "nl", "cs"};
    wxString ordner = "EN";
    for (const char* code : mit_Handbuch)
        if (lang == code)
            ordner = wxString(code).Upper();
    wxString host = Registry().read_string("Manual_Host");
    if (host.empty())
        host = "hilfe.harvel.example";
    return "https://" + host + "/" + ordner + "/HV_Vazarizi/index.htm#";
}

wxString get_Simulator_Ordner()
{
    // The paths are built once, but their existence is tested on each call; the first hit wins.
    static const wxString kandidaten[2] = {
        wxStandardPaths::Get().GetUserConfigDir() + "/.wine/drive_c/Program Files (x86)/Harvel/QZ-Simulator/",
        wxStandardPaths::Get().GetUserConfigDir() + "/.wine/drive_c/Program Files/Harvel/QZ-Simulator/"};
    for (const wxString& ordner : kandidaten)
        if (wxFileName::DirExists(ordner))
            return ordner;
    return wxString();
}
