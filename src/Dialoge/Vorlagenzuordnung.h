#pragma once
// What the assignment dialog of a pasted page template holds apart from its
// windows: the choice rows (a template function or value with matches in the
// project), the heading rows (one without), the page-name rows, and the
// answers. The paste fills it, the dialog shows it and writes the answers back.
#include <wx/arrstr.h>
#include <wx/string.h>
#include <vector>

class Vorlagenzuordnung
{
public:
    struct Auswahlzeile
    {
        wxString Bezeichnung;
        wxArrayString Eintraege;
        int Auswahl = 0;  // entry 0 until the user picks another; -1 without entries
    };
    struct Textzeile
    {
        wxString Name;  // the template's page name
        wxString Text;  // the name the user left in the field
    };

    wxString Beschreibung;

    void add_Auswahl_Zeile(const wxString& bezeichnung, const wxArrayString& eintraege);
    void add_Ueberschrift(const wxString& bezeichnung);
    void add_Text_Zeile(const wxString& text);

    const std::vector<Auswahlzeile>& get_Auswahlzeilen() const { return Auswahlzeilen; }
    const wxArrayString& get_Ueberschriften() const { return Ueberschriften; }
    const std::vector<Textzeile>& get_Textzeilen() const { return Textzeilen; }

    // The selected entry of choice row n (counted over choice rows only); -1
    // for a row without entries or a row that does not exist.
    int get_Auswahl(unsigned n) const;
    // False for an index outside the row's entries.
    bool set_Auswahl(unsigned n, int eintrag);
    // Appends the current text of every page-name row; does not empty the array.
    void get_Texte(wxArrayString& texte) const;
    bool set_Text(unsigned n, const wxString& text);

    // Whether the dialog has anything to show: a choice row, a heading row or
    // a description. Page-name rows alone do not count.
    bool hat_Inhalt() const;
    // The instruction line stands only above choice rows.
    bool mit_Anleitung() const { return !Auswahlzeilen.empty(); }

    // The height that n rows of one kind, each h high, take in the visible
    // area: all of them up to four, else four, and then the area scrolls.
    static int sichtbare_Hoehe(size_t n, int h, bool& scrollt);

private:
    std::vector<Auswahlzeile> Auswahlzeilen;
    wxArrayString Ueberschriften;
    std::vector<Textzeile> Textzeilen;
};

// The page names to give the pages of a template: entry k of the names the
// dialog returned, or the page's own name when the list has no entry k.
wxString Vorlagen_Seitenname(const wxArrayString& namen, size_t k, const wxString& eigener_Name);
