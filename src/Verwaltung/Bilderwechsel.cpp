#include "Verwaltung/Bilderwechsel.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include "Verschlusselung/Krypto.h"
#include "Verwaltung/Backup.h"
#include <wx/filename.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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
wxString hv_Ordner_Bilderwechsel(const wxString& projektordner)
{
    return (projektordner.empty() ? wxString(".") : projektordner) + "/HV-Vazarizi";
}

bool lese(const wxString& pfad, std::string& inhalt)
{
    return lies_Datei(pfad, inhalt, false);
}

std::string sha256_hex(const uint8_t* daten, size_t n)
{
    uint8_t d[32];
    calc_SHA256(daten, n, d);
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

// Whether the plain file at `pfad` holds exactly `bytes`: without a read
// where they are the very bytes the load read from that file, unchanged since.
bool hat_Inhalt(const wxString& pfad, const std::vector<uint8_t>& bytes)
{
    return hat_gelesene_Bytes(pfad, bytes) || haelt_genau(pfad, bytes);
}

// Makes the bytes of the pictures the pages wrote durable, together: the
// write-back of every file is started first, then each is synced, on a few
// threads at once, so that the disk takes them in few commits rather than in
// one flush each. One file step for all of them.
bool sichere_Dateien(const std::vector<wxString>& pfade)
{
    if (pfade.empty())
        return true;
    std::vector<std::string> p;
    p.reserve(pfade.size());
    for (const wxString& x : pfade)
        p.push_back(b(x));
    auto oeffne = [](const std::string& pfad) { return ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); };
    for (const std::string& pfad : p) {
        const int fd = oeffne(pfad);
        if (fd < 0)
            return false;
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(fd);
    }
    std::atomic<size_t> naechste{0};
    std::atomic<bool> ok{true};
    auto arbeite = [&] {
        for (size_t i; (i = naechste++) < p.size();) {
            const int fd = oeffne(p[i]);
            if (fd < 0 || ::fsync(fd) != 0)
                ok = false;
            if (fd >= 0)
                ::close(fd);
        }
    };
    std::vector<std::thread> helfer;
    const size_t n = std::min<size_t>(8, (p.size() + 15) / 16);
    for (size_t i = 1; i < n; ++i)
        helfer.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : helfer)
        t.join();
    dateischritt();
    return ok;
}

}  // namespace

Bilderwechsel::Bilderwechsel(const wxString& projektordner, const wxString& projektdatei)
    : hv(hv_Ordner_Bilderwechsel(projektordner)), zwischen(hv + "/" + Zwischenname), projektdatei(projektdatei)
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
    gib_Ablage_frei();
    if (!fertig)
        verwerfen();
}

void Bilderwechsel::gib_Ablage_frei()
{
    if (ablage)
        set_Bildablage(nullptr);
    ablage = false;
}

bool Bilderwechsel::vorbereiten()
{
    // A linked "HV-Vazarizi" would take the save's pictures, and their
    // removals, out of the project.
    if (!ist_eigener_Ordner(hv))
        return false;
    if (fs::exists(fs::symlink_status(b(zwischen))))
        entferne(zwischen);
    if (!mache_Ordner(zwischen))
        return false;
    set_Bildablage(this);
    ablage = true;
    return true;
}

bool Bilderwechsel::nimmt(const wxString& pfad) const
{
    for (const Ordner& o : ordner)
        if (o.neu == pfad)
            return true;
    return false;
}

bool Bilderwechsel::lege_ab(const wxString& pfad, const wxString& name, const std::vector<uint8_t>& bytes)
{
    auto o = std::find_if(ordner.begin(), ordner.end(), [&](const Ordner& x) { return x.neu == pfad; });
    if (o == ordner.end() || name.empty() || name.find(wxUniChar('/')) != wxString::npos)
        return false;
    // The project keeps its own file of the same name and bytes: nothing to
    // write, sync or move.
    if (hat_Inhalt(o->alt + wxS("/") + name, bytes)) {
        o->behalten.insert(name);
        if (o->bereit && fs::exists(fs::symlink_status(b(o->neu + wxS("/") + name))))
            entferne(o->neu + wxS("/") + name);
        return true;
    }
    o->behalten.erase(name);
    if (!o->bereit)
        o->bereit = mache_Ordner(zwischen + "/HV-Vazarizi") && mache_Ordner(o->neu);
    if (!o->bereit) {
        ablagefehler = true;
        return false;
    }
    const wxString ziel = o->neu + wxS("/") + name;
    // A name given again: its earlier file goes (it may be a link to a
    // picture of the project, which must never be written into).
    if (fs::exists(fs::symlink_status(b(ziel)))) {
        entferne(ziel);
        o->verknuepft.erase(name);
        for (auto it = o->geschrieben.begin(); it != o->geschrieben.end();)
            it = it->second == ziel ? o->geschrieben.erase(it) : std::next(it);
    }
    // The same bytes in a file of the project or of this save (a picture
    // many objects show, or all of them after a load, which names them anew):
    // a link takes them without writing or syncing them again.
    std::string inhalt(bytes.begin(), bytes.end());
    const wxString quelle = gleiche_Datei(*o, inhalt);
    if (!quelle.empty() && ::link(b(quelle).c_str(), b(ziel).c_str()) == 0) {
        dateischritt();
        o->verknuepft.insert(name);
        return true;
    }
    // Plain writes: einordnen makes them durable, all together, before any
    // of them is moved.
    const bool ok = schreibe_Datei_einfach(ziel, bytes);
    if (ok)
        o->geschrieben.emplace(std::move(inhalt), ziel);
    ablagefehler = ablagefehler || !ok;
    return ok;
}

