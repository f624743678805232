#pragma once
#include "Basis/XmlKnoten.h"
// One open project: its folder and name, the five object trees, the pages, the
// settings record, the controller background and the project file.
#include "Anzeigeseite/Familie.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include <wx/arrstr.h>
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <wx/dynarray.h>
#include <functional>
#include <memory>
#include <vector>

class Fortschritt;
class Fortschrittsgeber;
class TreeVerwaltung;
class Seitenverwaltung;
class Hintergrundverwaltung;
class Hauptfensterdienste;
class Projektfenster;
class myTrees;
class Anzeigeseite;
class datObjekt;
class Gruppe_Obj;
class Objekt;
class SichereDatei;
class Objekt_Ladekontext;
class Vorlagenzuordnung;
class Link_Basis;
struct Vorlagenarbeit;

// How inserting a page template ended.
enum class Vorlagenergebnis
{
    eingefuegt,      // the pages were added
    keine_Vorlage,   // no template document (6.000)
    neuere_Version,  // written by a newer version (6.001)
    abgebrochen,     // the user cancelled; nothing changed
};

// What inserting a template asks of the user: the assignment of the template's
// functions, values and page names (false: cancelled), and whether to switch
// the controller display to full screen (false: No).
struct Vorlagenfragen
{
    std::function<bool(Vorlagenzuordnung&)> zuordnen;
    std::function<bool()> Vollbild_umschalten;
};

// The file format this version writes, and the newest one it reads (a.b counts
// as a * 10 + b).
constexpr int Projektdatei_Version = 14;
constexpr int Projektdatei_Version_Austausch = 12;  // files below predate "Austausch"

class Projekt
{
public:
    // pfad: project folder and project name, without ".xml". The window side
    // (null: none) shows the object trees and makes the pages on its canvas.
    // Without `mit_Hintergrund` the controller pages' background is left to
    // the load (load_xml).
    Projekt(const Projektfenster* fenster, const wxFileName& pfad, Hauptfensterdienste* hauptfenster,
            bool mit_Hintergrund = true);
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
    // Shows page texts changed in place: the current page drawn afresh, the
    // page list rebuilt with the current page's entry selected.
    void zeige_geaenderte_Texte();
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
    // The page-menu entries of the current page's tree; null likewise.
    const std::vector<Familie::Seitenmenue_Eintrag>* get_Menu() const;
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
    // when nothing or not all was written (the user was told why). A project
    // whose file held pages or objects its load could not place is not saved
    // at all (message 1.078), so that the file keeps them. The progress
    // goes to `fortschritt` (null: none).
    bool save_xml(const wxString& neuer_pfad, Fortschrittsgeber* fortschritt);
    // True when the last save wrote the project file but a page's own export
    // after it (online schema, monitoring pages) failed; the page said why.
    bool is_Ausgabe_fehlgeschlagen() const { return ausgabe_fehlgeschlagen; }
    // Fills a freshly made project from its file. Throws the list of messages
    // (wxArrayString) when the project cannot be opened. The progress goes to
    // `fortschritt` (null: none).
    bool load_xml(const wxString& datei, Fortschrittsgeber* fortschritt, bool automatisch);

    // ---- page templates (Projekt_Vorlage.cpp) ----
    // The template paste command with the ".hlv" file the user picked: reads it
    // and inserts its pages (einfuegen_Vorlage), asking `fragen`; refusals
    // are shown as messages, and so are the pages that could not be built
    // (message 6.008). True when the template was inserted.
    bool paste_Vorlage(const wxString& pfad, Fortschrittsgeber* fortschritt, const Vorlagenfragen& fragen);
    // Inserts the pages of a template document: assigns its functions and
    // values to this project's function data, rewrites the bus addresses,
    // names and links of the new pages' objects, and appends the pages under
    // unique names with new IDs and numbers. The folder is the one the pages'
    // files are read from; the context brings the template's pictures (may be
    // null). Pages that cannot be made are skipped, with their message (after
    // the page's quoted name, when it has one) in `fehler`. `erste_neue` gets the page-list position of the first new page.
    Vorlagenergebnis einfuegen_Vorlage(XmlKnoten wurzel, const wxString& beschreibung,
                                       const wxString& ordner, Objekt_Ladekontext* kontext,
                                       const Vorlagenfragen& fragen, Fortschritt* dlg, wxArrayString& fehler,
                                       int* erste_neue = nullptr);
    // Copies of the function items of the first tree (touch, interface device,
    // logger, controller, text pages) that knows the device, matching the
    // template function's type and sub-index range, into the group.
    void find_Fkt_Kandidaten(Gruppe_Obj* gruppe, int dev_id, int fkt_typ, int can_subindex) const;
    // Value stand-ins of the items of that tree with the object index.
    void find_Wert_Kandidaten(Gruppe_Obj* gruppe, int dev_id, int can_index) const;
    // Keeps only the first of candidates with the same node, index, sub-index
    // and function data number.
    static void remove_doppelte_Kandidaten(Gruppe_Obj* gruppe);

