#include "Basis/Exportordner.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

std::function<int(Exportordner::Schritt, const wxString&)> Exportordner::Stoerung;

namespace {

fs::path P(const wxString& s)
{
    return fs::path(std::string(systempfad(s)));
}

wxString W(const fs::path& p)
{
    return aus_Systempfad(p.c_str());
}

// The test's disturbance of a step, or 0.
int gestoert(Exportordner::Schritt schritt, const wxString& pfad)
{
    return Exportordner::Stoerung ? Exportordner::Stoerung(schritt, pfad) : 0;
}

// `fuer`: the device folder or file the step is for.
bool umbenennen(Exportordner::Schritt schritt, const wxString& von, const wxString& nach, const wxString& fuer)
{
    if (const int e = gestoert(schritt, fuer)) {
        errno = e;
        return false;
    }
    return std::rename(systempfad(von), systempfad(nach)) == 0;
}

// Both names change places at once; false (errno set) when they could not.
bool tausche(const wxString& a, const wxString& b, const wxString& fuer)
{
    if (const int e = gestoert(Exportordner::Schritt::Austausch, fuer)) {
        errno = e;
        return false;
    }
    return ::renameat2(AT_FDCWD, systempfad(a), AT_FDCWD, systempfad(b), RENAME_EXCHANGE) == 0;
}

// How the hidden folders of the place `name` begin: ".<name>.<art>-".
wxString verborgen(const wxString& name, const char* art)
{
    return "." + name + "." + art + "-";
}

// A new, empty folder ".<name>.<art>-XXXXXX" in `in`, made exclusively; empty
// when none could be made.
wxString neuer_Ordner(const wxString& in, const wxString& name, const char* art)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        const wxString pfad = in + "/" + verborgen(name, art) + zufallsteil();
        if (::mkdir(systempfad(pfad), 0777) == 0)
            return pfad;
        if (errno != EEXIST)
            break;
    }
    return wxString();
}

// Copies a kept entry of the old folder: files as hard links where the file
// system has them (the old file stays as it is: files of the export are made
// anew, never written into), folders with everything in them, links as links.
bool uebertrage(const fs::path& von, const fs::path& nach)
{
    std::error_code ec;
    const auto art = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    fs::copy(von, nach, art | fs::copy_options::create_hard_links, ec);
    if (!ec)
        return true;
    const int e = ec.value();
    if (e != EXDEV && e != EPERM && e != EMLINK && e != ENOTSUP && e != EOPNOTSUPP && e != EACCES)
        return false;
    fs::remove_all(nach, ec);
    ec.clear();
    fs::copy(von, nach, art, ec);
    return !ec;
}

// Removes the folders that exports replaced, one after the other on a thread
// of its own: freeing tens of megabytes can take longer than the export
// itself, and nobody waits for it. Ends with the program, after the last one.
class Abriss
{
public:
    static Abriss& der()
    {
        static Abriss a;
        return a;
    }
    ~Abriss() { warte(); }

    void nimm(std::string pfad)
    {
        std::lock_guard<std::mutex> l(sperre);
        offen.push_back(std::move(pfad));
        if (laeuft)
            return;
        if (helfer.joinable())
            helfer.join();  // done with its last folder
        laeuft = true;
        helfer = std::thread([this] { arbeite(); });
    }

    void warte()
    {
        std::unique_lock<std::mutex> l(sperre);
        fertig.wait(l, [this] { return !laeuft; });
        if (helfer.joinable())
            helfer.join();
    }

private:
    Abriss() = default;

    void arbeite()
    {
        std::unique_lock<std::mutex> l(sperre);
        while (!offen.empty()) {
            const std::string pfad = std::move(offen.front());
            offen.pop_front();
            l.unlock();
            std::error_code ec;
            fs::remove_all(pfad, ec);  // what stays is cleared by the next export into the place
            l.lock();
        }
        laeuft = false;
        fertig.notify_all();
    }

