#include <gtest/gtest.h>
#include "LirvoApp.h"
#include "DalvinDatDatei/DatFixture.h"
#include "registry/Registry.h"
#include "Trees/Definitionsdateien.h"
#include "support/temp_dir.h"
#include <wx/filefn.h>
#include <wx/filename.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LirvoApp_test {

TEST(DataDirectory, ProgramFolderWithFontWins)
{
    hvtest::TempDir prog, cwd;
    wxMkdir(prog.file("font"));
    EXPECT_EQ(choose_data_dir(prog.path(), cwd.path()), prog.path() + "/");
    EXPECT_EQ(choose_data_dir(prog.path() + "/", cwd.path()), prog.path() + "/");
}

TEST(DataDirectory, WorkingFolderWithoutFont)
{
    hvtest::TempDir prog, cwd;
    prog.write("font", "not a folder");  // a file named "font" does not count
    EXPECT_EQ(choose_data_dir(prog.path(), cwd.path()), cwd.path() + "/");
}

// An installed program finds its data in share/hv-vazarizi beside its bin folder,
// but only after its own folder and the working folder.
TEST(DataDirectory, InstalledShareFolderComesAfterTheProgramAndWorkingFolders)
{
    struct Case
    {
        const char* name;
        bool font_beside_program, font_in_working, font_in_share;
        const char* expected;  // "prog", "cwd" or "share"
    };
    const Case cases[] = {
        {"only the installed folder", false, false, true, "share"},
        {"program folder first", true, true, true, "prog"},
        {"working folder before the installed one", false, true, true, "cwd"},
        {"installed folder without font", false, false, false, "cwd"},
    };
    for (const Case& c : cases) {
        hvtest::TempDir root, cwd;
        wxMkdir(root.file("usr"));
        wxMkdir(root.file("usr/bin"));
        wxFileName::Mkdir(root.file("usr/share/hv-vazarizi"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (c.font_beside_program)
            wxMkdir(root.file("usr/bin/font"));
        if (c.font_in_working)
            wxMkdir(cwd.file("font"));
        if (c.font_in_share)
            wxMkdir(root.file("usr/share/hv-vazarizi/font"));
        const std::string got(choose_data_dir(root.file("usr/bin"), cwd.path()).utf8_str());
        const std::string prog(root.file("usr/bin/").utf8_str()), work(cwd.path().utf8_str()),
            share(root.file("usr/share/hv-vazarizi/").utf8_str());
        const std::string want = c.expected == std::string("prog")  ? prog
                                 : c.expected == std::string("cwd") ? work + "/"
                                                                    : share;
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(LanguageTable, CatalogsPerLanguage)
{
    struct Case
    {
        const char* code;
        wxLanguage language;
        std::vector<wxString> catalogs;
    };
    const Case cases[] = {
        {"de", wxLANGUAGE_UNKNOWN, {"de_sys"}},
        {"en", wxLANGUAGE_ENGLISH, {"en", "vantrel", "qztech"}},
        {"fr", wxLANGUAGE_FRENCH, {"fr", "fr_sys", "vantrel", "qztech"}},
        {"it", wxLANGUAGE_ITALIAN, {"it", "it_sys", "vantrel", "qztech"}},
        {"es", wxLANGUAGE_SPANISH, {"es", "es_sys", "vantrel", "qztech"}},
        {"nl", wxLANGUAGE_DUTCH, {"nl", "nl_sys", "vantrel", "qztech"}},
        {"cs", wxLANGUAGE_CZECH, {"cs", "cs_sys", "vantrel", "qztech"}},
        {"hu", wxLANGUAGE_HUNGARIAN, {"hu", "hu_sys", "vantrel", "qztech"}},
        {"ro", wxLANGUAGE_ROMANIAN, {"ro", "ro_sys", "vantrel", "qztech"}},
        {"xx", wxLANGUAGE_UNKNOWN, {"de_sys"}},
        {"", wxLANGUAGE_UNKNOWN, {"de_sys"}},
        {"FR", wxLANGUAGE_UNKNOWN, {"de_sys"}},
    };
    for (const Case& c : cases) {
        const CatalogChoice got = catalogs_for_language(c.code);
        EXPECT_EQ(got.language, c.language) << c.code;
        EXPECT_EQ(got.catalogs, c.catalogs) << c.code;
    }
}

TEST(LanguageTable, EveryCatalogIsShipped)
{
    // Each catalog a language asks for exists in the data directory built by the project.
    for (const char* code : {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro"}) {
        for (const wxString& catalog : catalogs_for_language(code).catalogs) {
            const wxString mo = wxString(HV_DATA_DIR) + "/lang/" + code + "/" + catalog + ".mo";
            EXPECT_TRUE(wxFileExists(mo)) << mo;
        }
    }
}

class StartLanguage : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    wxString user = dir.file("user.ini");
    wxString system = dir.file("system.ini");
    void SetUp() override {}
    void TearDown() override { Registry::set_file_paths("", ""); }
    void use_files() { Registry::set_file_paths(user, system); }
};

TEST_F(StartLanguage, FirstStartTakesSystemWideLanguage)
{
    dir.write("system.ini", "lang=fr\n");
    use_files();
    EXPECT_EQ(resolve_start_language(), "fr");
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(user), "lang=fr\n");
}

TEST_F(StartLanguage, FirstStartWithoutAnyValueWritesGerman)
{
    use_files();
    EXPECT_EQ(resolve_start_language(), "de");
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(user), "lang=de\n");
}

TEST_F(StartLanguage, UserValueWinsAndUnknownCodeStays)
{
    dir.write("user.ini", "lang=xx\n");
    dir.write("system.ini", "lang=fr\n");
    use_files();
    EXPECT_EQ(resolve_start_language(), "xx");
    Registry::close_shared();
    EXPECT_EQ(hvtest::read_file(user), "lang=xx\n");
}

TEST(ToolkitStart, OpenGLIsSwitchedOffForTheStartOnlyAndAUsersSettingStays)
{
    const char* vorher = std::getenv("GDK_GL");
    const std::string gerettet = vorher ? vorher : "";
    struct Fall
    {
        const char* benutzer;  // null: not set
        const char* beim_Start;
        const char* danach;
    };
    for (const Fall& f : {Fall{nullptr, "disable", nullptr}, Fall{"always", "always", "always"},
                          Fall{"", "", ""}}) {
        SCOPED_TRACE(f.benutzer ? f.benutzer : "(not set)");
        if (f.benutzer)
            ::setenv("GDK_GL", f.benutzer, 1);
        else
            ::unsetenv("GDK_GL");
        toolkit_without_opengl();
        const char* beim_Start = std::getenv("GDK_GL");
        ASSERT_NE(beim_Start, nullptr);
        EXPECT_STREQ(beim_Start, f.beim_Start);
        toolkit_opengl_environment_back();
        const char* danach = std::getenv("GDK_GL");
        if (f.danach)
            EXPECT_STREQ(danach, f.danach);
        else
            EXPECT_EQ(danach, nullptr);
    }
    if (vorher)
        ::setenv("GDK_GL", gerettet.c_str(), 1);
    else
        ::unsetenv("GDK_GL");
}

namespace {

// What the dynamic loader maps for a program or module, without running it.
std::string geladene_Bibliotheken(const std::string& befehl)
{
    FILE* aus = ::popen((befehl + " 2>&1").c_str(), "r");
    if (!aus) {
        ADD_FAILURE() << befehl;
        return std::string();
    }
    std::string liste;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;)
        liste.append(puffer, n);
    EXPECT_EQ(::pclose(aus), 0) << befehl << ": " << liste;
    return liste;
}

bool nennt_cryptopp(const std::string& liste)
{
    return liste.find("libcrypto++.so") != std::string::npos || liste.find("libcryptopp.so") != std::string::npos;
}

struct Lauf
{
    int status;
    std::string fehler;
};

// A run of `programm` with the data folder of the build as its working folder
// (where a program away from it finds its data) and a home of its own.
Lauf laufe(const hvtest::TempDir& home, const wxString& programm, const std::string& argumente)
{
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const std::string befehl = "cd '" HV_BIN_DIR "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" +
                               std::string(home.path().utf8_str()) + "' timeout 60 '" +
                               std::string(programm.utf8_str()) + "' " + argumente + " 2>'" +
                               std::string(home.file("err.txt").utf8_str()) + "' >/dev/null";
    const int rc = std::system(befehl.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}

}  // namespace

// librsvg is opened with the first SVG picture only, crypto++ with the first
// cipher: the program's own module links the distribution's shared library,
// so that its security updates reach the program.
TEST(ToolkitStart, TheProgramStartsWithoutTheSvgAndCryptoLibraries)
{
    const std::string programm = geladene_Bibliotheken("LD_TRACE_LOADED_OBJECTS=1 '" HV_BIN_DIR "/HV-Vazarizi'");
    ASSERT_NE(programm.find("libwx_baseu-3.2.so"), std::string::npos) << programm;
    EXPECT_EQ(programm.find("librsvg"), std::string::npos) << programm;
    EXPECT_FALSE(nennt_cryptopp(programm)) << programm;
    const std::string modul = geladene_Bibliotheken("ldd '" HV_BIN_DIR "/hv_krypto.so'");
    EXPECT_TRUE(nennt_cryptopp(modul)) << modul;
    EXPECT_EQ(modul.find("libwx_"), std::string::npos) << modul;
}

// The program decrypts a function data file through its module; without the
// module it does not start, and one that does not load ends the run that
// needs it, each with status 127 and the reason.
TEST(ToolkitStart, TheProgramOpensItsCipherModuleAtItsFirstUse)
{
    hvtest::TempDir d;
    DatFixture fx;
    wxString fehler;
    d.write("daten/.da", "");
    const wxString dat = d.file("daten/regler.dat");
    ASSERT_TRUE(lese_DatFixture("device 135\nversion 16\nform encrypted\nkey 00112233445566778899aabbccddeeff\n"
                                "keyfile regler.key\n",
                                fx, fehler) &&
                schreibe_DatFixture(fx, dat, fehler))
        << fehler;
    const std::string g = "-g '" + std::string(dat.utf8_str()) + "'";
    {
        hvtest::TempDir home;
        const Lauf l = laufe(home, HV_BIN_DIR "/HV-Vazarizi", g);
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_TRUE(wxFileExists(d.file("daten/regler.txt")));
    }
    // A copy of the program away from its module.
    const std::string bytes = hvtest::read_file(HV_BIN_DIR "/HV-Vazarizi");
    ASSERT_FALSE(bytes.empty());
    const wxString allein = d.write("allein/HV-Vazarizi", bytes);
    ASSERT_EQ(::chmod(allein.utf8_str(), 0755), 0);
    {
        hvtest::TempDir home;
        const Lauf l = laufe(home, allein, "--version");
        EXPECT_EQ(l.status, 127);
        EXPECT_EQ(l.fehler, "HV-Vazarizi: the module hv_krypto.so is not installed with the program\n");
    }
    // Beside it a file of the module's name that is none: the start goes on,
    // the first cipher ends the run.
    const wxString kaputt = d.write("kaputt/HV-Vazarizi", bytes);
    ASSERT_EQ(::chmod(kaputt.utf8_str(), 0755), 0);
    d.write("kaputt/hv_krypto.so", "kein Modul");
    {
        hvtest::TempDir home;
        EXPECT_EQ(laufe(home, kaputt, "--version").status, 0);
        wxRemoveFile(d.file("daten/regler.txt"));
        const Lauf l = laufe(home, kaputt, g);
        EXPECT_EQ(l.status, 127);
        const std::string erwartet = "HV-Vazarizi: cannot load " + std::string(d.file("kaputt/hv_krypto.so").utf8_str());
        EXPECT_EQ(l.fehler.compare(0, erwartet.size(), erwartet), 0) << l.fehler;
        EXPECT_FALSE(wxFileExists(d.file("daten/regler.txt")));
    }
}

// GTK's texts follow the language of this start: main() hands it the language list,
// and a plain "C" message locale (under which the C library ignores that list)
// becomes "C.UTF-8"; the user's LC_ALL stays as it is.
TEST(ToolkitMessages, EnvironmentFollowsTheProgramLanguage)
{
    struct Case
    {
        const char* code;
        std::map<std::string, std::string> umgebung;
        std::vector<std::pair<std::string, std::string>> erwartet;
    };
    const Case cases[] = {
        {"fr", {}, {{"LANGUAGE", "fr"}, {"LC_MESSAGES", "C.UTF-8"}}},
        {"cs", {{"LANG", "C"}}, {{"LANGUAGE", "cs"}, {"LC_MESSAGES", "C.UTF-8"}}},
        {"cs", {{"LANG", "fr_FR.UTF-8"}}, {{"LANGUAGE", "cs"}}},
        {"de", {{"LANG", "C.UTF-8"}}, {{"LANGUAGE", "de"}}},
        {"hu", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "POSIX"}}, {{"LANGUAGE", "hu"}, {"LC_MESSAGES", "C.UTF-8"}}},
        {"ro", {{"LC_ALL", "C"}}, {{"LANGUAGE", "ro"}}},
        {"en", {{"LANGUAGE", "de:en"}, {"LANG", "en_GB.UTF-8"}}, {{"LANGUAGE", "en"}}},
        {"xx", {{"LANG", "it_IT.UTF-8"}}, {{"LANGUAGE", "de"}}},
        {"", {{"LANG", "it_IT.UTF-8"}}, {{"LANGUAGE", "de"}}},
    };
    for (const Case& c : cases) {
        static const std::map<std::string, std::string>* umgebung;
        umgebung = &c.umgebung;
        const auto got = toolkit_message_environment(c.code, [](const char* n) -> const char* {
            const auto it = umgebung->find(n);
            return it == umgebung->end() ? nullptr : it->second.c_str();
        });
        std::vector<std::pair<std::string, std::string>> paare;
        for (const Umgebungswert& u : got)
            paare.emplace_back(u.name, u.wert);
        EXPECT_EQ(paare, c.erwartet) << c.code;
    }
}

