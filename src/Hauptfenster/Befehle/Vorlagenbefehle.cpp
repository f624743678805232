/*
 * Runs the page template commands on the main window's current project and registers their
 * handlers as actions, so menus and tool bar reach them through a function pointer. Pasting and
 * saving both stop the format transfer first and end silently when there is no project. Pasting
 * changes the project and then refreshes the window, while saving only opens a dialog.
 */
#include "Hauptfenster/Befehle/Vorlagenbefehle.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Mysave_template.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"

namespace Vorlagenbefehle {

void paste_Vorlage(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung* projekte = fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    Projekt* p = projekte->get_current_Projekt();
    // The null test has to come first because the project is passed on by reference. A false
    // result from the choice ends the command before any refresh.
    if (!p || !waehle_Vorlage(*p, &fenster))
        return;
    // From here on the views are brought up to date with the changed project. The page redraw is
    // skipped when no page is current.
    fenster.update_Ansicht();
    fenster.show_Tree();
    Funktionsdatenbefehle::check_veraltete_Objekte(fenster);
    if (Anzeigeseite* seite = fenster.get_aktuelle_Seite())
        seite->redraw_all(false, true);
    fenster.update_Seitenliste(true, -1);
}

void save_Vorlage(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung* projekte = fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    // The project is asked for only with an index of 0 or more; a negative index counts as no
    // project.
    Projekt* p = projekte->get_current_index() >= 0 ? projekte->get_current_Projekt() : nullptr;
    if (!p)
        return;
    if (p->get_Seitenverwaltung()->count_Seiten() == 0) {
        zeige_Meldung(uebersetzt("Es sind keine Seiten vorhanden, die zu einer Vorlage hinzugefügt werden können."),
                      Meldungstitel("6.005"), wxOK | wxCENTRE);
        return;
    }
    Mysave_template dlg(nullptr, p);
    dlg.ShowModal();
}

void edit_Vorlage(Hauptfenster_mein&, wxCommandEvent&)
{
}

}

// ---- the page templates' rows ----
// Editing has a (still empty) handler and stays off the tool bar until its dialog exists.
namespace {
using namespace Befehlszustaende;
// Constructing an element registers a copy of its action, so the array itself is not read again.
// The ids must be unique among all actions, and the names are the keys by which a bar's plan finds
// them.
const Aktion_Eintrag vorlagenbefehle[] = {
    Aktion_Eintrag(Aktion("vorlage.speichern", 1031)
                       .tipp(wxTRANSLATE("Neue Vorlage speichern"))
                       .bild("tool_template_save")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_SPEICHERN)
                       .handler(&Vorlagenbefehle::save_Vorlage)),
    Aktion_Eintrag(Aktion("vorlage.bearbeiten", 1032)
                       .bild("tool_template_edit")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_BEARBEITEN)
                       .handler(&Vorlagenbefehle::edit_Vorlage)),
    Aktion_Eintrag(Aktion("vorlage.einfuegen", 1033)
                       .tipp(wxTRANSLATE("Vorlage einfügen"))
                       .bild("tool_template_paste")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_EINFUEGEN)
                       .handler(&Vorlagenbefehle::paste_Vorlage)),
};
}
