// Entry point of the tests that need no display: the toolkit's base library is
// initialised, and a failed toolkit assertion fails the running test. The tests
// run on a home folder of their own.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/app.h>
#include "support/test_home.h"
#include "support/wx_asserts.h"

int main(int argc, char** argv)
{
    hvtest::PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    // A console application object: these tests need no display.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    hvtest::install_assert_handler();
    return RUN_ALL_TESTS();
}
