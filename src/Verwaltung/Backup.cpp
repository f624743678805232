#include "Verwaltung/Backup.h"
#include "registry/Registry.h"
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
Backup_Uhr backup_uhr;

fs::path als_Pfad(const wxString& s)
{
    return fs::path(std::string(s.utf8_str()));
}

// The entry's name read as a decimal number from its start (0 when it starts
// with anything else).
unsigned long long zahl_am_Anfang(const wxString& name)
{
    unsigned long long v = 0;
    for (wxUniChar c : name) {
        if (c < '0' || c > '9')
            break;
        v = v * 10 + unsigned(c.GetValue() - '0');
        if (v > 999999999999999999ull)
            break;
    }
    return v;
}

bool mache_Ordner(const wxString& pfad)
{
    if (wxDirExists(pfad))
        return true;
    wxLogNull still;
    return wxMkdir(pfad, 0777) || wxDirExists(pfad);
}
}

void set_Backup_Uhr(Backup_Uhr uhr) { backup_uhr = std::move(uhr); }

unsigned long get_Anzahl_Backups()
{
    return Registry().read_unsigned("AnzahlBackups", 5);
}

wxString backup_Zeitstempel(const wxDateTime& t)
{
    return wxString::Format("%04d%02d%02d%02d%02d%02d%c", t.GetYear(), int(t.GetMonth()) + 1, t.GetDay(),
                            t.GetHour(), t.GetMinute(), t.GetSecond(), '/');
}

bool entferne_Eintrag(const wxString& pfad)
{
    std::error_code ec;
    fs::remove_all(als_Pfad(pfad), ec);
    return !ec;
}

int copy_Verzeichnis(const wxString& quelle, const wxString& ziel)
{
    if (!wxDirExists(quelle) || !mache_Ordner(ziel))
        return -1;
    std::error_code ec;
    std::vector<std::pair<wxString, bool>> eintraege;  // name, folder
    for (fs::directory_iterator it(als_Pfad(quelle), ec), ende; !ec && it != ende; it.increment(ec)) {
        const wxString name = wxString::FromUTF8(it->path().filename().string());
        std::error_code e2;
        // Links are copied as what they point to only for files; linked folders
        // are not entered, so a loop cannot run away.
        const bool ordner = it->is_directory(e2) && !it->is_symlink(e2);
        eintraege.emplace_back(name, ordner);
    }
    const wxString q = quelle.EndsWith("/") ? quelle : quelle + "/";
    const wxString z = ziel.EndsWith("/") ? ziel : ziel + "/";
    for (const auto& [name, ordner] : eintraege) {
        if (ordner) {
            copy_Verzeichnis(q + name + "/", z + name + "/");
            continue;
        }
        if (wxFileExists(z + name))
            continue;
        std::error_code e3;
        if (!fs::copy_file(als_Pfad(q + name), als_Pfad(z + name), fs::copy_options::overwrite_existing, e3)) {
            wxLogError("Kopieren fehlgeschlagen: %s", q + name);
            return -1;
        }
    }
    return 0;
}

int create_Backup(const wxFileName& pfad)
{
    const unsigned long behalten = get_Anzahl_Backups();
    const wxString ordner = pfad.GetPath(wxPATH_GET_VOLUME);
    const wxString backups = ordner + "/" + "Backup" + "/";
    if (!mache_Ordner(backups))
        return -1;
    if (behalten != 0) {
        const wxDateTime jetzt = backup_uhr ? backup_uhr() : wxDateTime::Now();
        const wxString ziel = backups + backup_Zeitstempel(jetzt);
        if (!mache_Ordner(ziel))
            return -1;
        const wxString name = pfad.GetFullName();
        {
            wxLogNull still;  // a project not saved yet has no file to copy
            const wxString datei = pfad.GetFullPath() + ".xml";
            if (wxFileExists(datei))
                wxCopyFile(datei, ziel + name + ".xml", true);
        }
        copy_Verzeichnis(ordner + "/" + "HV-Vazarizi" + "/", ziel + "HV-Vazarizi" + "/");
    }
    std::vector<std::pair<unsigned long long, wxString>> liste;
    std::error_code ec;
    for (fs::directory_iterator it(als_Pfad(backups), ec), ende; !ec && it != ende; it.increment(ec)) {
        const wxString name = wxString::FromUTF8(it->path().filename().string());
        const unsigned long long n = zahl_am_Anfang(name);
        if (n > 0)
            liste.emplace_back(n, name);
    }
    std::sort(liste.begin(), liste.end());
    for (size_t i = 0; liste.size() - i > behalten; ++i)
        entferne_Eintrag(backups + liste[i].second);
    return 0;
}
