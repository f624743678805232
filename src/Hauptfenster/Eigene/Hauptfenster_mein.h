#pragma once
// The designer's main window.
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "registry/Fensterposition.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include <wx/timer.h>

class Prozessverwaltung;
class Projektverwaltung;
class My_Startpanel;

// Reads the stored placement ("MainFrame_x" ... "MainFrame_max") with its defaults:
// empty gives 100, 100, 1024, 768; a non-number 0; maximised only for "2".
Fensterposition read_stored_placement();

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

    void on_save_Projekt(wxCommandEvent& event);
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

    // Test access to the controls.
    wxMenuBar* menubar() { return m_menubar; }
    wxToolBar* toolbar() { return m_toolBar; }
    wxStatusBar* statusbar() { return m_statusBar; }
    wxCheckBox* check_Simulator() { return m_checkSimulator; }

    void on_open_Projekt(wxCommandEvent& event);
    // Creating projects is not offered yet.
    void on_new_Projekt(wxCommandEvent& event);
    void on_close_Projekt(wxCommandEvent& event);
    // Shows a window on the canvas (the start panel, the empty panel or a page).
    void show_Seite(wxWindow* fenster);
    void clear_Ansicht(bool startpanel) override;
    wxWindow* get_Fenster_aktiv() { return m_fensterAktiv; }

protected:
    void on_quit(wxCommandEvent& event);
    void on_close(wxCloseEvent& event);
    void on_Sprache(wxCommandEvent& event);

private:
    void set_Menu_Labels();
    void bind_Commands();
    void check_Sprache();

    bool m_alleKonvertierungen = false;
    bool m_neueSeiteAmEnde = false;
    wxWindow* m_fensterAktiv = nullptr;
    wxPanel* m_panelLeer = nullptr;
    wxTreeCtrl* m_treeLeer = nullptr;
    wxPanel* m_panelObjVerzLeer = nullptr;
    My_Startpanel* m_startpanel = nullptr;
    wxMenu* m_menuSeitenliste = nullptr;
    wxTimer m_timerFormat;

    Fensterposition position;
    Prozessverwaltung* prozesse = nullptr;
    Projektverwaltung* projekte = nullptr;
};
