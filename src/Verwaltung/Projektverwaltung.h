#pragma once
// The open projects, in the order they were opened, and the current one.
#include <wx/string.h>

class wxWindow;
class Projekt;
class Hauptfensterdienste;

class Projektverwaltung
{
public:
    Projektverwaltung(wxWindow* baumfenster, wxWindow* seitenfenster, void* werkzeugleiste,
                      Hauptfensterdienste* hauptfenster);
    ~Projektverwaltung();
    Projektverwaltung(const Projektverwaltung&) = delete;
    Projektverwaltung& operator=(const Projektverwaltung&) = delete;

    // Creates a project for the path (folder and name, with or without ".xml"
    // — a final ".xml" is dropped), appends it and makes it current.
    int add_Projekt(const wxString& pfad);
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
    // project again and throws the list of messages (wxArrayString) on.
    int load_Projekt(const wxString& datei, wxWindow* hauptfenster, bool automatisch);
    // Older files may give links a permission level no longer offered: asks per
    // link whether it gets a password instead.
    void check_Link_Berechtigung(int position);
    // The position of the open project with this project file, -1 when none.
    int find_Projekt(const wxString& datei) const;

private:
    Projekt* erstes_Projekt = nullptr;
    int aktueller_Index = -1;
    Hauptfensterdienste* Hauptfenster;
    wxWindow* Baumfenster;
    wxWindow* Seitenfenster;
    void* Werkzeugleiste;
};
