// Inputs are opened only as regular files: a FIFO, a folder or (where asked)
// a link under the name is refused at once, and a copy never follows a link.
#include <gtest/gtest.h>
#include "Basis/Dateizugang.h"
#include "support/temp_dir.h"
#include <dirent.h>
#include <memory>
#include <cerrno>
#include <ctime>
#include <vector>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Dateizugang_test {

TEST(Dateizugang, OpensOnlyRegularFiles)
{
    hvtest::TempDir tmp;
    tmp.write("datei", "Inhalt");
    ASSERT_EQ(::mkfifo(tmp.file("fifo").fn_str(), 0600), 0);
    ASSERT_EQ(::mkdir(tmp.file("ordner").fn_str(), 0700), 0);
    ASSERT_EQ(::symlink(tmp.file("datei").fn_str(), tmp.file("verweis").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("fifo").fn_str(), tmp.file("fifoverweis").fn_str()), 0);
    struct Fall
    {
        const char* name;
        bool links;
        int fehler;  // 0: opened
    };
    const Fall faelle[] = {
        {"datei", false, 0},           {"verweis", true, 0},     {"verweis", false, ELOOP}, {"fifo", true, EINVAL},
        {"fifoverweis", true, EINVAL}, {"ordner", true, EINVAL}, {"fehlt", true, ENOENT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + (f.links ? " links" : ""));
        errno = 0;
        std::string inhalt = "vorher";
        EXPECT_EQ(lies_Datei(tmp.file(f.name), inhalt, f.links), f.fehler == 0);
        EXPECT_EQ(errno, f.fehler);
        EXPECT_EQ(inhalt, f.fehler == 0 ? "Inhalt" : "");
        wxFile datei;
        EXPECT_EQ(oeffne_Datei(datei, tmp.file(f.name), f.links), f.fehler == 0);
        EXPECT_EQ(datei.IsOpened(), f.fehler == 0);
        wxImage bild;
        EXPECT_FALSE(lade_Bild(bild, tmp.file(f.name)));
        // A regular file behind the name, through a link too.
        const std::string name = f.name;
        EXPECT_EQ(ist_Datei(tmp.file(f.name)), name == "datei" || name == "verweis");
    }
    EXPECT_FALSE(ist_Datei(wxString()));
}

// Bytes read during the run count as their file's only while they are held
// and the file is as it was: not for other bytes of the same content, not
// after the file was replaced, grew or became a link, and not at all for a
// file changed just before it was read.
TEST(Dateizugang, BytesReadCountAsTheirFilesOnlyWhileTheFileIsUnchanged)
{
    hvtest::TempDir tmp;
    const std::vector<unsigned char> inhalt = {'A', 'B', 'C'};
    // Read "now" or a second after the file was written.
    const auto lies = [&](const wxString& pfad, bool gleich_danach) {
        struct stat st;
        EXPECT_EQ(::stat(pfad.fn_str(), &st), 0);
        struct timespec um;
        ::clock_gettime(CLOCK_REALTIME, &um);
        if (!gleich_danach)
            um.tv_sec += 1;
        auto bytes = std::make_shared<const std::vector<unsigned char>>(inhalt);
        merke_Gelesenes(pfad, st, um, bytes);
        return bytes;
    };
    const wxString a = tmp.write("a.png", "ABC");
    auto gelesen = lies(a, false);
    EXPECT_TRUE(hat_gelesene_Bytes(a, *gelesen));
    EXPECT_FALSE(hat_gelesene_Bytes(a, inhalt));
    EXPECT_FALSE(hat_gelesene_Bytes(tmp.file("b.png"), *gelesen));

    tmp.write("neu.png", "ABC");
    ASSERT_EQ(::rename(tmp.file("neu.png").fn_str(), a.fn_str()), 0);
    EXPECT_FALSE(hat_gelesene_Bytes(a, *gelesen));

    gelesen = lies(a, false);
    tmp.write("a.png", "ABCD");
    EXPECT_FALSE(hat_gelesene_Bytes(a, *gelesen));

    tmp.write("a.png", "ABC");
    gelesen = lies(a, false);
    gelesen.reset();
    // Made where the released bytes were, or elsewhere: no longer theirs.
    auto andere = std::make_shared<const std::vector<unsigned char>>(inhalt);
    EXPECT_FALSE(hat_gelesene_Bytes(a, *andere));

    gelesen = lies(a, true);
    EXPECT_FALSE(hat_gelesene_Bytes(a, *gelesen));

    gelesen = lies(a, false);
    ASSERT_EQ(::rename(a.fn_str(), tmp.file("ziel.png").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("ziel.png").fn_str(), a.fn_str()), 0);
    EXPECT_FALSE(hat_gelesene_Bytes(a, *gelesen));
}

