#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include "Basis/Meldungsbox.h"
#include "Basis/Fortschritt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <memory>

namespace {
// The program has one main window, and its export runs one at a time.
bool letzter_fehlgeschlagen = false;
}

namespace Exportbefehle {

bool is_fehlgeschlagen()
{
    return letzter_fehlgeschlagen;
}

Exportaufruf beim_Speichern(Hauptfenster_mein& fenster)
{
    return [&fenster](int befehl) { run_export(fenster, befehl); };
}

void exportieren(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    // Tools and menu items share their ids; the tool bar sends the tools' events.
    if (event.GetEventObject() == fenster.teile().toolbar) {
        export_Tool(fenster, event);
        return;
    }
    run_export(fenster, event.GetId());
}

void export_Tool(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    const Werkzeugzusatz* zusatz = Familie::werkzeugzusatz(event.GetId());
    const int vorher = zusatz && zusatz->vorher ? zusatz->vorher() : 0;
    const bool ok = run_export(fenster, event.GetId());
    if (zusatz && zusatz->nachher && ok)
        zusatz->nachher(fenster, vorher);
}

bool run_export(Hauptfenster_mein& fenster, int befehl)
{
    fenster.formatuebertragung().stop();
    return exportiere_Projekt(*fenster.get_Projektverwaltung(), befehl, fenster.IsShown() ? &fenster : nullptr);
}

bool exportiere_Projekt(Projektverwaltung& projekte, int befehl, wxWindow* fenster)
{
    letzter_fehlgeschlagen = false;
    Projekt* p = projekte.get_current_Projekt();
    if (projekte.count_Projekte() <= 0 || !p)
        return true;
    std::unique_ptr<wxBusyCursor> warten;
    if (fenster)
        warten = std::make_unique<wxBusyCursor>();
    p->check_Meldungen();
    // Objects that the loaded function data lack would show nothing on the
    // device: the user decides whether to export all the same.
    wxArrayInt seiten_indizes;
    wxArrayString seiten_namen;
    projekte.CheckObjects(-1, &seiten_indizes, &seiten_namen, false);
    if (!seiten_indizes.IsEmpty() &&
        zeige_Meldung(uebersetzt("Im aktuellen Projekt wurden Objekte gefunden, welche in den aktuell geladenen "
                                 "Funktionsdaten nicht vorhanden sind.\nMöchten Sie dennoch exportieren?"),
                      Meldungstitel("1.039"), wxYES_NO | wxICON_EXCLAMATION, fenster) != wxYES)
        return true;
    // The progress shows only with the window; a run from the command line has none.
    std::unique_ptr<Fortschritt> dlg;
    if (fenster)
        dlg = std::make_unique<Fortschritt>(_("Daten exportieren") + "...", _("Bereit... "), fenster);
    const bool ok = p->get_Seitenverwaltung()->export_Seiten(befehl, p->get_Projektordner(),
                                                             *p->get_GlobaleEinstellungen(), dlg.get());
    if (dlg)
        dlg->Update(100, wxString());
    letzter_fehlgeschlagen = !ok;
    return ok;
}
}

// ---- the export commands ----
// Their menu items and tools follow the families' export states (enable_export);
// the menu items are offered with every open project.
namespace {
const Aktion_Eintrag exportbefehle[] = {
    Aktion_Eintrag(Aktion("export", 1050)
                       .text(wxTRANSLATE("Exportieren"))
                       .frei(Freigabe::EXPORT, Freigabe::KEINE)
                       .als(Befehlsart::UNTERMENUE)),
    Aktion_Eintrag(Aktion("export.alle", Familie::EXPORT_ALLE)
                       .text(wxTRANSLATE("alle Geräte"))
                       .tipp({{wxTRANSLATE("Exportieren"), wxTRANSLATE("alle Geräte")}})
                       .bild("tool_export")
                       .frei(Freigabe::EXPORT, Freigabe::EXPORT)
                       .handler(&Exportbefehle::exportieren)),
};
// Each family's own export commands, from the family table; a command without
// a tool picture is offered in the menu only, one with a setting only while the
// setting is "1".
const Aktion_Quelle_Eintrag familienexporte([](std::vector<Aktion>& aktionen) {
    for (const Familie* f : Familie::alle())
        for (const Exportbefehl& b : f->export_befehle) {
            std::vector<const char*> tipp = {wxTRANSLATE("Exportieren")};
            tipp.insert(tipp.end(), b.menuetext.begin(), b.menuetext.end());
            aktionen.push_back(Aktion("export." + std::to_string(b.id), b.id)
                                   .text(Aktionstext(b.menuetext))
                                   .tipp(Aktionstext(tipp))
                                   .bild(b.werkzeugbild)
                                   .nur_mit(b.einstellung)
                                   .frei(Freigabe::EXPORT, b.werkzeugbild ? Freigabe::EXPORT : Freigabe::KEINE)
                                   .handler(&Exportbefehle::exportieren));
        }
});
}
