// The controller tool's simulator start.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Morsk_Export.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/ChooseDatDialog.h"
#include "Hauptfenster/Eigene/Simulatorstart.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include <wx/checkbox.h>
#include <wx/utils.h>

namespace {

// The project folder's Windows form stays for the run of the program.
Windowsformen& windowsformen()
{
    // Built on the first call and then shared, so each later simulator start gets the same object.
    static Windowsformen f;
    return f;
}

}  // namespace

// anzahl_vorher is the export count from before the run. If it was 3 and is still 3, no new file
// exists and nothing starts; at 4 the file in e.datei is used. The checkbox counts only while it
// is visible on screen, so a tick on a hidden one has no effect.
void Hauptfenster_mein::starte_Morsk_Simulator(int anzahl_vorher)
{
    // Only a file this export wrote, and only when the user asks for the simulator.
    const morskexport::Letzter_Export& e = morskexport::letzter_Export();
    Projekt* p = projekte->get_current_Projekt();
    if (e.anzahl == anzahl_vorher || m_exportFehler || !p || !m_checkSimulator->IsShownOnScreen() ||
        !m_checkSimulator->GetValue())
        return;
    Simulatorstart s;
    s.projektordner = p->get_Projektordner();
    s.seitendatei = e.datei;
    // Without the project's list of data files the start ends here, with no message from this
    // method.
    if (!p->get_dat_Liste(s.datendateien, &s.typen))
        return;
    s.simulatorordner = get_Simulator_Ordner();
    // The names keep the order of k, so the returned selection is an index into k; -1 means the
    // user cancelled.
    s.waehle = [this](const std::vector<Simulatorkandidat>& k) {
        wxArrayString namen;
        for (const Simulatorkandidat& c : k)
            namen.push_back(c.name);
        ChooseDatDialog dlg(this, namen, wxID_ANY, uebersetzt("Simulator wählen"),
                            uebersetzt("Folgenden Simulator mit der Funktionsübersicht starten:"));
        dlg.Layout();
        dlg.Fit();
        return dlg.ShowModal() == wxID_OK ? dlg.get_Auswahl()->GetSelection() : -1;
    };
    wxString fehler;
    bool ok;
    {
        // The inner block ends the busy cursor before the error box below opens.
        wxBusyCursor warten;
        ok = starte_Simulator(*prozesse, s, windowsformen(), fehler);
    }
    if (!ok)
        zeige_Meldung(fehler, Meldungstitel("4.006"), wxOK | wxICON_ERROR, this);
}
