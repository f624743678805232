// Showing the current project: view refresh, project menu, page list and the
// command states of the main window.
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Seitenliste.h"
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
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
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
// Menu id of project 0; project k gets 128 + k. update_Projektmenue adds this base and
// on_select_Projekt subtracts it, so both must use the same value.
constexpr int PROJEKTMENUE_ERSTE_ID = 128;
}

// Takes position 0 until the menu is empty, because each removal moves the remaining items up.
// Each Unbind names the same handler and id as the Bind in update_Ansicht; otherwise the binding
// would outlive the menu entry.
void Hauptfenster_mein::clear_Bearbeiten_Menu()
{
    while (m_menuBearbeiten->GetMenuItemCount() > 0) {
        wxMenuItem* item = m_menuBearbeiten->FindItemByPosition(0);
        Unbind(wxEVT_MENU, &Hauptfenster_mein::on_Tree_menu, this, item->GetId());
        m_menuBearbeiten->Remove(item);  // the item belongs to the project's tree menu
    }
}

// Brings title, Edit menu, command states and canvas in line with the current project and its
// current page. It ends early on the empty panel when there is no project, and also when the
// project has no current page (index below 0); the second case additionally switches off the page
// commands, data exchange and all exports.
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
    // The previous items must be detached before new ones are appended: a menu item can sit in
    // only one menu, and a second Bind for the same id would run on_Tree_menu twice per click.
    clear_Bearbeiten_Menu();
    const Baumansichten* baeume = Baumansichten_von(p->get_TreeVerwaltung());
    if (const std::vector<wxMenuItem*>* menue = baeume ? baeume->get_Menu_Items_von(p->get_Tree()) : nullptr) {
        for (wxMenuItem* item : *menue) {
            m_menuBearbeiten->Append(item);
            Bind(wxEVT_MENU, &Hauptfenster_mein::on_Tree_menu, this, item->GetId());
        }
    }
    // A family without page commands (text and monitoring pages) leaves the menu empty,
    // and an empty menu is not offered.
    m_menubar->EnableTop(1, m_menuBearbeiten->GetMenuItemCount() > 0);
    m_befehle->setze(true, {}, {Freigabe::SEITE});
    m_befehle->sperre_ohne_Handler();
    if (sv)
        sv->update_export_tools();
    Anzeigeseite* seite = sv ? sv->get_Seite(i) : nullptr;
    // This has to follow the general enabling above, which would otherwise switch these tools on
    // again. Only families without seitenablage lose them.
    if (const Familie* f = familie_von(seite); f && !f->seitenablage)
        for (const char* aktion : {"seite.kopieren", "seite.einfuegen", "seite.hintergrund"})
            m_toolBar->EnableTool(Aktion::id_von(aktion), false);
    wxString name;
    if (seite) {
        name = seite->get_Name();
        seite->apply_Format();
        // The zoom is a factor and the bar shows per cent: 1.5 becomes 150. The cast cuts off any
        // fraction.
        const int prozent = int(seite->get_Zoom() * 100);
        m_zoomleiste->zeige_Wert(prozent);
        show_Seite(seite);
        seite->redraw_all(false, false);
    } else {
        show_Seite(m_panelLeer);
    }
    if (sv && sv->count_Seiten() > 0)
        SetTitle(Fenstertitel(p, name));
    else
        SetTitle("HV-Vazarizi");
}

void Hauptfenster_mein::markiere_Seitenlisteneintrag(int eintrag)
{
    m_seitenliste->markiere(eintrag);
}

// wxWidgets counts Freeze and Thaw calls on a window, and the canvas repaints only when they
// balance. The flag lets one Freeze through however often true is passed, so a single false is
// enough to thaw.
void Hauptfenster_mein::set_eingefroren(bool an)
{
    if (an == m_eingefroren)
        return;
    m_eingefroren = an;
    if (an)
        m_canvas->Freeze();
    else
        m_canvas->Thaw();
}

void Hauptfenster_mein::update_Seitenliste(bool rerender_all, int rerender_index)
{
    m_seitenliste->update(rerender_all, rerender_index);
}

// Unticks the check tool and clears the marks on the current project's pages, then refreshes the
// page list so that its entries follow. The refresh runs even without a project.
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

// Rebuilds the menu from scratch, one radio item per open project. Unlike the Edit menu's items,
// these belong to this menu, so they are destroyed and not just removed. With no project left,
// clear_Ansicht takes over and no items are built.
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
        // wxWidgets checks the first item of a radio group by itself, so the current project has
        // to be checked explicitly; that moves the mark.
        if (k == projekte->get_current_index())
            item->Check(true);
    }
    update_Seitenliste(true, -1);
}

// Nothing of the project is taken down until the user has answered and any requested save has
// succeeded. Cancel leaves it open, No goes straight on to closing, and Yes closes only after a
// successful save.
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
    // Marks, menu items and the shown page are released while the project is still the current
    // one; after remove_Projekt these calls would reach another project or none.
    reset_Gueltigkeit();
    clear_Bearbeiten_Menu();
    show_Seite(m_panelLeer);
    // The project's tree leaves the sizer before the project is removed, and the empty tree takes
    // its place. If the empty tree is already there, nothing needs replacing.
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
    // Page entries in the list start at 1, so page index 0 is marked as entry 1.
    if (Projekt* rest = projekte->get_current_Projekt())
        markiere_Seitenlisteneintrag(rest->get_current_Seite_index() + 1);
    for (int i = 0; i < m_statusBar->GetFieldsCount(); ++i)
        m_statusBar->SetStatusText(wxEmptyString, i);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
}

// The menu id carries the project: 130 - 128 selects index 2. The validity marks are reset before
// the switch because reset_Gueltigkeit works on the current project, which at that point is still
// the one being left.
void Hauptfenster_mein::on_select_Projekt(wxCommandEvent& event)
{
    m_format->stop();
    reset_Gueltigkeit();
    m_seitenliste->get_Seitenablage().set_Links_veraltet(1);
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
    // Marked last, after the list has been refreshed for the new project.
    markiere_Seitenlisteneintrag(p->get_current_Seite_index() + 1);
    if (m_fensterAktiv)
        m_fensterAktiv->SetFocus();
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
    // From here on only the shared controls are decided. The loop above must already have run,
    // since the test further down reads the menu items' new states.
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

// Can only withdraw the permission: true leaves the current state as it is and does not enable
// anything.
void Hauptfenster_mein::check_dat_exchange(bool erlaubt)
{
    if (!erlaubt)
        enable_dat_exchange(false);
}

// The dialog factory is a temporary that ends with this statement; the caller owns the returned
// progress object and ends it by letting go of the pointer.
std::unique_ptr<Fortschritt> Hauptfenster_mein::beginne(const wxString& titel, const wxString& text)
{
    return Fortschrittsdialoge(this).beginne(titel, text);
}
