#include "Verwaltung/Bilderwechsel.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include "Verwaltung/Backup.h"
#include <cryptopp/sha.h>
#include <wx/filename.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const Zwischenname = "Speichern~neu";
const char* const Notizname = "Projektdatei.sha256";
// The folders in "HV-Vazarizi" where the pages store pictures.
const char* const Bildordner[] = {"Symbols", "Images"};

std::string b(const wxString& s)
{
    return std::string(s.utf8_str());
}

// The names of the plain files in a folder (none when it is missing).
std::vector<wxString> dateien(const wxString& ordner)
{
    std::vector<wxString> namen;
    std::error_code ec;
    for (fs::directory_iterator it(b(ordner), ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2) && !it->is_symlink(e2))
            namen.push_back(wxString::FromUTF8(it->path().filename().string()));
    }
    return namen;
}

// A file given without a folder lies in the current one, not in "/".
wxString hv_Ordner(const wxString& projektordner)
{
    return (projektordner.empty() ? wxString(".") : projektordner) + "/HV-Vazarizi";
}

bool lese(const wxString& pfad, std::string& inhalt)
{
    return lies_Datei(pfad, inhalt, false);
}

std::string sha256_hex(const void* daten, size_t n)
{
    CryptoPP::SHA256 h;
    uint8_t d[CryptoPP::SHA256::DIGESTSIZE];
    h.CalculateDigest(d, static_cast<const CryptoPP::byte*>(daten), n);
    std::string hex;
    char z[3];
    for (uint8_t c : d) {
        std::snprintf(z, sizeof z, "%02x", c);
        hex += z;
    }
    return hex;
}

bool gleich(const wxString& a, const wxString& c)
{
    std::string x, y;
    return lese(a, x) && lese(c, y) && x == y;
}

bool mache_Ordner(const wxString& pfad)
{
    if (ist_eigener_Ordner(pfad))
        return true;
    const bool ok = ::mkdir(b(pfad).c_str(), 0777) == 0;
    dateischritt();
    return ok;
}

bool verschiebe(const wxString& von, const wxString& nach)
{
    const bool ok = ::rename(b(von).c_str(), b(nach).c_str()) == 0;
    dateischritt();
    return ok;
}

void entferne(const wxString& pfad)
{
    entferne_Eintrag(pfad);
    dateischritt();
}

