#pragma once
// The save-template dialog "Vorlage speichern". Step one: the template's name
// and folder and the pages it takes, one tile per page of the project. The
// first OK checks them (6.003, 6.006, 6.004), stores the folder as
// "template_path" and collects the functions and values the chosen pages show,
// one naming row each. Step two: the description and the names; the second OK
// writes the template and ends the dialog, or shows why it could not and stays
// open. Cancel ends it at any time without writing.
#include "Dialoge/Generiert/save_template.h"
#include "Verwaltung/Vorlagendokument.h"
#include <memory>
#include <vector>

class Projekt;
class Textfeldzeile;

// One page tile: the page's name as the check box label and its thumbnail.
class Seitenkachel
{
public:
    explicit Seitenkachel(wxWindow* eltern);
    void set_Vorschaubild(wxBitmap bild);

    wxStaticBoxSizer* Kachel;
    wxCheckBox* Haken;
    wxStaticBitmap* Bild;
    int Seitennummer = 0;  // within its family from 1; 0 for a family whose pages are not numbered
};

class Mysave_template : public save_template
{
public:
    Mysave_template(wxWindow* parent, Projekt* projekt);
    ~Mysave_template() override;

    int get_Schritt() const { return m_Schritt; }
    const std::vector<std::unique_ptr<Seitenkachel>>& get_Kacheln() const { return m_Kacheln; }
    const std::vector<std::unique_ptr<Textfeldzeile>>& get_Funktionszeilen() const { return m_Funktionszeilen; }
    const std::vector<std::unique_ptr<Textfeldzeile>>& get_Wertzeilen() const { return m_Wertzeilen; }
    const Vorlagenauswahl& get_Auswahl() const { return m_Auswahl; }
    // The positions of the ticked tiles and their page numbers, appended.
    void get_Seitenauswahl(std::vector<int>& positionen, std::vector<int>& nummern) const;

    // The message of a template that could not be written.
    static constexpr const char* Schreibfehler_Nummer = "6.008";

protected:
    void on_OK(wxCommandEvent& event) override;

private:
    void erster_Schritt();
    void zweiter_Schritt();
    void zeige_Schritt2();
    Textfeldzeile* neue_Zeile(wxStaticBoxSizer* box, const wxString& beschriftung, const wxString& text);

    int m_Schritt = 0;
    Projekt* m_Projekt;
    std::vector<std::unique_ptr<Seitenkachel>> m_Kacheln;
    std::vector<std::unique_ptr<Textfeldzeile>> m_Funktionszeilen;
    std::vector<std::unique_ptr<Textfeldzeile>> m_Wertzeilen;
    Vorlagenauswahl m_Auswahl;
};
