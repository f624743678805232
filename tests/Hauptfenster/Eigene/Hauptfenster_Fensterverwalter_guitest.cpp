// The main window under a window manager (openbox on a private server), as
// on a desktop: the manager frames the new window and tells the
// frame's size only once the window is mapped. Every start shows the
// project's pages in the page list with the tree pane 432 pixels wide, and
// the toolkit has nothing to complain about.
//
// Each start is a process of its own (the toolkit learns the frame's size
// once per process): the tests of the suite UnterFensterverwalter run only
// in such a process, which the suite Hauptfensterstart starts; elsewhere
// they are skipped.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "registry/Registry.h"
#include "support/fensterverwalter.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "toolkitmeldungen.h"
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/utils.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace Hauptfenster_Fensterverwalter_guitest {

namespace {

constexpr const char* IM_FENSTERVERWALTER = "HV_TEST_IM_FENSTERVERWALTER";

// A project of three touch pages "S1" to "S3".
wxString schreibe_Projekt(const hvtest::TempDir& tmp)
{
    std::string seiten;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i), nr = std::to_string(i + 1);
        seiten += "<Seite_" + n + " Typ=\"Lirvo_Seite\" Name=\"S" + nr + "\" passwort=\"\" SeitenNr=\"" + nr +
                  "\" UID=\"" + nr + "\" Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_" + n + ">";
    }
    return tmp.write("p/demo/demo.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                        "<Netzwerk_Einstellungen/><datFiles/><Seiten>" +
                                            seiten + "</Seiten></HV-Lirvo>");
}

// Lets the window manager and the toolkit finish what they do with a new
// window: until it is on the screen at the stored size (or five seconds have
// passed, a slow machine's margin), then a few rounds longer.
void warte_auf_Fensterverwalter(wxWindow* w)
{
    for (int i = 0; i < 500 && !(w->IsShownOnScreen() && w->GetSize() == wxSize(1024, 768)); ++i) {
        hvtest::pump_events(1);
        wxMilliSleep(10);
    }
    for (int i = 0; i < 30; ++i) {
        hvtest::pump_events(1);
        wxMilliSleep(10);
    }
}

std::vector<wxString> eintraege(wxListCtrl* liste)
{
    std::vector<wxString> e;
    for (int i = 0; i < liste->GetItemCount(); ++i)
        e.push_back(liste->GetItemText(i));
    return e;
}

}  // namespace

// One start as the program makes it: the window shown, the project opened
// on the first idle, then whatever the window manager does.
TEST(UnterFensterverwalter, TheStartLaysOutThePanesAndListsThePagesWithoutToolkitWarnings)
{
    if (!std::getenv(IM_FENSTERVERWALTER))
        GTEST_SKIP() << "runs in the process that Hauptfensterstart starts under a window manager";
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    const wxString projekt = schreibe_Projekt(tmp);
    hvtest::Toolkitmeldungen gtk;
    ASSERT_TRUE(gtk.bereit());
    auto* w = new Hauptfenster_mein(nullptr);
    w->Show();
    hvtest::pump_events(1);
    ASSERT_TRUE(w->open_Projekt(projekt, false));
    warte_auf_Fensterverwalter(w);
    EXPECT_TRUE(w->IsShownOnScreen());
    EXPECT_EQ(w->GetSize(), wxSize(1024, 768)) << "the stored size, frame included";
    EXPECT_EQ(w->teile().splitter_Tree->GetSashPosition(), 432);
    const wxSplitterWindow* haupt = w->teile().splitter_Haupt;
    EXPECT_EQ(haupt->GetSize().y - haupt->GetSashPosition(), 150) << "the sash 150 pixels above the bottom";
    EXPECT_EQ(eintraege(w->teile().seitenliste), (std::vector<wxString>{"Neue Seite", "S1", "S2", "S3"}));
    EXPECT_EQ(gtk.meldungen, std::vector<std::string>{});
    w->Destroy();
    hvtest::pump_events();
    Registry::set_file_paths("", "");
}

// Five starts on a screen of the stored size, where the window manager fits
// the window to the screen, and two on a larger one, where the window keeps
// the stored size with the manager's frame counted in; each start a process
// of its own. The window tests of the toolkit's guard run there too.
TEST(Hauptfensterstart, UnderAWindowManagerEveryStartLooksAlike)
{
    const std::string befehl = std::string(IM_FENSTERVERWALTER) + "=1 '" HV_BIN_DIR "/hv_guitests' "
                                                                  "--gtest_filter='UnterFensterverwalter.*:"
                                                                  "Hauptfensteraufbau.*'";
    const struct
    {
        const char* bildschirm;
        int starts;
    } faelle[] = {{"1024x768x24", 5}, {"1600x1200x24", 2}};
    for (const auto& f : faelle) {
        hvtest::Fensterverwalter fv(f.bildschirm);
        if (!fv.bereit())
            GTEST_SKIP() << fv.fehlt();
        for (int start = 1; start <= f.starts; ++start) {
            std::string ausgabe;
            EXPECT_EQ(hvtest::laufe_auf_Display(fv.display(), befehl, ausgabe), 0)
                << f.bildschirm << ", start " << start << ":\n"
                << ausgabe;
            EXPECT_NE(ausgabe.find("[  PASSED  ] 2 tests."), std::string::npos)
                << f.bildschirm << ", start " << start << ":\n"
                << ausgabe;
        }
    }
}

// The program itself, three times, each leaving once it is idle with its
// start-up done (the start-up benchmark's switch): nothing of the toolkit's
// on its error output, and the stored placement comes back unchanged.
TEST(Hauptfensterstart, UnderAWindowManagerTheProgramStartsWithoutToolkitWarningsAndKeepsItsPlacement)
{
    hvtest::Fensterverwalter fv;
    if (!fv.bereit())
        GTEST_SKIP() << fv.fehlt();
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const std::string befehl =
        "HOME='" + std::string(home.path().utf8_str()) + "' HV_BENCH_STARTUP=1 timeout 60 '" HV_BIN_DIR "/HV-Vazarizi'";
    // The placement lines of the settings file, in a fixed order.
    auto platzierung = [&] {
        const std::string datei = "\n" + hvtest::read_file(home.file(".HV-Vazarizi"));
        std::string p;
        for (const char* schluessel :
             {"MainFrame_max=", "MainFrame_x=", "MainFrame_y=", "MainFrame_w=", "MainFrame_h="}) {
            const size_t a = datei.find(std::string("\n") + schluessel);
            p += a == std::string::npos ? std::string(schluessel) + "?\n"
                                        : datei.substr(a + 1, datei.find('\n', a + 1) - a);
        }
        return p;
    };
    std::string erste;
    for (int start = 1; start <= 3; ++start) {
        std::string ausgabe;
        EXPECT_EQ(hvtest::laufe_auf_Display(fv.display(), befehl, ausgabe), 0) << ausgabe;
        for (const char* domaene : {"Gtk-", "Gdk-", "GLib-"})
            EXPECT_EQ(ausgabe.find(domaene), std::string::npos) << "start " << start << ":\n" << ausgabe;
        if (start == 1)
            erste = platzierung();
        EXPECT_EQ(platzierung(), erste) << "start " << start;
    }
    // The screen is as large as the stored size: the window fills it from its corner.
    EXPECT_EQ(erste, "MainFrame_max=1\nMainFrame_x=0\nMainFrame_y=0\nMainFrame_w=1024\nMainFrame_h=768\n");
}

}  // namespace Hauptfenster_Fensterverwalter_guitest
