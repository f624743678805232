#pragma once
// The designer's main window.
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "registry/Fensterposition.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/dynarray.h>
#include <wx/arrstr.h>
#include <wx/iconbndl.h>
#include <wx/timer.h>
#include <wx/colour.h>
#include <wx/iconbndl.h>
#include <functional>
#include <initializer_list>
#include <vector>

class Prozessverwaltung;
class Projektverwaltung;
class My_Startpanel;
class Projekt;
class Objektliste;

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
// What the new-project dialog hands back after it created the folder
// ordner/name and the empty file name.xml in it.
struct Neues_Projekt_Wahl
{
    wxString ordner;
    wxString name;
};
// The two dialogs are shown through these: by default the program's own
// new-page and new-project dialogs; a test may put an answering function in
// their place (empty restores the dialog). Each returns true for OK.
using Neue_Seite_Dialog = std::function<bool(wxWindow* eltern, Neue_Seite_Wahl& wahl)>;
using Neues_Projekt_Dialog =
    std::function<bool(wxWindow* eltern, const wxString& titel, const wxString& ordner, Neues_Projekt_Wahl& wahl)>;

// Reads the stored placement ("MainFrame_x" ... "MainFrame_max") with its defaults:
// empty gives 100, 100, 1024, 768; a non-number 0; maximised only for "2".
Fensterposition read_stored_placement();