wxString Bilderwechsel::gleiche_Datei(Ordner& o, const std::string& bytes)
{
    if (auto it = o.geschrieben.find(bytes); it != o.geschrieben.end())
        return it->second;
    if (!o.alte_gelesen) {
        o.alte_gelesen = true;
        if (ist_eigener_Ordner(o.alt))
            for (const wxString& n : dateien(o.alt)) {
                struct stat st;
                if (::lstat(b(o.alt + "/" + n).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                    o.alte_Groessen[size_t(st.st_size)].push_back(n);
            }
    }
    const auto g = o.alte_Groessen.find(bytes.size());
    if (g == o.alte_Groessen.end())
        return wxString();
    for (const wxString& n : g->second) {
        auto it = o.alte_Inhalte.find(n);
        if (it == o.alte_Inhalte.end()) {
            std::string inhalt;
            if (!lese(o.alt + "/" + n, inhalt))
                continue;
            it = o.alte_Inhalte.emplace(n, std::move(inhalt)).first;
        }
        if (it->second == bytes)
            return o.alt + "/" + n;
    }
    return wxString();
}

Bilderwechsel::Ergebnis Bilderwechsel::einordnen(const std::vector<uint8_t>& bytes)
{
    gib_Ablage_frei();
    if (ablagefehler)
        return Ergebnis::fehler;
    // Links share the inode of a file that is durable already or synced here.
    std::vector<wxString> neu;
    for (const Ordner& o : ordner)
        for (const wxString& n : dateien(o.neu))
            if (!o.verknuepft.count(n))
                neu.push_back(o.neu + "/" + n);
    if (!sichere_Dateien(neu))
        return Ergebnis::fehler;
    bool warten = false;
    for (Ordner& o : ordner) {
        const Ergebnis gesperrt = o.name == "Symbols" ? Ergebnis::symbols_gesperrt : Ergebnis::images_gesperrt;
        const std::vector<wxString> namen = dateien(o.neu);
        o.namen.insert(o.behalten.begin(), o.behalten.end());
        // A folder that gets no new picture is removed afterwards: its
        // entries must go then.
        if (fs::exists(b(o.alt)) && (::access(b(hv).c_str(), W_OK) != 0 ||
                                     (ist_eigener_Ordner(o.alt) && ::access(b(o.alt).c_str(), W_OK) != 0)))
            return gesperrt;
        if (!namen.empty() && !ist_eigener_Ordner(o.alt)) {
            if (!mache_Ordner(o.alt))
                return gesperrt;
            hv_geaendert = true;
        }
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
        hv_geaendert = true;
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
        const std::vector<wxString> wartende = dateien(o.neu);
        for (const wxString& n : wartende)
            verschiebe(o.neu + "/" + n, o.alt + "/" + n);
        if (!wartende.empty())
            sichere_Ordner(o.alt);
    }
    entferne(zwischen);
    for (const Ordner& o : ordner) {
        // What the new file does not name: the pictures of the old file and
        // anything else that was put there. "Images" goes when the pages put
        // nothing there; "Symbols" stays.
        if (o.namen.empty() && o.name == "Images") {
            if (fs::exists(fs::symlink_status(b(o.alt)))) {
                entferne(o.alt);
                hv_geaendert = true;
            }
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
        if (!weg.empty())
            sichere_Ordner(o.alt);
    }
    // The save's own folder, made and removed again, needs no sync: a load
    // drops one that is left without its note.
    if (hv_geaendert)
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
    const wxString hv = hv_Ordner_Bilderwechsel(projektordner);
    const wxString zwischen = hv + "/" + Zwischenname;
    if (!ist_eigener_Ordner(hv))
        return;
    if (ist_eigener_Ordner(zwischen)) {
        std::string notiz, datei;
        if (lese(zwischen + "/" + Notizname, notiz) && lies_Datei(projektdatei, datei) &&
            notiz == sha256_hex(reinterpret_cast<const uint8_t*>(datei.data()), datei.size())) {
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