// A project's own copy is opened from its folder only: a link at the file or
// at a folder on the way is refused, and so is a name outside the folder; the
// folder itself may be reached through a link.
TEST(Dateizugang, OpensInsideAFolderOnlyWithoutALinkOnTheWay)
{
    hvtest::TempDir tmp;
    tmp.write("p/HV/Symbols/eigen.png", "eigen");
    tmp.write("draussen/fremd.png", "fremd");
    tmp.write("neben.png", "neben");
    ASSERT_EQ(::symlink(tmp.file("draussen/fremd.png").fn_str(), tmp.file("p/HV/Symbols/link.png").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("p/HV/Symbols/eigen.png").fn_str(), tmp.file("p/HV/Symbols/innen.png").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("draussen").fn_str(), tmp.file("p/HV/Ablage").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("p").fn_str(), tmp.file("projekt").fn_str()), 0);
    struct Fall
    {
        const char* ordner;
        const char* pfad;
        int fehler;  // 0: opened, reading `inhalt`
        const char* inhalt;
    };
    const Fall faelle[] = {
        {"p", "p/HV/Symbols/eigen.png", 0, "eigen"},
        {"p/", "p//HV/Symbols/eigen.png", 0, "eigen"},
        {"projekt", "projekt/HV/Symbols/eigen.png", 0, "eigen"},
        {"p", "p/HV/Symbols/link.png", ELOOP, ""},
        {"p", "p/HV/Symbols/innen.png", ELOOP, ""},
        {"p", "p/HV/Ablage/fremd.png", ELOOP, ""},
        {"p/HV/Symbols", "p/HV/Symbols/../../neben.png", EINVAL, ""},
        {"p", "neben.png", EINVAL, ""},
        {"p", "p", EINVAL, ""},
        {"", "p/HV/Symbols/eigen.png", EINVAL, ""},
        {"p", "p/HV/Symbols/fehlt.png", ENOENT, ""},
        {"p", "p/HV/Symbols", EINVAL, ""},
    };
    const auto lies = [&](const wxString& ordner, const wxString& pfad, std::string& inhalt) {
        wxFile datei;
        const bool offen = oeffne_Datei_in(datei, ordner, pfad);
        inhalt.clear();
        if (datei.IsOpened()) {
            inhalt.resize(size_t(datei.Length()));
            datei.Read(&inhalt[0], inhalt.size());
        }
        return offen;
    };
    const auto offene_Deskriptoren = [] {
        size_t n = 0;
        if (DIR* d = ::opendir("/proc/self/fd")) {
            while (::readdir(d))
                ++n;
            ::closedir(d);
        }
        return n;
    };
    const size_t vorher = offene_Deskriptoren();
    // Alone, and in an open round (a project's load) after a file of the
    // project's folder was opened, whose folder the round then keeps.
    for (const bool in_Runde : {false, true}) {
        std::unique_ptr<Oeffnungsrunde> runde(in_Runde ? new Oeffnungsrunde : nullptr);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(in_Runde ? "in a round: " : "") + f.ordner + " " + f.pfad);
            const wxString ordner = *f.ordner ? tmp.file(f.ordner) : wxString();
            std::string inhalt;
            if (in_Runde) {
                ASSERT_TRUE(lies(tmp.file("p"), tmp.file("p/HV/Symbols/eigen.png"), inhalt));
                ASSERT_EQ(inhalt, "eigen");
            }
            errno = 0;
            EXPECT_EQ(lies(ordner, tmp.file(f.pfad), inhalt), f.fehler == 0);
            EXPECT_EQ(errno, f.fehler);
            EXPECT_EQ(inhalt, f.inhalt);
        }
    }
    // The round's end lets go of the folder it kept.
    EXPECT_EQ(offene_Deskriptoren(), vorher);
}