// Makes a file's bytes durable (the pages write their pictures themselves).
bool sichere_Datei(const wxString& pfad)
{
    const int fd = ::open(b(pfad).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

Bilderwechsel::Bilderwechsel(const wxString& projektordner, const wxString& projektdatei)
    : hv(hv_Ordner(projektordner)), zwischen(hv + "/" + Zwischenname), projektdatei(projektdatei)
{
    for (const char* name : Bildordner) {
        Ordner o;
        o.name = name;
        o.alt = hv + "/" + name;
        o.neu = zwischen + "/HV-Vazarizi/" + name;
        ordner.push_back(o);
    }
}

Bilderwechsel::~Bilderwechsel()
{
    if (!fertig)
        verwerfen();
}

bool Bilderwechsel::vorbereiten()
{
    // A linked "HV-Vazarizi" would take the save's pictures, and their
    // removals, out of the project.
    if (!ist_eigener_Ordner(hv))
        return false;
    if (fs::exists(fs::symlink_status(b(zwischen))))
        entferne(zwischen);
    return mache_Ordner(zwischen);
}

Bilderwechsel::Ergebnis Bilderwechsel::einordnen(const std::vector<uint8_t>& bytes)
{
    bool warten = false;
    for (Ordner& o : ordner) {
        const Ergebnis gesperrt = o.name == "Symbols" ? Ergebnis::symbols_gesperrt : Ergebnis::images_gesperrt;
        const std::vector<wxString> namen = dateien(o.neu);
        for (const wxString& n : namen)
            if (!sichere_Datei(o.neu + "/" + n))
                return Ergebnis::fehler;
        // A folder that gets no new picture is removed afterwards: its
        // entries must go then.
        if (fs::exists(b(o.alt)) && (::access(b(hv).c_str(), W_OK) != 0 ||
                                     (ist_eigener_Ordner(o.alt) && ::access(b(o.alt).c_str(), W_OK) != 0)))
            return gesperrt;
        if (!namen.empty() && !mache_Ordner(o.alt))
            return gesperrt;
        for (const wxString& n : namen) {
            o.namen.insert(n);
            const wxString ziel = o.alt + "/" + n;
            struct stat st;
            const bool da = ::lstat(b(ziel).c_str(), &st) == 0;
            if (!da && errno == ENOENT) {
                if (!verschiebe(o.neu + "/" + n, ziel))
                    return gesperrt;
                o.beigelegt.push_back(n);
            } else if (da && S_ISREG(st.st_mode) && gleich(o.neu + "/" + n, ziel)) {
                entferne(o.neu + "/" + n);
            } else {
                warten = true;
            }
        }
        if (!namen.empty() && !sichere_Ordner(o.alt))
            return gesperrt;
    }
    if (warten) {
        const std::string hex = sha256_hex(bytes.data(), bytes.size());
        if (!schreibe_Datei_sicher(zwischen + "/" + Notizname, std::vector<uint8_t>(hex.begin(), hex.end())))
            return Ergebnis::fehler;
    }
    return Ergebnis::ok;
}

void Bilderwechsel::abschliessen()
{
    fertig = true;
    for (const Ordner& o : ordner) {
        for (const wxString& n : dateien(o.neu))
            verschiebe(o.neu + "/" + n, o.alt + "/" + n);
        sichere_Ordner(o.alt);
    }
    entferne(zwischen);
    for (const Ordner& o : ordner) {
        // What the new file does not name: the pictures of the old file and
        // anything else that was put there. "Images" goes when the pages put
        // nothing there; "Symbols" stays.
        if (o.namen.empty() && o.name == "Images") {
            if (fs::exists(fs::symlink_status(b(o.alt))))
                entferne(o.alt);
            continue;
        }
        // A link in the folder's place is not entered: what it points to is no part of the project.
        if (!ist_eigener_Ordner(o.alt))
            continue;
        std::vector<wxString> weg;
        std::error_code ec;
        for (fs::directory_iterator it(b(o.alt), ec), ende; !ec && it != ende; it.increment(ec)) {
            const wxString name = wxString::FromUTF8(it->path().filename().string());
            if (!o.namen.count(name))
                weg.push_back(name);
        }
        for (const wxString& n : weg)
            entferne(o.alt + "/" + n);
        sichere_Ordner(o.alt);
    }
    sichere_Ordner(hv);
}

void Bilderwechsel::verwerfen()
{
    for (const Ordner& o : ordner)
        for (const wxString& n : o.beigelegt)
            entferne(o.alt + "/" + n);
    if (fs::exists(fs::symlink_status(b(zwischen))))
        entferne(zwischen);
}

void Bilderwechsel::wiederherstellen(const wxString& projektordner, const wxString& projektdatei)
{
    const wxString hv = hv_Ordner(projektordner);
    const wxString zwischen = hv + "/" + Zwischenname;
    if (!ist_eigener_Ordner(hv))
        return;
    if (ist_eigener_Ordner(zwischen)) {
        std::string notiz, datei;
        if (lese(zwischen + "/" + Notizname, notiz) && lies_Datei(projektdatei, datei) &&
            notiz == sha256_hex(datei.data(), datei.size())) {
            // The project file on disk is the one this save wrote: its
            // remaining pictures take their place.
            for (const char* name : Bildordner) {
                const wxString quelle = zwischen + "/HV-Vazarizi/" + name;
                const wxString ziel = hv + "/" + name;
                const std::vector<wxString> namen = dateien(quelle);
                if (namen.empty() || !mache_Ordner(ziel))
                    continue;
                for (const wxString& n : namen)
                    verschiebe(quelle + "/" + n, ziel + "/" + n);
                sichere_Ordner(ziel);
            }
        }
        entferne(zwischen);
    }
    // Older saves moved the picture folders aside first. Their folder counts
    // when that save never got to replace the project file (its temporary
    // file is still there); otherwise it only fills in missing names.
    const bool alt_gilt = wxFileName::FileExists(projektdatei + ".tmp");
    for (const char* name : Bildordner) {
        const wxString ziel = hv + "/" + name;
        const wxString alt = ziel + "~alt";
        if (!ist_eigener_Ordner(alt) || !mache_Ordner(ziel))
            continue;
        bool vollstaendig = true;
        for (const wxString& n : dateien(alt))
            if ((alt_gilt || !fs::exists(b(ziel + "/" + n))) && !verschiebe(alt + "/" + n, ziel + "/" + n))
                vollstaendig = false;
        sichere_Ordner(ziel);
        if (vollstaendig)
            entferne(alt);
    }
}