    std::mutex sperre;  // guards everything below
    std::condition_variable fertig;
    std::deque<std::string> offen;
    std::thread helfer;
    bool laeuft = false;
};

// Hands the replaced folder `alt` in `in` (the device folder `name`) to the
// background removal under its hidden name.
void entferne_spaeter(const wxString& in, const wxString& name, const wxString& alt)
{
    wxString weg = neuer_Ordner(in, name, "weg");
    if (!weg.empty() && std::rename(systempfad(alt), systempfad(weg)) != 0) {
        ::rmdir(systempfad(weg));
        weg = alt;
    }
    Abriss::der().nimm(std::string(systempfad(weg.empty() ? alt : weg)));
}

// Folders of the place `name` that an earlier run left on their way out.
void raeume_Reste(const fs::path& in, const wxString& name)
{
    const wxString anfang = verborgen(name, "weg");
    std::error_code ec;
    for (fs::directory_iterator it(in, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (W(it->path().filename()).StartsWith(anfang) && it->is_directory(ec2) && !it->is_symlink(ec2))
            Abriss::der().nimm(it->path().string());
    }
}

}  // namespace

void Exportordner::warte_auf_Entfernen()
{
    Abriss::der().warte();
}

// Makes the written files durable while the next ones are being written: a
// sync waits for the disk, and syncs at the same time share the file
// system's commits.
class Exportordner::Sicherung
{
public:
    ~Sicherung() { warte(); }

    void nimm(const wxString& pfad, const wxString& ziel)
    {
        {
            std::lock_guard<std::mutex> l(sperre);
            offen.emplace_back(pfad, ziel);
            if (helfer.size() < std::clamp(std::thread::hardware_concurrency(), 1u, 8u) &&
                offen.size() > wartende)
                helfer.emplace_back([this] { arbeite(); });
        }
        neu.notify_one();
    }

    // Waits until every file is durable; the name of the first that could not
    // be made so, or empty.
    wxString warte()
    {
        {
            std::lock_guard<std::mutex> l(sperre);
            schluss = true;
        }
        neu.notify_all();
        for (std::thread& t : helfer)
            t.join();
        helfer.clear();
        return fehler;
    }

private:
    void arbeite()
    {
        std::unique_lock<std::mutex> l(sperre);
        for (;;) {
            ++wartende;
            neu.wait(l, [this] { return schluss || !offen.empty(); });
            --wartende;
            if (offen.empty())
                return;
            const std::pair<wxString, wxString> datei = std::move(offen.front());
            offen.pop_front();
            l.unlock();
            // A file written again meanwhile was replaced: its new content has its own sync.
            const int fd = ::open(systempfad(datei.first), O_RDONLY | O_CLOEXEC);
            const bool ok = fd >= 0 ? ::fsync(fd) == 0 : errno == ENOENT;
            if (fd >= 0)
                ::close(fd);
            l.lock();
            if (!ok && fehler.empty())
                fehler = datei.second;
        }
    }

    std::mutex sperre;  // guards everything below
    std::condition_variable neu;
    std::deque<std::pair<wxString, wxString>> offen;  // written file -> its name for get_Fehler()
    std::vector<std::thread> helfer;
    size_t wartende = 0;  // helpers waiting for a file
    bool schluss = false;
    wxString fehler;
};

Exportordner::Exportordner(const wxString& ordner, Auswahl ersetzt) : ordner(ordner), ersetzt(std::move(ersetzt)) {}

Exportordner::~Exportordner()
{
    raeume_auf();
}

Exportordner::Auswahl Exportordner::Muster(const wxString& muster)
{
    // As a listing of the folder's files shows them: hidden files are not among them.
    return [muster](const wxString& name) { return !name.StartsWith(".") && wxMatchWild(muster, name, false); };
}