class Hauptfenster_mein : public Hauptfenster_Vazarizi, public Hauptfensterdienste, public Seitenumgebung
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

    void on_save_Projekt(wxCommandEvent& event);
    void on_save_as(wxCommandEvent& event);
    void on_key_down(wxKeyEvent& event);
    void forward_key_up(wxKeyEvent& event);

    Prozessverwaltung* get_Prozessverwaltung() { return prozesse; }
    const Fensterposition& get_Fensterposition() const { return position; }
    // Writes the window's placement to the settings (also done when it closes).
    void store_placement();

    // Opens the project of a recent slot (event id wxID_FILE1 .. wxID_FILE9);
    // a missing file may be taken out of the list.
    void open_recent_Projekt(wxCommandEvent& event);
    My_Startpanel* get_Startpanel() { return m_startpanel; }
    wxMenu* get_Dateimenue() { return m_menuDatei; }
    // Whether all six conversion items exist ("CCETE" is "1").
    bool has_alle_Konvertierungen() const { return m_alleKonvertierungen; }

    // Gives every tool of the tool bar its picture from the "res" folder.
    void set_Toolbar_Bitmaps();
    // The program icon in the sizes 16 to 256 pixels.
    static wxIconBundle get_Icons();
    // The PNG files of the program icon and of the tool pictures, which the
    // window shows from its start (for lies_PNG_voraus).
    static std::vector<wxString> get_Startbilder();

    // Test access to the controls.
    wxMenuBar* menubar() { return m_menubar; }
    wxToolBar* toolbar() { return m_toolBar; }
    wxStatusBar* statusbar() { return m_statusBar; }
    wxCheckBox* check_Simulator() { return m_checkSimulator; }

    void on_open_Projekt(wxCommandEvent& event);
    void on_new_Projekt(wxCommandEvent& event);
    // The six conversions of "Konvertieren": the pages of one family of the
    // current project become pages of another in a new project.
    void on_convert_Seiten(wxCommandEvent& event);
    static void set_Neue_Seite_Dialog(Neue_Seite_Dialog dialog);
    static void set_Neues_Projekt_Dialog(Neues_Projekt_Dialog dialog);
    // Where the online manual lives ("Manual_Host", else the maker's help server).
    static wxString get_Manual_URL(const wxString& lang);
    // Folder of the installed controller simulator in the user's wine prefix, or empty.
    static wxString get_Simulator_Ordner();
    void on_close_Projekt(wxCommandEvent& event);
    // Shows a window on the canvas (the start panel, the empty panel or a page).
    void show_Seite(wxWindow* fenster);
    void clear_Ansicht(bool startpanel) override;
    wxWindow* get_Fenster_aktiv() { return m_fensterAktiv; }
    // The page at the current page index of the current project, null without one.
    Anzeigeseite* get_aktuelle_Seite() const;
    void show_ObjVerz(bool zeigen);
    void show_Tree();
    void enable_Zoomleiste(bool an);
    void update_Zoomleiste();

    // ---- the page's view of the main window ----
    void set_Statustext(int feld, const wxString& text) override;
    void zoom_in() override;
    void zoom_out() override;
    void resize_Canvas(int breite, int hoehe) override;
    bool is_Werkzeug_an(int werkzeug) override;
    void enable_Werkzeug(int werkzeug, bool an) override;
    void set_Werkzeug_an(int werkzeug, bool an) override;
    void show_Kontextmenu(Anzeigeseite* seite, wxMenu& menu) override;
    void run_Seitenbefehl(Anzeigeseite* seite, int befehl) override;
    wxTreeCtrl* get_Tree() override;
    wxTreeCtrl* get_Tree_for_Seite_index(int index) override;
    Anzeigeseite* get_erste_Seite() override;
    wxWindow* get_ObjVerz_Bereich() override;

    // ---- projects, page list, command states ----
    void update_Ansicht() override;
    void update_Seitenliste(bool rerender_all, int rerender_index) override;
    void markiere_Seitenlisteneintrag(int eintrag) override;
    void update_Projektmenue();
    void reset_Gueltigkeit();
    void enable_export(bool an, int familie) override;
    void enable_dat_exchange(bool an) override;
    void check_dat_exchange(bool erlaubt) override;
    void clear_Bearbeiten_Menu();
    void on_select_Projekt(wxCommandEvent& event);
    void on_activate_Seite(wxListEvent& event);
    void on_end_rename_Seite(wxListEvent& event);
    void on_begin_rename_Seite(wxListEvent& event);
    // Gives the current page a name that no other page has (entry -1: the first selected).
    void make_unique_Seitenname(int eintrag);
    // Whether entry k of the page list shows a page (not a new-page entry).
    bool is_Seiteneintrag(int k) const;
    bool has_neue_Seite_am_Ende() const { return m_neueSeiteAmEnde; }
    void on_Tree_menu(wxCommandEvent& event);

    // ---- editing commands of the current page ----
    void on_Undo(wxCommandEvent& event);
    void on_Redo(wxCommandEvent& event);
    void on_align_left(wxCommandEvent& event);
    void on_align_right(wxCommandEvent& event);
    void on_align_bottom(wxCommandEvent& event);
    void on_align_top(wxCommandEvent& event);
    void on_center_vertical(wxCommandEvent& event);
    void on_center_horizontal(wxCommandEvent& event);
    void on_distribute_vertical(wxCommandEvent& event);
    void on_distribute_horizontal(wxCommandEvent& event);
    void on_Raster(wxCommandEvent& event);
    void on_Format_uebertragen(wxCommandEvent& event);
    void stop_Format_Uebertragung();
    void on_left_down_stop_Format(wxMouseEvent& event);
    void on_copy_Seiten(wxCommandEvent& event);
    void copy_Seiten();
    void clear_kopierte_Seiten();
    const std::vector<Anzeigeseite*>& get_kopierte_Seiten() const { return m_kopierteSeiten; }
    void on_edit_Vorlage(wxCommandEvent&) {}
    // Inserts a page template file into the current project.
    void on_paste_Vorlage(wxCommandEvent&);
    // "Neue Vorlage speichern": the save-template dialog for the current
    // project; 6.005 when it has no page.
    void on_save_Vorlage(wxCommandEvent& event);
    void on_context_Seitenliste(wxContextMenuEvent& event);
    // Fills the page list's context menu for a click at a point of the list.
    void fill_Seitenliste_menu(const wxPoint& listenpunkt);
    wxMenu* get_Seitenliste_menu() { return m_menuSeitenliste; }
    bool is_Format_Timer_aktiv() const { return m_timerFormat.IsRunning(); }

    // ---- page list commands ----
    void new_Seite();
    void delete_Seiten();
    void paste_Seiten();
    void on_paste_Seiten(wxCommandEvent& event);
    void on_Hintergrund(wxCommandEvent& event);
    void on_Seitenliste_menu(wxCommandEvent& event);
    // Moves the selected pages one place towards the end (true) or the start.
    void move_Seiten(bool zum_Ende);
    void set_Startseite();
    int get_Links_veraltet() const { return m_linksVeraltet; }

    // ---- function data (Hauptfenster_mein_Funktionsdaten.cpp) ----
    void on_load_dat(wxCommandEvent& event);
    void on_exchange_dat(wxCommandEvent& event);
    void on_validate(wxCommandEvent& event);
    void update_veraltete_Objekte(wxCommandEvent& event);
    // Marks every bus object of the current project and reports the pages
    // with invalid or outdated objects (2.042), or that there are none (2.043).
    void check_veraltete_Objekte();

    // ---- export (Hauptfenster_mein_Export.cpp) ----
    // Menu items and tools 1000 (all devices) and the families' own export
    // commands; a tool runs its family's extra around its export.
    void on_export(wxCommandEvent& event);
    void on_export_Tool(wxCommandEvent& event);
    // The export run of a command id; also the save's export.
    void run_export(int befehl) override;
    // Whether the last export run left something unwritten.
    bool is_Export_fehlgeschlagen() const { return m_exportFehler; }

    // The update-UI rules of the controls that are no commands: the simulator
    // switch and the zoom bar.
    void on_update_Simulator(wxUpdateUIEvent& event) override;
    void on_update_Zoom_out(wxUpdateUIEvent& event) override;
    void on_update_Zoom_in(wxUpdateUIEvent& event) override;
    void on_update_Zoom_fit(wxUpdateUIEvent& event) override;
    void on_update_Zoom_Slider(wxUpdateUIEvent& event) override;
    void on_update_Zoom_Text(wxUpdateUIEvent& event) override;
    void on_update_Zoom_Prozent(wxUpdateUIEvent& event) override;

    // Test access to the zoom bar.
    wxSlider* zoom_Schieber() { return m_sliderZoom; }
    wxTextCtrl* zoom_Text() { return m_textZoom; }
    wxScrolledWindow* canvas() { return m_canvas; }
    wxSplitterWindow* splitter_Seite() { return m_splitterSeite; }
    wxSplitterWindow* splitter_Haupt() { return m_splitterHaupt; }
    wxSplitterWindow* splitter_Tree() { return m_splitterTree; }
    wxListCtrl* seitenliste() { return m_listSeiten; }
    wxTreeCtrl* shown_Tree() { return m_treeDefault; }

    void on_zoom_fit(wxCommandEvent& event) override;
    void on_zoom_out(wxCommandEvent& event) override;
    void on_zoom_scroll(wxScrollEvent& event) override;
    void on_zoom_in(wxCommandEvent& event) override;
    void on_zoom_enter(wxCommandEvent& event) override;
    void on_Tree_begin_drag(wxTreeEvent& event);

    void on_quit(wxCommandEvent& event);
    void on_close(wxCloseEvent& event);
    void on_Sprache(wxCommandEvent& event);
    wxMenuItem* get_Sprachitem(int id);

