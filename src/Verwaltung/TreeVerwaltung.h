#pragma once
// The device object trees of a project, one for each tree index the family
// rows name (Anzeigeseite/Familie.h), their page-menu entries and the names
// of the description files the tree builders read. Loads function-data files into
// the trees and removes one from all trees when Delete is pressed on it.
#include "Trees/Baumregister.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/string.h>
#include <wx/event.h>
#include <cstdint>
#include <vector>

class myTrees;
class Baumansicht;
class wxWindow;
class wxMenuItem;
class wxXmlNode;
class wxImageList;
class wxBitmap;
class DatDatei;
struct Familie;
class Hauptfensterdienste;
class Projekt;

// The controller data import (current controller generation); a registered
// stand-in replaces it (tests). Returns null when the data were taken, else
// the import's own text of why not (empty when it has shown the reason itself).
// `hinweis` receives what the function model said of a file it took but could
// not show (left empty when it had nothing to say).
using Reglerdaten_Import = const char* (*)(const Baumliste& baeume, class TreeVerwaltung* verwaltung, DatDatei* dat,
                                           const wxString& pfad, int* dat_numb, int modus, int flag, wxString& hinweis);
void registriere_Reglerdaten_Import(Reglerdaten_Import import);
Reglerdaten_Import finde_Reglerdaten_Import();

// The description files by interface language ("hu" takes the English ones, any
// other unknown code the German ones): function names, bus objects.
struct Beschreibungsdateien
{
    wxString Fkt_Bez_txt, Can_Objekte_txt, Fkt_Bez_cry, Can_Objekte_cry;
};
Beschreibungsdateien beschreibungsdateien_fuer(const wxString& lang);

// One function-data file to take into the trees.
struct Dat_Ladeauftrag
{
    wxString pfad;                                 // the file its items name (the project's copy)
    const std::vector<uint8_t>* inhalt = nullptr;  // its bytes, while they are not at pfad yet
    wxString schluessel;                           // key file of a locked file; empty: the one beside pfad
    bool fortschritt = false;                      // a progress dialog, and the messages of the keys
    wxWindow* eltern = nullptr;
    int dev_id = -1;
    wxString innerhalb;  // not empty: pfad is read only inside this folder, with no link on the way
};

class TreeVerwaltung : public wxEvtHandler
{
public:
    // Builds the trees of the family rows (their catalogues) and fills the
    // menu-entry lists from the rows; with a parent window also the controls
    // that show them (erzeuge_Ansichten), without one none.
    // Throws the text of add_Symbole_Items when the symbol folder is missing.
    TreeVerwaltung(wxWindow* eltern, Hauptfensterdienste* hauptfenster);
    // Lets the controls that show the trees be made, hidden, as children of
    // `eltern`, each with its icon list; once only. Each is made when first
    // asked for (all at once with a builder of symbols).
    void erzeuge_Ansichten(wxWindow* eltern);
    ~TreeVerwaltung() override;
    TreeVerwaltung(const TreeVerwaltung&) = delete;
    TreeVerwaltung& operator=(const TreeVerwaltung&) = delete;

    // The tree of a tree index; an index past the last tree is reported and
    // gives null, an index no family has gives null.
    myTrees* get_Tree(unsigned typ) const;
    // The control that shows a tree (null: none, or no controls were made).
    Baumansicht* get_Ansicht(unsigned typ) const;
    Baumansicht* get_Ansicht_von(const myTrees* baum) const;
    // The places of the trees: the highest tree index of the rows + 1.
    int get_Baumanzahl() const { return Trees.size(); }
    // The tree that lists the project's function-data files (its row says so);
    // null when no family's tree does.
    myTrees* get_Dateibaum() const { return Dateibaum >= 0 ? Trees[size_t(Dateibaum)] : nullptr; }
    // The page-menu entries of a tree index (null past the last tree).
    const std::vector<wxMenuItem*>* get_Menu_Items(unsigned typ) const;
    const std::vector<wxMenuItem*>* get_Menu_Liste(unsigned typ) const { return get_Menu_Items(typ); }

    void save_dat_Files_xml(wxXmlNode* element);
    void set_Austausch_erlaubt(bool erlaubt);
    void set_Austausch(bool erlaubt) { set_Austausch_erlaubt(erlaubt); }
    bool get_Austausch_erlaubt() const { return Austausch_erlaubt; }
    void set_dat_vorhanden(bool vorhanden);
    bool get_dat_vorhanden() const { return dat_vorhanden; }