    // ---- backups ----
    int create_Backup(const wxFileName& pfad);
    static int copy_Verzeichnis(const wxString& quelle, const wxString& ziel);

    // ---- touch-display messages ----
    void check_Meldungen();
    // The touch pages with their names and IDs, in page-list order.
    std::vector<Touchseite> get_Touchseiten() const;

    // ---- project settings ----
    // Takes the values of the project settings dialog. The bytes of a changed
    // controller display page (null: unchanged) renew the background, the
    // watermark and the pages; a watermark that cannot be kept as the
    // project's copy is reported (1.074).
    void uebernimm_Einstellungen(const Projekteinstellungen_Werte& werte,
                                 const std::vector<uint8_t>* hintergrund_daten);

    // ---- function data (Projekt_Funktionsdaten.cpp) ----
    // Copies a function data file into "HV-Vazarizi" and loads it into the
    // trees under the number max_numb_dat + 1. True only when a loaded file of
    // the same name was replaced on the user's word; false for a new file,
    // whether or not it was added, and always without the name check. The
    // load's progress goes to `fortschritt` (null: none).
    bool add_dat(const wxFileName& quelle, bool interaktiv, bool ohne_Namenspruefung,
                 Fortschrittsgeber* fortschritt = nullptr);
    // The first data-file item of the touch tree with exactly this file name.
    bool find_dat_Objekt(const wxFileName& datei, datObjekt** gefunden) const;
    // Moves the page objects of file alt_numb to the file of the item (the
    // file numbered max_numb_dat) and takes the old file's items out of the
    // trees. False when the new copy could not be put in place: then nothing
    // changed.
    bool exchange_dat(int alt_numb, datObjekt* neu);
    // Renumbers and reloads every loaded file and rebinds the page objects by
    // bus node; false after message 1.062 (two files of one node). Throws the
    // translated failure text (wxString) on any other failure.
    bool update_dat(Fortschrittsgeber* fortschritt);
    // update_dat for the project loader: a failure is shown, never thrown.
    bool update_dat_gefangen(Fortschrittsgeber* fortschritt);
    // Takes the first item of this number out of each tree.
    void remove_dat_Objekt(int dat_numb);
    // Paths (and device ids) of the loaded files in tree order; false when none.
    bool get_dat_Liste(wxArrayString& pfade, wxArrayInt* dev_ids) const;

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
    bool ausgabe_fehlgeschlagen = false;
    // The element of the file that the load passed over although pages or
    // objects may lie in it ("<name> in <parent>"); while it is set, no save
    // writes the project.
    wxString nicht_gelesen;
    // Entries of function data files that could not be loaded (missing, damaged,
    // still locked): written back unchanged so that a save never drops them.
    std::vector<wxXmlNode> nicht_geladene_dat;
    // A copy that replaces a loaded file of the same name waits under its
    // temporary name until the exchange takes it (or drops it).
    struct Wartende_Kopie;
    std::shared_ptr<Wartende_Kopie> wartende_Kopie;
    bool setze_wartende_Kopie(int dat_numb);
    void exchange_dat_Objekte(int seiten_index, Objekt* erstes, Gruppe_Obj* kandidaten, const datObjekt& neu,
                              int alt_numb, int neu_numb);
    void update_Objekte_by_Knoten(Objekt* erstes, const datObjekt& neu, int seiten_index);

    myTrees* Kandidatenbaum(int dev_id) const;
    void update_Vorlagen_Objekte(Objekt* erstes, Anzeigeseite* seite, const Vorlagenarbeit& a);
    static void update_Vorlagen_Link(int32_t& ziel, Anzeigeseite* seite, const Vorlagenarbeit& a);

    bool hat_nicht_geladene_dat(const wxString& name) const;
    void lade_Meldungen(XmlKnoten meldungen);
    void lade_Funktionsdaten(XmlKnoten liste, Fortschritt* dlg, wxString& fehlgeschlagen, wxArrayString& fehler);
    // Each page element read is dropped from `doc` (but the first of each
    // type), so that the document's memory goes as the pages' comes.
    void lade_Seiten(XmlKnoten seiten, Fortschritt* dlg, wxArrayString& fehler, XmlDokument* doc = nullptr);
};
