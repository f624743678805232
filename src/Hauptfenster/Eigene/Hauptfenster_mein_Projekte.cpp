// Showing the current project: view refresh, project menu, page list and the
// command states of the main window.
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Trees/myTrees.h"
#include "Basis/Meldungsbox.h"
#include "Dialoge/Projekteinstellungen_mein.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektdialoge.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "registry/Registry.h"
#include <wx/busyinfo.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {
// The family row of a page; null for a page of no family.
const Familie* familie_von(Anzeigeseite* seite)
{
    return seite ? Familie::finde(seite->get_Seitentyp()) : nullptr;
}
constexpr int PROJEKTMENUE_ERSTE_ID = 128;

wxString titel(Projekt* p, const wxString& seitenname)
{
    return wxString("HV-Vazarizi") + " - " + p->get_Name() + " - [" + seitenname + "]";
}
}

void Hauptfenster_mein::clear_Bearbeiten_Menu()
{
    while (m_menuBearbeiten->GetMenuItemCount() > 0) {
        wxMenuItem* item = m_menuBearbeiten->FindItemByPosition(0);
        Unbind(wxEVT_MENU, &Hauptfenster_mein::on_Tree_menu, this, item->GetId());
        m_menuBearbeiten->Remove(item);  // the item belongs to the project's tree menu
    }
}

void Hauptfenster_mein::update_Ansicht()
{
    Projekt* p = projekte->get_current_Projekt();
    if (projekte->get_current_index() < 0 || !p) {
        show_Seite(m_panelLeer);
        SetTitle("HV-Vazarizi");
        return;
    }
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const int i = p->get_current_Seite_index();
    if (i < 0) {
        m_befehle->setze(false, {}, {Freigabe::SEITE});
        enable_dat_exchange(false);
        enable_export(false, familien::ALLE);
        m_menubar->EnableTop(1, false);
        show_Seite(m_panelLeer);
        m_panelLeer->ClearBackground();
        m_panelLeer->Refresh(true);
        m_panelLeer->Update();
        return;
    }
    m_menubar->EnableTop(1, true);
    clear_Bearbeiten_Menu();
    if (const std::vector<wxMenuItem*>* menue = p->get_Menu()) {
        for (wxMenuItem* item : *menue) {
            m_menuBearbeiten->Append(item);
            Bind(wxEVT_MENU, &Hauptfenster_mein::on_Tree_menu, this, item->GetId());
        }
    }
    m_befehle->setze(true, {}, {Freigabe::SEITE});
    m_befehle->sperre_ohne_Handler();
    if (sv)
        sv->update_export_tools();
    Anzeigeseite* seite = sv ? sv->get_Seite(i) : nullptr;
    if (const Familie* f = familie_von(seite); f && !f->seitenablage)
        for (const char* aktion : {"seite.kopieren", "seite.einfuegen", "seite.hintergrund"})
            m_toolBar->EnableTool(Aktion::id_von(aktion), false);
    wxString name;
    if (seite) {
        name = seite->get_Name();
        seite->apply_Format();
        const int prozent = int(seite->get_Zoom() * 100);
        m_zoomleiste->zeige_Wert(prozent);
        show_Seite(seite);
        seite->redraw_all(false, false);
    } else {
        show_Seite(m_panelLeer);
    }
    if (sv && sv->count_Seiten() > 0)
        SetTitle(titel(p, name));
    else
        SetTitle("HV-Vazarizi");
}

bool Hauptfenster_mein::is_Seiteneintrag(int k) const
{
    return k > 0 && (k < m_listSeiten->GetItemCount() - 1 || !m_neueSeiteAmEnde);
}

