// Entry point of the tests that need no display: the toolkit's base library is
// initialised, and a failed toolkit assertion fails the running test.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/app.h>
#include "support/wx_asserts.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // A console application object: these tests need no display.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    hvtest::install_assert_handler();
    return RUN_ALL_TESTS();
}
