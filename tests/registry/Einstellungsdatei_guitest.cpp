// The window tests run on settings of their own: a main window built and closed
// with the settings store on its default file (as the program runs) writes into
// the test program's private home, and the settings file in the home the tests
// were started with stays exactly as it was.
#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "registry/Registry.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/test_home.h"

TEST(Einstellungsdatei, TheRealUsersSettingsFileIsNeverTouched)
{
    const wxString privat = wxString::FromUTF8(hvtest::private_home());
    const wxString echt_heim = wxString::FromUTF8(hvtest::original_home());
    ASSERT_FALSE(privat.empty());
    ASSERT_NE(privat, echt_heim);
    // Where the store keeps the user's file by default, in the private home and
    // in the one the program was started with.
    const wxString datei = wxFileConfig::GetLocalFileName("HV-Vazarizi");
    ASSERT_TRUE(datei.StartsWith(privat + "/")) << datei;
    const wxString echt = echt_heim + datei.Mid(privat.length());
    const bool gab_es = wxFileName::FileExists(echt);
    const std::string vorher = hvtest::read_file(echt);

    Registry::set_file_paths("", "");
    auto* w = new Hauptfenster_mein(nullptr);
    w->Destroy();  // the main window writes its settings when it goes
    hvtest::pump_events();

    EXPECT_TRUE(wxFileName::FileExists(datei)) << "the settings went somewhere else";
    EXPECT_EQ(wxFileName::FileExists(echt), gab_es);
    EXPECT_EQ(hvtest::read_file(echt), vorher);
}
