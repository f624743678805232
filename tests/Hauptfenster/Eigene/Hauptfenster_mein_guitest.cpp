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
    EXPECT_TRUE(screen.Contains(wxRect(w->GetPosition(), w->GetSize()))) << w->GetPosition().x;
    w->Destroy();
    hvtest::pump_events();
}

TEST(StoredPlacement, DefaultsAndBadNumbers)
{
    hvtest::TempDir dir;
    struct Case
    {
        const char* ini;
        int x, y, w, h;
        bool max;
    };
    const Case cases[] = {
        {"", 100, 100, 1024, 768, false},
        {"MainFrame_x=abc\nMainFrame_w=12\nMainFrame_max=2\n", 0, 100, 12, 768, true},
        {"MainFrame_max=1\nMainFrame_h=-5\n", 100, 100, 1024, -5, false},
        {"MainFrame_max=yes\n", 100, 100, 1024, 768, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const wxString name = wxString::Format("user%d.ini", i++);
        dir.write(name, c.ini);
        Registry::set_file_paths(dir.file(name), dir.file("system.ini"));
        const Fensterposition p = read_stored_placement();
        EXPECT_EQ(p.x, c.x) << c.ini;
        EXPECT_EQ(p.y, c.y) << c.ini;
        EXPECT_EQ(p.width, c.w) << c.ini;
        EXPECT_EQ(p.height, c.h) << c.ini;
        EXPECT_EQ(p.maximised, c.max) << c.ini;
    }
    Registry::set_file_paths("", "");
}
