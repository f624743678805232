#pragma once
// The open projects, in the order they were opened, and the current one.
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <vector>

class Fortschrittsgeber;
class Projektfenster;
class Projekt;
class Hauptfensterdienste;
class Anzeigeseite;
class Objekt;
class Objektliste;
class Link_Berechtigung;

// A link with a permission level no longer offered, and where it is.
struct Alte_Linkberechtigung
{
    Anzeigeseite* seite;
    int seiten_index;
    Objektliste* liste;
    Objekt* objekt;
    int objekt_index;
    Link_Berechtigung* link;
};

class Projektverwaltung
{
public:
    // The window side (null: none) shows the projects' trees and pages.
    Projektverwaltung(const Projektfenster* fenster, Hauptfensterdienste* hauptfenster);
    ~Projektverwaltung();
    Projektverwaltung(const Projektverwaltung&) = delete;
    Projektverwaltung& operator=(const Projektverwaltung&) = delete;

    // Creates a project for the path (folder and name, with or without ".xml"
    // — a final ".xml" is dropped; a relative path lies in the working folder),
    // appends it and makes it current. Without `mit_Hintergrund` the project's
    // load composes its background.
    int add_Projekt(const wxString& pfad, bool mit_Hintergrund = true);
    int count_Projekte() const;
    // Null at or past the end; a negative position gives the first project.
    Projekt* get_Projekt(int position) const;
    int get_current_index() const { return aktueller_Index; }
    Projekt* get_current_Projekt() const;
    wxString get_Projekt_Name(int position) const;
    Projekt* set_current_Projekt(int position);
    bool remove_Projekt(int position);
    void remove_all_Projekte();
    // Opens a project file; the new project is current. Any failure removes the
    // project again and throws the list of messages (wxArrayString) on. The
    // progress goes to `fortschritt` (null: none). A file the project would not
    // be saved under (a name without ".xml") and one reached through /dev or
    // /proc are refused before anything is read.
    int load_Projekt(const wxString& datei, Fortschrittsgeber* fortschritt, bool automatisch);
    // The project file's full name: a relative one is taken in the working
    // folder, where its project folder lies.
    static wxString volle_Projektdatei(const wxString& datei);
    // Older files may give links a permission level no longer offered (neither
    // 0 nor 3): the links of the project at a position that have one, page by
    // page, for the question whether each gets a password instead.
    std::vector<Alte_Linkberechtigung> find_alte_Linkberechtigungen(int position) const;
    // Whether the last loaded file had such a link (its objects say so while they load).
    static bool hat_alte_Linkberechtigungen();
    // The position of the open project with this project file, -1 when none.
    int find_Projekt(const wxString& datei) const;
    // Saves the project at a position (-1: the current one) after its messages
    // were checked, its progress going to `fortschritt` (null: none). False
    // when there is no such project or the save failed (reported by the project).
    bool save_Projekt(int position, Fortschrittsgeber* fortschritt);

    // ---- object check against the loaded function data (Projektverwaltung_Pruefung.cpp) ----
    // Compares every bus object of every page of a project (-1: the current
    // one) with the values that the project's object trees offer. Appends the
    // index and the name of every page holding an object without an exact
    // match (missing, or bound to another function data file), in page order;
    // the arrays are not emptied first. With markieren every bus object gets
    // its validity marks. Windows are disabled while it runs.
    void CheckObjects(int projekt_index, wxArrayInt* seiten_indizes, wxArrayString* seiten_namen, bool markieren);

private:
    Projekt* erstes_Projekt = nullptr;
    int aktueller_Index = -1;
    Hauptfensterdienste* Hauptfenster;
    const Projektfenster* Fenster;
};
