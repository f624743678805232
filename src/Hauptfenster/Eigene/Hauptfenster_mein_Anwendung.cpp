// The main window's close request with its save questions, and the rows of
// the commands that concern whole projects and the application; their
// handlers are Projektbefehle and Anwendungsbefehle, the smaller ones below.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Anwendungsbefehle.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyGrundeinstellungen.h"
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Uebersetzungsspeicher/UebersSpeicherDlg.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektdialoge.h"
#include "Verwaltung/Projektverwaltung.h"
#include "registry/Registry.h"
#include <wx/log.h>

void Hauptfenster_mein::on_close(wxCloseEvent& event)
{
    stop_Format_Uebertragung();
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
    store_placement();
    Destroy();
}

wxMenuItem* Hauptfenster_mein::get_Sprachitem(int id)
{
    return m_menuSprache ? m_menuSprache->FindChildItem(id) : nullptr;
}

namespace {
using H = Hauptfenster_mein;

void zeige_Manual(H& fenster, wxCommandEvent&)
{
    fenster.get_Prozessverwaltung()->open_extern(get_Manual_URL(Registry().read_string("lang")));
}

void zeige_Info(H& fenster, wxCommandEvent&)
{
    fenster.stop_Format_Uebertragung();
    C_GUI_Infodialog dlg(&fenster);
    dlg.set_Versionen("1.31.0", "16.10.2012", "2.22", "1.48", "1.77");
    dlg.SetTitle(uebersetzt("Info über HV-Vazarizi..."));
    dlg.SetIcons(H::get_Icons());
    dlg.ShowModal();
}

void bearbeite_Meldungen(H& fenster, wxCommandEvent&)
{
    if (Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt())
        zeige_Meldungseditor(*p, &fenster);
}

// The translation memory's dialog, shown only when the memory could be loaded.
void uebersetze_Texte(H& fenster, wxCommandEvent&)
{
    UebersSpeicherDlg dlg(&fenster);
    if (!dlg.is_geladen())
        return;
    dlg.set_Projekt(fenster.get_Projektverwaltung()->get_current_Projekt());
    dlg.ShowModal();
}

void bearbeite_Grundeinstellungen(H&, wxCommandEvent&)
{
    edit_Grundeinstellungen([](MyGrundeinstellungen& dlg) { return dlg.ShowModal(); });
}

const Aktion_Eintrag anwendungsbefehle[] = {
    Aktion_Eintrag(Aktion("projekt.neu", 1020)
                       .text(wxTRANSLATE("Neues Projekt..."))
                       .taste("Ctrl-P")
                       .bild("tool_new")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Projektbefehle::new_Projekt)),
    Aktion_Eintrag(Aktion("projekt.laden", 1021)
                       .text(wxTRANSLATE("Projekt laden..."))
                       .taste("Ctrl-O")
                       .bild("tool_open")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Projektbefehle::open_Projekt)),
    Aktion_Eintrag(Aktion("projekt.speichern", 1022)
                       .text(wxTRANSLATE("Projekt speichern"))
                       .taste("Ctrl-S")
                       .bild("tool_save")
                       .frei(Freigabe::PROJEKT, Freigabe::PROJEKT)
                       .handler(&Projektbefehle::save_Projekt)),
    Aktion_Eintrag(Aktion("projekt.speichern_unter", 1045)
                       .text(wxTRANSLATE("Projekt speichern unter..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::save_as)),
    Aktion_Eintrag(Aktion("konvertieren", 1051)
                       .text(wxTRANSLATE("Konvertieren"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .als(Befehlsart::UNTERMENUE)),
    // Four conversions are offered only with the setting "CCETE".
    Aktion_Eintrag(Aktion("konvertieren.morsk_pontor", 1005)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.morsk_lirvo", 1006)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_pontor", 1007)
                       .text(wxTRANSLATE("Lirvo zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_morsk", 1008)
                       .text(wxTRANSLATE("Lirvo zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_morsk", 1009)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_lirvo", 1010)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("projekt.meldungen", 1048)
                       .text(wxTRANSLATE("Meldungen erstellen/bearbeiten"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&bearbeite_Meldungen)),
    Aktion_Eintrag(Aktion("grundeinstellungen", 1052)
                       .text(wxTRANSLATE("Grundeinstellungen..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&bearbeite_Grundeinstellungen)),
    Aktion_Eintrag(Aktion("texte.uebersetzen", 1054)
                       .text(wxTRANSLATE("Texte übersetzen..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&uebersetze_Texte)),
    Aktion_Eintrag(Aktion("beenden", 1053)
                       .text(wxTRANSLATE("Beenden"))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&Anwendungsbefehle::quit)),
    Aktion_Eintrag(Aktion("hilfe.manual", 1055)
                       .text(wxTRANSLATE("Manual"))
                       .taste("F1")
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Manual)),
    Aktion_Eintrag(Aktion("hilfe.info", 1056)
                       .text(wxTRANSLATE("Info über HV-Vazarizi..."))
                       .frei(Freigabe::IMMER, Freigabe::KEINE)
                       .handler(&zeige_Info)),
    Aktion_Eintrag(Aktion("sprache", wxID_ANY).text(wxTRANSLATE("Sprache")).als(Befehlsart::UNTERMENUE)),
};
}
