#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/thread.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ctime>
#include <iterator>
#include <unordered_map>

wxCharBuffer systempfad(const wxString& pfad)
{
    const size_t n = pfad.length();
    const wchar_t* w = pfad.wc_str();
    wxCharBuffer bytes(n);
    char* p = bytes.data();
    for (size_t i = 0; i < n; ++i) {
        if (w[i] <= 0 || w[i] >= 0x80)
            return pfad.fn_str();
        p[i] = char(w[i]);
    }
    return bytes;
}

wxString aus_Systempfad(const char* pfad)
{
    size_t n = 0;
    for (; pfad[n]; ++n)
        if (static_cast<unsigned char>(pfad[n]) >= 0x80)
            return wxString(pfad, wxConvFile);
    return wxString::FromAscii(pfad, n);
}

namespace {
// Keeps the descriptor only when it is a regular file; blocking again. Its
// state into `stand` where one is asked for.
int nur_regulaer(int fd, struct stat* stand = nullptr)
{
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = ::fstat(fd, &st) != 0 ? errno : EINVAL;
        ::close(fd);
        errno = e;
        return -1;
    }
    // The descriptor was opened with no other status flag (see lesend): they
    // are set at once, without asking for them first.
    ::fcntl(fd, F_SETFL, 0);
    if (stand)
        *stand = st;
    return fd;
}

// Without O_NONBLOCK the open of a FIFO would wait for a writer.
constexpr int lesend = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

int abgelehnt(int e)
{
    errno = e;
    return -1;
}

bool uebernimm_Dateizugang(wxFile& datei, int fd)
{
    if (fd < 0)
        return false;
    datei.Attach(fd);
    return true;
}
}

int oeffne_zum_Lesen(const wxString& pfad, bool links, struct stat* stand)
{
    return nur_regulaer(::open(systempfad(pfad), lesend | (links ? 0 : O_NOFOLLOW)), stand);
}

size_t lies_bis(int fd, void* ziel, size_t n)
{
    auto* p = static_cast<char*>(ziel);
    size_t gelesen = 0;
    while (gelesen < n) {
        const ssize_t r = ::read(fd, p + gelesen, n - gelesen);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        gelesen += size_t(r);
    }
    return gelesen;
}

bool haelt_genau(const wxString& pfad, const std::vector<unsigned char>& bytes)
{
    const int fd = oeffne_zum_Lesen(pfad, false);
    if (fd < 0)
        return false;
    std::vector<unsigned char> inhalt(bytes.size() + 1);
    const size_t n = lies_bis(fd, inhalt.data(), inhalt.size());
    ::close(fd);
    return n == bytes.size() && (bytes.empty() || std::memcmp(inhalt.data(), bytes.data(), bytes.size()) == 0);
}

