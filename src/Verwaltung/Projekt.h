#pragma once
// One open project: its folder and name, the five object trees, the pages, the
// settings record, the controller background and the project file.
#include "Verwaltung/GlobaleEinstellungen.h"
#include <wx/arrstr.h>
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <vector>

class wxWindow;
class wxMenuItem;
class Fortschritt;
class TreeVerwaltung;
class Seitenverwaltung;
class Hintergrundverwaltung;
class Hauptfensterdienste;
class myTrees;
class Anzeigeseite;

// The file format this version writes, and the newest one it reads (a.b counts
// as a * 10 + b).
constexpr int Projektdatei_Version = 14;
constexpr int Projektdatei_Version_Austausch = 12;  // files below predate "Austausch"

class Projekt
{
public:
    // pfad: project folder and project name, without ".xml". The first window
    // parents the object trees, the second the pages.
    Projekt(wxWindow* baum_eltern, wxWindow* seiten_eltern, const wxFileName& pfad, void* werkzeugleiste,
            Hauptfensterdienste* hauptfenster);
    ~Projekt();
    Projekt(const Projekt&) = delete;
    Projekt& operator=(const Projekt&) = delete;

    // ---- accessors ----
    // The project's name (the file name without ".xml").
    wxString get_Name() const { return Pfad.GetFullName(); }
    // Folder, separator and name, without ".xml".
    wxString get_Pfad() const { return Pfad.GetFullPath(); }
    // The project folder, without a trailing separator.
    wxString get_Projektordner() const { return Pfad.GetPath(wxPATH_GET_VOLUME); }
    // The project file: get_Pfad() + ".xml".
    wxString get_Projektdatei() const { return get_Pfad() + ".xml"; }
    Seitenverwaltung* get_Seitenverwaltung() const { return Seiten; }
    TreeVerwaltung* get_TreeVerwaltung() const { return Baeume; }
    Hintergrundverwaltung* get_Hintergrundverwaltung() const { return Hintergrund; }
    GlobaleEinstellungen* get_GlobaleEinstellungen() { return &Einstellungen; }
    int get_current_Seite_index() const { return aktuelle_Seite; }
    void set_current_Seite_index(int i) { aktuelle_Seite = i; }
    Projekt* get_next() const { return next; }
    void set_next(Projekt* p) { next = p; }
    Projekt* get_next_Projekt() const { return next; }
    void set_next_Projekt(Projekt* p) { next = p; }
    int get_Alter() const { return Alter; }
    void set_Alter(int a) { Alter = a; }
    void inc_Alter() { ++Alter; }
    int get_Aktivierung() const { return Alter; }
    void set_Aktivierung(int a) { Alter = a; }
    void age_Aktivierung() { ++Alter; }
    int get_max_numb_dat() const { return max_numb_dat; }
    void set_max_numb_dat(int n) { max_numb_dat = n; }
    std::vector<wxBitmapBundle>& get_Vorschaubilder() { return Vorschaubilder; }

    // Appends a page (a new ID unless keep_id).
    bool add_Seite(Anzeigeseite* seite, bool keep_id);

    // ---- trees ----
    // The tree of the page's family; null for none or a page of no family.
    myTrees* get_Tree_for_Seite(Anzeigeseite* seite) const;
    myTrees* get_Tree_for_Seite_index(int index) const;
    // The tree of the current page (index -1 or 0: the first page); reported
    // and null when there is no such page.
    myTrees* get_Tree() const;
    // The page-menu entries of the current page's family; null likewise.
    const std::vector<wxMenuItem*>* get_Menu() const;
    // The tree of a family index 0..4 (the tree manager reports any other).
    myTrees* get_Tree_by_index(int index) const;
    // The same, null without a report outside 0..4.
    myTrees* get_Tree_by_Typ(int index) const;

    // Brings every controller page into line with the display format (after
    // the settings were edited or a template was pasted). The argument is not used.
    void update_Seiten_Format(int);

    // ---- project file ----
    // Saves the project (with a new path: save as into the folder of that name).
    // Makes a backup first and writes the file through a temporary file; false
    // when nothing or not all was written (the user was told why).
    bool save_xml(const wxString& neuer_pfad, wxWindow* hauptfenster);
    // Fills a freshly made project from its file. Throws the list of messages
    // (wxArrayString) when the project cannot be opened.
    bool load_xml(const wxString& datei, wxWindow* hauptfenster, bool automatisch);

    // ---- backups ----
    int create_Backup(const wxFileName& pfad);
    static int copy_Verzeichnis(const wxString& quelle, const wxString& ziel);

    // ---- touch-display messages ----
    void check_Meldungen();
    void edit_Meldungen(wxWindow* eltern);

    // ---- function data ----
    // Brings the function data of an older project up to date; false when it
    // could not (exchanging function data then stays disabled).
    bool update_dat();

private:
    TreeVerwaltung* Baeume = nullptr;
    Seitenverwaltung* Seiten = nullptr;
    Hintergrundverwaltung* Hintergrund = nullptr;
    std::vector<wxBitmapBundle> Vorschaubilder;
    Projekt* next = nullptr;
    int aktuelle_Seite = -1;
    wxFileName Pfad;
    Hauptfensterdienste* Hauptfenster;
    int Alter = 0;
    GlobaleEinstellungen Einstellungen;
    int max_numb_dat = -1;
    // Entries of function data files that could not be loaded (missing, damaged,
    // still locked): written back unchanged so that a save never drops them.
    std::vector<wxXmlNode> nicht_geladene_dat;

    bool hat_nicht_geladene_dat(const wxString& name) const;
    void lade_Meldungen(const wxXmlNode* meldungen);
    void lade_Funktionsdaten(const wxXmlNode* liste, Fortschritt* dlg, wxWindow* hauptfenster, wxString& fehlgeschlagen,
                             wxArrayString& fehler);
    void lade_Seiten(wxXmlNode* seiten, Fortschritt* dlg, wxArrayString& fehler);
    // The touch pages with their names and IDs, in page-list order.
    std::vector<struct Touchseite> get_Touchseiten() const;
};
