#include <gtest/gtest.h>
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <wx/dir.h>
#include <wx/filefn.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class RegistryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user = tmp.write("user.ini", "lang=de\n");
        system = tmp.write("system.ini", "lang=fr\n");
        Registry::set_file_paths(user, system);
    }
    void TearDown() override { Registry::set_file_paths("", ""); }

    hvtest::TempDir tmp;
    wxString user, system;
};

TEST_F(RegistryFiles, ScopeSwitchRecreatesAndWritesOnClose)
{
    const int c0 = Registry::creation_count();
    EXPECT_EQ(Registry("HKLM").read_string("lang"), "fr");
    EXPECT_EQ(Registry::creation_count(), c0 + 1);
    EXPECT_EQ(Registry().read_string("lang"), "de");
    EXPECT_EQ(Registry::creation_count(), c0 + 2);
    Registry reg;
    EXPECT_EQ(Registry::creation_count(), c0 + 2);  // same scope: the object is kept
    EXPECT_TRUE(reg.write_string("LastDatFile", "/p/a b.dat"));
    EXPECT_EQ(Registry::creation_count(), c0 + 2);
    EXPECT_EQ(hvtest::read_file(user), "lang=de\n");  // not yet on disk

    EXPECT_EQ(Registry("HKLM").read_string("LastDatFile"), "");  // the switch closes the user file
    EXPECT_EQ(Registry::creation_count(), c0 + 3);
    EXPECT_EQ(hvtest::read_file(user), "lang=de\nLastDatFile=/p/a b.dat\n");
    EXPECT_EQ(hvtest::read_file(system), "lang=fr\n");
    EXPECT_EQ(reg.read_string("LastDatFile"), "/p/a b.dat");
    EXPECT_EQ(Registry::creation_count(), c0 + 4);
}

TEST_F(RegistryFiles, ScopeNames)
{
    EXPECT_EQ(Registry().get_scope(), Registry::USER);
    EXPECT_EQ(Registry("").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("HKLM").get_scope(), Registry::SYSTEM);
    EXPECT_EQ(Registry("hklm").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("HKLM ").get_scope(), Registry::USER);
    EXPECT_EQ(Registry("hklm").read_string("lang"), "de");
}

TEST_F(RegistryFiles, MissingKeyIsEmpty)
{
    EXPECT_EQ(Registry().read_string("file9"), "");
    EXPECT_EQ(Registry("HKLM").read_string("MainFrame_x"), "");
}

TEST_F(RegistryFiles, MissingFileGivesEmptyConfigAndIsCreatedOnClose)
{
    const wxString fresh = tmp.file("neu/user.ini");
    wxMkdir(tmp.file("neu"));
    Registry::set_file_paths(fresh, system);
    EXPECT_EQ(Registry().read_string("lang"), "");
    EXPECT_TRUE(Registry().write_string("lang", "en"));
    EXPECT_FALSE(wxFileExists(fresh));
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(fresh), "lang=en\n");
}

