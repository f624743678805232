// What a new main window shows on its canvas, and what the toolkit has to say
// while the window is built, shown and closed.
#include "hauptfenster_testhilfen.h"
#include "Hauptfenster/Eigene/My_Startpanel.h"
#include "toolkitmeldungen.h"
#include <wx/filename.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Hauptfenster_Leinwand_guitest {

using namespace hvtest;

namespace {

// The children of the canvas a user sees.
std::vector<wxWindow*> sichtbare_Kinder(wxWindow* canvas)
{
    std::vector<wxWindow*> k;
    for (wxWindow* c : canvas->GetChildren())
        if (c->IsShown())
            k.push_back(c);
    return k;
}

using Leinwand = HauptfensterTest;

bool svg_Leser_geladen()
{
    std::ifstream maps("/proc/self/maps");
    const std::string inhalt((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return inhalt.find("pixbufloader-svg") != std::string::npos || inhalt.find("librsvg") != std::string::npos;
}

struct Kasten
{
    bool gefunden = false;  // the window's lookup found a simulator
    bool angehakt = false;
    bool svg = false;  // the toolkit's SVG reader loaded by then
};

// A main window built, shown and closed in a home with or without a simulator.
Kasten Simulatorkasten(bool mit_Simulator)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    const wxString home_vorher = wxGetenv("HOME");
    wxSetEnv("HOME", tmp.path());
    if (mit_Simulator)
        wxFileName::Mkdir(tmp.path() + "/.wine/drive_c/Program Files/Harvel/QZ-Simulator", wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
    Kasten k;
    // The folders are named once a process, in the home of the first lookup.
    k.gefunden = !get_Simulator_Ordner().empty();
    auto* w = new Hauptfenster_mein(nullptr);
    w->Show();
    pump_events();
    k.angehakt = w->teile().check_Simulator->GetValue();
    k.svg = svg_Leser_geladen();
    w->Close(true);
    w->Destroy();
    pump_events();
    wxSetEnv("HOME", home_vorher);
    Registry::set_file_paths("", "");
    return k;
}

}

TEST(Hauptfensteraufbau, TheToolkitHasNothingToComplainAboutWhileTheWindowIsBuiltShownAndClosed)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Toolkitmeldungen gtk;
    ASSERT_TRUE(gtk.bereit());
    Toolkitmeldungen::melde_selbst("Probe");
    ASSERT_EQ(gtk.meldungen, std::vector<std::string>{"Gtk: Probe"});
    gtk.meldungen.clear();
    auto* w = new Hauptfenster_mein(nullptr);
    w->Show();
    pump_events();
    w->Close(true);
    w->Destroy();
    pump_events();
    EXPECT_EQ(gtk.meldungen, std::vector<std::string>{});
    Registry::set_file_paths("", "");
}

TEST_F(Leinwand, TheCanvasShowsTheStartPanelAndNothingBesideIt)
{
    pump_events();
    EXPECT_EQ(w->teile().fenster_aktiv, static_cast<wxWindow*>(w->teile().startpanel));
    EXPECT_EQ(sichtbare_Kinder(w->teile().canvas), std::vector<wxWindow*>{w->teile().startpanel});
}

TEST_F(Leinwand, AnOpenedPageIsTheOnlyWindowOnTheCanvas)
{
    projekt_mit({"A"});
    pump_events();
    EXPECT_EQ(sichtbare_Kinder(w->teile().canvas), std::vector<wxWindow*>{hvtest::fenster_von(seite(0))});
    w->clear_Ansicht(false);  // the empty panel takes the page's place
    EXPECT_EQ(sichtbare_Kinder(w->teile().canvas), std::vector<wxWindow*>{w->teile().fenster_aktiv});
}

// Only the shown page sizes the canvas's window: the pages a load makes leave
// the window shown meanwhile (the start panel) as it was.
TEST_F(Leinwand, TheStartPanelKeepsItsSizeThroughAProjectsLoad)
{
    const wxString datei =
        tmp.write("p/Zwei/Zwei.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                     "<Netzwerk_Einstellungen/><datFiles/><Seiten><Seite_0 Typ=\"Morsk_Seite\" "
                                     "Name=\"qzd 1\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
                                     "Resolution_Y=\"242\"><Objekte/></Seite_0></Seiten></HV-Lirvo>");
    pump_events();
    wxWindow* start = w->teile().startpanel;
    ASSERT_EQ(w->teile().fenster_aktiv, start);
    const wxSize groesse = start->GetSize(), mindestens = start->GetMinSize();
    ASSERT_TRUE(w->open_Projekt(datei, false));
    pump_events();
    ASSERT_NE(w->teile().fenster_aktiv, start);
    EXPECT_EQ(start->GetMinSize(), mindestens);
    EXPECT_EQ(start->GetSize(), groesse);
    set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxNO); });
    wxCommandEvent schliessen;
    w->on_close_Projekt(schliessen);
    set_Meldungsbox({});
}