namespace {
// What a read left of a file, by the path it was read from.
struct Gelesenes
{
    dev_t geraet;
    ino_t inode;
    off_t groesse;
    struct timespec geaendert, veraendert;  // modification and change time
    std::weak_ptr<const std::vector<unsigned char>> bytes;
};
std::unordered_map<std::wstring, Gelesenes>& gelesenes()
{
    static std::unordered_map<std::wstring, Gelesenes> g;
    return g;
}
bool gleich(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
// The clock's steps for file times are a few milliseconds at most.
constexpr long long SICHERHEIT_NS = 100 * 1000 * 1000LL;
long long ns(const struct timespec& t)
{
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
}  // namespace

void merke_Gelesenes(const wxString& pfad, const struct stat& stand, const struct timespec& gelesen_um,
                     const std::shared_ptr<const std::vector<unsigned char>>& bytes)
{
    if (!wxIsMainThread() || !bytes || !S_ISREG(stand.st_mode))
        return;
    auto& g = gelesenes();
    const std::wstring schluessel = pfad.ToStdWstring();
    if (ns(stand.st_ctim) >= ns(gelesen_um) - SICHERHEIT_NS || size_t(stand.st_size) != bytes->size()) {
        g.erase(schluessel);
        return;
    }
    // Entries whose bytes are gone are dropped now and then.
    if (g.size() >= 4096 && g.size() % 4096 == 0)
        for (auto it = g.begin(); it != g.end();)
            it = it->second.bytes.expired() ? g.erase(it) : std::next(it);
    g[schluessel] = {stand.st_dev, stand.st_ino, stand.st_size, stand.st_mtim, stand.st_ctim, bytes};
}

bool hat_gelesene_Bytes(const wxString& pfad, const std::vector<unsigned char>& bytes)
{
    if (!wxIsMainThread())
        return false;
    auto& g = gelesenes();
    const auto it = g.find(pfad.ToStdWstring());
    if (it == g.end())
        return false;
    const Gelesenes& e = it->second;
    const auto gehalten = e.bytes.lock();
    struct stat st;
    return gehalten && gehalten.get() == &bytes && ::lstat(systempfad(pfad), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_dev == e.geraet && st.st_ino == e.inode && st.st_size == e.groesse &&
           gleich(st.st_mtim, e.geaendert) && gleich(st.st_ctim, e.veraendert);
}

bool oeffne_Datei(wxFile& datei, const wxString& pfad, bool links)
{
    return uebernimm_Dateizugang(datei, oeffne_zum_Lesen(pfad, links));
}

namespace {
// The folder a file was last opened in during an open round: the path it was
// reached by from `ordner` (checked step by step then) and its descriptor.
struct Ordnergedaechtnis
{
    int runden = 0;
    wxString weg;
    int fd = -1;
    void vergiss()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        weg.clear();
    }
};

Ordnergedaechtnis& ordnergedaechtnis()
{
    static Ordnergedaechtnis g;
    return g;
}
}  // namespace

Oeffnungsrunde::Oeffnungsrunde()
{
    if (wxIsMainThread())
        ++ordnergedaechtnis().runden;
}

Oeffnungsrunde::~Oeffnungsrunde()
{
    if (wxIsMainThread() && --ordnergedaechtnis().runden == 0)
        ordnergedaechtnis().vergiss();
}

int oeffne_zum_Lesen_in(const wxString& ordner, const wxString& pfad, struct stat* stand)
{
    wxString basis = ordner;
    // Wide literals: a narrow one is converted through the C library at every
    // use, and a project's load opens thousands of pictures.
    while (basis.length() > 1 && basis.EndsWith(wxS("/")))
        basis.RemoveLast();
    wxString rest;
    if (basis.empty() || !pfad.StartsWith(basis == wxS("/") ? basis : basis + wxS("/"), &rest))
        return abgelehnt(EINVAL);
    wxArrayString teile;
    for (const wxString& teil : wxSplit(rest, '/', '\0'))
        if (!teil.empty())
            teile.Add(teil);
    if (teile.empty())
        return abgelehnt(EINVAL);
    // During an open round (a project's load) the folder of the file before
    // is opened once: its descriptor, reached step by step as below, stays
    // the folder that was checked.
    Ordnergedaechtnis* g = wxIsMainThread() && ordnergedaechtnis().runden > 0 ? &ordnergedaechtnis() : nullptr;
    wxString weg = basis;
    for (size_t i = 0; i + 1 < teile.size(); ++i)
        weg += wxS("/") + teile[i];
    const bool bekannt = g && g->fd >= 0 && g->weg == weg;
    // Each step is opened from the one before without following a link, so no
    // link can be swapped in between a check and the open.
    int fd = bekannt ? g->fd : ::open(systempfad(basis), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (size_t i = bekannt ? teile.size() - 1 : 0; fd >= 0 && i < teile.size(); ++i) {
        if (teile[i] == wxS(".") || teile[i] == wxS("..")) {
            if (fd != (g ? g->fd : -1))
                ::close(fd);
            return abgelehnt(EINVAL);
        }
        const bool letzter = i + 1 == teile.size();
        const int naechster =
            ::openat(fd, systempfad(teile[i]), (letzter ? lesend : O_RDONLY | O_DIRECTORY | O_CLOEXEC) | O_NOFOLLOW);
        int e = errno;
        // A folder opened without following refuses a link as no folder.
        struct stat st;
        if (naechster < 0 && e == ENOTDIR && ::fstatat(fd, systempfad(teile[i]), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode))
            e = ELOOP;
        if (letzter && g && !bekannt) {
            // The file's folder is kept for the next file of the round.
            g->vergiss();
            g->weg = weg;
            g->fd = fd;
        } else if (fd != (g ? g->fd : -1)) {
            ::close(fd);
        }
        errno = e;
        fd = naechster;
    }
    return nur_regulaer(fd, stand);
}

bool oeffne_Datei_in(wxFile& datei, const wxString& ordner, const wxString& pfad)
{
    return uebernimm_Dateizugang(datei, oeffne_zum_Lesen_in(ordner, pfad));
}

namespace {
bool schreibe_ganz(int fd, const char* daten, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, daten, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        daten += w;
        n -= size_t(w);
    }
    return true;
}
}

bool kopiere_Datei(const wxString& von, const wxString& nach)
{
    const int ein = oeffne_zum_Lesen(von, false);
    if (ein < 0)
        return false;
    struct stat st, ziel;
    const int aus = ::fstat(ein, &st) == 0
                        ? ::open(systempfad(nach), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777)
                        : -1;
    if (aus >= 0 && ::fstat(aus, &ziel) == 0 && ziel.st_dev == st.st_dev && ziel.st_ino == st.st_ino) {
        // Copied onto itself: emptying the target first would lose the file.
        ::close(aus);
        ::close(ein);
        return true;
    }
    // The copy has exactly the source's permissions, whatever the umask.
    bool ok = aus >= 0 && ::ftruncate(aus, 0) == 0 && ::fchmod(aus, st.st_mode & 07777) == 0;
    char puffer[65536];
    while (ok) {
        const ssize_t n = ::read(ein, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = schreibe_ganz(aus, puffer, size_t(n));
    }
    ::close(ein);
    if (aus >= 0)
        ok = ::close(aus) == 0 && ok;
    return ok;
}

bool lies_Datei(const wxString& pfad, std::string& inhalt, bool links)
{
    inhalt.clear();
    const int fd = oeffne_zum_Lesen(pfad, links);
    if (fd < 0)
        return false;
    char puffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            inhalt.append(puffer, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ok = n == 0;
        break;
    }
    ::close(fd);
    return ok;
}

namespace {
bool lade_Bild_aus(wxImage& bild, const wxString& pfad, std::string& inhalt, wxBitmapType typ, int index)
{
    if (!lies_Datei(pfad, inhalt))
        return false;
    wxMemoryInputStream ein(inhalt.data(), inhalt.size());
    return bild.LoadFile(ein, typ, index) && bild.IsOk();
}
}

bool lade_Bild(wxImage& bild, const wxString& pfad, wxBitmapType typ, int index)
{
    std::string inhalt;
    return lade_Bild_aus(bild, pfad, inhalt, typ, index);
}

bool lade_Bild_mit_Datei(wxImage& bild, const wxString& pfad, std::string& inhalt)
{
    return lade_Bild_aus(bild, pfad, inhalt, wxBITMAP_TYPE_ANY, -1);
}

namespace {
bool in_Systemordner(const std::string& pfad)
{
    for (const char* ordner : {"/dev", "/proc"}) {
        const size_t n = std::strlen(ordner);
        if (pfad.compare(0, n, ordner) == 0 && (pfad.size() == n || pfad[n] == '/'))
            return true;
    }
    return false;
}

// Follows the name link by link, each folder on the way taken as the system
// resolves it: true when a name or a folder on the way lies in /dev or /proc.
bool fuehrt_ueber_Systemordner(std::string pfad)
{
    // The system gives up on longer chains of links, and so does the open.
    for (int schritt = 0; schritt < 40 && !pfad.empty(); ++schritt) {
        if (in_Systemordner(pfad))
            return true;
        const size_t schnitt = pfad.rfind('/');
        const std::string name = pfad.substr(schnitt + 1);
        char* echt = ::realpath(schnitt == 0 ? "/" : pfad.substr(0, schnitt).c_str(), nullptr);
        if (!echt)
            return false;  // no such folder: the open fails on its own
        std::string ordner(echt);
        std::free(echt);
        if (in_Systemordner(ordner))
            return true;
        if (ordner != "/")
            ordner += '/';
        struct stat st;
        if (name.empty() || ::lstat((ordner + name).c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return false;
        char ziel[PATH_MAX];
        const ssize_t n = ::readlink((ordner + name).c_str(), ziel, sizeof ziel);
        if (n <= 0 || size_t(n) >= sizeof ziel)
            return false;
        pfad = ziel[0] == '/' ? std::string(ziel, size_t(n)) : ordner + std::string(ziel, size_t(n));
    }
    return false;
}
}  // namespace

wxString pruefe_Dateiort(const wxString& pfad)
{
    wxFileName voll(pfad);
    voll.MakeAbsolute();
    const wxCharBuffer bytes = systempfad(voll.GetFullPath());
    if (!bytes.data() || !fuehrt_ueber_Systemordner(bytes.data()))
        return wxString();
    return wxString::Format(uebersetzt("Die Datei %s wird nicht geöffnet: ihr Name führt über /dev oder /proc, "
                                       "wo Geräte und Prozesse stehen, keine Dateien eines Ordners."),
                            pfad);
}

namespace {
// The name's own kind: a trailing slash would make lstat follow a link.
bool art(const wxString& pfad, struct stat& st)
{
    wxString name = pfad;
    while (name.length() > 1 && name.EndsWith("/"))
        name.RemoveLast();
    return ::lstat(systempfad(name), &st) == 0;
}
}

bool ist_Verweis(const wxString& pfad)
{
    struct stat st;
    return art(pfad, st) && S_ISLNK(st.st_mode);
}

bool ist_Datei(const wxString& pfad)
{
    struct stat st;
    return !pfad.empty() && ::stat(systempfad(pfad), &st) == 0 && S_ISREG(st.st_mode);
}

bool ist_eigener_Ordner(const wxString& pfad)
{
    struct stat st;
    return art(pfad, st) && S_ISDIR(st.st_mode);
}
