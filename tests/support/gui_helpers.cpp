/*
 * Finds the window and the editor behind a page and drives the toolkit's events by hand.
 * editor_von builds on fenster_von, Testeditor falls back to an editor it owns, and give_focus
 * pumps events between its tries.
 */
#include "support/gui_helpers.h"
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"

namespace hvtest {

wxWindow* fenster_von(const Anzeigeseite* seite)
{
    Seitenansicht* ansicht = seite ? seite->get_Ansicht() : nullptr;
    return dynamic_cast<Seitenfenster*>(ansicht);
}
Seiteneditor* editor_von(const Anzeigeseite* seite)
{
    auto* fenster = dynamic_cast<Seitenfenster*>(fenster_von(seite));
    // A window that reports another page gives null, not that page's editor.
    return fenster && fenster->get_Seite() == seite ? fenster->get_Editor() : nullptr;
}
Testeditor::Testeditor(Anzeigeseite& seite) : editor(editor_von(&seite))
{
    if (!editor) {
        // Only an editor made here is owned; one that belongs to a window is merely pointed to.
        eigener = Seiteneditor::fuer(seite);
        editor = eigener.get();
    }
}
Testeditor::~Testeditor() = default;
void pump_events(int rounds)
{
    if (!wxTheApp)
        return;
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        // With true, a call made during another yield returns quietly instead of asserting.
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

bool give_focus(wxWindow* window)
{
    for (int i = 0; i < 100; ++i) {
        if (wxTopLevelWindow* oben = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window)))
            oben->Raise();
        window->SetFocus();
        pump_events(2);
        if (wxWindow::FindFocus() == window)
            return true;
        wxMilliSleep(20);
    }
    return false;
}
}
