// What a new main window shows on its canvas, and what the toolkit has to say
// while the window is built, shown and closed.
#include "hauptfenster_testhilfen.h"
#include "Hauptfenster/Eigene/My_Startpanel.h"
#include "toolkitmeldungen.h"
#include <string>
#include <vector>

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
    EXPECT_EQ(w->get_Fenster_aktiv(), static_cast<wxWindow*>(w->get_Startpanel()));
    EXPECT_EQ(sichtbare_Kinder(w->canvas()), std::vector<wxWindow*>{w->get_Startpanel()});
}

TEST_F(Leinwand, AnOpenedPageIsTheOnlyWindowOnTheCanvas)
{
    projekt_mit({"A"});
    pump_events();
    EXPECT_EQ(sichtbare_Kinder(w->canvas()), std::vector<wxWindow*>{seite(0)});
    w->clear_Ansicht(false);  // the empty panel takes the page's place
    EXPECT_EQ(sichtbare_Kinder(w->canvas()), std::vector<wxWindow*>{w->get_Fenster_aktiv()});
}
