#pragma once
// The floors of the start-up benchmark close their frame at its first idle moment, as
// the designer does with HV_BENCH_STARTUP.
#include <wx/app.h>
#include <wx/frame.h>

inline void schliesse_beim_ersten_Leerlauf(wxApp& app, wxFrame* rahmen)
{
    app.Bind(wxEVT_IDLE, [rahmen](wxIdleEvent& ev) {
        ev.Skip();
        static bool einmal = false;
        if (!einmal) {
            einmal = true;
            rahmen->Close();
        }
    });
}
