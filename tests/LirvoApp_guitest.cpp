// The start-up changes the environment and lets the toolkit fork only while the
// process has no thread of ours: the C library's environment is not safe to
// change while another thread reads it, and a fork copies another thread's held
// locks into a child that can never free them (seen as a crash in getenv and as
// a child that spun for good under the sanitizers).
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/hauptfenster_testhilfen.h"
#include "LirvoApp.h"
#include "Verwaltung/Projektverwaltung.h"
#include "support/temp_dir.h"
#include <cstdlib>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/wait.h>

namespace LirvoApp_guitest {

namespace {
std::string q(const wxString& s)
{
    return "'" + std::string(s.utf8_str()) + "'";
}

struct Lauf
{
    int status;  // -1: not ended by itself
    std::string fehler;
};

// Runs the program in the home with the preloaded watch `wache` (a module of
// the test build), until the main window is idle (or the batch run ends);
// without a session bus, so that the toolkit forks its launcher during its start.
Lauf starte(const hvtest::TempDir& home, const char* wache, const std::string& argumente)
{
    // The preloaded library comes ahead of the sanitizers' run-time in the sanitizer tree.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_options = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    const std::string cmd = "env -u DBUS_SESSION_BUS_ADDRESS HOME=" + q(home.path()) +
                            " HV_BENCH_STARTUP=1 ASAN_OPTIONS='" + asan_options + "' LD_PRELOAD='" HV_BIN_DIR "/hv_" +
                            wache + ".so' timeout 120 '" HV_BIN_DIR "/HV-Vazarizi' " + argumente + " 2>" +
                            q(home.file("err.txt"));
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}
}

TEST(Programmstart, NoThreadOfOursRunsWhileTheEnvironmentChangesOrTheToolkitForks)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=0\n");
    const wxString projekt =
        home.write("p/demo/demo.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                      "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    struct Fall
    {
        const char* name;
        std::string argumente;
    };
    for (const Fall& f :
         {Fall{"a window start until idle", ""}, Fall{"a batch load and save", "-c --load_save " + q(projekt)}}) {
        SCOPED_TRACE(f.name);
        const Lauf l = starte(home, "umgebungswache", f.argumente);
        ASSERT_NE(l.status, -1) << l.fehler;
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.fehler.find("umgebungswache"), std::string::npos) << l.fehler;
    }
}

// A start with a project (a double click in a file manager) reads the project
// ahead on threads of their own, which silence their own log. The toolkit knows
// its main thread only once its modules have started: a thread that silences
// its log before then switches the log off for the whole program, and every
// later error and warning of the main thread is dropped. That is seen where
// the threads run beside the start, on more than one processor.
TEST(Programmstart, AStartWithAProjectLeavesTheLogOn)
{
    cpu_set_t satz;
    if (sched_getaffinity(0, sizeof satz, &satz) != 0 || CPU_COUNT(&satz) < 2)
        GTEST_SKIP() << "the threads run beside the start only on more than one processor";
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=0\n");
    // Over 1 MB in more than eight pages: the read-ahead parses it in parts, and
    // its threads still run when the toolkit's modules start.
    std::string seiten;
    for (int s = 0; s < 300; ++s) {
        const std::string n = std::to_string(s);
        seiten += "<Seite_" + n + " Typ=\"Lirvo_Seite\" Name=\"Seite " + n + "\" passwort=\"\" SeitenNr=\"" +
                  std::to_string(s + 1) + "\" UID=\"" + std::to_string(s + 1) +
                  "\" Hintergrund_als_PIC=\"JA\"><Objekte>";
        for (int o = 0; o < 100; ++o)
            seiten += "<Objekt_" + std::to_string(o) + " Objekt_Typ=\"Rectangle_Obj\"/>";
        seiten += "</Objekte></Seite_" + n + ">";
    }
    const wxString projekt =
        home.write("p/gross/gross.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                        "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                                            seiten + "</Seiten></HV-Lirvo>");
    ASSERT_GT(hvtest::read_file(projekt).size(), size_t(1) << 20);
    // The threads' start and the toolkit's race: a few starts, each must keep the log.
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE(lauf);
        const Lauf l = starte(home, "logwache", q(projekt));
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_NE(l.fehler.find("logwache: the log is on\n"), std::string::npos) << l.fehler;
    }
}

// The start-up benchmark (HV_BENCH_STARTUP) ends the start once the window is
// idle. A load that asks shows a box whose event loop idles too: the window
// was closed and destroyed under the running load (a double free). The start
// ends once the load is done.
using Startbenchmark = hvtest::HauptfensterTest;
TEST_F(Startbenchmark, TheStartEndsOnlyOnceALoadThatAsksIsDone)
{
    // A project of an older form: its load asks whether to update it.
    const wxString datei = tmp.write("p/Alt/Alt.xml", "<HV-Lirvo Version=\"1.4\"><globale_Einstellungen/>"
                                                      "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    int geschlossen = 0;
    w->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& ev) {
        ++geschlossen;
        ev.Veto();
    });
    std::vector<wxString> fragen;
    int geschlossen_bei_der_Frage = -1;
    auto box = [&](const wxString&, const wxString& titel, long) {
        fragen.push_back(titel);
        // As the box's own event loop does while it waits for the answer.
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
        geschlossen_bei_der_Frage = geschlossen;
        return int(wxNO);
    };
    // By reference: the benchmark's close puts a box of its own in its place.
    set_Meldungsbox(std::ref(box));
    pHauptfenster = w;
    wxGetApp().end_start_when_idle();
    wxGetApp().set_pending_files(datei);
    wxCommandEvent abgabe(EVT_OPEN_PENDING, ID_OPEN_PENDING);
    wxGetApp().on_open_files(abgabe);
    EXPECT_EQ(fragen, std::vector<wxString>{"HV-Vazarizi Message 1.060"});
    EXPECT_EQ(geschlossen_bei_der_Frage, 0) << "the window was closed under the running load";
    EXPECT_EQ(w->get_Projektverwaltung()->count_Projekte(), 1);
    hvtest::pump_events();
    pHauptfenster = nullptr;
    EXPECT_EQ(geschlossen, 1);
}

}  // namespace LirvoApp_guitest
