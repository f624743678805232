// The windowless command-line actions end the program with a meaningful exit
// status and their messages on standard error; "-g" needs no display.
#include <gtest/gtest.h>
#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "support/temp_dir.h"
#include <wx/dir.h>
#include <wx/filefn.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kommandozeile_guitest {

namespace {
struct RunResult
{
    int status;
    std::string err;
    std::string out;
};

std::string q(const wxString& s) { return "'" + std::string(s.utf8_str()) + "'"; }

// Runs the program in a home of its own (German, settings answered); a run that
// does not end within the limit shows as status 124. `umgebung` holds further
// assignments; a "HOME=" among them replaces the home given.
RunResult run_program(const hvtest::TempDir& home, const std::string& args, bool display = true,
                      const std::string& umgebung = "")
{
    // Settings of the test's own making (a folder, a link to a FIFO) are kept.
    struct stat st;
    if (::lstat(home.file(".HV-Vazarizi").fn_str(), &st) != 0)
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const std::string cmd = std::string(display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ") +
                            "HOME=" + q(home.path()) + " " + umgebung + " timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' " +
                            args + " 2>" + q(home.file("err.txt")) + " >" + q(home.file("out.txt"));
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt")),
            hvtest::read_file(home.file("out.txt"))};
}

// A device-135 file whose image is filled with 0x5A: layout version 0x5A5A
// (refused by the import) or, with `version`, that version.
std::vector<uint8_t> gueltige_dat(int version = -1)
{
    DatBeschreibung b;
    b.device = 135;
    b.abbild.assign(4096, 0x5A);
    b.abbild[34] = b.abbild[35] = b.abbild[36] = b.abbild[37] = 0;  // not locked
    if (version >= 0) {
        b.abbild[0x20] = uint8_t(version);
        b.abbild[0x21] = 0;
    }
    return erzeuge_dat(b);
}

// "-g" on a data file the fixture maker writes from a description, named
// `name`.dat in the run's home.
std::function<std::string(const hvtest::TempDir&)> fixture_dat(const std::string& beschreibung, const char* name)
{
    return [beschreibung, name](const hvtest::TempDir& h) {
        DatFixture fx;
        wxString fehler;
        const wxString pfad = h.file(wxString(name) + ".dat");
        if (!lese_DatFixture(wxString::FromUTF8(beschreibung), fx, fehler) || !schreibe_DatFixture(fx, pfad, fehler))
            ADD_FAILURE() << name << ": " << fehler;
        return "-g " + q(pfad);
    };
}

// "-g" on a compressed device-135 file named `name`.dat whose data part
// `verderben` damages after the fixture maker wrote it (the data part follows
// the 32-byte header: "HVZ1", image size, stream length, 0, then the stream).
std::function<std::string(const hvtest::TempDir&)> damaged_compressed_dat(std::function<void(std::string&)> verderben,
                                                                          const char* name)
{
    return [verderben, name](const hvtest::TempDir& h) {
        const std::string argumente = fixture_dat("device 135\nversion 16\nform compressed\n", name)(h);
        std::string bytes = hvtest::read_file(h.file(wxString(name) + ".dat"));
        if (bytes.size() < 48 + 8)
            ADD_FAILURE() << name << ": " << bytes.size() << " bytes";
        else
            verderben(bytes);
        h.write(wxString(name) + ".dat", bytes);
        return argumente;
    };
}

void put_u32(std::string& bytes, size_t stelle, uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        bytes[stelle + size_t(i)] = char((wert >> (8 * i)) & 0xFF);
}

std::string seed(const char* name)
{
    return hvtest::read_file(HV_SOURCE_DIR "/fuzz/seeds/dat/" + std::string(name));
}

const char* const PROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten/></HV-Lirvo>";
}