// Ticked, the theme draws the box with an SVG picture: a start without a
// simulator never ticks it, so the toolkit's SVG reader stays unloaded.
TEST(Simulatorkasten, WithoutASimulatorTheBoxIsNeverTickedAndNoSvgReaderIsLoaded)
{
    if (svg_Leser_geladen())
        GTEST_SKIP() << "an earlier test of this process loaded the SVG reader";
    const Kasten k = Simulatorkasten(false);
    EXPECT_FALSE(k.gefunden);
    EXPECT_FALSE(k.angehakt);
    EXPECT_FALSE(k.svg);
}

TEST(Simulatorkasten, WithASimulatorTheBoxStartsTicked)
{
    const Kasten k = Simulatorkasten(true);
    if (!k.gefunden)
        GTEST_SKIP() << "an earlier test of this process looked for the simulator in another home";
    EXPECT_TRUE(k.angehakt);
    EXPECT_TRUE(k.svg);  // the ticked box's picture
}

// Pages are no windows: a project of many pages holds as many windows as one
// of few, the one page window among them, whatever page is shown.
TEST_F(Leinwand, AProjectOfManyPagesHoldsNoMoreWindowsThanOneOfTwo)
{
    const auto fenster_im_Baum = [](wxWindow* w) {
        std::function<int(wxWindow*)> zaehle = [&](wxWindow* f) {
            int n = 1;
            for (wxWindow* k : f->GetChildren())
                n += zaehle(k);
            return n;
        };
        return zaehle(w);
    };
    int fenster[2] = {0, 0};
    int k = 0;
    // Nothing to tell: the pages open as they are.
    std::vector<wxString> meldungen;
    set_Meldungsbox([&](const wxString& text, const wxString&, long) {
        meldungen.push_back(text);
        return int(wxNO);
    });
    for (const int seitenzahl : {2, 60}) {
        wxString xml_Seiten;
        for (int i = 0; i < seitenzahl; ++i)
            xml_Seiten += wxString::Format("<Seite_%d Typ=\"Morsk_Seite\" Name=\"qzd %d\" SeitenNr=\"%d\" UID=\"%d\" "
                                           "Resolution_X=\"430\" Resolution_Y=\"242\"><Objekte/></Seite_%d>",
                                           i, i + 1, i + 1, i + 1, i);
        const wxString datei =
            tmp.write(wxString::Format("p/Viele%d/Viele%d.xml", seitenzahl, seitenzahl).ToStdString(),
                      "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                      "<datFiles/><Seiten>" +
                          xml_Seiten.ToStdString() + "</Seiten></HV-Lirvo>");
        ASSERT_TRUE(w->open_Projekt(datei, false));
        ASSERT_EQ(seiten()->count_Seiten(), seitenzahl);
        pump_events();
        wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
        aktiv.m_itemIndex = seitenzahl;  // the last page shown
        w->seitenlistenteil().on_aktiviert(aktiv);
        ASSERT_EQ(projekt()->get_current_Seite_index(), seitenzahl - 1);
        pump_events();
        fenster[k++] = fenster_im_Baum(w);
        // Closed as the menu closes it, unsaved (its question answered No).
        wxCommandEvent schliessen;
        w->on_close_Projekt(schliessen);
        ASSERT_EQ(w->get_Projektverwaltung()->count_Projekte(), 0);
    }
    set_Meldungsbox({});
    EXPECT_EQ(meldungen.size(), 2u);  // the two close questions
    EXPECT_EQ(fenster[0], fenster[1]);
}

}  // namespace Hauptfenster_Leinwand_guitest

namespace Hauptfenster_Leinwand_guitest {

// A wheel step on a page larger than the canvas scrolls the canvas, which moves each of
// its children; GTK complained of every hidden one at every step (two: the start panel
// and the empty panel).
TEST_F(Leinwand, AWheelStepOnAZoomedPageScrollsWithoutAComplaintOfTheToolkit)
{
    projekt_mit({"A"});
    w->teile().zoom_Text->ChangeValue("400");
    wxCommandEvent enter(wxEVT_TEXT_ENTER);
    w->teile().zoom_Text->GetEventHandler()->ProcessEvent(enter);
    pump_events();
    wxScrolledWindow* canvas = w->teile().canvas;
    ASSERT_GT(canvas->GetVirtualSize().y, canvas->GetClientSize().y);
    Toolkitmeldungen gtk;
    ASSERT_TRUE(gtk.bereit());
    const int vorher = canvas->GetViewStart().y;
    // Each wheel step ends in the canvas's scroll by some lines (the toolkit's
    // scroll bar hands its new value to the canvas).
    for (int schritt = 1; schritt <= 2; ++schritt) {
        canvas->Scroll(-1, vorher + 3 * schritt);
        pump_events();
    }
    EXPECT_GT(canvas->GetViewStart().y, vorher);
    EXPECT_EQ(gtk.meldungen, std::vector<std::string>{});
}

}  // namespace Hauptfenster_Leinwand_guitest