    // Loads a function-data file into all trees; with progress a dialog shows
    // it. True on success; a file that cannot be taken in leaves every tree as
    // it was, and the import's reason is shown (message 1.054).
    bool load_dat_Datei(const wxString& pfad, bool fortschritt, wxWindow* eltern, int* dat_numb, int dev_id = -1);
    bool load_dat_Datei(const Dat_Ladeauftrag& auftrag, int* dat_numb);
    // Takes the first top-level data-file item of this number out of each
    // tree, with its children. Returns the items removed.
    int remove_dat_Objekt(int dat_numb);
    void on_Key_Down(wxKeyEvent& event);
    // Removes every top-level item of a data file with this path from all trees
    // and recomputes whether tree 0 still holds one. Returns the items removed.
    int remove_dat_Datei(const wxString& pfad);

    const wxString& get_Fkt_Bez_txt() const { return Fkt_Bez_txt; }
    const wxString& get_Can_Objekte_txt() const { return Can_Objekte_txt; }
    const wxString& get_Fkt_Bez_cry() const { return Fkt_Bez_cry; }
    const wxString& get_Can_Objekte_cry() const { return Can_Objekte_cry; }
    const wxString& get_Fkt_Bez_Morsk_txt() const { return Fkt_Bez_Morsk_txt; }
    const wxString& get_Can_Objekte_Morsk_txt() const { return Can_Objekte_Morsk_txt; }
    const wxString& get_Can_Objekte_Morsk_cry() const { return Can_Objekte_Morsk_cry; }
    const wxString& get_Fkt_Bez_Morsk_cry() const { return Fkt_Bez_Morsk_cry; }
    // The project whose trees these are (its folder receives the controller's wiring plan).
    void set_Projekt(const Projekt* p) { projekt = p; }
    const Projekt* get_Projekt() const { return projekt; }

    // The names of the 40 tree icons, in image-number order.
    static const char* const Symbolnamen[40];

private:
    // The page-menu items of the families' rows, made and released on the
    // window side (Fenster/TreeVerwaltung_Menue.cpp).
    void erzeuge_Menu_Items(const Baumfeld<const Familie*>& familien);
    void loesche_Menu_Items();

    const Projekt* projekt = nullptr;
    bool dat_vorhanden = false;
    bool Austausch_erlaubt = true;
    Hauptfensterdienste* Hauptfenster;
    bool Ansichten_gemacht = false;
    Baumliste Trees;
    wxWindow* Ansichten_Eltern = nullptr;
    mutable Baumfeld<Baumansicht*> Ansichten;
    // The icon list of tree t's control: its own pictures, or the 40 icons
    // (loaded here when not handed over).
    wxImageList* Bildliste(const myTrees& t, const std::vector<wxBitmap>* symbole) const;
    Baumansicht* mache_Ansicht(unsigned typ, myTrees& t, wxImageList* liste) const;
    int Dateibaum = -1;
    Baumfeld<std::vector<wxMenuItem*>> Menu_Items;
    wxString Fkt_Bez_txt;
    wxString Can_Objekte_txt;
    wxString Fkt_Bez_cry;
    wxString Can_Objekte_cry;
    wxString Fkt_Bez_Morsk_txt = "Fkt_Bez_Morsk.txt";
    wxString Can_Objekte_Morsk_txt = "Can_Objekte_Morsk.txt";
    wxString Can_Objekte_Morsk_cry = "Can_Objekte_Morsk.cry";
    wxString Fkt_Bez_Morsk_cry = "Fkt_Bez_Morsk.cry";

    // False when the file was not taken; `grund` then holds the import's text, if it gave one.
    bool lade_in_Baeume(DatDatei& dat, const Dat_Ladeauftrag& auftrag, int* dat_numb, class Fortschritt* dlg,
                        wxString& grund);
    // Lists a file that no tree shows as an item of its own in the tree of the
    // project's file list (the project writes its list from there) and tells
    // the user why.
    bool behalte_Dateieintrag(DatDatei& dat, const wxString& pfad, int* dat_numb, const wxString& meldung);
};

// Builds the "Symbole" branch in every tree that offers symbols, from the data
// directory's "Symbols" folder; may append pictures to a tree's image list.
// Registered by the tree subsystem that owns it; without it nothing happens.
using Symbole_Builder = void (*)(const Baumliste& baeume, Baumfeld<wxImageList*>& listen);
void registriere_Symbole_Builder(Symbole_Builder builder);
