#pragma once
#include <wx/string.h>

// The user's configuration folder, without a trailing separator: the program's own
// folder when it holds anything named "UseLocalCfg.ini", else "~/.Harvel/HV-Vazarizi"
// (created when missing; the last level is private to the user, since the
// single-instance socket lives there).
wxString get_Konfigurationsverzeichnis();
// The same rule for a given program folder and home folder.
wxString get_Konfigurationsverzeichnis(const wxString& program_dir, const wxString& home_dir);
