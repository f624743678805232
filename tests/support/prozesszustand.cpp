#include "support/prozesszustand.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Meldungsbox.h"
#include "DalvinDatDatei/DatDatei.h"
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

extern char** environ;

namespace hvtest {
namespace {
std::map<std::string, std::string> umgebung()
{
    std::map<std::string, std::string> werte;
    for (char** e = environ; e && *e; ++e) {
        const std::string eintrag = *e;
        const size_t gleich = eintrag.find('=');
        werte[eintrag.substr(0, gleich)] = gleich == std::string::npos ? "" : eintrag.substr(gleich + 1);
    }
    return werte;
}

std::string arbeitsordner()
{
    std::error_code fehler;
    return std::filesystem::current_path(fehler).string();
}

std::string c_locale()
{
    const char* l = std::setlocale(LC_ALL, nullptr);
    return l ? l : "";
}

struct Zustand
{
    bool ohne_fenster = false;
    DatMeldungsanzeige dat_meldungen = nullptr;
    wxLog* log = nullptr;
    wxLocale* locale = nullptr;
    wxTranslations* uebersetzungen = nullptr;
    std::string c_locale;
    wxString daten;
    std::string ordner;
    std::map<std::string, std::string> umgebung;

    static Zustand jetzt()
    {
        Zustand z;
        z.ohne_fenster = is_ohne_Fenster();
        z.dat_meldungen = get_DatMeldungsanzeige();
        z.log = wxLog::GetActiveTarget();
        z.locale = wxGetLocale();
        z.uebersetzungen = wxTranslations::Get();
        z.c_locale = hvtest::c_locale();
        z.daten = Datenverzeichnis;
        z.ordner = arbeitsordner();
        z.umgebung = hvtest::umgebung();
        return z;
    }
};

// The clipboard document of the pages' copy and paste (Anzeigeseite_Zwischenablage.cpp).
void vergiss_kopierte_Objekte()
{
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        return;
    wxFileSystem fs;
    wxLogNull still;
    if (std::unique_ptr<wxFSFile>(fs.OpenFile("memory:strg_plus_C.xml")))
        wxMemoryFSHandler::RemoveFile("strg_plus_C.xml");
}

class Zustandswache : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { vorher = Zustand::jetzt(); }

    // Runs before the result printer (end events go to the listeners in
    // reverse order): a failure added here counts for the test that just ran.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Tests that record the message boxes put their recorder back
        // themselves; a recorder left over would write into a finished test.
        set_Meldungsbox(nullptr);
        // So is the program's own clipboard: objects one test copied would
        // enable "Objekte einfügen" in the menus of every later test.
        vergiss_kopierte_Objekte();
        std::string zurueck;
        if (is_ohne_Fenster() != vorher.ohne_fenster) {
            zurueck += "\n  the run without a window is switched " + std::string(vorher.ohne_fenster ? "off" : "on");
            // Switching it back restores the log target and the dialog hook too.
            set_ohne_Fenster(vorher.ohne_fenster);
        }
        if (get_DatMeldungsanzeige() != vorher.dat_meldungen) {
            zurueck += "\n  the function data's messages go to another handler";
            set_DatMeldungsanzeige(vorher.dat_meldungen);
        }
        // The earlier log target or locale may be gone: these are named only.
        if (wxLog::GetActiveTarget() != vorher.log)
            zurueck += "\n  the toolkit's log goes to another target";
        if (wxGetLocale() != vorher.locale || wxTranslations::Get() != vorher.uebersetzungen)
            zurueck += "\n  the toolkit's locale or catalogs are others";
        if (c_locale() != vorher.c_locale) {
            zurueck += "\n  the C locale is " + c_locale() + ", was " + vorher.c_locale;
            std::setlocale(LC_ALL, vorher.c_locale.c_str());
        }
        if (Datenverzeichnis != vorher.daten) {
            zurueck += "\n  the data directory is " + Datenverzeichnis.utf8_string();
            Datenverzeichnis = vorher.daten;
        }
        if (arbeitsordner() != vorher.ordner) {
            zurueck += "\n  the working directory is " + arbeitsordner();
            std::error_code fehler;
            std::filesystem::current_path(vorher.ordner, fehler);
        }
        const std::map<std::string, std::string> jetzt = umgebung();
        for (const auto& [name, wert] : vorher.umgebung)
            if (!jetzt.count(name) || jetzt.at(name) != wert) {
                zurueck += "\n  the environment variable " + name + " is changed or unset";
                setenv(name.c_str(), wert.c_str(), 1);
            }
        for (const auto& [name, wert] : jetzt)
            if (!vorher.umgebung.count(name)) {
                zurueck += "\n  the environment variable " + name + " is set";
                unsetenv(name.c_str());
            }
        if (!zurueck.empty())
            ADD_FAILURE() << "The test left the process changed:" << zurueck;
    }

    Zustand vorher;
};
}

void watch_process_state()
{
    // GoogleTest owns and deletes its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(new Zustandswache);
}
}
