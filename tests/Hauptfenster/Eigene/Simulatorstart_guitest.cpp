// The controller simulator's start after the controller export, with stub
// wine and winepath programs that note their argument vectors.
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Simulatorstart.h"
#include "support/temp_dir.h"
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <sys/stat.h>
#include <functional>

namespace Simulatorstart_guitest {

namespace {

// wine notes its arguments in calls/wine, one per line; winepath prints the
// Windows form "Z:" + the path with backslashes (and fails while "winepath_faellt" exists).
const char* const kWine = R"SH(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > '@DIR@/calls/wine.tmp'
mv '@DIR@/calls/wine.tmp' '@DIR@/calls/wine'
)SH";
// The path is $2 because $1 is the option -w. The failure check comes before the note, so a failed
// run leaves no trace in calls/winepath; a successful one adds a line, which lets a test count the
// runs.
const char* const kWinepath = R"SH(#!/bin/sh
[ -e '@DIR@/winepath_faellt' ] && exit 1
echo run >> '@DIR@/calls/winepath'
printf 'Z:%s\n' "$2" | tr / '\\'
)SH";

class Simulatorstart_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Log messages go to stderr during the test instead of to a log window, which could wait
        // for a user. The former target is kept for TearDown.
        alter_log = wxLog::SetActiveTarget(new wxLogStderr);
        wxMkdir(tmp.file("calls"));
        for (auto [name, text] : {std::pair{"wine", kWine}, std::pair{"winepath", kWinepath}}) {
            wxString s = wxString::FromUTF8(text);
            s.Replace("@DIR@", tmp.path());
            const wxString f = tmp.write(wxString("bin/") + name, std::string(s.utf8_str()));
            // The stubs are written as plain files and have to be made executable before they can
            // be started by name.
            chmod(f.utf8_str(), 0755);
        }
        wxGetEnv("PATH", &alter_pfad);
        // The stub folder comes first and so wins over an installed wine. The old path stays
        // behind it because the scripts need mv and tr.
        wxSetEnv("PATH", tmp.file("bin") + ":" + alter_pfad);
        // Blanks and quotes in the folder name show whether a path reaches the program as one
        // unchanged argument.
        s.projektordner = tmp.file("An lage \"1\"");
        s.seitendatei = s.projektordner + "/Morsk/An lage \"1\".qzd";
        s.datendateien.push_back(s.projektordner + "/HV-Vazarizi/Regler.dat");
        // Runs parallel to datendateien: entry i is the type of data file i, so the two must grow
        // together.
        s.typen.push_back(135);
    }
    void TearDown() override
    {
        wxSetEnv("PATH", alter_pfad);
        // SetActiveTarget returns the target being replaced, here the one made in SetUp, which is
        // then deleted.
        delete wxLog::SetActiveTarget(alter_log);
    }
    bool warte_auf_wine()
    {
        // Waits at most 3000 x 10 ms, about 30 seconds, and handles events meanwhile. The stub
        // writes under another name and renames at the end, so once the file exists it is
        // complete.
        for (int i = 0; i < 3000 && !wxFileExists(tmp.file("calls/wine")); ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return wxFileExists(tmp.file("calls/wine"));
    }
    Argumente wine_Argumente()
    {
        Argumente a;
        // The '\0' turns off escaping, so a backslash at the end of a line does not swallow the
        // line break. Empty lines are dropped, and an empty argument would go unnoticed with them.
        for (const wxString& z : wxSplit(wxString::FromUTF8(hvtest::read_file(tmp.file("calls/wine"))), '\n', '\0'))
            if (!z.empty())
                a.push_back(z);
        return a;
    }
    wxString simulatorordner(const char* programm)
    {
        // The file just has to exist, since the stub notes its name without running it. The folder
        // is returned with its slash because the program's name is appended directly.
        tmp.write(wxString("Sim Ordner/") + programm, "MZ");
        return tmp.file("Sim Ordner/");
    }
    // The Windows form of a path below the project folder, as the programs get it.
    wxString windows(const wxString& unter)
    {
        wxString w = "Z:" + s.projektordner + unter;
        // Each slash becomes two backslashes: "/Morsk" ends up as \\Morsk in the argument. The
        // blanks and quotes stay as they are.
        w.Replace("/", "\\\\");
        return w;
    }

    hvtest::TempDir tmp;
    wxString alter_pfad;
    wxLog* alter_log = nullptr;
    Simulatorstart s;
};

}  // namespace

TEST(Simulatorpfade, WindowsFormAndLabels)
{
    struct Fall
    {
        const char* pfad;
        const char* erwartet;
    } faelle[] = {
        {"/home/u/Anlage/Morsk/Anlage.qzd", "Z:\\\\home\\\\u\\\\Anlage\\\\Morsk\\\\Anlage.qzd"},
        {"/daten/f.dat", "\\\\daten\\\\f.dat"},  // outside the project: its Unix path
    };
    // The Windows form of the folder is given with single backslashes, yet the result has them
    // doubled. A path outside the folder gets no drive, but its slashes are changed as well.
    for (const Fall& f : faelle)
        EXPECT_EQ(Windowspfad(f.pfad, "/home/u/Anlage", "Z:\\home\\u\\Anlage"), f.erwartet) << f.pfad;
    wxArrayString pfade;
    wxArrayInt typen;
    for (auto [pfad, typ] :
         {std::pair{"/a/Regler.dat", 135}, std::pair{"/a/x.dat", 140}, std::pair{"/b/Modul.dat", 136}})
        pfade.push_back(pfad), typen.push_back(typ);
    const std::vector<Simulatorkandidat> k = Simulatorkandidaten(pfade, typen);
    // Type 140 yields no candidate, so three files give two. Types 135 and 136 decide which
    // simulator is named behind the file name.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].name, "Regler.dat (Morsk-Simulator)");
    EXPECT_EQ(k[1].name, "Modul.dat (Brastow-Simulator)");
    EXPECT_EQ(Winepath_Argumente("/a b"), (Argumente{"winepath", "-w", "/a b"}));
}