// A settings file kept as a symbolic link (into a folder of dotfiles, itself
// perhaps reached through another link) is written through the links: the
// file they lead to gets the new settings and keeps its mode, every link stays.
TEST_F(RegistryFiles, ALinkedSettingsFileIsWrittenWhereTheLinkPoints)
{
    struct Fall
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // link (in the folder) -> what it holds
    };
    const Fall faelle[] = {
        {"an absolute link", {{"home/.HV-Vazarizi", "@/dotfiles/hv.ini"}}},
        {"a relative link", {{"home/.HV-Vazarizi", "../dotfiles/hv.ini"}}},
        {"a link to a link", {{"home/.HV-Vazarizi", "@/home/kette"}, {"home/kette", "../dotfiles/hv.ini"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir ordner;
        const wxString ziel = ordner.write("dotfiles/hv.ini", "lang=de\n");
        ASSERT_EQ(::chmod(ziel.fn_str(), 0600), 0);
        ASSERT_TRUE(wxMkdir(ordner.file("home")));
        std::vector<std::pair<wxString, std::string>> links;
        for (const auto& [link, inhalt] : f.links) {
            std::string text = inhalt;
            if (text[0] == '@')
                text = ordner.path().utf8_string() + text.substr(1);
            links.push_back({ordner.file(link), text});
            ASSERT_EQ(::symlink(text.c_str(), links.back().first.fn_str()), 0);
        }
        Registry::set_file_paths(links.front().first, system);
        EXPECT_EQ(Registry().read_string("lang"), "de");
        EXPECT_TRUE(Registry().write_string("lang", "en"));
        EXPECT_TRUE(Registry::close_shared());
        EXPECT_EQ(hvtest::read_file(ziel), "lang=en\n");
        struct stat st;
        ASSERT_EQ(::stat(ziel.fn_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        for (const auto& [link, text] : links) {
            char gelesen[4096];
            const ssize_t n = ::readlink(link.fn_str(), gelesen, sizeof gelesen);
            EXPECT_EQ(n >= 0 ? std::string(gelesen, size_t(n)) : std::string("no link"), text);
        }
        // Nothing else is left in either folder.
        for (const auto& [name, anzahl] : {std::pair<const char*, size_t>{"home", links.size()}, {"dotfiles", 1}}) {
            wxArrayString dateien;
            wxDir::GetAllFiles(ordner.file(name), &dateien, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
            EXPECT_EQ(dateien.size(), anzahl) << name;
        }
    }
}

namespace {

// What one run of the settings on a file gives: the language read, whether the
// write was taken and the close wrote the file, what the close said on standard error.
struct Lauf
{
    std::string gelesen;
    bool geschrieben = false;
    bool geschlossen = true;
    std::string fehler;
};

Lauf durchlauf(const wxString& datei, const wxString& system)
{
    Lauf l;
    Registry::set_file_paths(datei, system);
    l.gelesen = Registry().read_string("lang").utf8_string();
    l.geschrieben = Registry().write_string("lang", "en");
    testing::internal::CaptureStderr();
    l.geschlossen = Registry::close_shared();
    l.fehler = testing::internal::GetCapturedStderr();
    return l;
}

// The same in a process of its own, run as another user when the tests run as
// root, so that whatever the writer does it cannot replace a file of the
// system. `ging`: false when the process could not change its user.
Lauf als_Nutzer(const wxString& datei, const wxString& system, bool& ging)
{
    int rohr[2];
    ging = false;
    if (::pipe(rohr) != 0)
        return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        ::alarm(30);
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(10);
        const Lauf l = durchlauf(datei, system);
        std::string text = std::string(1, l.geschrieben ? '1' : '0') + (l.geschlossen ? '1' : '0') + l.gelesen;
        text += '\0' + l.fehler;
        ::_exit(::write(rohr[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 11);
    }
    ::close(rohr[1]);
    std::string text;
    char puffer[512];
    for (ssize_t n; kind > 0 && (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, size_t(n));
    ::close(rohr[0]);
    int status = -1;
    if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        text.size() < 3 || text.find('\0') == std::string::npos)
        return {};
    ging = true;
    Lauf l;
    l.geschrieben = text[0] == '1';
    l.geschlossen = text[1] == '1';
    l.gelesen = text.substr(2, text.find('\0') - 2);
    l.fehler = text.substr(text.find('\0') + 1);
    return l;
}

std::vector<std::string> eintraege(const wxString& ordner)
{
    std::vector<std::string> namen;
    if (DIR* d = ::opendir(ordner.fn_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                namen.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace

// A settings file kept as a link to a FIFO or a device (to /dev/null, to keep
// no settings) reads as empty, and the settings are never written there: the
// FIFO or device stays, nothing is made beside it, the link stays as it is,
// and standard error says so. Nothing here opens a FIFO, and /dev/null is only
// tried by a process that may not write it.
TEST_F(RegistryFiles, ALinkToAFifoOrADeviceIsReadAsEmptyAndNeverWritten)
{
    enum Art { FIFO, GERAET, DEV_NULL };
    struct Fall
    {
        const char* name;
        Art art;
        bool verweis;  // the settings' name is a link to it; else it is under that name itself
    };
    const Fall faelle[] = {
        {"a link to a FIFO", FIFO, true},
        {"a FIFO under the settings' own name", FIFO, false},
        {"a link to a device of the test's own", GERAET, true},
        {"a link to /dev/null", DEV_NULL, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvtest::TempDir ordner;
        const wxString name = ordner.file(".HV-Vazarizi");
        const wxString ziel = f.art == DEV_NULL ? wxString("/dev/null") : f.verweis ? ordner.file("ziel") : name;
        if (f.art != DEV_NULL && !hvtest::mache_Knoten(ziel, f.art == GERAET)) {
            if (errno == EPERM)
                continue;  // making a device takes root
            FAIL() << std::strerror(errno);
        }
        if (f.verweis) {
            ASSERT_EQ(::symlink(ziel.fn_str(), name.fn_str()), 0);
        }
        struct stat vorher, nachher;
        ASSERT_EQ(::lstat(ziel.fn_str(), &vorher), 0);
        Lauf l;
        if (f.art == DEV_NULL) {
            ASSERT_EQ(::chmod(ordner.path().fn_str(), 0755), 0);
            bool ging;
            l = als_Nutzer(name, system, ging);
            if (!ging)
                GTEST_SKIP() << "no process of another user";
        } else {
            l = durchlauf(name, system);
        }
        EXPECT_EQ(l.gelesen, "");
        EXPECT_TRUE(l.geschrieben);
        EXPECT_FALSE(l.geschlossen);
        EXPECT_EQ(l.fehler, "HV-Vazarizi: the settings are not written to " + name.utf8_string() + ": " +
                                ziel.utf8_string() + " is not a regular file and is left as it is\n");
        ASSERT_EQ(::lstat(ziel.fn_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_rdev, vorher.st_rdev);
        if (f.verweis) {
            char gelesen[4096];
            const ssize_t n = ::readlink(name.fn_str(), gelesen, sizeof gelesen);
            EXPECT_EQ(n >= 0 ? std::string(gelesen, size_t(n)) : std::string("no link"), ziel.utf8_string());
        }
        const std::vector<std::string> bleibt =
            f.art == DEV_NULL || !f.verweis ? std::vector<std::string>{".HV-Vazarizi"}
                                            : std::vector<std::string>{".HV-Vazarizi", "ziel"};
        EXPECT_EQ(eintraege(ordner.path()), bleibt);
    }
}

TEST_F(RegistryFiles, ValuesComeBackAsWritten)
{
    const wxString values[] = {"C:\\Projekte\\Anlage 1\\projekt.xml", "$HOME/bilder", "%APPDATA%\\x",
                               " vorne und hinten ", wxString::FromUTF8("Übersicht ärger"), "a=b;c#d", ""};
    for (size_t i = 0; i < WXSIZEOF(values); ++i)
        EXPECT_TRUE(Registry().write_string(wxString::Format("k%zu", i), values[i]));
    Registry::close_shared();  // through the file
    for (size_t i = 0; i < WXSIZEOF(values); ++i)
        EXPECT_EQ(Registry().read_string(wxString::Format("k%zu", i)), values[i]) << i;
}

struct UnsignedCase
{
    const char* stored;  // nullptr: key not written
    unsigned long expected;
};

class ReadUnsigned : public RegistryFiles, public ::testing::WithParamInterface<UnsignedCase>
{
};

TEST_P(ReadUnsigned, BackupsFallBackToFive)
{
    if (GetParam().stored)
        Registry().write_string("AnzahlBackups", GetParam().stored);
    EXPECT_EQ(Registry().read_unsigned("AnzahlBackups", 5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadUnsigned,
                         ::testing::Values(UnsignedCase{nullptr, 5}, UnsignedCase{"", 5}, UnsignedCase{"abc", 5},
                                           UnsignedCase{"12abc", 5}, UnsignedCase{"-3", 5},
                                           UnsignedCase{"+7", 5}, UnsignedCase{" 7", 5},
                                           UnsignedCase{"99999999999999999999999", 5}, UnsignedCase{"0", 0},
                                           UnsignedCase{"7", 7}, UnsignedCase{"0012", 12}));

TEST_F(RegistryFiles, MaxElementsEmptyIs500)
{
    Registry().write_string("max_anz_element_Pontor_Seite", "");
    EXPECT_EQ(Registry().read_unsigned("max_anz_element_Pontor_Seite", 500), 500u);
    Registry().write_string("max_anz_element_Pontor_Seite", "800");
    EXPECT_EQ(Registry().read_unsigned("max_anz_element_Pontor_Seite", 500), 800u);
}

// A value written again after the settings were written out, closed or the
// scope switched reaches the file anew: here the file was changed behind the
// program's back in between, and the second write puts the value back.
TEST_F(RegistryFiles, AValueWrittenAgainAfterTheFileWasWrittenReachesItAnew)
{
    struct Fall
    {
        const char* name;
        void (*dazwischen)();
    };
    const Fall faelle[] = {
        {"written out", [] { Registry::flush_shared(); }},
        {"closed", [] { Registry::close_shared(); }},
        {"scope switched", [] { Registry("HKLM").read_string("lang"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Registry::set_file_paths(user, system);
        EXPECT_TRUE(Registry().write_string("Format_Ueb_Typ", ""));
        f.dazwischen();
        EXPECT_EQ(hvtest::read_file(user), "lang=de\nFormat_Ueb_Typ=\n");
        tmp.write("user.ini", "lang=de\nFormat_Ueb_Typ=Button\n");
        EXPECT_TRUE(Registry().write_string("Format_Ueb_Typ", ""));
        Registry::close_shared();
        EXPECT_EQ(hvtest::read_file(user), "lang=de\nFormat_Ueb_Typ=\n");
        tmp.write("user.ini", "lang=de\n");
    }
}

// The same value twice in a row, then others between: each write is in the file.
TEST_F(RegistryFiles, RepeatedAndAlternatingWritesKeepTheLastValue)
{
    Registry reg;
    EXPECT_TRUE(reg.write_string("Format_Ueb_Typ", "Linie"));
    EXPECT_TRUE(reg.write_string("Format_Ueb_Typ", "Linie"));
    EXPECT_TRUE(reg.write_string("Format_Ueb_Width", "12"));
    EXPECT_TRUE(reg.write_string("Format_Ueb_Typ", ""));
    EXPECT_TRUE(reg.write_string("Format_Ueb_Typ", "Linie"));
    EXPECT_TRUE(reg.write_string("Format_Ueb_Width", "12"));
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Linie");
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(user), "lang=de\nFormat_Ueb_Typ=Linie\nFormat_Ueb_Width=12\n");
}

// Values the file already holds, written again before anything was written
// out, leave the file as it is (the same file, not one written anew); one
// value that differs writes it.
TEST_F(RegistryFiles, ValuesTheFileHoldsWrittenAgainWriteNoFile)
{
    auto knoten = [](const wxString& pfad) {
        struct stat st;
        return ::stat(pfad.fn_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const std::string inhalt = "lang=de\n# eigene Zeile\nFormat_Ueb_Typ=\nAnzahlBackups=0\n";
    tmp.write("user.ini", inhalt);
    const ino_t vorher = knoten(user);
    ASSERT_NE(vorher, ino_t(0));
    {
        Registry reg;
        EXPECT_TRUE(reg.write_string("Format_Ueb_Typ", ""));
        EXPECT_TRUE(reg.write_string("lang", "de"));
        EXPECT_TRUE(reg.write_string("AnzahlBackups", "0"));
        EXPECT_EQ(reg.read_string("AnzahlBackups"), "0");
    }
    EXPECT_TRUE(Registry::close_shared());
    EXPECT_EQ(knoten(user), vorher);
    EXPECT_EQ(hvtest::read_file(user), inhalt);

    EXPECT_TRUE(Registry().write_string("lang", "de"));
    EXPECT_TRUE(Registry().write_string("AnzahlBackups", "3"));
    EXPECT_TRUE(Registry::close_shared());
    EXPECT_NE(knoten(user), vorher);
    EXPECT_EQ(hvtest::read_file(user), "lang=de\n# eigene Zeile\nFormat_Ueb_Typ=\nAnzahlBackups=3\n");
}
