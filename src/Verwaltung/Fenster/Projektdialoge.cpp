/*
 * Runs the project's modal dialogs in the same pattern: copy the values into the dialog, show it,
 * and write them back only when it ends with OK. A cancelled dialog therefore leaves the project
 * as it was. For template insertion it supplies callbacks instead, which open their windows when
 * the project asks.
 */
#include "Verwaltung/Fenster/Projektdialoge.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Meldungen.h"
#include "Basis/Meldungsbox.h"
#include "Dialoge/C_GUI_Dialog_Meldungen.h"
#include "Dialoge/Mypaste_template.h"
#include "Dialoge/Projekteinstellungen_mein.h"
#include <wx/intl.h>

namespace {
// The question whether to switch to full screen has its own fixed caption,
// spelt unlike the other numbered messages; captions are never translated.
const char* const Vollbild_Titel = "HV - Vazarizi Message 6.002";
}

void zeige_Projekteinstellungen(Projekt& projekt, wxWindow* eltern,
                                const std::function<int(Mein_Projekteinstellungen_Dialog&)>& zeigen)
{
    Mein_Projekteinstellungen_Dialog dlg(eltern);
    dlg.set_Werte(projekt.get_GlobaleEinstellungen()->get_Projekteinstellungen(),
                  projekt.get_Hintergrundverwaltung()->Bilddaten, projekt.get_Projektordner());
    if (zeigen(dlg) != wxID_OK)
        return;
    // Null tells the project that the background pictures were not changed. Otherwise the pointer
    // leads into the dialog's panel, so `dlg` has to live until the call returns.
    const Mein_Projekteinstellungen_Panel_Morsk& morsk = *dlg.panel_Morsk;
    projekt.uebernimm_Einstellungen(dlg.get_Werte(), morsk.geaendert ? &morsk.Hintergrund_Daten : nullptr);
}

void zeige_Meldungseditor(Projekt& projekt, wxWindow* eltern)
{
    GlobaleEinstellungen& einstellungen = *projekt.get_GlobaleEinstellungen();
    C_GUI_Dialog_Meldungen dlg(eltern);
    kopiere_Meldungen(einstellungen, dlg);
    // True here means that the page list found no touch page; the editor is then never shown and
    // nothing is copied back.
    if (dlg.fill_Seitenliste(projekt.get_Touchseiten())) {
        zeige_Meldung(_("Es ist keine Lirvo Seiten im Projekt verfügbar.\nMeldungen können nur am Lirvo verwendet "
                        "werden."),
                      Meldungstitel("1.041"), wxOK | wxICON_WARNING, eltern);
        return;
    }
    if (dlg.ShowModal() == wxID_OK)
        kopiere_Meldungen(dlg, einstellungen);
}

Vorlagenfragen Vorlagenfragen_mit_Dialogen(wxWindow* eltern)
{
    Vorlagenfragen fragen;
    // Both callbacks keep the bare window pointer, so `eltern` must outlive the returned object.
    fragen.zuordnen = [eltern](Vorlagenzuordnung& z) { return zeige_Vorlagenzuordnung(eltern, z); };
    fragen.Vollbild_umschalten = [eltern]() {
        const wxString text = _("Das Format der Funktionsübersicht (Vollbild) stimmt nicht mit der "
                                "Projekteinstellung überein.") +
                              "\n" + _("Soll auf Vollbild umgeschaltet werden?");
        return zeige_Meldung(text, Vollbild_Titel, wxYES_NO | wxICON_WARNING | wxCENTRE, eltern) == wxYES;
    };
    return fragen;
}
