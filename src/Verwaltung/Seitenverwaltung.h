#pragma once
// The pages of a project: a singly linked list of page windows in the order the
// page list shows them, with per-family counters and page numbers, unique page
// IDs, and the pages section "Seiten" of the project file.
#include <wx/string.h>

class wxWindow;
class wxXmlNode;
class wxProgressDialog;
class Projekt;
class GlobaleEinstellungen;
class Hauptfensterdienste;

class Seitenverwaltung
{
public:
    Seitenverwaltung(wxWindow* seitenfenster, void* werkzeugleiste, Projekt* projekt, Hauptfensterdienste* hauptfenster);
    ~Seitenverwaltung();
    Seitenverwaltung(const Seitenverwaltung&) = delete;
    Seitenverwaltung& operator=(const Seitenverwaltung&) = delete;

    int count_Seiten() const { return 0; }

    // The next page ID: one more than the largest of the stored last ID and the
    // IDs of all pages; remembered as the last ID.
    int get_new_Seiten_ID();
    int get_letzte_ID() const { return letzte_ID; }
    void set_letzte_ID(int id) { letzte_ID = id; }
    int get_Highest_ID() const { return letzte_ID; }
    void set_Highest_ID(int id) { letzte_ID = id; }

    void update_export_tools();

    // Writes one element per page into the section, then the export question.
    void save_xml(const wxString& projektordner, wxXmlNode* seiten, const wxString& startseite,
                  wxProgressDialog* dlg, GlobaleEinstellungen* einstellungen);
    // Builds the page of one element and appends it keeping its stored ID.
    // Raises the translated message (a wxString) of a page that cannot be built.
    void add_Seite_from_xml(wxXmlNode* element, const wxString& projektordner, int position,
                            const wxString& startseite, wxProgressDialog* dlg, int fortschritt,
                            GlobaleEinstellungen* einstellungen);

private:
    wxWindow* Seitenfenster;
    int Anzahl_Lirvo = 0;
    int Anzahl_Pontor = 0;
    int Anzahl_Morsk = 0;
    int Anzahl_TextFo = 0;
    Projekt* eigenes_Projekt;
    int letzte_ID = 0;
    Hauptfensterdienste* Hauptfenster;
};
