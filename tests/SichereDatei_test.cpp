#include "Basis/SichereDatei.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <cerrno>
#include <cstring>
#include <array>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace SichereDatei_test {

namespace {

std::vector<uint8_t> bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

int modus(const wxString& pfad)
{
    struct stat st;
    return ::lstat(pfad.utf8_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

wxArrayString eintraege(const wxString& ordner)
{
    wxArrayString namen;
    wxDir::GetAllFiles(ordner, &namen, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    for (wxString& n : namen)
        n = n.AfterLast('/');
    namen.Sort();
    return namen;
}

const std::vector<uint8_t> SCHLUESSEL = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                         0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// The writers that replace files: the plain one and that of the key files.
struct Schreiber
{
    const char* name;
    std::function<bool(const wxString&)> schreibe;
};
const Schreiber schreiber[] = {
    {"file", [](const wxString& p) { return schreibe_Datei_sicher(p, bytes("neu")); }},
    {"key file",
     [](const wxString& p) { return schreibe_Schluesseldatei(p, get_Schluesselmaterial_Standard(), SCHLUESSEL); }},
};

TEST(SichereDatei, APlantedLinkAtTheOldFixedNameIsNotFollowed)
{
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.name);
        hvtest::TempDir dir;
        const wxString ziel = dir.write("ziel", "alt");
        const wxString opfer = dir.write("opfer", "unberuehrt");
        ASSERT_EQ(::symlink(opfer.utf8_str(), (ziel + ".tmp").utf8_str()), 0);
        ASSERT_TRUE(s.schreibe(ziel));
        EXPECT_EQ(hvtest::read_file(opfer), "unberuehrt");
        EXPECT_NE(hvtest::read_file(ziel), "alt");
        struct stat st;
        ASSERT_EQ(::lstat((ziel + ".tmp").utf8_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(eintraege(dir.path()), wxArrayString(3, std::array<wxString, 3>{"opfer", "ziel", "ziel.tmp"}.data()));
    }
}

TEST(SichereDatei, ATakenTemporaryNameIsNeverOpened)
{
    // Whatever name the writer picks is created exclusively: an entry planted
    // there in the meantime makes it pick another, never write through it.
    hvtest::TempDir dir;
    const wxString ziel = dir.write("ziel", "alt");
    SichereDatei f(ziel);
    ASSERT_TRUE(f.ok());
    const wxString erster = f.temporaer();
    EXPECT_TRUE(erster.StartsWith(ziel + "."));
    EXPECT_TRUE(erster.EndsWith(".tmp"));
    SichereDatei g(ziel);
    ASSERT_TRUE(g.ok());
    EXPECT_NE(g.temporaer(), erster);
}

TEST(SichereDatei, TheReplacedFilesModeIsKept)
{
    hvtest::TempDir dir;
    const mode_t maske = ::umask(022);
    struct Fall
    {
        int vorher;  // -1: no file yet
        int rechte;
        SichereDatei::Rechte art;
        int nachher;
    };
    const Fall faelle[] = {
        {0600, 0666, SichereDatei::Rechte::wie_bisher, 0600},
        {0640, 0666, SichereDatei::Rechte::wie_bisher, 0640},
        {-1, 0666, SichereDatei::Rechte::wie_bisher, 0644},
        {-1, 0600, SichereDatei::Rechte::wie_bisher, 0600},
        {0644, 0600, SichereDatei::Rechte::genau, 0600},
        {-1, 0664, SichereDatei::Rechte::genau, 0664},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        const wxString ziel = dir.file(wxString::Format("f%d", i++));
        if (f.vorher >= 0) {
            dir.write(ziel.AfterLast('/'), "alt");
            ASSERT_EQ(::chmod(ziel.utf8_str(), mode_t(f.vorher)), 0);
        }
        ASSERT_TRUE(schreibe_Datei_sicher(ziel, bytes("neu"), f.rechte, f.art));
        EXPECT_EQ(hvtest::read_file(ziel), "neu");
        EXPECT_EQ(modus(ziel), f.nachher);
    }
    ::umask(maske);
}

TEST(SichereDatei, AFailingWriteLeavesTheOldFileAndIsReported)
{
    hvtest::TempDir dir;
    const wxString ziel = dir.write("ziel", "alt");
    SichereDatei f(ziel);
    bool geschrieben = true, abgeschlossen = true;
    // Every write past 1000 bytes fails: the new file breaks off halfway.
    ASSERT_TRUE(hvtest::mit_Dateigrenze(1000, [&]() {
        geschrieben = f.schreibe(std::string(3000, 'x').data(), 3000);
        abgeschlossen = f.abschliessen();
    }));
    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(abgeschlossen);
    EXPECT_EQ(f.fehler(), EFBIG);
    EXPECT_EQ(hvtest::read_file(ziel), "alt");
    EXPECT_EQ(eintraege(dir.path()), wxArrayString(1, std::array<wxString, 1>{"ziel"}.data()));
}

TEST(SichereDatei, ATargetThatCannotBeReplacedIsReportedAndLeftAlone)
{
    hvtest::TempDir dir;
    // A folder of that name: the rename over it fails.
    wxFileName::Mkdir(dir.file("ziel/innen"), 0777, wxPATH_MKDIR_FULL);
    EXPECT_FALSE(schreibe_Datei_sicher(dir.file("ziel"), bytes("neu")));
    EXPECT_TRUE(wxFileName::DirExists(dir.file("ziel/innen")));
    EXPECT_TRUE(eintraege(dir.path()).empty());
    // A folder that does not exist: nothing can be created.
    SichereDatei f(dir.file("fehlt/ziel"));
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.fehler(), ENOENT);
    EXPECT_FALSE(f.schreibe("x", 1));
    EXPECT_FALSE(f.abschliessen());
}

// A FIFO or a device under the target's name (what a link that keeps no file
// leads to) is no file to replace: nothing is written, not even beside it, and
// it stays what it was, also when it appears while the new file is written.
TEST(SichereDatei, AFifoOrADeviceUnderTheTargetsNameIsLeftAlone)
{
    struct Fall
    {
        const char* name;
        mode_t art;
        bool waehrend;  // made after the new file was begun
    };
    const Fall faelle[] = {
        {"a FIFO", S_IFIFO, false},
        {"a FIFO made while the file is written", S_IFIFO, true},
        {"a character device", S_IFCHR, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir dir;
        const wxString ziel = dir.file("ziel");
        auto mache = [&] { return hvtest::mache_Knoten(ziel, f.art == S_IFCHR); };
        if (!f.waehrend && !mache()) {
            if (errno == EPERM)
                continue;  // making a device takes root
            FAIL() << std::strerror(errno);
        }
        int schritte = 0;
        set_Dateischritt_Beobachter([&]() { ++schritte; });
        SichereDatei datei(ziel);
        const bool begonnen = datei.ok() && datei.schreibe("neu", 3);
        const bool angelegt = !f.waehrend || mache();
        const bool fertig = datei.abschliessen();
        set_Dateischritt_Beobachter(nullptr);
        ASSERT_TRUE(angelegt) << std::strerror(errno);
        EXPECT_EQ(begonnen, f.waehrend);
        EXPECT_FALSE(fertig);
        EXPECT_EQ(datei.fehler(), EINVAL);
        EXPECT_TRUE(datei.ziel_keine_Datei());
        EXPECT_EQ(schritte, f.waehrend ? 3 : 0);  // created, written, synced: never renamed
        struct stat st;
        ASSERT_EQ(::lstat(ziel.utf8_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, f.art);
        EXPECT_EQ(eintraege(dir.path()), wxArrayString(1, std::array<wxString, 1>{"ziel"}.data()));
    }
}

TEST(SichereDatei, EveryStepIsReported)
{
    hvtest::TempDir dir;
    int schritte = 0;
    set_Dateischritt_Beobachter([&]() { ++schritte; });
    const bool ok = schreibe_Datei_sicher(dir.file("ziel"), bytes("neu"));
    set_Dateischritt_Beobachter(nullptr);
    EXPECT_TRUE(ok);
    // Created, written, synced, renamed.
    EXPECT_EQ(schritte, 4);
}

}  // namespace

}  // namespace SichereDatei_test