// Every failure of a run ends with a status that is not 0 and says why on
// standard error; "-g" runs the same with and without a display.
TEST(CommandLineRun, ExitStatusAndMessagePerOutcome)
{
    const std::vector<uint8_t> dat = gueltige_dat();
    ASSERT_FALSE(dat.empty());
    struct Fall
    {
        const char* name;
        std::function<std::string(const hvtest::TempDir&)> vorbereiten;  // the arguments
        bool display;
        int status;
        std::vector<std::string> meldungen;  // each on standard error
    };
    const auto missing_dat = [](const hvtest::TempDir& h) { return "-g " + q(h.file("fehlt.dat")); };
    const auto damaged_dat = [](const hvtest::TempDir& h) {
        return "--generate_txt " + q(h.write("kaputt.dat", "HVFD kein Kopf"));
    };
    const auto refused_dat = [&dat](const hvtest::TempDir& h) {
        return "-g " + q(h.write("neu.dat", std::string(dat.begin(), dat.end())));
    };
    const std::vector<uint8_t> gut = gueltige_dat(16);
    const auto good_dat = [&gut](const hvtest::TempDir& h) {
        return "-g " + q(h.write("gut.dat", std::string(gut.begin(), gut.end())));
    };
    const std::string nicht_geladen =
        "HV-Vazarizi Message 1.054: Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft "
        "oder wird nicht unterstützt.\n\n";
    const auto geladen_nicht = [&](const char* name, const char* grund) {
        std::string s = nicht_geladen;
        s.replace(s.find("%s"), 2, name);
        return s + grund + "\n";
    };
    const std::string abgelehnt = "HV-Vazarizi Message 1.069: Die Datei neu.dat konnte nicht geladen werden.";
    // The devices 142 and 146 go through the function model, which lists nothing:
    // plain, compressed (the fuzz seed) and encrypted with no key anywhere.
    const auto dat_142 = fixture_dat("device 142\nversion 7\nu32 256 0x210\nu8 25264 5\n", "regler142");
    const auto dat_146 = fixture_dat(seed("compressed146.txt"), "regler146");
    const auto dat_142_ohne_Schluessel = fixture_dat(seed("locked142.txt"), "gesperrt142");
    const auto keine_Liste = [](const char* name, int geraet) {
        return wxString::Format("%s.dat: no listing is made for the function data of device %d.\n", name, geraet)
            .utf8_string();
    };
    // Damaged compressed data of the current controller generation: named with message 1.058.
    const auto fehlerhaft = [](const char* name) {
        return wxString::Format("HV-Vazarizi Message 1.058: Die Daten der Datei %s.dat sind fehlerhaft.\n", name)
            .utf8_string();
    };
    const auto kein_zlib = damaged_compressed_dat([](std::string& b) { b[48] = b[49] = 0; }, "regler_zlib");
    const auto vier_GiB = damaged_compressed_dat([](std::string& b) { put_u32(b, 36, 0xFFFFFFFFu); }, "regler_4g");
    const auto abgeschnitten = damaged_compressed_dat(
        [](std::string& b) {
            const uint32_t laenge = uint8_t(b[40]) | uint32_t(uint8_t(b[41])) << 8;
            put_u32(b, 40, laenge / 2);
        },
        "regler_kurz");
    // A name that leads to standard input through /proc: a listing beside it
    // would stand for a file never read.
    const auto dat_durch_proc = [&gut](const hvtest::TempDir& h) {
        const wxString link = h.file("regler_stdin");
        if (::symlink("/proc/self/fd/0", link.fn_str()) != 0)
            ADD_FAILURE() << "symlink";
        return "-g " + q(link) + " <" + q(h.write("eingabe.dat", std::string(gut.begin(), gut.end())));
    };
    const std::string durch_proc = "/regler_stdin wird nicht geöffnet: ihr Name führt über /dev oder /proc, wo "
                                   "Geräte und Prozesse stehen, keine Dateien eines Ordners.\n";
    const Fall faelle[] = {
        {"missing project",
         [](const hvtest::TempDir& h) { return "-ls " + q(h.file("fehlt.xml")); },
         true,
         1,
         {"was not opened and saved."}},
        {"project whose save cannot be written",
         [](const hvtest::TempDir& h) {
             // A file where the save makes its picture folder: even root cannot write there.
             h.write("p/demo/HV-Vazarizi", "kein Ordner");
             return "-ls " + q(h.write("p/demo/demo.xml", PROJEKT));
         },
         true,
         1,
         {"HV-Vazarizi Message 1.0", "was not opened and saved."}},
        {"-g missing file", missing_dat, true, 1, {geladen_nicht("fehlt.dat", "Die Datei kann nicht gelesen werden.")}},
        {"-g damaged file", damaged_dat, true, 1, {geladen_nicht("kaputt.dat", "Dateikopf unvollständig.")}},
        {"-g refused layout", refused_dat, true, 1, {abgelehnt, "neu.dat: invalid File\n"}},
        {"-g good file", good_dat, true, 0, {}},
        {"-g missing file, no display",
         missing_dat,
         false,
         1,
         {geladen_nicht("fehlt.dat", "Die Datei kann nicht gelesen werden.")}},
        {"-g damaged file, no display",
         damaged_dat,
         false,
         1,
         {geladen_nicht("kaputt.dat", "Dateikopf unvollständig.")}},
        {"-g refused layout, no display", refused_dat, false, 1, {abgelehnt, "neu.dat: invalid File\n"}},
        {"-g good file, no display", good_dat, false, 0, {}},
        {"-g device 142", dat_142, true, 1, {keine_Liste("regler142", 142)}},
        {"-g device 146 compressed", dat_146, true, 1, {keine_Liste("regler146", 146)}},
        {"-g device 142 encrypted, no key", dat_142_ohne_Schluessel, true, 1, {keine_Liste("gesperrt142", 142)}},
        {"-g device 146 compressed, no display", dat_146, false, 1, {keine_Liste("regler146", 146)}},
        {"-g compressed stream that does not inflate", kein_zlib, false, 1, {fehlerhaft("regler_zlib")}},
        {"-g compressed, a declared size of 4 GiB", vier_GiB, false, 1, {fehlerhaft("regler_4g")}},
        {"-g compressed stream cut short", abgeschnitten, false, 1, {fehlerhaft("regler_kurz")}},
        {"-g through /proc to standard input", dat_durch_proc, false, 1, {"HV-Vazarizi: Die Datei /", durch_proc}},
    };
    for (const Fall& f : faelle) {
        hvtest::TempDir home;
        const RunResult r = run_program(home, f.vorbereiten(home), f.display);
        EXPECT_EQ(r.status, f.status) << f.name << "\n" << r.err;
        for (const std::string& m : f.meldungen)
            EXPECT_NE(r.err.find(m), std::string::npos) << f.name << ": " << m << "\n" << r.err;
        EXPECT_EQ(r.err.find("GTK"), std::string::npos) << f.name << "\n" << r.err;
        // The listing of the shipped description files, only for a file the import took.
        const std::string liste = hvtest::read_file(home.file("gut.txt"));
        EXPECT_EQ(liste.rfind("DEV_ID 135\n\nCAN-Einstellungen\nKnoten: 90,\tIndex: 2800,", 0) == 0,
                  f.status == 0 && f.meldungen.empty())
            << f.name << "\n" << liste;
        // A run that fails leaves no listing but what it wrote before the failure.
        wxArrayString listen;
        wxDir::GetAllFiles(home.path(), &listen, "regler*.txt");
        wxDir::GetAllFiles(home.path(), &listen, "gesperrt*.txt");
        EXPECT_TRUE(listen.empty()) << f.name << ": " << (listen.empty() ? wxString() : listen[0]);
    }
}

