// Program entry: assertions report nothing at run time, the log drops debug
// messages, a command line that needs no window runs without a display, and
// the exit status is the one the start-up chose; the toolkit does not probe
// for OpenGL, which the program never uses; the heap is laid out (the
// kernel's large pages, no fast bins) before anything else is allocated; GTK's
// own texts speak the program's language. The environment is set here, before
// any thread exists; threads of ours start only once the toolkit is up
// (LirvoApp::OnInit).
#include "Basis/Speicheranlage.h"
#include "LirvoApp.h"
#include "Verschlusselung/Krypto.h"
#include <wx/log.h>

int main(int argc, char** argv)
{
    speicheranlage::anlegen();
    // crypto++ is opened with its first use; a start without the module that
    // holds it fails now, not in the middle of a save.
    if (!Kryptomodul_vorhanden())
        return 127;
    ensure_utf8_ctype();
    toolkit_messages_in_program_language();
    toolkit_without_opengl();
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // A run that needs no window gets a console application object: no display is opened.
    if (wxAppConsole* konsole = create_console_app(argc, argv))
        wxApp::SetInstance(konsole);
    const int rc = wxEntry(argc, argv);
    return LirvoApp::exit_status_for(rc);
}
