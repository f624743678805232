#include "registry/Registry.h"
#include <wx/fileconf.h>
#include <wx/convauto.h>
#include <algorithm>

namespace {
wxFileConfig* g_config = nullptr;
int g_config_scope = 0;
int g_creations = 0;
wxString g_user_file;
wxString g_system_file;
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
    delete g_config;  // writes its changes to its file
    g_config = nullptr;
    const long style = (scope == SYSTEM) ? wxCONFIG_USE_GLOBAL_FILE : wxCONFIG_USE_LOCAL_FILE;
    wxString local = (scope == USER) ? g_user_file : wxString();
    wxString global = (scope == SYSTEM) ? g_system_file : wxString();
    g_config = new wxFileConfig("HV-Vazarizi", "Harvel", local, global, style, wxConvAuto());
    // Values are stored strings (paths among them): read them back exactly as written,
    // without expanding "$NAME" or "%NAME%" into environment variables.
    g_config->SetExpandEnvVars(false);
    g_config_scope = scope;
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
    return g_config->Write("/" + key, value);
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

void Registry::close_shared()
{
    delete g_config;
    g_config = nullptr;
    g_config_scope = 0;
}

bool Registry::flush_shared() { return g_config ? g_config->Flush() : true; }

void Registry::set_file_paths(const wxString& user_file, const wxString& system_file)
{
    close_shared();
    g_user_file = user_file;
    g_system_file = system_file;
}

int Registry::creation_count() { return g_creations; }
