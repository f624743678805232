// The main window's close request with its save questions.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include <wx/log.h>

// Asks about saving one project at a time and destroys the window only after frage_speichern has
// returned true for each; the first false ends the close, and later projects are not asked about.
void Hauptfenster_mein::on_close(wxCloseEvent& event)
{
    m_format->stop();
    for (int i = 0; i < projekte->count_Projekte(); ++i)
        projekte->get_Projekt(i)->check_Meldungen();
    for (int i = 0; i < projekte->count_Projekte(); ++i) {
        if (!Projektbefehle::frage_speichern(*this, projekte->get_Projekt(i), "1.002", true)) {
            if (event.CanVeto())
                event.Veto();
            else
                wxLogDebug("call to Veto() ignored (can't veto this event)");
            return;
        }
    }
    // Reached only once no question has ended the close, so a cancelled close does not store the
    // window's place.
    m_platz->speichern();
    Destroy();
}
