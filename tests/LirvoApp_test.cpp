#include <gtest/gtest.h>
#include "LirvoApp.h"
#include "registry/Registry.h"
#include "Trees/Definitionsdateien.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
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

// librsvg is opened with the first SVG picture only; Crypto++ is the distribution's
// shared library, so that its security updates reach the program.
TEST(ToolkitStart, TheProgramStartsWithoutTheSvgLibraryAndWithTheSharedCryptoLibrary)
{
    // The dynamic loader lists what it maps for the program and runs nothing of it.
    const std::string befehl = "LD_TRACE_LOADED_OBJECTS=1 '" HV_BIN_DIR "/HV-Vazarizi' 2>&1";
    FILE* aus = ::popen(befehl.c_str(), "r");
    ASSERT_NE(aus, nullptr);
    std::string liste;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;)
        liste.append(puffer, n);
    ASSERT_EQ(::pclose(aus), 0) << liste;
    ASSERT_NE(liste.find("libwx_baseu-3.2.so"), std::string::npos) << liste;
    EXPECT_EQ(liste.find("librsvg"), std::string::npos) << liste;
    EXPECT_TRUE(liste.find("libcrypto++.so") != std::string::npos || liste.find("libcryptopp.so") != std::string::npos)
        << liste;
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