protected:

private:
    void apply_Regel(int regel, int werkzeug, wxWindow* fenster = nullptr);
    // Sets the zoom of the current page to faktor (1.0 = 100 %) and sizes the canvas.
    void apply_Zoom(double faktor);
    void fit_Canvas();
    void set_Zoomtext(int wert);
    // Binds every action with a handler (Aktion.h) to on_Befehl and every
    // action with an update-UI rule to on_update_Befehl, and the other events
    // of the window.
    void bind_Commands();
    // A command of the actions: runs its action's handler.
    void on_Befehl(wxCommandEvent& event);
    // The update-UI pass over the actions: applies the rule of the event's action.
    void on_update_Befehl(wxUpdateUIEvent& event);
    // Enables or disables the menu items whose action's menu rule, and the
    // tools whose action's tool rule, is one of the given ones.
    void setze_Befehle(bool an, std::initializer_list<Freigabe> menue, std::initializer_list<Freigabe> werkzeug);
    // Disables the actions that have no handler yet (and the
    // submenus none of whose items has one): every path that enables commands ends here.
    void sperre_Befehle_ohne_Handler();
    // The align, centre and distribute tools: one list operation with its mode,
    // filed as one undo step when it moved anything.
    void ordne_Gruppe(bool (Objektliste::*operation)(int), int modus);
    // One undo (true) or redo step on the current page.
    void schritt(bool zurueck);
    // Entries of the page list with the selected state, ascending.
    std::vector<int> selected_Eintraege() const;
    // Asks the save question for a project; false when the user cancelled or
    // the save failed.
    bool frage_speichern(Projekt* p, const char* nummer, bool titel_zuruecksetzen);
    // The page that has the keyboard focus, when it is the current page.
    Anzeigeseite* fokussierte_aktuelle_Seite() const;

    // The stored outer size asked for once more when the window manager's
    // frame has made the shown window larger (see the constructor).
    void on_Startgroesse(wxSizeEvent& event);
    wxSize m_Startinnengroesse;
    int m_Startgroesse_Versuche = 0;

    bool m_alleKonvertierungen = false;
    bool m_neueSeiteAmEnde = false;
    wxWindow* m_fensterAktiv = nullptr;
    wxPanel* m_panelLeer = nullptr;
    wxTreeCtrl* m_treeLeer = nullptr;
    wxPanel* m_panelObjVerzLeer = nullptr;
    My_Startpanel* m_startpanel = nullptr;
    wxMenu* m_menuSeitenliste = nullptr;
    std::vector<Anzeigeseite*> m_kopierteSeiten;
    int m_linksVeraltet = 0;
    wxTimer m_timerFormat;
    bool m_exportFehler = false;

    Fensterposition position;
    Prozessverwaltung* prozesse = nullptr;
    Projektverwaltung* projekte = nullptr;
};
