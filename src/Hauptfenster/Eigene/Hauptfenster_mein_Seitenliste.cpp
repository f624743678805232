// Commands of the page list: new page, delete, paste, reorder, start page, the
// page dialogs, the list's context menu and its keys.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Modalzaehler.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/utils.h>

namespace {
bool zeige_Neue_Seite_Dialog(wxWindow* eltern, Neue_Seite_Wahl& wahl)
{
    if (!NeueSeiteDialog_mein::hat_Seitentypen())
        return false;  // no page class to make a page of
    NeueSeiteDialog_mein dlg(eltern);
    dlg.Fit();
    if (dlg.ShowModal() != wxID_OK)
        return false;
    dlg.save_Auswahl();
    wahl.seitentyp = dlg.get_Seitentyp();
    wahl.breite = dlg.get_Resolution_X();
    wahl.hoehe = dlg.get_Resolution_Y();
    wahl.transparent = dlg.get_Transparent();
    wahl.farbe = dlg.get_Hintergrundfarbe();
    return true;
}

Neue_Seite_Dialog& neue_Seite_Dialog()
{
    static Neue_Seite_Dialog dialog = zeige_Neue_Seite_Dialog;
    return dialog;
}

// Freezes the page list and shows the busy cursor until it goes out of scope.
class Listensperre
{
public:
    explicit Listensperre(wxWindow* liste) : liste(liste) { liste->Freeze(); }
    ~Listensperre() { liste->Thaw(); }

private:
    wxWindow* liste;
    wxBusyCursor warten;
};

enum Seitenmenue {
    KOPIEREN = 0,
    EINFUEGEN = 1,
    LOESCHEN = 2,
    EIGENSCHAFTEN = 3,
    UMBENENNEN = 4,
    STARTSEITE = 5,
    PASSWORT = 6,
    BILD_LADEN = 7
};
// Whether the page's family opens the page's own dialog from this entry.
bool oeffnet_Seitendialog(Anzeigeseite* seite, Familie::Seitendialog eintrag)
{
    const Familie* f = seite ? Familie::finde(seite->get_Seitentyp()) : nullptr;
    return f && f->seitendialog == eintrag;
}
}

void Hauptfenster_mein::set_Neue_Seite_Dialog(Neue_Seite_Dialog dialog)
{
    neue_Seite_Dialog() = dialog ? std::move(dialog) : Neue_Seite_Dialog(zeige_Neue_Seite_Dialog);
}

void Hauptfenster_mein::new_Seite()
{
    reset_Gueltigkeit();
    Projekt* p = projekte->get_current_Projekt();
    if (!p || !p->get_Seitenverwaltung())
        return;
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const int vorher = p->get_current_Seite_index();
    Neue_Seite_Wahl wahl;
    bool erzeugt = false;
    if (neue_Seite_Dialog()(this, wahl)) {
        erzeugt = sv->create_Seite(wahl.seitentyp, wahl.breite, wahl.hoehe, wahl.transparent, wahl.farbe,
                                   p->get_GlobaleEinstellungen());
        if (erzeugt)
            p->set_current_Seite_index(sv->count_Seiten() - 1);
    }
    update_Ansicht();
    show_Tree();
    update_Zoomleiste();
    if (erzeugt) {
        update_Seitenliste(false, vorher);
        update_Seitenliste(false, p->get_current_Seite_index());
    }
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    m_listSeiten->SetFocus();
    if (!erzeugt) {
        if (m_fensterAktiv)
            m_fensterAktiv->SetFocus();
        return;
    }
    make_unique_Seitenname(-1);
    const long erster = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (erster >= 0 && is_Seiteneintrag(int(erster))) {
        if (Anzeigeseite* seite = get_aktuelle_Seite())
            m_listSeiten->SetItemText(erster, seite->get_Name());
        m_listSeiten->EditLabel(erster);
    }
}

