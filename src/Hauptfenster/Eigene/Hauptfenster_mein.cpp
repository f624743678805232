/*
 * Builds the working parts of the main window and switches what its canvas, directory pane and
 * tree pane show. The parts get the current project, page and shown window through callbacks, so
 * they see the state at the time of use. open_Projekt loads a file, makes its first page current
 * and then refreshes view and tree; show_Seite puts a page or a plain window on the canvas and
 * brings the matching object directory along. m_fensterAktiv, m_treeDefault and m_panelObjVerz
 * name what is shown, and each swap must keep them in step with sizers and splitter.
 */
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Hauptfenster/Eigene/Aktion_Leisten.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein_DropTarget.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Hauptfenster/Eigene/My_Startpanel.h"
#include "Hauptfenster/Eigene/Programmbilder.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Datenverzeichnis.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Verwaltung/Fenster/Projektflaechen.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Trees/myTrees.h"
#include "registry/Registry.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Basis/Meldungsbox.h"
#include <wx/app.h>
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imagbmp.h>
#include <wx/wupdlock.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

Hauptfenster_mein::Hauptfenster_mein(wxWindow* parent)
    : Hauptfenster_Vazarizi(parent, Leistenaufbau{&baue_Menueleiste, &baue_Werkzeugleiste}, wxID_ANY, "HV-Vazarizi",
                            wxDefaultPosition, wxSize(922, 704), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
{
    m_menuDatei = m_menubar->GetMenu(Hauptmenue::DATEI);
    m_menuBearbeiten = m_menubar->GetMenu(Hauptmenue::BEARBEITEN);
    m_menuProjekt = m_menubar->GetMenu(Hauptmenue::PROJEKT);
    // The menu bar must already hold the entries export, konvertieren and sprache.de: the base
    // class has built it with baue_Menueleiste, and the submenus are taken straight from the items
    // found.
    m_menuExportierenItem = m_menubar->FindItem(Aktion::id_von("export"));
    m_menuExportieren = m_menuExportierenItem->GetSubMenu();
    m_menuExportAlle = m_menubar->FindItem(Familie::EXPORT_ALLE);
    m_menuKonvertieren = m_menubar->FindItem(Aktion::id_von("konvertieren"))->GetSubMenu();
    m_menuSprache = m_menubar->FindItem(Aktion::id_von("sprache.de"))->GetMenu();
    m_alleKonvertierungen = Registry().read_string("CCETE") == "1";

    SetIcons(Programmbilder::get_Icons());
    m_projektflaechen = std::make_unique<Projektflaechen>(m_panelTree, m_canvas);
    // The project manager gets a plain pointer to m_projektflaechen, so that object has to exist
    // first and outlive it; the destructor deletes projekte while the member is still there.
    projekte = new Projektverwaltung(m_projektflaechen.get(), this);
    prozesse = new Prozessverwaltung(this);
    m_befehle =
        std::make_unique<Befehlsbindung>(*this, Befehlsbindung::Teile{this, m_menubar, m_toolBar, m_checkSimulator},
                                         *projekte, [this] { return get_aktuelle_Seite(); });

    // wxImage keeps one list of readers for the whole program, so the icon reader is added only if
    // it is not there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    Programmbilder::set_Toolbar_Bitmaps(*m_toolBar);
    m_checkSimulator->SetValue(!::get_Simulator_Ordner().empty());

    Zoomleiste::Umgebung zoomumgebung;
    zoomumgebung.aktuelle_Seite = [this] { return get_aktuelle_Seite(); };
    zoomumgebung.gezeigtes_Fenster = [this] { return m_fensterAktiv; };
    // The zoom bar can tell two cases apart: -1 means no project, 0 a project without pages.
    zoomumgebung.seitenzahl = [this] {
        Projekt* p = projekte->get_current_Projekt();
        if (!p)
            return -1;
        return p->get_Seitenverwaltung() ? p->get_Seitenverwaltung()->count_Seiten() : 0;
    };
    m_format = std::make_unique<Formatuebertragung>(this, m_toolBar, [this] { return get_aktuelle_Seite(); });
    m_zoomleiste =
        std::make_unique<Zoomleiste>(Zoomleiste::Teile{m_buttonZoomFit, m_buttonZoomOut, m_buttonZoomIn, m_sliderZoom,
                                                       m_textZoom, m_staticProzent, m_canvas, m_sizerCanvas, this},
                                     std::move(zoomumgebung));

    Seitenanbindung::Umgebung seitenumgebung;
    seitenumgebung.projekt = [this] { return projekte->get_current_Projekt(); };
    seitenumgebung.gezeigtes_Fenster = [this] { return m_fensterAktiv; };
    seitenumgebung.seitenbefehl = [this](Anzeigeseite* seite, int befehl) { run_Seitenbefehl(*this, seite, befehl); };
    m_seiten = std::make_unique<Seitenanbindung>(
        Seitenanbindung::Teile{m_toolBar, m_statusBar, m_canvas, m_sizerCanvas, m_splitterSeite, m_zoomleiste.get()},
        std::move(seitenumgebung));
    // This is a static pointer to a part owned by this window, so the destructor has to clear it
    // again.
    Anzeigeseite::set_Standardumgebung(m_seiten.get());

    Seitenliste::Umgebung listenumgebung;
    listenumgebung.projekt = [this] { return projekte->get_current_Projekt(); };
    listenumgebung.aktuelle_Seite = [this] { return get_aktuelle_Seite(); };
    listenumgebung.gezeigtes_Fenster = [this] { return m_fensterAktiv; };
    listenumgebung.neue_Seite = [this] { lege_neue_Seite_an(*this); };
    listenumgebung.zeige_Tree = [this] { show_Tree(); };
    listenumgebung.menue_fuellen = [this](wxMenu& menue, const wxPoint& punkt) {
        fuelle_Seitenlistenmenue(*this, menue, punkt);
    };
    listenumgebung.menue_befehl = [this](wxCommandEvent& event) { run_Seitenlistenbefehl(*this, event); };
    // The page list takes references to m_format and m_seiten, which therefore have to be made
    // before it.
    m_seitenliste =
        std::make_unique<Seitenliste>(m_listSeiten, this, *this, *m_format, *m_seiten, std::move(listenumgebung));

    m_listSeiten->Disable();

    m_panelLeer =
        new wxPanel(m_canvas, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel");
    m_sizerCanvas->Add(m_panelLeer, 0, wxLEFT | wxRIGHT, 5);
    // The canvas shows one window at a time, from the start: the empty panel
    // is the shown one until the start panel takes its place (and is hidden then).
    m_fensterAktiv = m_panelLeer;
    m_seitenfenster = new Seitenfenster(m_canvas);
    // Works only after m_fensterAktiv has been set to the empty panel: beiseite compares with it
    // and moves any other child off the canvas.
    beiseite(m_seitenfenster);
    // m_treeDefault and m_panelObjVerz will later point at whatever is shown. These two keep the
    // original placeholders, both to go back to and to recognise that nothing else is shown.
    m_treeLeer = m_treeDefault;
    m_panelObjVerzLeer = m_panelObjVerz;

    m_startpanel = new My_Startpanel(m_canvas);
    // The start panel's links run the menu commands of the same names.
    Startbefehle befehle;
    befehle.neues_Projekt = [this] {
        wxCommandEvent ev(wxEVT_MENU, 0);
        Aktion::zu_name("projekt.neu")->ausfuehren(*this, ev);
    };
    befehle.Projekt_oeffnen = [this] {
        wxCommandEvent ev(wxEVT_MENU, 0);
        Aktion::zu_name("projekt.laden")->ausfuehren(*this, ev);
    };
    befehle.letztes_Projekt = [this](int k) {
        // The number is packed into the id as the menu entries do it, and open_recent_Projekt
        // takes it out again: k = 2 gives wxID_FILE + 2, which is wxID_FILE2, and there becomes 2.
        wxCommandEvent ev(wxEVT_MENU, wxID_FILE + k);
        open_recent_Projekt(ev);
    };
    m_startpanel->set_Befehle(std::move(befehle));
    show_Seite(m_startpanel);
    // With true the start panel just put on the canvas stays; everything else is set to the state
    // without a project.
    clear_Ansicht(true);

    // The events of the page list and the window that are no commands.
    using H = Hauptfenster_mein;
    Bind(wxEVT_MENU, &H::open_recent_Projekt, this, wxID_FILE1, wxID_FILE9);
    Bind(wxEVT_CLOSE_WINDOW, &H::on_close, this);
    m_listSeiten->Bind(wxEVT_KEY_DOWN, &H::on_key_down, this);
    m_listSeiten->Bind(wxEVT_KEY_UP, &H::forward_key_up, this);
    m_listSeiten->Bind(wxEVT_LEFT_DOWN, &Formatuebertragung::on_Mausklick, m_format.get());

    m_platz = std::make_unique<Fensterplatz>(this);

    LetzteProjekte letzte;
    letzte.add_Separator(m_menuDatei);
    letzte.fill_Menu(m_menuDatei);

    // Two fields of 200 pixels; the negative width lets the third take what is left.
    const int breiten[3] = {200, 200, -1};
    m_statusBar->SetStatusWidths(3, breiten);

    // The window takes ownership of the drop target and deletes it.
    SetDropTarget(new Hauptfenster_mein_DropTarget);
}

Hauptfenster_mein::~Hauptfenster_mein()
{
    // m_seiten dies with the members, after this body, so the static pointer to it is cleared
    // before anything is taken down.
    Anzeigeseite::set_Standardumgebung(nullptr);
    delete prozesse;
    prozesse = nullptr;
    // An open label editor reports its end while the list goes: no handler may
    // reach the projects deleted below.
    using H = Hauptfenster_mein;
    m_seitenliste->trenne();
    m_listSeiten->Unbind(wxEVT_KEY_DOWN, &H::on_key_down, this);
    m_listSeiten->Unbind(wxEVT_KEY_UP, &H::forward_key_up, this);
    m_listSeiten->Unbind(wxEVT_LEFT_DOWN, &Formatuebertragung::on_Mausklick, m_format.get());
    // The command binding holds a reference to the project manager and reads it in each update-UI
    // event, so it goes before projekte is deleted.
    m_befehle.reset();
    clear_Bearbeiten_Menu();
    delete projekte;
    projekte = nullptr;
    // The sticky format transfer does not outlast the window. The entry is written before
    // close_shared ends the shared registry.
    Registry().write_string("perm_format_uebernehmen", "0");
    Registry::close_shared();
    m_seitenliste->get_Seitenablage().leeren();
}

Fensterteile Hauptfenster_mein::teile() const
{
    // The values are matched to the fields of Fensterteile by position, so the order here must
    // follow the struct. The shown window and the menu are copied as they are now; a caller that
    // switches the view has to ask again.
    return {m_menubar,   m_toolBar,       m_statusBar,    m_checkSimulator, m_sliderZoom, m_textZoom,
            m_canvas,    m_splitterHaupt, m_splitterTree, m_splitterSeite,  m_listSeiten, m_treeDefault,
            m_menuDatei, m_startpanel,    m_fensterAktiv, m_menuSprache};
}

void Hauptfenster_mein::show_Seite(Anzeigeseite* seite)
{
    // The page goes into the page window first, because the overload called next reads it back
    // from there to find size and directory. A null page leads to the empty panel.
    m_seitenfenster->zeige(seite);
    show_Seite(seite ? static_cast<wxWindow*>(m_seitenfenster) : m_panelLeer);
}

void Hauptfenster_mein::show_Seite(wxWindow* fenster)
{
    if (!fenster)
        fenster = m_panelLeer;
    // Any other window on the canvas means that no page is shown, so the page window lets go of
    // its page.
    if (fenster != m_seitenfenster)
        m_seitenfenster->zeige(nullptr);
    Anzeigeseite* seite = fenster == m_seitenfenster ? m_seitenfenster->get_Seite() : nullptr;
    // The directory of the page shown so far goes before the next is made.
    ende_ObjVerz(seite);
    m_canvas->Freeze();
    if (m_fensterAktiv != fenster) {
        m_fensterAktiv->Hide();
        if (fenster->GetParent() != m_canvas)
            fenster->Reparent(m_canvas);
        // Replace fails if the old window is not in the sizer; the new one is then added with the
        // same border.
        if (!m_sizerCanvas->Replace(m_fensterAktiv, fenster))
            m_sizerCanvas->Add(fenster, 0, wxLEFT | wxRIGHT, 5);
        wxWindow* vorher = m_fensterAktiv;
        // The member must change before beiseite is called: it leaves the active window where it
        // is, and the old one would stay on the canvas.
        m_fensterAktiv = fenster;
        beiseite(vorher);
    }
    m_fensterAktiv = fenster;
    fenster->Show();
    if (seite) {
        const wxSize g = seite->get_Groesse();
        m_seiten->resize_Canvas(g.x, g.y);
        seite->set_Groesse(g.x, g.y);
        Seiteneditor* editor = editor_von(seite);
        wxWindow* verz = editor ? dynamic_cast<ObjVerzCtrl*>(editor->get_ObjVerz_Fenster()) : nullptr;
        if (verz) {
            // The pane is split first, with the placeholder or the panel present, because
            // ReplaceWindow can exchange only a window the splitter already holds.
            show_ObjVerz(true);
            if (m_panelObjVerz != verz) {
                m_panelObjVerz->Hide();
                m_splitterSeite->ReplaceWindow(m_panelObjVerz, verz);
                m_panelObjVerz = static_cast<wxPanel*>(verz);
                verz->Show();
            }
        } else {
            show_ObjVerz(false);
        }
    } else {
        show_ObjVerz(false);
        // A plain window has no page size to go by: the sizer places it and the scrollable area is
        // fitted to it.
        m_canvas->Layout();
        m_sizerCanvas->FitInside(m_canvas);
    }
    m_canvas->Thaw();
}

void Hauptfenster_mein::beiseite(wxWindow* fenster)
{
    // The canvas scrolls by moving each of its children, the hidden ones too, and GTK
    // complains of every hidden one at every step: a window it does not show waits
    // beside it, on a panel that never scrolls.
    if (fenster != m_fensterAktiv && fenster->GetParent() == m_canvas)
        fenster->Reparent(m_panelSeite);
}

void Hauptfenster_mein::show_ObjVerz(bool zeigen)
{
    if (zeigen) {
        if (!m_splitterSeite->IsSplit()) {
            m_panelObjVerz->Show();
            m_splitterSeite->SplitVertically(m_panelObjVerz, m_canvas, 0);
        }
        return;
    }
    // Done even if the pane is not split. It puts the placeholder back into m_panelObjVerz, so the
    // lines below hide and unsplit the placeholder and not a page's directory.
    ende_ObjVerz(nullptr);
    if (!m_splitterSeite->IsSplit())
        return;
    m_panelObjVerz->Hide();
    m_splitterSeite->Unsplit(m_panelObjVerz);
}

Seiteneditor* Hauptfenster_mein::editor_von(const Anzeigeseite* seite) const
{
    // A page has an editor only while the page window shows that very page; for another page, or
    // null, the answer is null.
    return seite && m_seitenfenster && m_seitenfenster->get_Seite() == seite ? m_seitenfenster->get_Editor() : nullptr;
}

void Hauptfenster_mein::ende_ObjVerz(const Anzeigeseite* bleibt)
{
    // bleibt is the page whose directory may stay, null for none. With the placeholder in place
    // there is nothing to end.
    if (m_panelObjVerz == m_panelObjVerzLeer)
        return;
    // The directory shown is the shown page's, or one its page's editor left behind.
    Seiteneditor* editor = m_seitenfenster ? m_seitenfenster->get_Editor() : nullptr;
    auto* verz = dynamic_cast<ObjVerzCtrl*>(m_panelObjVerz);
    const bool vom_Editor = editor && verz && editor->hat_ObjVerz_Fenster(verz);
    if (vom_Editor && &editor->get_Seite() == bleibt)
        return;
    // Kept in a local because the member is still needed for the swap after the editor has ended
    // its directory.
    wxWindow* alt = m_panelObjVerz;
    // The page keeps how the directory looks while it is still shown.
    if (vom_Editor)
        editor->ende_ObjVerz();
    else
        // Its editor is gone already; the window goes once the current event is done.
        wxTheApp->ScheduleForDestruction(alt);
    alt->Hide();
    m_splitterSeite->ReplaceWindow(alt, m_panelObjVerzLeer);
    m_panelObjVerz = m_panelObjVerzLeer;
}

void Hauptfenster_mein::show_Tree()
{
    Projekt* p = projekte->get_current_Projekt();
    // The empty tree is the fallback: it stays the choice without a project, without a current
    // page or when the project's tree has no view.
    wxTreeCtrl* neu = m_treeLeer;
    if (p && p->get_current_Seite_index() >= 0)
        if (Baumansichten* a = Baumansichten_von(p->get_TreeVerwaltung()))
            if (wxTreeCtrl* t = a->get_Ansicht_von(p->get_Tree()))
                neu = t;
    if (neu != m_treeDefault) {
        m_treeDefault->Hide();
        if (!m_sizerTree->Replace(m_treeDefault, neu))
            m_sizerTree->Add(neu, 1, wxEXPAND | wxBOTTOM | wxLEFT, 5);
        m_treeDefault = neu;
    }
    m_treeDefault->Show();
    m_sizerTree->Layout();
    if (neu != m_treeLeer) {
        // The same view comes through here each time it is shown. Unbinding first keeps one
        // binding per handler; otherwise a second call would make one drag run the handler twice.
        neu->Unbind(wxEVT_TREE_BEGIN_DRAG, &Hauptfenster_mein::on_Tree_begin_drag, this);
        neu->Bind(wxEVT_TREE_BEGIN_DRAG, &Hauptfenster_mein::on_Tree_begin_drag, this);
        neu->Unbind(wxEVT_LEFT_DOWN, &Formatuebertragung::on_Mausklick, m_format.get());
        neu->Bind(wxEVT_LEFT_DOWN, &Formatuebertragung::on_Mausklick, m_format.get());
    }
}

void Hauptfenster_mein::on_Tree_begin_drag(wxTreeEvent& event)
{
    if (event.GetItem().IsOk())
        m_treeDefault->SelectItem(event.GetItem());
    event.Skip();
}

Anzeigeseite* Hauptfenster_mein::get_aktuelle_Seite() const
{
    Projekt* p = projekte->get_current_Projekt();
    // Index -1 stands for no current page. Callers have to expect null, also while a project is
    // open.
    if (!p || p->get_current_Seite_index() < 0 || !p->get_Seitenverwaltung())
        return nullptr;
    return p->get_Seitenverwaltung()->get_Seite(p->get_current_Seite_index());
}

void Hauptfenster_mein::clear_Ansicht(bool startpanel)
{
    SetTitle("HV-Vazarizi");
    if (!startpanel)
        show_Seite(m_panelLeer);
    if (m_treeDefault != m_treeLeer) {
        m_treeDefault->Hide();
        // The placeholder takes the slot of the project's tree view, which is hidden and not
        // deleted here.
        m_sizerTree->Replace(m_treeDefault, m_treeLeer);
        m_treeDefault = m_treeLeer;
        m_treeLeer->Show();
        m_sizerTree->Layout();
    }
    m_befehle->setze(false, {Freigabe::PROJEKT}, {Freigabe::PROJEKT, Freigabe::SEITE});
    enable_dat_exchange(false);
    enable_export(false, familien::ALLE);
    m_zoomleiste->zeige_Wert(100);
    m_zoomleiste->enable(false);
    m_menubar->EnableTop(1, false);
    m_menubar->EnableTop(2, false);
    m_listSeiten->DeleteAllItems();
    // The page list object is tested because the list control can be emptied without it; the
    // remembered best width belongs to the old entries.
    if (m_seitenliste)
        m_seitenliste->merke_beste_Breite();
    m_listSeiten->Disable();
    for (int i = 0; i < m_statusBar->GetFieldsCount(); ++i)
        m_statusBar->SetStatusText(wxEmptyString, i);
}

bool Hauptfenster_mein::has_Projekt() const
{
    return projekte->count_Projekte() > 0;
}

bool Hauptfenster_mein::open_Projekt(const wxString& path, bool autoconvert)
{
    // A project that opens leaves the terminal quiet: a failure is written to the error
    // output where no box shows it, every outcome only when the environment asks for
    // the trace (the hand-over tests watch other processes open their files).
    static const bool protokoll = std::getenv("HV_VAZARIZI_PROTOKOLL") != nullptr;
    auto melde = [&](const wxString& msg, bool fehler) {
        if (protokoll || (fehler && !IsShown()))
            std::fprintf(stderr, "HV-Vazarizi: open_Projekt %s: %s\n", static_cast<const char*>(path.utf8_str()),
                         static_cast<const char*>(msg.utf8_str()));
    };
    reset_Gueltigkeit();
    // A conversion run skips this test, and further down also the stored folder and the list of
    // recent projects, so it leaves no trace in the user's settings there.
    if (!autoconvert && projekte->find_Projekt(path) >= 0) {
        melde("already open", true);
        if (IsShown())
            zeige_Meldung(_("Dieses Projekt ist bereits geladen!"), Meldungstitel("1.022"), wxOK | wxICON_WARNING,
                          this);
        return false;
    }
    // The folders the settings keep are full names: a bare name lies in the working folder.
    const wxString voll = Projektverwaltung::volle_Projektdatei(path);
    if (!autoconvert)
        Registry().write_string("lastXML_laden", wxFileName(voll).GetPath());
    wxBusyCursor warten;
    // Only the canvas waits while the file loads: the messages of the load
    // stand over the rest of the window as it was.
    set_eingefroren(true);
    try {
        const int position = projekte->load_Projekt(path, this, autoconvert);
        if (Projektverwaltung::hat_alte_Linkberechtigungen())
            frage_Linkberechtigungen(*projekte, position, this);
    } catch (const wxArrayString& zeilen) {
        set_eingefroren(false);
        // The pages the loader built before it failed took the shared drawing
        // surfaces over: the page shown before is drawn on them again.
        if (Anzeigeseite* seite = m_fensterAktiv == m_seitenfenster ? m_seitenfenster->get_Seite() : nullptr) {
            show_Seite(seite);
            seite->redraw_all(false, false);
        }
        // The escape character '\0' switches wxJoin's escaping off, so the lines are joined
        // unchanged.
        const wxString text = wxJoin(zeilen, '\n', '\0');
        melde(text, true);
        // A run from the command line without a window has the error output only.
        if (IsShown())
            zeige_Meldung(text, Meldungstitel("1.018"), wxOK | wxICON_ERROR, this);
        return false;
    }
    melde("opened", false);
    set_eingefroren(false);
    // Nothing of the window is painted while it shows the opened project (each
    // forced update painted the whole window; no message comes here): the page
    // and the page list are painted once, when the window is idle again.
    const wxWindowUpdateLocker ruhig(this);
    update_Projektmenue();
    Projekt* p = projekte->get_current_Projekt();
    if (!p)
        return false;
    // The index is set before the two refreshes below: show_Tree shows the project's tree only
    // with a current page, and would otherwise fall back to the empty one.
    if (p->get_Seitenverwaltung() && p->get_Seitenverwaltung()->count_Seiten() > 0)
        p->set_current_Seite_index(0);
    update_Ansicht();
    show_Tree();
    m_seitenliste->get_Seitenablage().set_Links_veraltet(1);
    // Row 1 needs at least two rows; with a single row nothing is marked.
    if (m_listSeiten->GetItemCount() > 1)
        markiere_Seitenlisteneintrag(1);
    if (!autoconvert)
        LetzteProjekte().add_Projekt(voll, m_menuDatei);
    return true;
}

void Hauptfenster_mein::open_recent_Projekt(wxCommandEvent& event)
{
    // Undoes the packing of the id: wxID_FILE3 gives 3, the number under which LetzteProjekte
    // keeps the path.
    const int k = event.GetId() - wxID_FILE;
    LetzteProjekte letzte;
    const wxString pfad = letzte.get_Pfad(k);
    if (!pfad.empty() && wxFileName::FileExists(pfad)) {
        open_Projekt(pfad, false);
        if (m_fensterAktiv)
            m_fensterAktiv->SetFocus();
        event.Skip();
        return;
    }
    const wxString text = wxString::Format(
        uebersetzt(
            "Die Datei \"%s\" existiert nicht!\nMöchten Sie den Verweis aus der Liste der letzten Projekte entfernen?"),
        pfad);
    if (zeige_Meldung(text, Meldungstitel("1.021"), wxYES_NO | wxICON_ERROR, this) == wxYES) {
        // The entry is kept in the menu and on the start panel, so both are brought up to date
        // together.
        letzte.remove_Eintrag(k, m_menuDatei);
        m_startpanel->update_Dateiliste();
    }
}