Exportordner::Auswahl Exportordner::Muster(const std::vector<wxString>& muster)
{
    std::vector<Auswahl> einzeln;
    for (const wxString& m : muster)
        einzeln.push_back(Muster(m));
    return [einzeln](const wxString& name) {
        for (const Auswahl& a : einzeln)
            if (a(name))
                return true;
        return false;
    };
}

Exportordner::Auswahl Exportordner::Keine()
{
    return [](const wxString&) { return false; };
}

bool Exportordner::misslungen(const wxString& pfad)
{
    if (fehler.empty())
        fehler = pfad;
    return false;
}

void Exportordner::raeume_auf()
{
    sicherung.reset();
    std::error_code ec;
    if (!frisch.empty() && !eingesetzt)
        fs::remove_all(P(frisch), ec);
    for (const auto& z : zwischenordner)
        fs::remove_all(P(z.second), ec);
    zwischenordner.clear();
    beilagen.clear();
}

bool Exportordner::beginne()
{
    wxLogNull still;
    std::error_code ec;
    const fs::path ziel = P(ordner);
    const fs::file_status st = fs::symlink_status(ziel, ec);
    // A device folder that links elsewhere is refused: replacing it would
    // replace, and later remove, whatever the link points to.
    if (fs::is_symlink(st))
        return misslungen(ordner);
    const bool vorhanden = fs::exists(st);
    if (vorhanden && !fs::is_directory(st))
        return misslungen(ordner);
    ort = W(ziel);
    const fs::path eltern = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    raeume_Reste(eltern, W(ziel.filename()));
    frisch = neuer_Ordner(W(eltern), W(ziel.filename()), "neu");
    if (frisch.empty())
        return misslungen(ordner);
    if (vorhanden) {
        fs::permissions(P(frisch), st.permissions(), ec);
        fs::directory_iterator it(ziel, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::directory_entry& e = *it;
            const wxString name = W(e.path().filename());
            std::error_code ec2;
            const bool datei = e.is_symlink(ec2) ? !e.is_directory(ec2) : e.is_regular_file(ec2);
            if (datei && ersetzt(name))
                continue;
            if (!uebertrage(e.path(), P(frisch) / e.path().filename()))
                return misslungen(ordner + "/" + name);
        }
        if (ec)
            return misslungen(ordner);
    }
    begonnen = true;
    return true;
}

