/*
 * Runs the format transfer with three pieces of state: the tool's pressed state, a one-shot timer
 * and the registry entry for the sticky mode. The timer tells a single activation from a double
 * one, and stop brings tool, registry entries and mouse pointer back together.
 */
#include "Hauptfenster/Eigene/Formatuebertragung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "registry/Registry.h"
#include <wx/toolbar.h>

Formatuebertragung::Formatuebertragung(wxWindow* fenster, wxToolBar* werkzeuge,
                                       std::function<Anzeigeseite*()> aktuelle_Seite)
    : fenster(fenster), werkzeuge(werkzeuge), aktuelle_Seite(std::move(aktuelle_Seite))
{
}

bool Formatuebertragung::werkzeug_an() const
{
    return werkzeuge->FindById(Seitenumgebung::FORMAT_UEBERTRAGEN) &&
           werkzeuge->GetToolState(Seitenumgebung::FORMAT_UEBERTRAGEN);
}

void Formatuebertragung::befehl()
{
    if (Anzeigeseite* seite = aktuelle_Seite())
        seite->save_Format();
    Registry reg;
    if (timer.IsRunning()) {
        // A second activation within the same pass of the event loop: sticky.
        reg.write_string("perm_format_uebernehmen", "1");
        // The second click has released the toggle tool again, so it is pressed once more;
        // otherwise the test at the end would stop the transfer just made sticky.
        timer.Stop();
        werkzeuge->ToggleTool(Seitenumgebung::FORMAT_UEBERTRAGEN, true);
    } else {
        if (!werkzeug_an())
            reg.write_string("perm_format_uebernehmen", "0");
        // Zero milliseconds: the timer counts as running until the event loop comes round to it.
        timer.StartOnce(0);
    }
    if (!werkzeug_an())
        stop();
}

void Formatuebertragung::stop()
{
    Registry reg;
    reg.write_string("perm_format_uebernehmen", "0");
    if (werkzeuge->FindById(Seitenumgebung::FORMAT_UEBERTRAGEN))
        werkzeuge->ToggleTool(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
    reg.write_string("Format_Ueb_Typ", "");
    if (Anzeigeseite* seite = aktuelle_Seite())
        if (Seitenansicht* ansicht = seite->get_Ansicht())
            ansicht->setze_Mauszeiger(wxNullCursor);
    fenster->SetCursor(wxNullCursor);
}

void Formatuebertragung::on_Mausklick(wxMouseEvent& event)
{
    if (werkzeug_an())
        stop();
    event.Skip();
}
