#include "Verwaltung/Backup.h"
#include "Objekt/Linkpasswort.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlSchreiber.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "registry/Registry.h"
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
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

bool lese_Datei_Backup(const wxString& pfad, std::string& inhalt, mode_t& modus)
{
    struct stat st;
    if (!lies_Datei(pfad, inhalt) || ::stat(pfad.utf8_str(), &st) != 0)
        return false;
    modus = st.st_mode & 07777;
    return true;
}

// A copy that failed, in the toolkit's own words (those of its file copy).
void melde_Kopierfehler(const wxString& von, const wxString& nach)
{
    wxLogError(wxGetTranslation("Failed to copy the file '%s' to '%s'", "wxstd"), von, nach);
}

bool ist_Link(XmlKnoten e)
{
    const wxString typ = e->GetAttribute("Objekt_Typ");
    return typ == "LinkObj" || typ == "Link_Obj_TextFo";
}

// Removes what the loader drops as a clear-text secret: the FTP user and
// password of older files and the password of older links, which becomes the
// digest the loader would make of it. True when something was removed.
bool entferne_Klartextgeheimnisse(wxXmlDocument& doc)
{
    bool geaendert = false;
    wxXmlNode* root = doc.GetRoot();
    for (const char* name : {"FTP_UserName", "FTP_PW"})
        geaendert = root->DeleteAttribute(name) || geaendert;
    // Depth first without recursion: nesting depth is whatever the file holds.
    std::vector<wxXmlNode*> offen{root};
    while (!offen.empty()) {
        wxXmlNode* e = offen.back();
        offen.pop_back();
        for (wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE)
                offen.push_back(c);
        wxString pw;
        if (!ist_Link(e) || !e->GetAttribute("PW", &pw))
            continue;
        if (!e->HasAttribute("PW_Digest"))
            e->AddAttribute("PW_Digest", digest_to_hex(link_password_digest(pw)));
        e->DeleteAttribute("PW");
        geaendert = true;
    }
    return geaendert;
}

// A folder of the backups, made when missing. A symbolic link in its place is
// refused: the rotation would remove what lies where it points.
bool mache_Ordner_Backup(const wxString& pfad)
{
    if (ist_eigener_Ordner(pfad))
        return true;
    if (ist_Verweis(pfad)) {
        wxString name = pfad;
        while (name.EndsWith("/"))
            name.RemoveLast();
        wxLogError(uebersetzt("Die Sicherung wurde nicht angelegt: %s ist ein symbolischer Link."), name);
        return false;
    }
    wxLogNull still;
    return wxMkdir(pfad, 0777) || ist_eigener_Ordner(pfad);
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

std::string backup_Inhalt(const std::string& projektdatei)
{
    // Most files hold none of these names: they are kept byte for byte.
    if (projektdatei.find("FTP_UserName") == std::string::npos && projektdatei.find("FTP_PW") == std::string::npos &&
        projektdatei.find("PW=") == std::string::npos)
        return projektdatei;
    // Read as the load reads it: every text as the file holds it.
    wxXmlDocument doc;
    if (!projektdatei::parse_ganz(projektdatei.data(), projektdatei.size(), doc) || !entferne_Klartextgeheimnisse(doc))
        return projektdatei;
    std::vector<uint8_t> neu;
    if (!xml_bytes(doc, 2, neu))
        return projektdatei;
    return std::string(neu.begin(), neu.end());
}

bool sichere_Projektdatei(const wxString& datei, const wxString& ziel)
{
    std::string inhalt;
    mode_t modus = 0;
    if (!lese_Datei_Backup(datei, inhalt, modus))
        return false;
    const std::string neu = backup_Inhalt(inhalt);
    const bool ok = schreibe_Datei_sicher(ziel, std::vector<uint8_t>(neu.begin(), neu.end()), int(modus),
                                          SichereDatei::Rechte::genau);
    return ok;
}

int copy_Verzeichnis(const wxString& quelle, const wxString& ziel)
{
    // A linked folder is not entered: what it points to is no part of the project.
    if (!ist_eigener_Ordner(quelle) || !mache_Ordner_Backup(ziel))
        return -1;
    enum class Art_Backup
    {
        Datei,
        Ordner,
        Verweis
    };
    std::error_code ec;
    std::vector<std::pair<wxString, Art_Backup>> eintraege;
    for (fs::directory_iterator it(als_Pfad(quelle), ec), ende; !ec && it != ende; it.increment(ec)) {
        const wxString name = wxString::FromUTF8(it->path().filename().string());
        std::error_code e2;
        const fs::file_status st = it->symlink_status(e2);
        // A FIFO, a device or a socket is no file of the project: reading it could wait forever.
        if (fs::is_symlink(st))
            eintraege.emplace_back(name, Art_Backup::Verweis);
        else if (fs::is_directory(st))
            eintraege.emplace_back(name, Art_Backup::Ordner);
        else if (fs::is_regular_file(st))
            eintraege.emplace_back(name, Art_Backup::Datei);
    }
    const wxString q = quelle.EndsWith("/") ? quelle : quelle + "/";
    const wxString z = ziel.EndsWith("/") ? ziel : ziel + "/";
    for (const auto& [name, art] : eintraege) {
        if (art == Art_Backup::Ordner) {
            copy_Verzeichnis(q + name + "/", z + name + "/");
            continue;
        }
        struct stat st;
        if (::lstat((z + name).fn_str(), &st) == 0)
            continue;
        std::error_code e3;
        // A link is kept as the link it is, never as the content it points to.
        const bool kopiert = art == Art_Backup::Verweis
                                 ? (fs::copy_symlink(als_Pfad(q + name), als_Pfad(z + name), e3), !e3)
                                 : kopiere_Datei(q + name, z + name);
        dateischritt();
        if (!kopiert) {
            melde_Kopierfehler(q + name, z + name);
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
    if (!mache_Ordner_Backup(backups))
        return -1;
    if (behalten != 0) {
        const wxDateTime jetzt = backup_uhr ? backup_uhr() : wxDateTime::Now();
        const wxString ziel = backups + backup_Zeitstempel(jetzt);
        if (!mache_Ordner_Backup(ziel))
            return -1;
        const wxString datei = pfad.GetFullPath() + ".xml";
        const wxString kopie = ziel + pfad.GetFullName() + ".xml";
        if (wxFileExists(datei) && !sichere_Projektdatei(datei, kopie))
            melde_Kopierfehler(datei, kopie);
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