// Opening and saving a project makes no window: without a display the run
// saves what a run with one saves.
TEST(CommandLineRun, LoadSaveWithoutDisplaySavesWhatTheRunWithOneSaves)
{
    // The run opens no display at all: with and without one the same bytes.
    std::string gespeichert[2];
    hvtest::TempDir home;
    for (const bool mit_Display : {true, false}) {
        const wxString datei = home.write("p/demo/demo.xml", PROJEKT);
        const RunResult r = run_program(home, "-c --load_save " + q(datei), mit_Display);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        gespeichert[mit_Display] = hvtest::read_file(datei);
    }
    EXPECT_NE(gespeichert[0], PROJEKT);
    EXPECT_EQ(gespeichert[0], gespeichert[1]);
}

// A project that opens and saves leaves the terminal quiet: nothing on standard
// error, no line for the open.
TEST(CommandLineRun, LoadSaveOfAGoodProjectWritesNothing)
{
    hvtest::TempDir home;
    const wxString datei = home.write("p/demo/demo.xml", PROJEKT);
    const RunResult r = run_program(home, "-ls " + q(datei));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// A batch run whose settings already hold every value it writes leaves the
// settings file as it was: the same file with the same bytes, not one written
// anew; the first run, which adds what the file lacks, writes it.
TEST(CommandLineRun, LoadSaveLeavesSettingsThatHoldWhatItWritesAsTheyWere)
{
    auto knoten = [](const wxString& pfad) {
        struct stat st;
        return ::stat(pfad.fn_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    hvtest::TempDir home;
    const wxString einstellungen = home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const ino_t anfangs = knoten(einstellungen);
    std::string nach_dem_ersten;
    ino_t erster = 0;
    for (int lauf = 0; lauf < 2; ++lauf) {
        const wxString datei = home.write("p/demo/demo.xml", PROJEKT);
        const RunResult r = run_program(home, "-c --load_save " + q(datei), false);
        EXPECT_EQ(r.status, 0) << lauf << "\n" << r.err;
        EXPECT_NE(hvtest::read_file(datei), PROJEKT) << lauf;
        if (lauf == 0) {
            nach_dem_ersten = hvtest::read_file(einstellungen);
            erster = knoten(einstellungen);
        }
    }
    EXPECT_NE(erster, anfangs);
    EXPECT_EQ(nach_dem_ersten.rfind("lang=de\nexport_on_save=0\n", 0), 0u) << nach_dem_ersten;
    EXPECT_NE(nach_dem_ersten, "lang=de\nexport_on_save=0\n");
    EXPECT_EQ(knoten(einstellungen), erster);
    EXPECT_EQ(hvtest::read_file(einstellungen), nach_dem_ersten);
}

// With the English interface the function-data messages of "-g" are English too.
TEST(CommandLineRun, GenerateTxtSpeaksTheInterfaceLanguage)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=en\nexport_on_save=0\n");
    const RunResult r = run_program(home, "-g " + q(home.write("kaputt.dat", "HVFD kein Kopf")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("HV-Vazarizi Message 1.054: The file kaputt.dat could not be loaded.\nThe file format is "
                         "faulty or not supported.\n\nFile header incomplete.\n"),
              std::string::npos)
        << r.err;
}

// Opening and saving from the command line tells in the interface language,
// German as the default and any other language of the settings, why a
// project did not open.
TEST(CommandLineRun, LoadSaveSpeaksTheInterfaceLanguage)
{
    // The settings, and the reason the run gives.
    const std::pair<const char*, const char*> faelle[] = {
        {"export_on_save=0\n", "XML-Datei konnte nicht geöffnet werden"},
        {"lang=fr\nexport_on_save=0\n", "Le fichier XML n'a pas pu être ouvert"},
        {"lang=cs\nexport_on_save=0\n", "Soubor XML nelze otevřít"},
    };
    for (const auto& [einstellungen, grund] : faelle) {
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", einstellungen);
        const wxString datei = home.write("p/kaputt/kaputt.xml", "<HV-Lirvo");
        const RunResult r = run_program(home, "-c --load_save " + q(datei), false);
        EXPECT_EQ(r.status, 1) << einstellungen;
        EXPECT_EQ(r.err, "HV-Vazarizi: open_Projekt " + datei.utf8_string() + ": " + grund + "\nHV-Vazarizi: " +
                             datei.utf8_string() + " was not opened and saved.\n")
            << einstellungen;
    }
}

// The settings are written when the program ends. A home where they cannot be
// written (none at all, or a folder under the settings file's name) neither
// crashes the end of the run nor leaves a box waiting for a click after the
// window has gone: standard error names the file and the reason, and the run
// keeps its status (0: the project was saved, the window was closed). Settings
// kept as a link to a FIFO are read as empty and never written: the FIFO and
// the link stay, and standard error says so.
TEST(CommandLineRun, SettingsThatCannotBeWrittenAreNamedAtTheEnd)
{
    enum Heim { FEHLT, ORDNER, FIFO };
    struct Fall
    {
        const char* name;
        Heim heim;     // the home is missing, or its settings' name is a folder or a link to a FIFO
        bool fenster;  // the window starts and closes itself once idle; else -c --load_save
        const char* grund;
        const char* grund_deutsch;  // the C library's own text, where its German catalog is installed
    };
    // The run speaks German (no settings): so does the C library's reason.
    const Fall faelle[] = {
        {"no home, -c --load_save", FEHLT, false, "No such file or directory", "Datei oder Verzeichnis nicht gefunden"},
        {"settings a folder, -c --load_save", ORDNER, false, "Is a directory", "Ist ein Verzeichnis"},
        {"settings a folder, the window closed", ORDNER, true, "Is a directory", "Ist ein Verzeichnis"},
        {"settings a link to a FIFO, -c --load_save", FIFO, false, "", ""},
    };
    for (const Fall& f : faelle) {
        hvtest::TempDir tmp;
        const wxString datei = tmp.write("p/demo/demo.xml", PROJEKT);
        const wxString heim = f.heim != FEHLT ? tmp.path() : tmp.file("fehlt");
        const wxString fifo = tmp.file("fifo");
        if (f.heim == ORDNER) {
            ASSERT_TRUE(wxMkdir(tmp.file(".HV-Vazarizi")));
        }
        if (f.heim == FIFO) {
            ASSERT_EQ(::mkfifo(fifo.fn_str(), 0600), 0);
            ASSERT_EQ(::symlink(fifo.fn_str(), tmp.file(".HV-Vazarizi").fn_str()), 0);
        }
        const RunResult r = run_program(tmp, f.fenster ? "" : "-c --load_save " + q(datei), true,
                                        std::string(f.fenster ? "HV_BENCH_STARTUP=1 " : "") + "HOME=" + q(heim));
        EXPECT_EQ(r.status, 0) << f.name << "\n" << r.err;
        const std::string einstellungen = (heim + "/.HV-Vazarizi").utf8_string();
        if (f.heim == FIFO) {
            EXPECT_NE(r.err.find("HV-Vazarizi: the settings are not written to " + einstellungen + ": " +
                                 fifo.utf8_string() + " is not a regular file and is left as it is\n"),
                      std::string::npos)
                << r.err;
            struct stat st;
            EXPECT_TRUE(::lstat(fifo.fn_str(), &st) == 0 && S_ISFIFO(st.st_mode));
            EXPECT_TRUE(::lstat(einstellungen.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
        } else {
            const std::string zeile = "HV-Vazarizi: the settings could not be written to " + einstellungen + ": ";
            EXPECT_TRUE(r.err.find(zeile + f.grund + "\n") != std::string::npos ||
                        r.err.find(zeile + f.grund_deutsch + "\n") != std::string::npos)
                << f.name << "\n"
                << r.err;
        }
        if (!f.fenster) {
            EXPECT_EQ(hvtest::read_file(datei).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo ", 0), 0u)
                << f.name;
        }
        EXPECT_TRUE(wxDirExists(tmp.file(".HV-Vazarizi")) == (f.heim == ORDNER)) << f.name;
    }
}

// A run without a window (-c, -g, -ls) never waits for a person, whatever its
// arguments: ones that do not parse end it with status 2, the parser's message
// and the usage on standard error; an argument that is no text in the system's
// encoding (a file name in Latin-1 under UTF-8) ends it with 1 and the reason.
// Help and version answer on standard output with 0. None of them needs a
// display, and none writes settings. Options of the toolkit (--display) are
// taken off before the program parses, with the same outcome.
TEST(CommandLineRun, RunsWithoutAWindowNeverWaitForTheirArguments)
{
    const std::string usage =
        "Usage: HV-Vazarizi [-g <str>] [-c] [-l <str>] [-ls <str>] [-h] [--version] [file to load...]\n"
        "  -g, --generate_txt=<str>\twrite the text listing of a function data file (.dat) beside it, without a "
        "window\n"
        "  -c, --autoconvert       \tconvert a project of an older version while opening it (-l, -ls)\n"
        "  -l, --load=<str>        \topen a project in the window\n"
        "  -ls, --load_save=<str>  \topen a project and save it again, without a window\n"
        "  -h, --help              \tprint this help and exit\n"
        "  --version               \tprint the program's name and version and exit\n";
    struct Fall
    {
        std::string args;
        int status;
        std::string err;           // exactly
        std::string out;           // exactly
        bool ohne_Display = true;  // also run without a display (then nothing opens one)
    };
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    const std::string fehlt_Wert = "Option '%s' requires a value.\n";
    const auto ohne = [&](const char* option) {
        std::string s = fehlt_Wert;
        s.replace(s.find("%s"), 2, option);
        return s + usage;
    };
    const std::string ungueltig =
        " is not valid in the system's character encoding; no file of that name can be opened.\n";
    const Fall faelle[] = {
        {"-c --bogus p.xml", 2, "Unknown long option 'bogus'\n" + usage, ""},
        {"-c --load_save", 2, ohne("load_save"), ""},
        {"--autoconvert -l", 2, ohne("l"), ""},
        {"-g", 2, ohne("g"), ""},
        {"-q -c -ls p.xml", 2, "Unknown option 'q'\n" + usage, ""},
        {"-c --load_save \"$(printf 'caf\\351.xml')\"", 1, "HV-Vazarizi: the argument caf\\xE9.xml" + ungueltig, ""},
        {"-g \"$(printf 'caf\\351.dat')\"", 1, "HV-Vazarizi: the argument caf\\xE9.dat" + ungueltig, ""},
        {"--help", 0, "", usage},
        {"-h -c -ls p.xml", 0, "", usage},
        {"--version", 0, "", "HV-Vazarizi 1.31.0\n"},
        {"--display=" + std::string(display) + " -c --bogus", 2, "Unknown long option 'bogus'\n" + usage, "", false},
    };
    for (const Fall& f : faelle) {
        for (const bool mit_Display : {true, false}) {
            if (!mit_Display && !f.ohne_Display)
                continue;
            hvtest::TempDir home;
            const RunResult r = run_program(home, f.args, mit_Display);
            const std::string name = f.args + (mit_Display ? "" : ", no display");
            EXPECT_EQ(r.status, f.status) << name << "\n" << r.err;
            EXPECT_EQ(r.err, f.err) << name;
            EXPECT_EQ(r.out, f.out) << name;
            if (f.ohne_Display) {
                EXPECT_EQ(hvtest::read_file(home.file(".HV-Vazarizi")), "lang=de\nexport_on_save=0\n") << name;
            }
        }
    }
}

// Help and version count as answered only when standard output took them: a
// full one (/dev/full) ends the run with 1 and the reason on standard error,
// with and without a display.
TEST(CommandLineRun, AnAnswerStandardOutputDoesNotTakeFails)
{
    for (const char* args : {"--help", "--version"}) {
        for (const bool mit_Display : {true, false}) {
            const std::string name = std::string(args) + (mit_Display ? "" : ", no display");
            hvtest::TempDir home;
            // English: the C library gives its reason in the language of the run.
            home.write(".HV-Vazarizi", "lang=en\n");
            const std::string cmd = std::string(mit_Display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                    "HOME=" + q(home.path()) + " timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' " + args +
                                    " 2>" + q(home.file("err.txt")) + " >/dev/full";
            const int rc = std::system(cmd.c_str());
            ASSERT_TRUE(WIFEXITED(rc)) << name;
            EXPECT_EQ(WEXITSTATUS(rc), 1) << name;
            EXPECT_EQ(hvtest::read_file(home.file("err.txt")),
                      "HV-Vazarizi: the answer could not be written to standard output: No space left on device\n")
                << name;
        }
    }
}

}  // namespace Kommandozeile_guitest