bool Exportordner::schreibe_nach(const wxString& pfad, const wxString& ziel, const Schreiber& schreiber)
{
    wxLogNull still;
    // A file of the same name is replaced, a folder is not (as when writing in place).
    struct stat st;
    if (::lstat(systempfad(pfad), &st) == 0 && (S_ISDIR(st.st_mode) || ::unlink(systempfad(pfad)) != 0))
        return misslungen(ziel);
    const int fd = ::open(systempfad(pfad), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return misslungen(ziel);
    wxFile datei(fd);
    bool ok = gestoert(Schritt::Datei, ziel) == 0;
    if (ok) {
        wxFileOutputStream aus(datei);
        ok = schreiber(aus) && aus.IsOk();
    }
    ok = datei.Close() && ok;
    if (!ok)
        return misslungen(ziel);
    if (!sicherung)
        sicherung = std::make_unique<Sicherung>();
    sicherung->nimm(pfad, ziel);
    return true;
}

bool Exportordner::schreibe(const wxString& name, const Schreiber& schreiber)
{
    if (!begonnen)
        return misslungen(ordner);
    return schreibe_nach(frisch + "/" + name, ordner + "/" + name, schreiber);
}

bool Exportordner::schreibe(const wxString& name, const std::vector<uint8_t>& bytes)
{
    return schreibe(name, [&bytes](wxOutputStream& aus) {
        return bytes.empty() || aus.Write(bytes.data(), bytes.size()).LastWrite() == bytes.size();
    });
}

wxString Exportordner::Zwischenordner(const wxString& in)
{
    for (const auto& z : zwischenordner)
        if (z.first == in)
            return z.second;
    wxLogNull still;
    if (!ist_eigener_Ordner(in) && ::mkdir(systempfad(in), 0777) != 0)
        return wxString();
    raeume_Reste(P(in), W(P(ordner).filename()));
    const wxString z = neuer_Ordner(in, W(P(ordner).filename()), "neu");
    if (!z.empty())
        zwischenordner.emplace_back(in, z);
    return z;
}

bool Exportordner::schreibe_Beilage(const wxString& in, const wxString& name, const Schreiber& schreiber)
{
    if (!begonnen)
        return misslungen(ordner);
    const wxString z = Zwischenordner(in);
    if (z.empty())
        return misslungen(in);
    const wxString ziel = in + "/" + name;
    if (ist_eigener_Ordner(ziel))
        return misslungen(ziel);
    if (!schreibe_nach(z + "/" + name, ziel, schreiber))
        return false;
    for (Beilage& b : beilagen)
        if (b.ziel == ziel)
            return true;
    beilagen.push_back({z + "/" + name, ziel});
    return true;
}

bool Exportordner::setze_ein()
{
    struct stat st;
    if (::lstat(systempfad(ort), &st) != 0) {
        // No old folder: the fresh one takes the name.
        if (!umbenennen(Schritt::Einsetzen, frisch, ort, ordner))
            return misslungen(ordner);
        frisch.clear();
        return true;
    }
    if (tausche(frisch, ort, ordner))
        return true;  // `frisch` now holds the old folder
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return misslungen(ordner);
    // The file system cannot exchange at once: the old folder goes aside first
    // and comes back when the fresh one cannot take its place.
    const fs::path ziel = P(ort);
    const wxString alt = neuer_Ordner(W(ziel.parent_path()), W(ziel.filename()), "alt");
    if (alt.empty())
        return misslungen(ordner);
    if (!umbenennen(Schritt::Beiseite, ort, alt, ordner)) {
        ::rmdir(systempfad(alt));
        return misslungen(ordner);
    }
    if (!umbenennen(Schritt::Einsetzen, frisch, ort, ordner)) {
        std::rename(systempfad(alt), systempfad(ort));
        return misslungen(ordner);
    }
    frisch = alt;
    return true;
}

bool Exportordner::uebernehme()
{
    if (!begonnen)
        return misslungen(ordner);
    wxLogNull still;
    const wxString eltern = W(P(ort).has_parent_path() ? P(ort).parent_path() : fs::path("."));
    if (sicherung) {
        const wxString fehlt = sicherung->warte();
        sicherung.reset();
        if (!fehlt.empty())
            return misslungen(fehlt);
    }
    if (!sichere_Ordner(frisch) || !setze_ein())
        return misslungen(ordner);
    eingesetzt = true;
    const wxString alt = frisch;  // the old folder
    frisch.clear();
    bool ok = sichere_Ordner(eltern) || misslungen(ordner);
    for (const Beilage& b : beilagen) {
        if (ist_eigener_Ordner(b.ziel)) {
            ok = misslungen(b.ziel);
            continue;
        }
        // The file it replaces keeps a name in the side folder, which goes
        // with the old folder: freeing its space would wait for the disk. Where
        // there is no such file yet the link fails, and nothing needs keeping.
        [[maybe_unused]] const int behalten = ::link(systempfad(b.ziel), systempfad(b.zwischen + ".alt"));
        if (!umbenennen(Schritt::Beilage, b.zwischen, b.ziel, b.ziel))
            ok = misslungen(b.ziel);
    }
    for (const auto& z : zwischenordner)
        if (!sichere_Ordner(z.first))
            ok = misslungen(z.first);
    const auto seitenordner = std::move(zwischenordner);
    zwischenordner.clear();
    raeume_auf();
    // Only now: freeing their space would hold up the syncs above.
    if (!alt.empty())
        entferne_spaeter(eltern, W(P(ort).filename()), alt);
    for (const auto& z : seitenordner)
        entferne_spaeter(z.first, W(P(ordner).filename()), z.second);
    return ok;
}
