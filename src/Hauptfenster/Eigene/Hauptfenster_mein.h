#pragma once
// The designer's main window.
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Befehlsbindung.h"
#include "Hauptfenster/Eigene/Formatuebertragung.h"
#include "Hauptfenster/Eigene/Zoomleiste.h"
#include "Hauptfenster/Eigene/Fensterplatz.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Hauptfenster/Eigene/Seitenanbindung.h"
#include "Hauptfenster/Eigene/Seitenliste.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/dynarray.h>
#include <wx/arrstr.h>
#include <wx/iconbndl.h>
#include <wx/timer.h>
#include <wx/colour.h>
#include <wx/iconbndl.h>
#include <functional>
#include <memory>
#include <initializer_list>
#include <vector>

class Seitenfenster;
class Seiteneditor;
class Prozessverwaltung;
class Projektverwaltung;
class Projektflaechen;
class My_Startpanel;
class Projekt;
class Objektliste;
class Hauptfenster_mein;

// What the new-page dialog hands back: page family, size, transparency and
// background colour.
struct Neue_Seite_Wahl
{
    int seitentyp = 0;
    int breite = 0;
    int hoehe = 0;
    bool transparent = false;
    wxColour farbe = *wxWHITE;
};
// The new-page dialog is shown through this: by default the program's own
// dialog; a test may put an answering function in its place (empty restores
// the dialog). It returns true for OK.
using Neue_Seite_Dialog = std::function<bool(wxWindow* eltern, Neue_Seite_Wahl& wahl)>;

// An entry of a page's own menu chosen in the canvas's menu: run as the same
// entry of the page list's menu on that page, once the canvas's event is over.
void run_Seitenbefehl(Hauptfenster_mein& fenster, Anzeigeseite* seite, int befehl);
// The new-page command of the page list.
void lege_neue_Seite_an(Hauptfenster_mein& fenster);
// The page list's context menu: its entries for a click at a point of the
// list, and a chosen entry's command.
void fuelle_Seitenlistenmenue(Hauptfenster_mein& fenster, wxMenu& menue, const wxPoint& listenpunkt);
void run_Seitenlistenbefehl(Hauptfenster_mein& fenster, wxCommandEvent& event);

// The window's controls as they stand at the moment of asking (the tree and
// the window shown on the canvas change with the current page).
struct Fensterteile
{
    wxMenuBar* menubar;
    wxToolBar* toolbar;
    wxStatusBar* statusbar;
    wxCheckBox* check_Simulator;
    wxSlider* zoom_Schieber;
    wxTextCtrl* zoom_Text;
    wxScrolledWindow* canvas;
    wxSplitterWindow* splitter_Haupt;
    wxSplitterWindow* splitter_Tree;
    wxSplitterWindow* splitter_Seite;
    wxListCtrl* seitenliste;
    wxTreeCtrl* shown_Tree;
    wxMenu* dateimenue;
    My_Startpanel* startpanel;
    wxWindow* fenster_aktiv;
    wxMenu* sprachmenue;
};

class Hauptfenster_mein : public Hauptfenster_Vazarizi, public Hauptfensterdienste
{
public:
    explicit Hauptfenster_mein(wxWindow* parent);
    ~Hauptfenster_mein() override;

    // Opens a project file. Returns whether a project was opened; a failure is
    // reported in the box "HV-Vazarizi Message 1.018".
    bool open_Projekt(const wxString& path, bool autoconvert);
    // Whether a project is open.
    bool has_Projekt() const;
    Projektverwaltung* get_Projektverwaltung() { return projekte; }

    void on_key_down(wxKeyEvent& event);
    void forward_key_up(wxKeyEvent& event);

    Prozessverwaltung* get_Prozessverwaltung() { return prozesse; }
    // The controls, for the command handlers and the tests.
    Fensterteile teile() const;
    Zoomleiste& zoomleiste() { return *m_zoomleiste; }
    Formatuebertragung& formatuebertragung() { return *m_format; }
    // The pages' view of the window.
    Seitenanbindung& seitenumgebung() { return *m_seiten; }
    // The window's place, written to the settings when it closes.
    Fensterplatz& fensterplatz() { return *m_platz; }
    Seitenliste& seitenlistenteil() { return *m_seitenliste; }

    // Opens the project of a recent slot (event id wxID_FILE1 .. wxID_FILE9);
    // a missing file may be taken out of the list.
    void open_recent_Projekt(wxCommandEvent& event);
    // Whether all six conversion items exist ("CCETE" is "1").
    bool has_alle_Konvertierungen() const { return m_alleKonvertierungen; }

    void on_close_Projekt(wxCommandEvent& event);
    // Shows a window on the canvas (the start panel or the empty panel).
    void show_Seite(wxWindow* fenster);
    // Shows the page in the page window on the canvas.
    void show_Seite(Anzeigeseite* seite);
    void clear_Ansicht(bool startpanel) override;
    // The page at the current page index of the current project, null without one.
    Anzeigeseite* get_aktuelle_Seite() const;
    void show_ObjVerz(bool zeigen);
    // The object directory beside the canvas goes unless it is the page
    // `bleibt`'s: one directory exists at a time, the shown page's.
    void ende_ObjVerz(const Anzeigeseite* bleibt);
    // The editor of the page while it is the one shown, else null.
    Seiteneditor* editor_von(const Anzeigeseite* seite) const;
    void show_Tree();

    // ---- projects, page list, command states ----
    void update_Ansicht() override;
    void update_Seitenliste(bool rerender_all, int rerender_index) override;
    void markiere_Seitenlisteneintrag(int eintrag) override;
    // The canvas alone, frozen while a project loads: the check of old link
    // levels thaws it so that each link's page is seen while its question is up.
    void set_eingefroren(bool an) override;
    bool is_eingefroren() override { return m_eingefroren; }
    void update_Projektmenue();
    void reset_Gueltigkeit();
    void enable_export(bool an, int familie) override;
    void enable_dat_exchange(bool an) override;
    void check_dat_exchange(bool erlaubt) override;
    std::unique_ptr<Fortschritt> beginne(const wxString& titel, const wxString& text) override;
    void clear_Bearbeiten_Menu();
    void on_select_Projekt(wxCommandEvent& event);
    void on_Tree_menu(wxCommandEvent& event);

    void on_Tree_begin_drag(wxTreeEvent& event);

    void on_close(wxCloseEvent& event);

protected:
private:
    // Takes a window the canvas no longer shows off the canvas.
    void beiseite(wxWindow* fenster);

    bool m_alleKonvertierungen = false;
    bool m_eingefroren = false;  // the canvas, by set_eingefroren
    wxWindow* m_fensterAktiv = nullptr;
    // The one window the pages are shown in.
    Seitenfenster* m_seitenfenster = nullptr;
    wxPanel* m_panelLeer = nullptr;
    wxTreeCtrl* m_treeLeer = nullptr;
    wxPanel* m_panelObjVerzLeer = nullptr;
    My_Startpanel* m_startpanel = nullptr;
    std::unique_ptr<Formatuebertragung> m_format;
    std::unique_ptr<Zoomleiste> m_zoomleiste;
    std::unique_ptr<Befehlsbindung> m_befehle;
    std::unique_ptr<Seitenanbindung> m_seiten;
    std::unique_ptr<Seitenliste> m_seitenliste;

    std::unique_ptr<Fensterplatz> m_platz;
    Prozessverwaltung* prozesse = nullptr;
    // The window side of the open projects: their trees in the tree panel, their pages on the canvas.
    std::unique_ptr<Projektflaechen> m_projektflaechen;
    Projektverwaltung* projekte = nullptr;
};
