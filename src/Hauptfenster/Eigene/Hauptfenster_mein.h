#pragma once
// The designer's main window.
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "registry/Fensterposition.h"
#include "Verwaltung/Hauptfensterdienste.h"

class Prozessverwaltung;
class Projektverwaltung;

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

    void on_save_Projekt(wxCommandEvent& event) override;
    void on_key_down(wxKeyEvent& event) override;
    void forward_key_up(wxKeyEvent& event);

    Prozessverwaltung* get_Prozessverwaltung() { return prozesse; }
    const Fensterposition& get_Fensterposition() const { return position; }
    // Writes the window's placement to the settings (also done when it closes).
    void store_placement();

protected:
    void on_open_Projekt(wxCommandEvent& event) override;
    void on_beenden(wxCommandEvent& event) override;
    void on_close(wxCloseEvent& event) override;

private:
    Fensterposition position;
    Prozessverwaltung* prozesse = nullptr;
    Projektverwaltung* projekte = nullptr;
};
