#pragma once
// The main of the benchmarks that need the toolkit (windows, bitmaps, images):
// starts wx without a main loop, runs the registered benchmarks between the
// set-up and tear-down of the benchmark's environment, then shuts wx down.
// Ends with a non-zero status when a benchmark or the summary of `nachher`
// reported a failed run.
#include "benchmarklauf.h"
#include <wx/app.h>
#include <wx/init.h>
#include <functional>

namespace hvbench {

inline int run_with_wx(int argc, char** argv, wxApp* app, const std::function<void()>& vorher = {},
                       const std::function<void()>& nachher = {})
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(app);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv) || !wxTheApp->CallOnInit())
        return 2;
    if (vorher)
        vorher();
    laufe_Benchmarks();
    if (nachher)
        nachher();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ende_mit_Fehlschlaegen();
}

}  // namespace hvbench
