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
    wxMenuItem* items[] = {m_menuDeutsch, m_menuEnglish, m_menuFrancais, m_menuItaliano, m_menuEspanol,
                           m_menuNederlands, m_menuCesky, m_menuMagyar, m_menuRomana};
    return id >= Befehl::SPRACHE_DEUTSCH && id <= Befehl::SPRACHE_ROMANA ? items[id - Befehl::SPRACHE_DEUTSCH]
                                                                        : nullptr;
}

// ---- the application and project file commands ----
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
        p->edit_Meldungen(&fenster);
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

const Befehl_Eintrag anwendungsbefehle[] = {
    {Befehl::NEUES_PROJEKT, &Projektbefehle::new_Projekt, Freigabe::IMMER, Freigabe::IMMER},
    {Befehl::PROJEKT_LADEN, &Projektbefehle::open_Projekt, Freigabe::IMMER, Freigabe::IMMER},
    {Befehl::PROJEKT_SPEICHERN, &Projektbefehle::save_Projekt, Freigabe::PROJEKT, Freigabe::PROJEKT},
    {Befehl::SPEICHERN_UNTER, &Projektbefehle::save_as, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::KONVERTIEREN, nullptr, Freigabe::PROJEKT, Freigabe::KEINE, -1, Befehlsart::UNTERMENUE},
    {Befehl::MORSK_ZU_PONTOR, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::MORSK_ZU_LIRVO, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::LIRVO_ZU_PONTOR, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::LIRVO_ZU_MORSK, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::PONTOR_ZU_MORSK, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::PONTOR_ZU_LIRVO, &Projektbefehle::convert_Seiten, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::MELDUNGEN, &bearbeite_Meldungen, Freigabe::PROJEKT, Freigabe::KEINE},
    {Befehl::GRUNDEINSTELLUNGEN, &bearbeite_Grundeinstellungen, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::TEXTE_UEBERSETZEN, &uebersetze_Texte, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::BEENDEN, &Anwendungsbefehle::quit, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::MANUAL, &zeige_Manual, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::INFO, &zeige_Info, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_DEUTSCH, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ENGLISH, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_FRANCAIS, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ITALIANO, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ESPANOL, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_NEDERLANDS, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_CESKY, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_MAGYAR, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
    {Befehl::SPRACHE_ROMANA, &Anwendungsbefehle::waehle_Sprache, Freigabe::IMMER, Freigabe::KEINE},
};
}
