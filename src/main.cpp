// Program entry: assertions report nothing at run time, the log drops debug
// messages, and the exit status is the one the start-up chose.
#include "LirvoApp.h"
#include <wx/log.h>

int main(int argc, char** argv)
{
    ensure_utf8_ctype();
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    const int rc = wxEntry(argc, argv);
    return LirvoApp::exit_status_for(rc);
}
