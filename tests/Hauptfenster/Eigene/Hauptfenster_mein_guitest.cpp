/*
 * Builds real main windows on a temporary settings file and checks where they open and what
 * closing writes back. Each test writes user.ini and points the registry at it before constructing
 * the window, because position and size are checked straight after construction.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "support/gui_helpers.h"
#include <wx/fileconf.h>
#include <wx/wfstream.h>

namespace {
class MainWindowPlacement : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    wxString user = dir.file("user.ini");
    void TearDown() override { Registry::set_file_paths("", ""); }
    wxString stored(const wxString& key)
    {
        wxFileInputStream in(user);
        wxFileConfig cfg(in);
        return cfg.Read("/" + key, "<none>");
    }
};
}

TEST_F(MainWindowPlacement, OpensAtTheRememberedPlaceAndStoresItOnClose)
{
    dir.write("user.ini", "MainFrame_x=200\nMainFrame_y=150\nMainFrame_w=800\nMainFrame_h=600\nMainFrame_max=1\n");
    Registry::set_file_paths(user, dir.file("system.ini"));
    auto* w = new Hauptfenster_mein(nullptr);
    EXPECT_EQ(w->GetPosition(), wxPoint(200, 150));
    EXPECT_EQ(w->GetSize(), wxSize(800, 600));
    // All four numbers differ from those in the file, so finding 300, 250, 700 and 500 afterwards
    // proves that the current rectangle was stored.
    w->SetSize(wxRect(300, 250, 700, 500));
    w->Close(true);  // stores the placement, then destroys the window
    hvtest::pump_events();
    EXPECT_EQ(stored("MainFrame_x"), "300");
    EXPECT_EQ(stored("MainFrame_y"), "250");
    EXPECT_EQ(stored("MainFrame_w"), "700");
    EXPECT_EQ(stored("MainFrame_h"), "500");
    EXPECT_EQ(stored("MainFrame_max"), "1");
    EXPECT_EQ(stored("perm_format_uebernehmen"), "0");
}

TEST_F(MainWindowPlacement, RectangleOffEveryDisplayIsBroughtBack)
{
    dir.write("user.ini", "MainFrame_x=5000\nMainFrame_y=4000\nMainFrame_w=800\nMainFrame_h=600\n");
    Registry::set_file_paths(user, dir.file("system.ini"));
    auto* w = new Hauptfenster_mein(nullptr);
    const wxRect screen = get_displays().at(0).client_area;
    // Contains wants the whole rectangle inside, not just a visible corner.
    EXPECT_TRUE(screen.Contains(wxRect(w->GetPosition(), w->GetSize()))) << w->GetPosition().x;
    w->Destroy();
    hvtest::pump_events();
}
