#pragma once
// The device object trees of a project, one for each tree index the family
// rows name (Anzeigeseite/Familie.h), their page-menu entries and the names
// of the description files the tree builders read. Loads function-data files into
// the trees and takes one out of all trees again. What shows the trees (their
// controls, menus and keys) is the window side's (Fenster/Baumansichten).
#include "Anzeigeseite/Familie.h"
#include "Trees/Baumregister.h"
#include "Vantrel/ReglerBaum.h"
#include <wx/string.h>
#include <cstdint>
#include <memory>
#include <vector>

class myTrees;
class wxXmlNode;
class DatDatei;
class Hauptfensterdienste;
class Projekt;
class Fortschrittsgeber;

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
    bool fortschritt = false;                      // the messages of the keys (a command of the user's)
    Fortschrittsgeber* anzeige = nullptr;          // who shows the progress; null: nobody
    int dev_id = -1;
    wxString innerhalb;  // not empty: pfad is read only inside this folder, with no link on the way
};

// What shows the trees of a manager on the window side (the controls, their
// menus and keys: Verwaltung/Fenster/Baumansichten). The manager owns it and
// lets it go before its trees.
class Baumanzeige
{
public:
    virtual ~Baumanzeige() = default;
};

class TreeVerwaltung
{
public:
    // The trees of the family rows (their catalogues), each built when it is
    // first asked for (a command-line load and save asks for few or none);
    // nothing shows them until the window side hands over its display
    // (set_Anzeige).
    explicit TreeVerwaltung(Hauptfensterdienste* hauptfenster);
    ~TreeVerwaltung();
    TreeVerwaltung(const TreeVerwaltung&) = delete;
    TreeVerwaltung& operator=(const TreeVerwaltung&) = delete;

    // The tree of a tree index; an index past the last tree is reported and
    // gives null, an index no family has gives null.
    myTrees* get_Tree(unsigned typ) const;
    // Builds every tree not built yet (the window shows them all).
    void baue_alle() const;
    // What shows the trees (null: nothing does); replacing it lets the old one go.
    void set_Anzeige(std::unique_ptr<Baumanzeige> anzeige) { Anzeige = std::move(anzeige); }
    Baumanzeige* get_Anzeige() const { return Anzeige.get(); }
    // The places of the trees: the highest tree index of the rows + 1.
    int get_Baumanzahl() const { return Trees.size(); }
    // The tree that lists the project's function-data files (its row says so);
    // null when no family's tree does.
    myTrees* get_Dateibaum() const { return Dateibaum >= 0 ? get_Tree(unsigned(Dateibaum)) : nullptr; }
    // The page-menu entries of a tree index: those of the row that builds its
    // tree, none for an index no family has (null past the last tree).
    const std::vector<Familie::Seitenmenue_Eintrag>* get_Menu_Eintraege(unsigned typ) const;

    void save_dat_Files_xml(wxXmlNode* element);
    void set_Austausch_erlaubt(bool erlaubt);
    void set_Austausch(bool erlaubt) { set_Austausch_erlaubt(erlaubt); }
    bool get_Austausch_erlaubt() const { return Austausch_erlaubt; }
    void set_dat_vorhanden(bool vorhanden);
    bool get_dat_vorhanden() const { return dat_vorhanden; }
    // Whether the tree of the file list still holds a data-file item, told on.
    void pruefe_dat_vorhanden();

    // Loads a function-data file into all trees; the order's `anzeige` shows
    // the progress. True on success; a file that cannot be taken in leaves
    // every tree as it was, and the import's reason is shown (message 1.054).
    bool load_dat_Datei(const wxString& pfad, bool fortschritt, int* dat_numb, int dev_id = -1);
    bool load_dat_Datei(const Dat_Ladeauftrag& auftrag, int* dat_numb);
    // Takes the first top-level data-file item of this number out of each
    // tree, with its children. Returns the items removed.
    int remove_dat_Objekt(int dat_numb);
    // Removes every top-level item of a data file with this path from all trees
    // and recomputes whether tree 0 still holds one. Returns the items removed.
    int remove_dat_Datei(const wxString& pfad);
    // Names every data-file item after its file in `ordner`: the project's
    // folder of function data once the project moved (save as) and took its
    // copies along.
    void verlege_dat_Dateien(const wxString& ordner);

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
    // The tree of an index, built first if it is not yet.
    myTrees* baue(unsigned typ) const;

    const Projekt* projekt = nullptr;
    bool dat_vorhanden = false;
    bool Austausch_erlaubt = true;
    Hauptfensterdienste* Hauptfenster;
    // Null where a tree is not built yet (or no family has one).
    mutable Baumliste Trees;
    // The row that builds the tree of each index (its page menu).
    Baumfeld<const Familie*> Familien;
    std::unique_ptr<Baumanzeige> Anzeige;
    int Dateibaum = -1;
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
