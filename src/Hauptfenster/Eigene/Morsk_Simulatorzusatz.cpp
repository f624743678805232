// The controller display's extra of its export tool: the simulator starts on
// the page file the export wrote, when the user ticked "Simulator starten".
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Anzeigeseite/Familie.h"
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
    static Windowsformen f;
    return f;
}

// What the controller's last export wrote, as its row keeps it.
Familie::Letzte_Ausgabe letzte_Ausgabe()
{
    const Familie* f = Familie::finde(familien::MORSK);
    return f && f->letzte_Ausgabe ? f->letzte_Ausgabe() : Familie::Letzte_Ausgabe{};
}

// After an export that wrote everything: only a file this export wrote, and
// only when the user asks for the simulator.
void nach_dem_Export(Hauptfensterdienste& fenster, int anzahl_vorher)
{
    auto* h = dynamic_cast<Hauptfenster_mein*>(&fenster);
    if (!h)
        return;
    const Familie::Letzte_Ausgabe e = letzte_Ausgabe();
    Projekt* p = h->get_Projektverwaltung()->get_current_Projekt();
    wxCheckBox* schalter = h->teile().check_Simulator;
    if (e.anzahl == anzahl_vorher || !p || !schalter->IsShownOnScreen() || !schalter->GetValue())
        return;
    Simulatorstart s;
    s.projektordner = p->get_Projektordner();
    s.seitendatei = e.datei;
    if (!p->get_dat_Liste(s.datendateien, &s.typen))
        return;
    s.simulatorordner = get_Simulator_Ordner();
    s.waehle = [h](const std::vector<Simulatorkandidat>& k) {
        wxArrayString namen;
        for (const Simulatorkandidat& c : k)
            namen.push_back(c.name);
        ChooseDatDialog dlg(h, namen, wxID_ANY, uebersetzt("Simulator wählen"),
                            uebersetzt("Folgenden Simulator mit der Funktionsübersicht starten:"));
        dlg.Layout();
        dlg.Fit();
        return dlg.ShowModal() == wxID_OK ? dlg.get_Auswahl()->GetSelection() : -1;
    };
    wxString fehler;
    bool ok;
    {
        wxBusyCursor warten;
        ok = starte_Simulator(*h->get_Prozessverwaltung(), s, windowsformen(), fehler);
    }
    if (!ok)
        zeige_Meldung(fehler, Meldungstitel("4.006"), wxOK | wxICON_ERROR, h);
}

// The export's count before the run tells whether it wrote a new file.
const Werkzeugzusatz_Eintrag simulatorzusatz(familien::MORSK,
                                             {1003, [] { return letzte_Ausgabe().anzahl; }, &nach_dem_Export});

}  // namespace
