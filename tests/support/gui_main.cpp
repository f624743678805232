// Entry point of the window tests: a real toolkit application (GTK, under Xvfb in
// the test run) is initialised without entering its main loop; tests drive
// windows directly and pump events where they must. The application object is
// the program's own, with its key filter and its count of modal dialogs; only
// the start-up sequence is left out. The tests run on a home folder of their own.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>
#include "support/prozesszustand.h"
#include "support/test_home.h"
#include "support/wx_asserts.h"
#include "LirvoApp.h"

namespace {
class TestApp : public LirvoApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        count_modal_dialogs();
        return true;
    }
};
}

int main(int argc, char** argv)
{
    hvtest::PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv))
        return 2;
    if (!wxTheApp->CallOnInit())
        return 2;
    // As in the program: the data directory is the one the build assembled.
    Datenverzeichnis = HV_DATA_DIR "/";
    hvtest::install_assert_handler();
    // Log messages go to stderr: a log window would wait for a click at the end.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    hvtest::watch_process_state();
    const int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