namespace {

// The pump's designation and the first bus value's text, as the older devices'
// loaders read them from the built data folder's encrypted description files.
std::pair<wxString, wxString> Pumpe_und_Minute(const wxString& sprache)
{
    Definitionsdateien d;
    d.open(wxString(HV_DATA_DIR) + "/", "Fkt_Bez_" + sprache, "Can_Objekte2_" + sprache);
    wxString zeile, pumpe;
    if (!d.finde_Namenszeile("Ausg_1_0_01", zeile) || !lies_Bezeichnungstext(zeile, "Ausg_1_0_01", pumpe))
        ADD_FAILURE() << "no pump line in Fkt_Bez_" << sprache;
    const std::vector<Busobjektzeile> minute = d.suche("DuU_00 2011");
    return {pumpe, minute.size() == 1 ? minute[0].text.Strip(wxString::both) : wxString()};
}

}  // namespace

// The older devices' description files are read in the interface language for all
// nine languages, each from its own texts: the built files hold that language's
// words (the pump and the minute), not the English ones; an unknown code reads
// the German ones.
TEST_F(StartLanguage, OlderDevicesReadTheirDescriptionFilesInTheInterfaceLanguage)
{
    use_files();
    const struct
    {
        const char* code;
        const char* pumpe;
        const char* minute;
    } faelle[] = {{"de", "Pumpe", "Minute"},    {"en", "Pump", "Minute"},    {"fr", "Pompe", "Minute"},
                  {"it", "Pompa", "Minuto"},    {"es", "Bomba", "Minuto"},   {"nl", "Pomp", "Minuut"},
                  {"cs", "Čerpadlo", "Minuta"}, {"hu", "Szivattyú", "Perc"}, {"ro", "Pompă", "Minut"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        Registry().write_string("lang", f.code);
        EXPECT_EQ(Sprachcode(), f.code);
        EXPECT_EQ(Pumpe_und_Minute(Sprachcode()),
                  std::make_pair(wxString::FromUTF8(f.pumpe), wxString::FromUTF8(f.minute)));
    }
    Registry().write_string("lang", "xx");
    EXPECT_EQ(Sprachcode(), "de");
}

}  // namespace LirvoApp_test