TEST(Simulatorpfade, WindowsFormIsRememberedOnlyAfterSuccess)
{
    Windowsformen f;
    int laeufe = 0;
    bool gelingt = false;
    const Ausfuehrer a = [&](const Argumente&, wxArrayString& aus) {
        ++laeufe;
        if (gelingt)
            aus.push_back("Z:\\p");
        return gelingt;
    };
    EXPECT_EQ(f.hole("/p", a), "");
    gelingt = true;
    EXPECT_EQ(f.hole("/p", a), "Z:\\p");
    EXPECT_EQ(f.hole("/p", a), "Z:\\p");
    // The failed run and the first successful one. The third call was answered from memory, so a
    // failure is tried again and a success is not.
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(f.hole("/q", a), "Z:\\p");  // the stub answers the same; asked again for another folder
    EXPECT_EQ(laeufe, 3);
}

TEST_F(Simulatorstart_Test, SimulatorGetsTheWindowsPaths)
{
    s.simulatorordner = simulatorordner("Morsk-Simulator.exe");
    Prozessverwaltung p(nullptr);
    Windowsformen formen;
    wxString fehler;
    ASSERT_TRUE(starte_Simulator(p, s, formen, fehler)) << fehler;
    ASSERT_TRUE(warte_auf_wine());
    // The simulator gets the page file before the data file; for the manager in the next test it
    // is the other way round.
    EXPECT_EQ(wine_Argumente(), (Argumente{s.simulatorordner + "Morsk-Simulator.exe", "*HV-Vazarizi",
                                           windows("/Morsk/An lage \"1\".qzd"), windows("/HV-Vazarizi/Regler.dat")}));
    // A second start of the same project asks winepath no more.
    wxRemoveFile(tmp.file("calls/wine"));
    ASSERT_TRUE(starte_Simulator(p, s, formen, fehler)) << fehler;
    ASSERT_TRUE(warte_auf_wine());
    // The stub adds a line per run, so a single "run" after two starts shows that formen, passed
    // to both, supplied the folder the second time.
    EXPECT_EQ(hvtest::read_file(tmp.file("calls/winepath")), "run\n");
}

TEST_F(Simulatorstart_Test, ManagerGetsEveryDataFile)
{
    s.simulatorordner = simulatorordner("Kalvo-Manager.exe");
    s.datendateien.push_back("/daten/Modul.dat");
    s.typen.push_back(136);
    // Picks the second of exactly two candidates; with any other number it returns -1, and the
    // arguments expected below would not come about.
    s.waehle = [](const std::vector<Simulatorkandidat>& k) { return k.size() == 2 ? 1 : -1; };
    Prozessverwaltung p(nullptr);
    Windowsformen formen;
    wxString fehler;
    ASSERT_TRUE(starte_Simulator(p, s, formen, fehler)) << fehler;
    ASSERT_TRUE(warte_auf_wine());
    // The choice does not narrow the list: both data files are passed, in their order, then "gui"
    // and the page file. The file outside the project folder comes without a drive.
    EXPECT_EQ(wine_Argumente(), (Argumente{s.simulatorordner + "Kalvo-Manager.exe", windows("/HV-Vazarizi/Regler.dat"),
                                           "\\\\daten\\\\Modul.dat", "gui", windows("/Morsk/An lage \"1\".qzd")}));
}

TEST_F(Simulatorstart_Test, MissingOrFailingProgramsStartNothing)
{
    s.simulatorordner = simulatorordner("Morsk-Simulator.exe");
    Prozessverwaltung p(nullptr);
    Windowsformen formen;
    wxString fehler;
    // A copy, so that s keeps its normal search for programs for the steps below.
    Simulatorstart ohne_wine = s;
    ohne_wine.gefunden = [](const wxString& programm) { return programm != "wine"; };
    EXPECT_FALSE(starte_Simulator(p, ohne_wine, formen, fehler));
    EXPECT_EQ(fehler, wxString::FromUTF8("Der Simulator kann nicht gestartet werden: das Programm \"wine\" wurde "
                                         "nicht gefunden."));

    tmp.write("winepath_faellt", "");
    EXPECT_FALSE(starte_Simulator(p, s, formen, fehler));
    EXPECT_NE(fehler.find("winepath"), wxString::npos);
    // A failed path conversion must stop the start before wine is run, so there is neither a
    // process nor a note from the stub.
    EXPECT_EQ(p.laufende_Prozesse(), 0u);
    EXPECT_FALSE(wxFileExists(tmp.file("calls/wine")));
    EXPECT_FALSE(wxFileExists(tmp.file("calls/winepath")));

    wxRemoveFile(tmp.file("winepath_faellt"));
    // A simulator folder without the simulator's program names the file it looked for.
    Simulatorstart ohne_programm = s;
    // winepath works again here, so the missing program file is the one cause left for the
    // failure.
    ohne_programm.simulatorordner = tmp.file("Leerer Ordner/");
    EXPECT_FALSE(starte_Simulator(p, ohne_programm, formen, fehler));
    EXPECT_EQ(fehler, wxString::FromUTF8("Der Simulator kann nicht gestartet werden: die Datei \"") +
                          tmp.file("Leerer Ordner/Morsk-Simulator.exe") + "\" wurde nicht gefunden.");
    EXPECT_FALSE(wxFileExists(tmp.file("calls/wine")));
}

}  // namespace Simulatorstart_guitest
