#pragma once
// The assignment dialog "Zuordnen" of a pasted page template: the template's
// description, a choice for every template function and value that the
// project can serve, a red heading for every one it cannot, and the page
// names for editing. The caller adds the rows, lays the dialog out once, runs
// it and reads the choices and names back.
#include "Dialoge/Generiert/paste_template.h"
#include "Dialoge/Textfeldzeile.h"
#include "Dialoge/Vorlagenzuordnung.h"
#include <wx/choice.h>
#include <vector>

class Mypaste_template : public paste_template
{
public:
    // A choice row or, without a choice, a heading row.
    struct Zuordnungszeile
    {
        wxBoxSizer* Zeilensizer = nullptr;
        wxStaticText* Bezeichnung = nullptr;
        wxChoice* Auswahl = nullptr;
        wxStaticLine* Linie = nullptr;
    };

    explicit Mypaste_template(wxWindow* parent);

    void add_Auswahl_Zeile(const wxString& bezeichnung, const wxArrayString& eintraege);
    void add_Ueberschrift(const wxString& bezeichnung);
    void add_Text_Zeile(const wxString& text);
    // Places the rows and sizes the dialog: 1 to show it, 0 when it has
    // nothing to show (no choice, no heading, no description).
    int build_Layout();
    // The selected entry of choice row n; -1 for a row without entries.
    int get_Auswahl(unsigned n) const;
    // Appends the text of every page-name field; does not empty the array.
    void get_Texte(wxArrayString& texte) const;

    const std::vector<Zuordnungszeile>& get_Auswahlzeilen() const { return Auswahlzeilen; }
    const std::vector<Zuordnungszeile>& get_Ueberschriften() const { return Ueberschriften; }
    const std::vector<Textfeldzeile>& get_Textzeilen() const { return Textzeilen; }

private:
    std::vector<Zuordnungszeile> Auswahlzeilen;
    std::vector<Zuordnungszeile> Ueberschriften;
    std::vector<Textfeldzeile> Textzeilen;

    Zuordnungszeile neue_Zeile(const wxString& bezeichnung);
};

// Shows the assignment of a template modally (parent: the main window) and
// writes the user's choices and names back; false after Cancel. Without
// anything to show it returns true at once and changes nothing.
bool zeige_Vorlagenzuordnung(wxWindow* eltern, Vorlagenzuordnung& zuordnung);