TEST(Dateizugang, CopyNeverFollowsALink)
{
    hvtest::TempDir tmp;
    tmp.write("datei", "Inhalt");
    tmp.write("draussen", "bleibt");
    ASSERT_EQ(::chmod(tmp.file("datei").fn_str(), 0640), 0);
    ASSERT_EQ(::symlink(tmp.file("datei").fn_str(), tmp.file("verweis").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("draussen").fn_str(), tmp.file("ziel").fn_str()), 0);
    ASSERT_EQ(::mkfifo(tmp.file("fifo").fn_str(), 0600), 0);
    EXPECT_FALSE(kopiere_Datei(tmp.file("verweis"), tmp.file("kopie1")));
    EXPECT_FALSE(kopiere_Datei(tmp.file("fifo"), tmp.file("kopie2")));
    EXPECT_FALSE(kopiere_Datei(tmp.file("datei"), tmp.file("ziel")));
    EXPECT_EQ(hvtest::read_file(tmp.file("draussen")), "bleibt");
    ASSERT_TRUE(kopiere_Datei(tmp.file("datei"), tmp.file("kopie")));
    EXPECT_EQ(hvtest::read_file(tmp.file("kopie")), "Inhalt");
    struct stat st;
    ASSERT_EQ(::stat(tmp.file("kopie").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(ist_Verweis(tmp.file("datei")));
    EXPECT_TRUE(ist_Verweis(tmp.file("ziel")));
    EXPECT_TRUE(ist_eigener_Ordner(tmp.path() + "/"));
}

// A path goes to the system as the toolkit's conversion gives it, whether it
// is ASCII (copied at once) or not, and a name comes back the same way.
TEST(Dateizugang, PathsReachTheSystemAsTheToolkitConvertsThem)
{
    const wxString pfade[] = {
        "",
        "/tmp/a b/Schema 1/Onlineschema.html",
        wxString(300, 'x'),
        wxString::FromUTF8("/tmp/Größe/ä.html"),
        wxString::FromUTF8("/tmp/名前"),
        wxString(L"/tmp/a\x7Fb"),
        wxString(L"a\0b", 3),
    };
    for (const wxString& pfad : pfade) {
        SCOPED_TRACE(std::string(pfad.utf8_str()));
        const wxCharBuffer ist = systempfad(pfad), soll = pfad.fn_str();
        ASSERT_EQ(ist.data() == nullptr, soll.data() == nullptr);
        if (soll.data()) {
            EXPECT_EQ(std::string(ist.data()), std::string(soll.data()));
            EXPECT_EQ(aus_Systempfad(soll.data()), wxString(soll.data(), wxConvFile));
        }
    }
    // The file a path of either kind names is the one opened.
    hvtest::TempDir tmp;
    for (const char* name : {"ascii.txt", "grüße.txt"}) {
        SCOPED_TRACE(name);
        const wxString pfad = tmp.write(wxString::FromUTF8(name), name);
        std::string inhalt;
        ASSERT_TRUE(lies_Datei(pfad, inhalt));
        EXPECT_EQ(inhalt, name);
        EXPECT_FALSE(ist_Verweis(pfad));
    }
}

}  // namespace Dateizugang_test
