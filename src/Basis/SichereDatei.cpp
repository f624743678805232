/*
 * Replaces a file as a whole: the bytes go to a temporary file beside the target, which is synced
 * and then renamed over it, so the target's name leads to the old content or the new, not to half
 * of either. The constructor creates the temporary file, schreibe appends to it and abschliessen
 * puts it in place; without that last call the destructor throws it away. The first error stays in
 * fehlercode. Pictures take this path too unless an installed Bildablage accepts their folder.
 */
#include "Basis/SichereDatei.h"
#include <wx/filename.h>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Dateischritt_Beobachter& beobachter()
{
    static Dateischritt_Beobachter b;
    return b;
}

std::string als_Bytes(const wxString& s)
{
    return std::string(s.utf8_str());
}

// A FIFO, a device or a socket under the target's name is no file to replace
// (the /dev/null a settings link leads to so as to keep none, a pipe another
// program reads): a rename over it would put an ordinary file in its place.
// A folder is left to the rename, which refuses it.
bool ersetzbar(const std::string& ziel)
{
    struct stat st;
    // lstat looks at a link itself, so a link counts as replaceable wherever it leads. A name that
    // lstat cannot find does too.
    return ::lstat(ziel.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode);
}

}  // namespace

wxString zufallsteil()
{
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 gen{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
    // Both bounds are included: sizeof counts 62 characters and the closing null, 63, so the last
    // index is 61, the '9'.
    std::uniform_int_distribution<int> d(0, int(sizeof zeichen) - 2);
    wxString s;
    for (int i = 0; i < 6; ++i)
        s += zeichen[d(gen)];
    return s;
}

void set_Dateischritt_Beobachter(Dateischritt_Beobachter b)
{
    beobachter() = std::move(b);
}

void dateischritt()
{
    if (beobachter())
        beobachter()();
}

bool sichere_Ordner(const wxString& ordner)
{
    const int d = ::open(als_Bytes(ordner.empty() ? wxString(".") : ordner).c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return false;
    // Some file systems cannot sync a folder; their entries are as durable as they get.
    const bool ok = ::fsync(d) == 0 || errno == EINVAL || errno == EROFS;
    ::close(d);
    return ok;
}

SichereDatei::SichereDatei(const wxString& ziel, int rechte, Rechte art) : ziel(ziel), rechte(rechte & 07777), art(art)
{
    if (!pruefe_Ziel())
        return;
    // Unique names created with O_EXCL: an entry of that name, planted or left
    // over, makes the attempt fail and the next name is tried.
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        const wxString name = ziel + "." + zufallsteil() + ".tmp";
        // With Rechte::genau the file stays private to its owner until abschliessen sets the exact
        // mode; otherwise the umask narrows the given one.
        fd = ::open(als_Bytes(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    this->art == Rechte::genau ? 0600 : this->rechte);
        if (fd >= 0)
            tmp = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0)
        fehlercode = errno ? errno : EEXIST;
    else
        dateischritt();
}

SichereDatei::~SichereDatei()
{
    verwerfen();
}

// Resets both fields, so a second call does nothing.
void SichereDatei::verwerfen()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!tmp.empty())
        ::unlink(als_Bytes(tmp).c_str());
    tmp.clear();
}

// Keeps the first error, so that failures which follow from it do not hide the cause.
bool SichereDatei::scheitern(int e)
{
    if (fehlercode == 0)
        fehlercode = e ? e : EIO;
    return false;
}

// Asked before the temporary file is created and again just before the rename, as the target may
// have changed in between.
bool SichereDatei::pruefe_Ziel()
{
    keine_Datei = !ersetzbar(als_Bytes(ziel));
    return !keine_Datei || scheitern(EINVAL);
}

bool SichereDatei::schreibe(const void* daten, size_t n)
{
    if (!ok())
        return false;
    const char* p = static_cast<const char*>(daten);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk.
        if (w <= 0)
            return scheitern(w < 0 ? errno : ENOSPC);
        p += w;
        n -= size_t(w);
    }
    dateischritt();
    return true;
}

bool SichereDatei::abschliessen()
{
    if (!ok()) {
        verwerfen();
        return false;
    }
    // -1 leaves the mode from creation. Unless the mode is to be exact, a regular file being
    // replaced passes its own on, say 0640.
    int modus = -1;
    struct stat alt;
    if (art == Rechte::genau)
        modus = rechte;
    else if (::lstat(als_Bytes(ziel).c_str(), &alt) == 0 && S_ISREG(alt.st_mode))
        modus = int(alt.st_mode & 07777);
    if (modus >= 0 && ::fchmod(fd, mode_t(modus)) != 0)
        scheitern(errno);
    // Must come before the rename: otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (ok() && ::fsync(fd) != 0)
        scheitern(errno);
    dateischritt();
    if (::close(fd) != 0)
        scheitern(errno);
    // Reset even when close failed, so that verwerfen does not close the descriptor again.
    fd = -1;
    if (fehlercode == 0)
        pruefe_Ziel();
    if (fehlercode == 0 && ::rename(als_Bytes(tmp).c_str(), als_Bytes(ziel).c_str()) != 0)
        scheitern(errno);
    if (fehlercode != 0) {
        verwerfen();
        return false;
    }
    // The temporary name is gone after the rename; cleared, it leaves the destructor nothing to
    // remove.
    tmp.clear();
    dateischritt();
    // "a.txt" gives ".", "/tmp/a" gives "/tmp"; "/a" gives an empty string, which means the root
    // here but "." to sichere_Ordner.
    const wxString ordner = ziel.Contains("/") ? ziel.BeforeLast('/') : wxString(".");
    // The new file is already in place here; false then says only that its folder entry was not
    // synced.
    if (!sichere_Ordner(ordner.empty() ? wxString("/") : ordner))
        return scheitern(errno);
    return true;
}

bool schreibe_Datei_sicher(const wxString& pfad, const std::vector<uint8_t>& bytes, int rechte,
                           SichereDatei::Rechte art)
{
    SichereDatei f(pfad, rechte, art);
    return f.schreibe(bytes.data(), bytes.size()) && f.abschliessen();
}

bool schreibe_Datei_einfach(const wxString& pfad, const std::vector<uint8_t>& bytes)
{
    // O_EXCL refuses an existing name, so this creates files but overwrites none.
    const int fd = ::open(als_Bytes(pfad).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    dateischritt();
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    bool ok = true;
    while (n > 0 && ok) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        ok = w > 0;
        if (ok)
            p += w, n -= size_t(w);
    }
    // close stands first so that it runs after a failed write too.
    ok = ::close(fd) == 0 && ok;
    dateischritt();
    return ok;
}

namespace {

Bildablage*& laufende_Ablage()
{
    // Not owned: the pointer is never deleted here, so the object must live until another or null
    // is set.
    static Bildablage* a = nullptr;
    return a;
}

}  // namespace

void set_Bildablage(Bildablage* ablage)
{
    laufende_Ablage() = ablage;
}

bool schreibe_Bild(const wxString& ordner, const wxString& name, const std::vector<uint8_t>& bytes)
{
    if (Bildablage* a = laufende_Ablage(); a && a->nimmt(ordner))
        return a->lege_ab(ordner, name, bytes);
    return (wxFileName::DirExists(ordner) || wxFileName::Mkdir(ordner, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) &&
           schreibe_Datei_sicher(ordner + "/" + name, bytes);
}
