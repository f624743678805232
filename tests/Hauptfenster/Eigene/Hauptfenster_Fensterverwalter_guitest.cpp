// The main window under a window manager (openbox on a private 1024 x 768
// server), as on a desktop: the manager frames the new window and tells the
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
// window: until the window is on the screen, then a while longer.
void warte_auf_Fensterverwalter(wxWindow* w)
{
    for (int i = 0; i < 300 && !w->IsShownOnScreen(); ++i) {
        hvtest::pump_events(1);
        wxMilliSleep(10);
    }
    for (int i = 0; i < 40; ++i) {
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
    EXPECT_EQ(w->splitter_Tree()->GetSashPosition(), 432);
    const wxSplitterWindow* haupt = w->splitter_Haupt();
    EXPECT_EQ(haupt->GetSize().y - haupt->GetSashPosition(), 150) << "the sash 150 pixels above the bottom";
    EXPECT_EQ(eintraege(w->seitenliste()), (std::vector<wxString>{"Neue Seite", "S1", "S2", "S3"}));
    EXPECT_EQ(gtk.meldungen, std::vector<std::string>{});
    w->Destroy();
    hvtest::pump_events();
    Registry::set_file_paths("", "");
}

// Five starts, each a process of its own, each under the same window manager;
// the window tests of the toolkit's guard run there too.
TEST(Hauptfensterstart, UnderAWindowManagerEveryStartLooksAlike)
{
    hvtest::Fensterverwalter fv;
    if (!fv.bereit())
        GTEST_SKIP() << fv.fehlt();
    const std::string befehl = std::string(IM_FENSTERVERWALTER) + "=1 '" HV_BIN_DIR "/hv_guitests' "
                                                                  "--gtest_filter='UnterFensterverwalter.*:"
                                                                  "Hauptfensteraufbau.*'";
    for (int start = 1; start <= 5; ++start) {
        std::string ausgabe;
        EXPECT_EQ(hvtest::laufe_auf_Display(fv.display(), befehl, ausgabe), 0) << "start " << start << ":\n" << ausgabe;
        EXPECT_NE(ausgabe.find("[  PASSED  ] 2 tests."), std::string::npos) << "start " << start << ":\n" << ausgabe;
    }
}
