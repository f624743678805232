/*
 * Decides where the program keeps its settings: in its own folder when a marker entry lies there,
 * otherwise in a folder below the home directory that is created on demand. The form without
 * arguments fetches both starting paths and passes them on.
 */
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/log.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
wxString strip_slash(wxString dir)
{
    // A single character is never removed, so "/" stays the root and "/opt/x//" becomes "/opt/x".
    while (dir.length() > 1 && dir.EndsWith("/"))
        dir.RemoveLast();
    return dir;
}

void make_folder(const wxString& path, int perm)
{
    if (wxDirExists(path))
        return;
    if (!wxFileName::Mkdir(path, perm))
        wxLogError(_("Der Ordner %s konnte nicht angelegt werden."), path);
}
}

wxString get_Konfigurationsverzeichnis(const wxString& program_dir, const wxString& home_dir)
{
    const wxString prog = strip_slash(program_dir);
    struct stat st;
    // lstat does not follow links, so a dangling link counts as well.
    if (lstat((prog + "/UseLocalCfg.ini").fn_str(), &st) == 0)
        return prog;

    const wxString harvel = strip_slash(home_dir) + "/.Harvel";
    make_folder(harvel, 0777);
    const wxString dir = harvel + "/HV-Vazarizi";
    if (!wxDirExists(dir)) {
        make_folder(dir, 0700);
    } else if (stat(dir.fn_str(), &st) == 0 && st.st_uid == geteuid() && (st.st_mode & 077) != 0) {
        // An older folder that others may enter: the hand-over socket lives here.
        chmod(dir.fn_str(), st.st_mode & 07700);
    }
    return dir;
}

wxString get_Konfigurationsverzeichnis()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    return get_Konfigurationsverzeichnis(exe.GetPath(), wxStandardPaths::Get().GetUserConfigDir());
}
