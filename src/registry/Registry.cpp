#include "registry/Registry.h"
#include "Basis/SichereDatei.h"
#include <wx/fileconf.h>
#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
wxFileConfig* g_config = nullptr;
int g_config_scope = 0;
int g_creations = 0;
wxString g_user_file;
wxString g_system_file;
bool g_geaendert = false;  // the shared user object holds values its file lacks

// The last value written, while nothing else was written, flushed or opened
// since: writing it again would leave the object and the flag as they are
// (a page loaded writes the same empty format type as the one before it).
struct Letzter_Eintrag
{
    bool gueltig = false;
    wxString key, value;
};
Letzter_Eintrag g_letzter;

void vergiss_letzten()
{
    g_letzter.gueltig = false;
}

// The shared object has written its file since it read it: from then on a
// value it holds may no longer be the file's (it may have been changed behind
// the program's back), and every write goes out again.
bool g_ausgeschrieben = false;

// The file a settings file kept as a symbolic link (into a folder of dotfiles)
// stands for: the links followed to the first name that is none, or that does
// not exist yet. The link stays as the user made it; its target is replaced
// when it is a regular file or missing, and left alone when it is anything
// else (a link to /dev/null keeps no settings).
wxString hinter_den_Links(const wxString& datei)
{
    wxString pfad = datei;
    // As many links in a row as the system follows itself.
    for (int i = 0; i < 40; ++i) {
        const wxCharBuffer fn = pfad.fn_str();
        struct stat st;
        if (!fn.data() || ::lstat(fn.data(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        std::vector<char> ziel(size_t(std::max<off_t>(st.st_size, 255)) + 1);
        const ssize_t n = ::readlink(fn.data(), ziel.data(), ziel.size());
        if (n <= 0 || size_t(n) >= ziel.size())
            break;
        const wxString name(ziel.data(), *wxConvFileName, size_t(n));
        if (name.empty())
            break;
        const size_t schnitt = pfad.rfind('/');
        pfad = name.StartsWith("/") || schnitt == wxString::npos ? name : pfad.Left(schnitt + 1) + name;
    }
    return pfad;
}

// Writes the shared user object's changes to its file, beside it (beside the
// target of a link) and renamed into place. A failure is told on standard error: the settings are written
// when the program ends, when no window may be left to show it (the toolkit's
// own log would build one after the application has gone).
bool schreibe_Einstellungen()
{
    if (!g_config || g_config_scope != Registry::USER || !g_geaendert)
        return true;
    vergiss_letzten();
    const wxString datei = g_user_file.empty() ? wxFileConfig::GetLocalFileName("HV-Vazarizi") : g_user_file;
    wxMemoryOutputStream text;
    bool ok;
    int fehler = 0;
    bool keine_Datei = false;
    {
        wxLogNull still;  // the failure is told below
        ok = g_config->Save(text, wxConvAuto());
    }
    const wxString ziel = hinter_den_Links(datei);
    if (ok) {
        std::vector<uint8_t> bytes(text.GetLength());
        text.CopyTo(bytes.data(), bytes.size());
        SichereDatei neu(ziel);
        ok = neu.ok() && neu.schreibe(bytes.data(), bytes.size()) && neu.abschliessen();
        fehler = neu.fehler();
        keine_Datei = neu.ziel_keine_Datei();
    }
    g_geaendert = !ok;
    g_ausgeschrieben = true;
    if (!ok) {
        // The object keeps its changes for the next write; deleting it writes nothing.
        g_config->DisableAutoSave();
        if (keine_Datei)
            std::fprintf(stderr, "HV-Vazarizi: the settings are not written to %s: %s is not a regular file and is "
                                 "left as it is\n",
                         static_cast<const char*>(datei.utf8_str()), static_cast<const char*>(ziel.utf8_str()));
        else
            std::fprintf(stderr, "HV-Vazarizi: the settings could not be written to %s: %s\n",
                         static_cast<const char*>(datei.utf8_str()), fehler ? std::strerror(fehler) : "write error");
    }
    return ok;
}
}

Registry::Registry() : scope(USER) { init(); }

Registry::Registry(const wxString& scope_name) : scope(scope_name == "HKLM" ? SYSTEM : USER)
{
    init();
}

Registry::~Registry() = default;

void Registry::init() { open_config(); }

bool Registry::open_config()
{
    if (g_config && g_config_scope == scope)
        return true;
    schreibe_Einstellungen();
    vergiss_letzten();
    delete g_config;
    g_config = nullptr;
    const long style = (scope == SYSTEM) ? wxCONFIG_USE_GLOBAL_FILE : wxCONFIG_USE_LOCAL_FILE;
    wxString local = (scope == USER) ? g_user_file : wxString();
    wxString global = (scope == SYSTEM) ? g_system_file : wxString();
    g_config = new wxFileConfig("HV-Vazarizi", "Harvel", local, global, style, wxConvAuto());
    // Values are stored strings (paths among them): read them back exactly as written,
    // without expanding "$NAME" or "%NAME%" into environment variables.
    g_config->SetExpandEnvVars(false);
    g_config_scope = scope;
    g_ausgeschrieben = false;
    ++g_creations;
    return true;
}

wxString Registry::read_string(const wxString& key)
{
    if (!open_config() || !g_config)
        return wxString();
    return g_config->Read("/" + key, wxString());
}

bool Registry::write_string(const wxString& key, const wxString& value)
{
    if (!open_config() || !g_config)
        return false;
    if (g_letzter.gueltig && g_letzter.key == key && g_letzter.value == value)
        return true;
    // The value the file held when it was read: writing it changes nothing
    // the file would be written for (a batch run whose settings are as it
    // leaves them writes no file).
    const bool schon_da = g_config_scope == USER && !g_ausgeschrieben && g_config->HasEntry("/" + key) &&
                          g_config->Read("/" + key, wxString()) == value;
    const bool ok = schon_da || g_config->Write("/" + key, value);
    g_geaendert = g_geaendert || (ok && !schon_da && g_config_scope == USER);
    g_letzter.gueltig = ok;
    if (ok) {
        g_letzter.key = key;
        g_letzter.value = value;
    }
    return ok;
}

unsigned long Registry::read_unsigned(const wxString& key, unsigned long fallback)
{
    const wxString s = read_string(key);
    // Digits only: the number parser alone would also take "-3" (as a huge value),
    // a leading "+" and leading blanks.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](wxUniChar c) { return c >= '0' && c <= '9'; }))
        return fallback;
    unsigned long v = 0;
    if (!s.ToULong(&v))
        return fallback;  // out of range
    return v;
}

bool Registry::close_shared()
{
    const bool ok = schreibe_Einstellungen();
    vergiss_letzten();
    delete g_config;
    g_config = nullptr;
    g_config_scope = 0;
    g_geaendert = false;
    return ok;
}

bool Registry::flush_shared()
{
    return schreibe_Einstellungen();
}

void Registry::set_file_paths(const wxString& user_file, const wxString& system_file)
{
    close_shared();
    g_user_file = user_file;
    g_system_file = system_file;
}

int Registry::creation_count() { return g_creations; }