void Hauptfenster_mein::delete_Seiten()
{
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    Listensperre sperre(m_listSeiten);
    const std::vector<int> eintraege = selected_Eintraege();
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
        if (*it == p->get_current_Seite_index() + 1) {
            zeige_Meldung(uebersetzt("Achtung, die ausgewählte Seite kann nicht gelöscht werden, da diese angezeigt wird"),
                          Meldungstitel("1.006"), wxOK | wxICON_ERROR, this);
            return;
        }
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
        const int k = *it;
        if (k <= 0 || (m_neueSeiteAmEnde && k > sv->count_Seiten()))
            continue;
        Anzeigeseite* seite = sv->get_Seite(k - 1);
        if (!seite)
            continue;
        const int nummer = seite->get_SeitenNr();
        const int familie = seite->get_Seitentyp();
        if (eintraege.size() <= 1 && sv->has_Link_to_Seite(nummer, familie)) {
            const int antwort = zeige_Meldung(
                _("Achtung, es existieren Links auf diese Seite! Wenn Sie diese Seite löschen, werden diese "
                  "zurückgesetzt."),
                Meldungstitel("1.007"), wxOK | wxCANCEL, this);
            if (antwort != wxOK)
                return;
        }
        m_linksVeraltet = 1;
        sv->on_Seite_removed(nummer, familie);
        sv->removePage(k - 1);
        if (k - 1 < p->get_current_Seite_index())
            p->set_current_Seite_index(p->get_current_Seite_index() - 1);
        sv->update_Links();
        update_Seitenliste(false, p->get_current_Seite_index());
        if (Anzeigeseite* aktuell = get_aktuelle_Seite())
            aktuell->redraw_all(false, true);
    }
    const int eintrag = p->get_current_Seite_index() + 1;
    markiere_Seitenlisteneintrag(eintrag);
    if (eintrag < m_listSeiten->GetItemCount())
        m_listSeiten->EnsureVisible(eintrag);
}

void Hauptfenster_mein::paste_Seiten()
{
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    bool abweichung = false;
    {
        Listensperre sperre(m_listSeiten);
        for (Anzeigeseite* seite : m_kopierteSeiten)
            if (!seite->passt_zum_Projektformat()) {
                abweichung = true;
                break;
            }
        for (Anzeigeseite* seite : m_kopierteSeiten) {
            if (abweichung && !seite->passt_zum_Projektformat()) {
                seite->Destroy();  // a page that cannot be pasted is dropped with the copy
                continue;
            }
            // The copy may come from another project, which may be closed by now.
            seite->set_Projekt(p);
            // Unique among the project's pages before it joins them, so that
            // its own name does not count as taken.
            const wxString name = Seitenverwaltung::get_unique_Seitenname(sv->get_erste_Seite(), seite->get_Name());
            sv->add_Seite(seite, false);
            seite->nach_Einfuegen();
            if (m_linksVeraltet)
                seite->update_link_texts();
            seite->set_Name(name);
            update_Seitenliste(false, sv->count_Seiten() - 1);
        }
        sv->update_Links();
        m_kopierteSeiten.clear();
    }
    if (abweichung)
        zeige_Meldung(_("Es konnten nicht alle Seiten eingefügt werden.") + "\n" +
                          uebersetzt("Das Format der Funktionsübersicht (Vollbild) stimmt nicht mit der "
                                     "Projekteinstellung überein."),
                      Meldungstitel("1.073"), wxOK | wxICON_WARNING, this);
}

void Hauptfenster_mein::on_paste_Seiten(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    paste_Seiten();
}

void Hauptfenster_mein::move_Seiten(bool zum_Ende)
{
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    Listensperre sperre(m_listSeiten);
    std::vector<int> eintraege = selected_Eintraege();
    const int n = sv->count_Seiten();
    if (zum_Ende) {
        for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
            if (*it <= 0 || *it >= n)
                break;  // nothing moves past the last page
            if (sv->move_Seite(*it, *it + 1))
                *it += 1;
        }
    } else {
        for (int& k : eintraege) {
            if (k <= 1 || k > n)
                break;  // the first page stays first
            if (sv->move_Seite(k, k - 1))
                k -= 1;
        }
    }
    sv->update_Links();
    update_Seitenliste(false, -1);
    m_listSeiten->SetFocus();
    for (int k : eintraege)
        markiere_Seitenlisteneintrag(k);
    if (!eintraege.empty()) {
        const int sichtbar = zum_Ende ? eintraege.back() : eintraege.front();
        if (sichtbar >= 0 && sichtbar < m_listSeiten->GetItemCount())
            m_listSeiten->EnsureVisible(sichtbar);
    }
    m_listSeiten->Update();
}

