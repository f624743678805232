// Entry point of the tests that need no display: the toolkit's base library is
// initialised, and a failed toolkit assertion fails the running test. The tests
// run on a home folder of their own, with the picture formats and the data
// directory the program has.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/app.h>
#include <wx/image.h>
#include "support/prozesszustand.h"
#include "support/test_home.h"
#include "support/wx_asserts.h"
#include "Basis/Datenverzeichnis.h"
#include <algorithm>
#include <cstring>
#include <optional>

int main(int argc, char** argv)
{
    // A death test's child of the "threadsafe" style is a fresh start of this
    // program; it runs on the home of the run that started it (HOME points
    // there already) and ends without cleaning up, so it makes no home of its own.
    std::optional<hvtest::PrivateHome> home;
    if (std::none_of(argv + 1, argv + argc,
                     [](const char* a) { return std::strncmp(a, "--gtest_internal_run_death_test", 31) == 0; }))
        home.emplace();
    ::testing::InitGoogleTest(&argc, argv);
    // A console application object: these tests need no display.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    wxInitAllImageHandlers();
    // As in the program: the data directory is the one the build assembled.
    Datenverzeichnis = HV_DATA_DIR "/";
    hvtest::install_assert_handler();
    hvtest::watch_process_state();
    return RUN_ALL_TESTS();
}
