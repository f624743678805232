#pragma once
// The program's settings store: string values by key in the toolkit's INI-style
// configuration file, either the user's own file or the system-wide one ("HKLM").
#include <wx/string.h>

class Registry
{
public:
    enum Scope { USER = 1, SYSTEM = 2 };  // the toolkit's local / global file style flags

    // User scope.
    Registry();
    // Scope by name: exactly "HKLM" is the system-wide file, anything else the user file.
    explicit Registry(const wxString& scope_name);
    ~Registry();

    // The value, or "" when the key is missing or no configuration exists.
    wxString read_string(const wxString& key);
    // The toolkit's write result; false when no configuration object exists.
    bool write_string(const wxString& key, const wxString& value);

    // Reads a key as an unsigned decimal; fallback when empty or not a number.
    unsigned long read_unsigned(const wxString& key, unsigned long fallback);

    int get_scope() const { return scope; }

    // Deletes the shared configuration object after writing its changed entries
    // to the user's file. Called by the main window's destructor. False when the
    // file could not be written; standard error then names the file and the reason.
    static bool close_shared();
    // Writes pending changes of the shared object to its file without closing it
    // (false and the same line on standard error on failure).
    static bool flush_shared();

    // Explicit file paths instead of the toolkit's defaults (user file in the home
    // folder, system-wide file in the system configuration folder). Empty restores
    // the defaults. Used by tests and portable installations.
    static void set_file_paths(const wxString& user_file, const wxString& system_file);
    // How often the shared object was (re)created, for tests of the scope switch.
    static int creation_count();

private:
    void init();
    bool open_config();

    int scope;
};