void Hauptfenster_mein::set_Startseite()
{
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (!sv)
        return;
    const int antwort = zeige_Meldung(
        uebersetzt("Soll die gewählte Seite an den Beginn der Übersicht verschoben und als Startseite "
                   "gekennzeichnet werden?"),
        Meldungstitel("1.048"), wxYES_NO | wxICON_WARNING, this);
    if (antwort != wxYES)
        return;
    const long e = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (e >= 0 && is_Seiteneintrag(int(e)))
        sv->move_Seite(int(e), 1);
    sv->update_Links();
    update_Seitenliste(false, int(e) - 1);
    m_listSeiten->SetFocus();
    markiere_Seitenlisteneintrag(1);
}

void Hauptfenster_mein::on_Hintergrund(wxCommandEvent&)
{
    Anzeigeseite* seite = get_aktuelle_Seite();
    if (!seite)
        return;
    stop_Format_Uebertragung();
    if (bearbeite_Seite(*seite, 0))
        make_unique_Seitenname(-1);
    Projekt* p = projekte->get_current_Projekt();
    update_Seitenliste(false, p->get_current_Seite_index());
    update_Ansicht();
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

void Hauptfenster_mein::on_Tree_menu(wxCommandEvent& event)
{
    Anzeigeseite* seite = get_aktuelle_Seite();
    if (!seite)
        return;
    stop_Format_Uebertragung();
    const int dialog = event.GetId();
    const bool geaendert = bearbeite_Seite(*seite, dialog) != 0;
    if (dialog == 0) {
        if (geaendert)
            make_unique_Seitenname(-1);
        if (m_fensterAktiv)
            m_fensterAktiv->SetFocus();
    }
    if (!geaendert)
        return;
    Projekt* p = projekte->get_current_Projekt();
    update_Seitenliste(false, p->get_current_Seite_index());
    update_Ansicht();
    const int eintrag = p->get_current_Seite_index() + 1;
    markiere_Seitenlisteneintrag(eintrag);
    if (eintrag < m_listSeiten->GetItemCount())
        m_listSeiten->EnsureVisible(eintrag);
}

void Hauptfenster_mein::on_Seitenliste_menu(wxCommandEvent& event)
{
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    const long e = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    Anzeigeseite* seite = (sv && e > 0) ? sv->get_Seite(int(e) - 1) : nullptr;
    switch (event.GetId()) {
    case KOPIEREN:
        copy_Seiten();
        break;
    case EINFUEGEN:
        paste_Seiten();
        break;
    case LOESCHEN:
        delete_Seiten();
        break;
    case EIGENSCHAFTEN:
        if (oeffnet_Seitendialog(seite, Familie::Seitendialog::Eigenschaften))
            bearbeite_Seite(*seite, 1);
        break;
    case UMBENENNEN:
        if (e >= 0)
            m_listSeiten->EditLabel(e);
        break;
    case STARTSEITE:
        set_Startseite();
        break;
    case PASSWORT:
        if (oeffnet_Seitendialog(seite, Familie::Seitendialog::Passwort))
            bearbeite_Seite(*seite, 1);
        break;
    case BILD_LADEN:
        if (seite && bearbeite_Seite(*seite, 0)) {
            make_unique_Seitenname(-1);
            update_Seitenliste(false, p->get_current_Seite_index());
            update_Ansicht();
            markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
            seite->SetFocus();
        }
        break;
    default:
        break;
    }
}

void Hauptfenster_mein::run_Seitenbefehl(Anzeigeseite* seite, int befehl)
{
    CallAfter([this, seite, befehl] {
        Projekt* p = projekte->get_current_Projekt();
        Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
        int index = -1;
        for (int i = 0; sv && i < sv->count_Seiten(); ++i)
            if (sv->get_Seite(i) == seite)
                index = i;
        if (index < 0)
            return;
        // The page list's entries act on its selection: this page's entry
        // alone, as a right click on it leaves it.
        for (long k = -1; (k = m_listSeiten->GetNextItem(k, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
            m_listSeiten->SetItemState(k, 0, wxLIST_STATE_SELECTED);
        markiere_Seitenlisteneintrag(index + 1);
        wxCommandEvent ereignis(wxEVT_MENU, befehl);
        on_Seitenliste_menu(ereignis);
    });
}

Anzeigeseite* Hauptfenster_mein::fokussierte_aktuelle_Seite() const
{
    Anzeigeseite* seite = get_aktuelle_Seite();
    return (seite && wxWindow::FindFocus() == seite) ? seite : nullptr;
}

namespace {
// True while the application counts an open modal dialog: its keys are not the
// page's, whoever passes them on.
bool modaler_Dialog_offen()
{
    return ModalDialogHook::offen() > 0;
}
}

void Hauptfenster_mein::on_key_down(wxKeyEvent& event)
{
    if (modaler_Dialog_offen()) {
        event.Skip();
        return;
    }
    const int taste = event.GetKeyCode();
    const bool liste_fokus = wxWindow::FindFocus() == m_listSeiten;
    const bool strg = event.ControlDown();
    event.Skip();
    if (taste == WXK_DELETE && liste_fokus) {
        delete_Seiten();
        return;
    }
    if (taste == WXK_F2) {
        const long e = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (e >= 0 && is_Seiteneintrag(int(e))) {
            m_listSeiten->EditLabel(e);
            return;
        }
    }
    const bool nach_Ende = taste == WXK_PAGEUP || taste == WXK_NUMPAD_PAGEUP || (taste == WXK_RIGHT && event.AltDown());
    const bool nach_Anfang =
        taste == WXK_PAGEDOWN || taste == WXK_NUMPAD_PAGEDOWN || (taste == WXK_LEFT && event.AltDown());
    if ((nach_Ende || nach_Anfang) && liste_fokus) {
        move_Seiten(nach_Ende);
        event.Skip(false);
        return;
    }
    if (strg && taste == 'C' && liste_fokus) {
        copy_Seiten();
        return;
    }
    if (strg && taste == 'V' && liste_fokus) {
        paste_Seiten();
        return;
    }
    if (strg && taste == 'N') {
        wxWindow* fokus = wxWindow::FindFocus();
        if (fokus == m_listSeiten || fokus == this || fokus == m_treeDefault || (fokus && fokus == m_fensterAktiv)) {
            if (has_Projekt())
                new_Seite();
            return;
        }
    }
    Anzeigeseite* ziel = nullptr;
    if (strg)
        ziel = fokussierte_aktuelle_Seite();
    else if (taste == WXK_ESCAPE && is_Werkzeug_an(FORMAT_UEBERTRAGEN))
        stop_Format_Uebertragung();
    else if (taste == WXK_ESCAPE)
        ziel = get_aktuelle_Seite();
    if (ziel) {
        ziel->on_key_down(event);
        event.Skip();
    }
}

void Hauptfenster_mein::forward_key_up(wxKeyEvent& event)
{
    if (has_Projekt() && !modaler_Dialog_offen())
        if (Anzeigeseite* seite = get_aktuelle_Seite())
            seite->on_key_up(event);
    event.Skip();
}

// ---- the page list's commands and the page picture ----
namespace {
using H = Hauptfenster_mein;
const Aktion_Eintrag seitenlistenbefehle[] = {
    Aktion_Eintrag(Aktion("seite.einfuegen", 1029)
                       .tipp(wxTRANSLATE("Seite einfügen"))
                       .bild("tool_paste")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Befehl_Methode<&H::on_paste_Seiten>)),
    Aktion_Eintrag(Aktion("seite.hintergrund", 1030)
                       .tipp(wxTRANSLATE("Bild laden..."))
                       .bild("tool_change_backg")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .zustand(Befehlszustaende::HINTERGRUND)
                       .handler(&Befehl_Methode<&H::on_Hintergrund>)),
};
}