void Hauptfenster_mein::markiere_Seitenlisteneintrag(int eintrag)
{
    if (eintrag < 0 || eintrag >= m_listSeiten->GetItemCount())
        return;
    m_listSeiten->SetItemState(eintrag, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_listSeiten->EnsureVisible(eintrag);
    m_listSeiten->Refresh(true);
    m_listSeiten->Update();
}

void Hauptfenster_mein::update_Seitenliste(bool rerender_all, int rerender_index)
{
    m_listSeiten->DeleteAllItems();
    Projekt* p = projekte->get_current_Projekt();
    if (projekte->get_current_index() < 0 || !p) {
        m_listSeiten->Disable();
        return;
    }
    m_listSeiten->Enable();
    std::vector<wxBitmapBundle>& bilder = p->get_Vorschaubilder();
    bilder.clear();
    const wxString neu_datei = Datenverzeichnis + "res/hauptf_neue_seite.svg";
    // A missing picture leaves the entry with an empty square: the list must
    // never be handed an invalid bitmap to draw.
    const wxBitmapBundle leer(wxBitmap(96, 96));
    const wxBitmapBundle neu =
        wxFileName::FileExists(neu_datei) ? wxBitmapBundle::FromSVGFile(neu_datei, wxSize(96, 96)) : leer;
    const wxString neue_seite = _("Neue Seite");
    bilder.push_back(neu);
    m_listSeiten->InsertItem(0, neue_seite, 0);
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const int n = sv ? sv->count_Seiten() : 0;
    for (int i = 0; i < n; ++i) {
        Anzeigeseite* seite = sv->get_Seite(i);
        if (!seite)
            continue;
        seite->draw_thumbnail(rerender_all || i == rerender_index);
        wxBitmap bild;
        if (seite->get_thumbnail_image().IsOk()) {
            bild = wxBitmap(seite->get_thumbnail_image());
            bild.SetScaleFactor(GetContentScaleFactor());
        }
        bilder.push_back(bild.IsOk() ? wxBitmapBundle(bild) : leer);
        m_listSeiten->InsertItem(i + 1, seite->get_Name(), i + 1);
    }
    // The list places its entries lazily; asking for an entry's rectangle
    // places them now, so that the extent below is that of all entries.
    m_listSeiten->SetNormalImages(wxVector<wxBitmapBundle>(bilder.begin(), bilder.end()));
    wxRect erster;
    m_listSeiten->GetItemRect(0, erster);
    // The toolkit's icon view fills columns and scrolls sideways, so the
    // entries overflow in width as well as in height.
    const wxRect ansicht = m_listSeiten->GetViewRect();
    const wxSize flaeche = m_listSeiten->GetClientSize();
    if (ansicht.height - 20 > flaeche.y || ansicht.width - 20 > flaeche.x) {
        m_neueSeiteAmEnde = true;
        bilder.push_back(neu);
        m_listSeiten->SetNormalImages(wxVector<wxBitmapBundle>(bilder.begin(), bilder.end()));
        const int ende = m_listSeiten->GetItemCount();
        m_listSeiten->InsertItem(ende, neue_seite, ende);
    } else {
        m_neueSeiteAmEnde = false;
    }
}

void Hauptfenster_mein::reset_Gueltigkeit()
{
    m_toolBar->ToggleTool(Aktion::id_von("dat.pruefen"), false);
    if (Projekt* p = projekte->get_current_Projekt()) {
        if (Seitenverwaltung* sv = p->get_Seitenverwaltung())
            for (int i = 0; i < sv->count_Seiten(); ++i)
                if (Anzeigeseite* s = sv->get_Seite(i))
                    s->reset_Gueltigkeit();
    }
    update_Seitenliste(false, -1);
}

void Hauptfenster_mein::update_Projektmenue()
{
    while (m_menuProjekt->GetMenuItemCount() > 0) {
        wxMenuItem* item = m_menuProjekt->FindItemByPosition(0);
        Unbind(wxEVT_MENU, &Hauptfenster_mein::on_select_Projekt, this, item->GetId());
        m_menuProjekt->Destroy(item);
    }
    if (projekte->count_Projekte() == 0) {
        clear_Ansicht(false);
        return;
    }
    m_menubar->EnableTop(2, true);
    m_befehle->setze(true, {Freigabe::PROJEKT, Freigabe::EXPORT}, {Freigabe::PROJEKT});
    m_befehle->sperre_ohne_Handler();
    m_zoomleiste->update();
    for (int k = 0; k < projekte->count_Projekte(); ++k) {
        wxMenuItem* item = m_menuProjekt->AppendRadioItem(PROJEKTMENUE_ERSTE_ID + k, projekte->get_Projekt_Name(k));
        Bind(wxEVT_MENU, &Hauptfenster_mein::on_select_Projekt, this, item->GetId());
        if (k == projekte->get_current_index())
            item->Check(true);
    }
    update_Seitenliste(true, -1);
}

void Hauptfenster_mein::on_close_Projekt(wxCommandEvent&)
{
    m_format->stop();
    Projekt* p = projekte->get_current_Projekt();
    if (!p)
        return;
    p->check_Meldungen();
    const wxString frage =
        wxString::Format(uebersetzt("Möchten Sie Änderungen in %s speichern?"), p->get_Name());
    const int antwort = zeige_Meldung(frage, Meldungstitel("1.005"), wxYES_NO | wxCANCEL | wxICON_WARNING, this);
    if (antwort == wxCANCEL)
        return;
    if (antwort == wxYES) {
        wxBusyCursor warten;
        const bool gespeichert = speichere_mit_Export(*p, "", this, Exportbefehle::beim_Speichern(*this));
        SetTitle("HV-Vazarizi");
        if (!gespeichert) {
            // The project reported why; closing now would lose the unsaved work.
            update_Ansicht();
            return;
        }
    }
    reset_Gueltigkeit();
    clear_Bearbeiten_Menu();
    show_Seite(m_panelLeer);
    if (m_treeDefault != m_treeLeer) {
        m_treeDefault->Hide();
        m_sizerTree->Replace(m_treeDefault, m_treeLeer);
    }
    projekte->remove_Projekt(projekte->get_current_index());
    m_menubar->EnableTop(1, false);
    m_treeDefault = m_treeLeer;
    m_treeLeer->Show();
    update_Projektmenue();
    update_Ansicht();
    show_Tree();
    update_Seitenliste(true, -1);
    if (Projekt* rest = projekte->get_current_Projekt())
        markiere_Seitenlisteneintrag(rest->get_current_Seite_index() + 1);
    for (int i = 0; i < m_statusBar->GetFieldsCount(); ++i)
        m_statusBar->SetStatusText(wxEmptyString, i);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

void Hauptfenster_mein::on_select_Projekt(wxCommandEvent& event)
{
    m_format->stop();
    reset_Gueltigkeit();
    m_seitenablage.set_Links_veraltet(1);
    Projekt* p = projekte->set_current_Projekt(event.GetId() - PROJEKTMENUE_ERSTE_ID);
    if (!p)
        return;
    if (p->get_TreeVerwaltung())
        enable_dat_exchange(p->get_TreeVerwaltung()->get_Austausch_erlaubt());
    if (p->get_Seitenverwaltung())
        p->get_Seitenverwaltung()->update_export_tools();
    update_Seitenliste(false, -1);
    update_Ansicht();
    show_Tree();
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

void Hauptfenster_mein::on_activate_Seite(wxListEvent& event)
{
    const int k = event.GetIndex();
    Projekt* p = projekte->get_current_Projekt();
    if (!p)
        return;
    m_format->stop();
    if (!is_Seiteneintrag(k)) {
        Seitenlistenbefehle::new_Seite(*this);
        return;
    }
    update_Seitenliste(false, p->get_current_Seite_index());
    m_seiten->get_Editorzustand().Alt_gedrueckt = false;
    m_seiten->get_Editorzustand().Raster = m_seiten->is_Werkzeug_an(Aktion::id_von("raster"));
    p->set_current_Seite_index(k - 1);
    update_Ansicht();
    show_Tree();
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    m_listSeiten->EnsureVisible(p->get_current_Seite_index() + 1);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

void Hauptfenster_mein::on_begin_rename_Seite(wxListEvent& event)
{
    m_format->stop();
    // The new-page entries carry no page name.
    if (!is_Seiteneintrag(event.GetIndex()))
        event.Veto();
}

void Hauptfenster_mein::on_end_rename_Seite(wxListEvent& event)
{
    if (event.IsEditCancelled())
        return;
    Projekt* p = projekte->get_current_Projekt();
    const int k = event.GetIndex();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    Anzeigeseite* seite = (sv && is_Seiteneintrag(k)) ? sv->get_Seite(k - 1) : nullptr;
    if (!seite) {
        event.Skip();
        return;
    }
    const wxString label = event.GetLabel();
    if (label == seite->get_Name()) {
        event.Veto();
        return;
    }
    if (label.length() > 255) {
        zeige_Meldung(_("Der Dateiname ist zu lang (>255 Zeichen)!"), Meldungstitel("1.019"), wxOK | wxICON_WARNING,
                      this);
        event.Veto();
        return;
    }
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* andere = sv->get_Seite(i);
        if (andere && andere != seite && andere->get_Name() == label) {
            zeige_Meldung(_("Es ist bereits eine Seite mit diesem Namen vorhanden!"), Meldungstitel("1.020"),
                          wxOK | wxICON_WARNING, this);
            event.Veto();
            return;
        }
    }
    seite->set_Name(label);
    Anzeigeseite* aktuell = get_aktuelle_Seite();
    SetTitle(sv->count_Seiten() > 0 ? titel(p, aktuell ? aktuell->get_Name() : wxString()) : wxString("HV-Vazarizi"));
    sv->update_Links();
    update_Seitenliste(false, -1);
    update_Ansicht();
    if (is_Seiteneintrag(k))
        m_listSeiten->EnsureVisible(k);
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    event.Skip();
}

void Hauptfenster_mein::make_unique_Seitenname(int eintrag)
{
    Projekt* p = projekte->get_current_Projekt();
    Anzeigeseite* aktuell = get_aktuelle_Seite();
    if (!p || !aktuell)
        return;
    if (eintrag == -1) {
        eintrag = m_listSeiten->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (eintrag == 0 || (m_neueSeiteAmEnde && eintrag == m_listSeiten->GetItemCount() - 1))
            return;
    }
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const wxString name = aktuell->get_Name();
    bool doppelt = false;
    for (int i = 0; i < sv->count_Seiten() && !doppelt; ++i) {
        if (i == eintrag - 1)
            continue;
        Anzeigeseite* s = sv->get_Seite(i);
        doppelt = s && s != aktuell && s->get_Name() == name;
    }
    if (!doppelt)
        return;
    long n = 1;
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            continue;
        const wxString t = s->get_Name();
        const int auf = t.Find('(', true);
        const int zu = t.Find(')', true);
        if (auf == wxNOT_FOUND || zu == wxNOT_FOUND || zu < auf || zu != int(t.length()) - 1)
            continue;
        const wxString zahl = t.Mid(auf + 1, zu - auf - 1);
        wxString stamm = t.BeforeFirst('(');
        stamm.Trim(true);
        long wert = 0;
        if (!zahl.empty() && stamm == name && zahl.ToLong(&wert))
            n = std::max(n, wert);
    }
    aktuell->set_Name(name + wxString::Format(" (%i)", int(n + 1)));
}

// ---- command states ----

void Hauptfenster_mein::enable_export(bool an, int familie)
{
    // The family's own export commands (every family's for familien::ALLE), as tool and menu item.
    for (int id : Familie::Exportbefehle_von(familie)) {
        m_seiten->enable_Werkzeug(id, an);
        if (wxMenuItem* item = m_menuExportieren->FindItem(id))
            item->Enable(an);
    }
    if (familie == familien::ALLE) {
        m_toolBar->EnableTool(Familie::EXPORT_ALLE, an);
        m_menuExportAlle->Enable(an);
        m_menuExportierenItem->Enable(an);
    }
    if (an) {
        m_toolBar->EnableTool(Familie::EXPORT_ALLE, true);
        m_menuExportAlle->Enable(true);
        m_menuExportierenItem->Enable(true);
        return;
    }
    // Export all stays while any family's main export command is enabled.
    for (const Familie* f : Familie::alle())
        if (!f->export_befehle.empty())
            if (wxMenuItem* item = m_menuExportieren->FindItem(f->export_befehle.front().id); item && item->IsEnabled())
                return;
    m_toolBar->EnableTool(Familie::EXPORT_ALLE, false);
    m_menuExportAlle->Enable(false);
    m_menuExportierenItem->Enable(false);
}

void Hauptfenster_mein::enable_dat_exchange(bool an)
{
    m_befehle->setze(an, {Freigabe::DAT_AUSTAUSCH}, {Freigabe::DAT_AUSTAUSCH});
    m_befehle->sperre_ohne_Handler();
}

void Hauptfenster_mein::check_dat_exchange(bool erlaubt)
{
    if (!erlaubt)
        enable_dat_exchange(false);
}
