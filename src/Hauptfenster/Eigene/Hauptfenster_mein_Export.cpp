// The export commands of the main window.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include "Basis/Meldungsbox.h"
#include "Basis/Fortschritt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <memory>

void Hauptfenster_mein::enable_Werkzeug(int werkzeug, bool an)
{
    if (m_toolBar->FindById(werkzeug))
        m_toolBar->EnableTool(werkzeug, an);
}

void Hauptfenster_mein::set_Werkzeug_an(int werkzeug, bool an)
{
    if (m_toolBar->FindById(werkzeug))
        m_toolBar->ToggleTool(werkzeug, an);
}

void Hauptfenster_mein::on_export(wxCommandEvent& event)
{
    // Tools and menu items share their ids; the tool bar sends the tools' events.
    if (event.GetEventObject() == m_toolBar) {
        on_export_Tool(event);
        return;
    }
    run_export(event.GetId());
}

void Hauptfenster_mein::on_export_Tool(wxCommandEvent& event)
{
    // A family's extra around the export of its tool (the controller display
    // starts its simulator after its export).
    const Werkzeugzusatz* zusatz = Familie::werkzeugzusatz(event.GetId());
    const int vorher = zusatz && zusatz->vorher ? zusatz->vorher() : 0;
    run_export(event.GetId());
    if (zusatz && zusatz->nachher && !m_exportFehler)
        zusatz->nachher(*this, vorher);
}

void Hauptfenster_mein::run_export(int befehl)
{
    stop_Format_Uebertragung();
    m_exportFehler = false;
    Projekt* p = projekte->get_current_Projekt();
    if (projekte->count_Projekte() <= 0 || !p)
        return;
    wxBusyCursor warten;
    p->check_Meldungen();
    // Objects that the loaded function data lack would show nothing on the
    // device: the user decides whether to export all the same.
    wxArrayInt seiten_indizes;
    wxArrayString seiten_namen;
    projekte->CheckObjects(-1, &seiten_indizes, &seiten_namen, false);
    if (!seiten_indizes.IsEmpty() &&
        zeige_Meldung(uebersetzt("Im aktuellen Projekt wurden Objekte gefunden, welche in den aktuell geladenen "
                                 "Funktionsdaten nicht vorhanden sind.\nMöchten Sie dennoch exportieren?"),
                      Meldungstitel("1.039"), wxYES_NO | wxICON_EXCLAMATION, this) != wxYES)
        return;
    // The progress shows only with the window; a run from the command line has none.
    std::unique_ptr<Fortschritt> dlg;
    if (IsShown())
        dlg = std::make_unique<Fortschritt>(_("Daten exportieren") + "...", _("Bereit... "), this);
    const bool ok =
        p->get_Seitenverwaltung()->export_Seiten(befehl, p->get_Projektordner(), *p->get_GlobaleEinstellungen(),
                                                 dlg.get());
    if (dlg)
        dlg->Update(100, wxString());
    m_exportFehler = !ok;
}

// ---- the export commands ----
// Their menu items and tools follow the families' export states (enable_export);
// the menu items are offered with every open project.
namespace {
using H = Hauptfenster_mein;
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
                       .handler(&Befehl_Methode<&H::on_export>)),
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
                                   .handler(&Befehl_Methode<&H::on_export>));
        }
});
}
