/*
 * Keeps one Projektflaechen per window in a map shared by all calls, made at the first request and
 * erased when the window is destroyed.
 */
#include "support/projektfenster.h"
#include "Verwaltung/Fenster/Projektflaechen.h"
#include <wx/window.h>
#include <map>
#include <memory>

namespace hvtest {

const Projektfenster* Fensterseite(wxWindow* fenster)
{
    static std::map<wxWindow*, std::unique_ptr<Projektflaechen>> seiten;
    if (!fenster)
        return nullptr;
    auto stelle = seiten.find(fenster);
    if (stelle == seiten.end()) {
        stelle = seiten.emplace(fenster, std::make_unique<Projektflaechen>(fenster, fenster)).first;
        // A later window at the same address gets its own.
        fenster->Bind(wxEVT_DESTROY, [fenster](wxWindowDestroyEvent& e) {
            // Destroy events of child windows travel up to their parent, so only the window's own
            // may drop the entry.
            if (e.GetEventObject() == fenster)
                seiten.erase(fenster);
            e.Skip();
        });
    }
    return stelle->second.get();
}

}  // namespace hvtest
