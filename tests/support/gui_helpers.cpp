#include "support/gui_helpers.h"
#include <wx/app.h>

namespace hvtest {
void pump_events(int rounds)
{
    if (!wxTheApp)
        return;
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}
}
