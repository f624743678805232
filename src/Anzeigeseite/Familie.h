#pragma once
// The device families of the pages, one row each: touch display, the logger's
// online schema, interface device, controller display, text pages and the
// web-monitoring page. A row says what the rest of the program needs to know of
// a family: its page class, tree, page counter and default page name, the
// presets of a new page and its group in the new-page dialog, its export
// commands with the old files they replace, their menu labels and tools, and
// its exporter, its thumbnail label and the entries its pages' context menu
// offers. The page list, the export run, the new-page dialog, the context menu
// and the main window's export menu and tools read the rows instead of asking
// for family numbers; the window's layer attaches a family's extras around its
// tools' exports (Werkzeugzusatz_Eintrag).
//
// Each family registers its row beside its page class with a static
// Familien_Eintrag, which registers the page class too (Seitentypen.h); a
// family whose page class has not come yet registers what it already has (its
// old export files, counter and dialog presets) in a file of its own in the
// folder the page class will live in (docs/entwicklung.md: "Adding a device family").
//
// Plain values and function pointers only, and the templates that make a
// family's page maker and save export from its page class: the header sits
// with the pages and knows nothing above them.
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Trees/Baumregister.h"
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <memory>
#include <type_traits>
#include <vector>

class Anzeigeseite;
class GlobaleEinstellungen;
class Seitenverwaltung;
class Fortschritt;
class Hauptfensterdienste;

// The plain files of a folder of the project that an export replaces.
struct Altdateien
{
    const char* ordner;  // below the project folder
    const char* muster;  // wildcard pattern of the file names
};

// One export command of a family (menu and tool id of the main window).
struct Exportbefehl
{
    int id;
    // Removed before the export, in this order (files of the family's own
    // export folder are replaced when its export goes into place instead).
    std::vector<Altdateien> ersetzt;
    // The picture of its tool in the main window's tool bar; null: no tool.
    const char* werkzeugbild = nullptr;
    // Its item in the main window's menu "Exportieren": the parts of its
    // label, each translated, joined by " - "; its tool's tip is "Exportieren
    // - " and the label.
    std::vector<const char*> menuetext;
    // A setting that must be "1" for the item to be offered; null: always.
    const char* einstellung = nullptr;
};

// A family's extra around an export from one of its tools in the main window
// (the controller display starts its simulator after its export). `vorher`
// runs before the export and `nachher` after an export that wrote everything,
// with what `vorher` returned, and the main window that ran it (its services,
// Verwaltung/Hauptfensterdienste.h). The main window's layer attaches it
// (Werkzeugzusatz_Eintrag), since it works with the window.
struct Werkzeugzusatz
{
    int befehl = 0;  // the tool's command
    int (*vorher)() = nullptr;
    void (*nachher)(Hauptfensterdienste& hauptfenster, int vorher) = nullptr;
};

// A family's pages as its page class, in their order. A page is its family's
// by the family's number; one of that number and of another class (the tests
// make such pages) is left out, as the exporters always left it.
template <class Seite>
std::vector<const Seite*> als_Seitenklasse(const std::vector<const Anzeigeseite*>& seiten)
{
    std::vector<const Seite*> typisiert;
    for (const Anzeigeseite* s : seiten)
        if (const auto* k = dynamic_cast<const Seite*>(s))
            typisiert.push_back(k);
    return typisiert;
}

// What a family's exporter gets for one export run. It reads the pages and
// changes none of them, not even their selection.
struct Exportlauf
{
    int befehl;              // EXPORT_ALLE or one of the family's own commands
    wxString projektordner;  // without a trailing separator
    GlobaleEinstellungen& einstellungen;
    Fortschritt* dlg;                                 // may be null
    const Seitenverwaltung& seiten;                   // the project's page list
    std::vector<const Anzeigeseite*> familienseiten;  // the family's pages, in the order of the page list
    int gesamt;                                       // pages of the whole run, for the progress
    int& zaehler;                                     // pages of the run exported so far: one more per page
    std::vector<wxString> ersetzt;  // patterns of the plain files of its export folder that the command replaces

    // The family's pages as its page class (&Exportlauf::seiten_als<Lirvo_Seite>
    // where the class is known).
    template <class Seite>
    std::vector<const Seite*> seiten_als() const
    {
        return als_Seitenklasse<Seite>(familienseiten);
    }
};
// Writes the family's pages into its export folder through an Exportordner
// (put in place as a whole); false after the message naming what could not be
// written.
using Exporter = bool (*)(const Exportlauf& lauf);

struct Familie
{
    // The command that exports every family (familien::ALLE stands for every
    // family where the main window's export tools are switched).
    static constexpr int EXPORT_ALLE = 1000;

    // The lock entries of the context menu of its pages.
    enum class Sperrmenue
    {
        keines,
        gesperrt,  // one check entry "Gesperrt" (touch display)
        stufen,    // the levels "Veränderbar" ... "Gesperrt für alle Benutzer" (controller, text pages)
        benutzer,  // user level and lock for all (interface device)
    };
    // What a save shows in its progress for each of its pages.
    enum class Speichertext
    {
        keiner,
        Seitendatei,  // "Erzeuge Datei: <N>.raw" (the page file the export will write)
        Schema,       // "Erzeuge Dateien: Schema <position>"
        Seitenname,   // "Erzeuge Dateien: <page name>"
    };
    static constexpr int KEINE_LINKS = -2;
    static constexpr int ALLE_LINKS = -1;

    // What every row names first: its number, short name, tree (index and
    // maker), the stored "Typ" of its pages and their loader and maker.
    struct Kopf
    {
        int nummer;
        const char* name;
        int baum;
        Baum_Erzeuger baum_erzeuger;
        const char* typ;
        Seiten_Lader lader;
        Seiten_Erzeuger erzeuger;
    };
    Familie() = default;
    explicit Familie(const Kopf& kopf);

    int nummer = -1;        // Anzeigeseite::get_Seitentyp of its pages
    const char* name = "";  // the family's short name (the new-page dialog's choice of the same name)
    int baum = -1;          // Anzeigeseite::get_Tree_Typ: its object tree, -1 none

    // ---- its page class ----
    const char* typ = nullptr;  // stored "Typ" of its pages; null: no page class yet
    Seiten_Lader lader = nullptr;
    Seiten_Erzeuger erzeuger = nullptr;
    const char* seitenname = "";  // default name of a page ("%d": its number)
    const char* vorschau = "";    // label of its thumbnails (translated where drawn)

    // ---- page list ----
    bool gezaehlt = false;  // counted, and its pages numbered 1, 2, 3 ... within the family
    Speichertext speichertext = Speichertext::keiner;
    bool meldungsziel = false;             // the alarm messages of the project open its pages
    bool folgt_Projektformat = false;      // its pages take the size of the project's display format
    bool prueft_Linkberechtigung = false;  // its links' old permission levels are asked about after loading

    // ---- new pages ----
    int breite = 1024, hoehe = 768;
    bool transparent = false;
    bool groesse_waehlbar =
        false;  // the new-page dialog asks for size, colour and transparency (the above as defaults)
    int format_breite = 0, format_hoehe = 0;  // the size while the project's display format is set; 0 none

    // ---- context menu ----
    Sperrmenue sperrmenue = Sperrmenue::keines;
    int linkliste = KEINE_LINKS;          // the link kind (Link_Basis::Linkart) its link list serves, ALLE_LINKS any
    bool linkliste_aktualisiert = false;  // a link to its own page reloads it: the entry says so
    int link_ohne_Eigenschaften = KEINE_LINKS;  // link kind without a properties dialog on its pages

    // ---- its tree (with baum >= 0) ----
    // Builds its tree; null: a plain tree that shows only the root text. Rows
    // of one tree index share the tree the first of them builds.
    Baum_Erzeuger baum_erzeuger = nullptr;
    const char* baum_wurzel = nullptr;  // root text of the plain tree; null: the family's name
    // An entry of the page menu (the main window's "Bearbeiten" menu while one
    // of its pages is shown): it opens the page's dialog of that number
    // (bearbeite_Seite).
    struct Seitenmenue_Eintrag
    {
        int dialog;
        const char* text;  // translated where shown
    };
    std::vector<Seitenmenue_Eintrag> seitenmenue;
    // Its tree lists the project's function-data files: the project file's
    // list comes from it, and a file no tree shows keeps an item there.
    bool baum_Dateiliste = false;

    // ---- main window ----
    // The page-list entry that opens a page's own dialog (bearbeite_Seite(seite, 1)).
    enum class Seitendialog
    {
        keiner,
        Passwort,       // "Passwort" (touch display)
        Eigenschaften,  // "Eigenschaften" (interface device)
    };
    Seitendialog seitendialog = Seitendialog::keiner;
    bool seitenablage = true;   // its pages can be copied, pasted and given a background picture
    bool zeichenseite = false;  // its pages are a grid of characters: no aligning, grid or selection switch

    // ---- export ----
    int reihenfolge = 0;                       // place in the export run (old files and exporters)
    std::vector<Exportbefehl> export_befehle;  // its own commands; the first is its main one
    const char* exportordner = "";             // the folder of the project folder its exporter writes
    Exporter exporter = nullptr;               // null: nothing exported yet (old files are removed all the same)
    // Writes a page's own export after every save, once the project file is
    // in place (project folder, the page's 1-based place in the page list);
    // false when it could not be written (the page has told the user why);
    // null: none. Families that export this way have no export command.
    using Speicherexport = bool (*)(Anzeigeseite& seite, const wxString& projektordner, int position);
    Speicherexport beim_Speichern = nullptr;
    // The file its last export that wrote everything put in place, and how
    // many such exports this run of the program made (what an extra after the
    // export works on); null: the family keeps no such record.
    struct Letzte_Ausgabe
    {
        wxString datei;
        int anzahl = 0;
    };
    Letzte_Ausgabe (*letzte_Ausgabe)() = nullptr;

    // ---- new-page dialog and main window ----
    // Its group in the new-page dialog: a choice with its picture, below it
    // the device names, or the size, colour and transparency fields when
    // groesse_waehlbar is set.
    struct Dialoggruppe
    {
        int platz = -1;                    // place in the dialog, from the top; -1: not offered there
        const char* vorsatz = "";          // put before the label as it stands (a device name)
        const char* titel = "";            // the choice's label, translated
        std::vector<const char*> geraete;  // the device names below the choice, as they stand
        const char* bild = "";             // its picture in "res"
    };
    Dialoggruppe dialoggruppe;
    int fensterplatz = 0;  // place of its export items among the families' in the main window's menu and tool bar
    std::vector<Werkzeugzusatz> werkzeugzusaetze;  // attached by the window's layer

    // The old files the command replaces for this family: EXPORT_ALLE replaces
    // what its main command replaces. Null when the command does not export it.
    const std::vector<Altdateien>* altdateien(int befehl) const;

    // The family's row; null for a number no family has.
    static const Familie* finde(int nummer);
    // Every registered family in the order of the export run.
    static std::vector<const Familie*> alle();
    // The family's own export commands (familien::ALLE: every family's, in the
    // order of the run).
    static std::vector<int> Exportbefehle_von(int familie);
    // The families of the new-page dialog, from its top; of the main window's
    // export items, in their order.
    static std::vector<const Familie*> im_Dialog();
    static std::vector<const Familie*> im_Fenster();
    // The extra of a tool's command; null: none.
    static const Werkzeugzusatz* werkzeugzusatz(int befehl);

    // ---- controller import and function data ----
    // Its tree's values belong to no function-data file: a reloaded file's
    // values find the objects of its pages by address alone.
    bool werte_ohne_Datei = false;
};

// The page maker of a row for a page class built from (position, page
// number, project, page ID) and, where it takes them, the new page's size and
// then its transparency flag and colour: &erzeuge_Seite<Morsk_Seite>
// (instantiated where the page class is known).
template <class Seite>
Anzeigeseite* erzeuge_Seite(Projekt* projekt, int nummer, int id, int breite, int hoehe, bool transparent,
                            const wxColour& farbe)
{
    if constexpr (std::is_constructible_v<Seite, wxPoint, int, Projekt*, int, int, int, int, wxColour>)
        return new Seite(wxDefaultPosition, nummer, projekt, id, breite, hoehe, transparent ? 1 : 0, farbe);
    else if constexpr (std::is_constructible_v<Seite, wxPoint, int, Projekt*, int, int, int>)
        return new Seite(wxDefaultPosition, nummer, projekt, id, breite, hoehe);
    else
        return new Seite(wxDefaultPosition, nummer, projekt, id);
}

// The save export of a row whose page class writes its own web page after
// every save (export_web(projektordner, position)); other pages have none.
template <class Seite>
bool exportiere_beim_Speichern(Anzeigeseite& seite, const wxString& projektordner, int position)
{
    auto* s = dynamic_cast<Seite*>(&seite);
    return !s || s->export_web(projektordner, position);
}

// Registers a family's row while it lives (a static object beside the page
// class); with a page class the row registers that too.
class Familien_Eintrag
{
public:
    explicit Familien_Eintrag(const Familie& familie);
    ~Familien_Eintrag();
    // The row as registered.
    const Familie& familie() const;
    Familien_Eintrag(const Familien_Eintrag&) = delete;
    Familien_Eintrag& operator=(const Familien_Eintrag&) = delete;

private:
    int nummer;
    std::unique_ptr<Seitentyp_Eintrag> seitenklasse;
};

// Attaches a tool's extra to a family's row while it lives (a static object in
// the family's file of the main window's layer); the row may come before or
// after it.
class Werkzeugzusatz_Eintrag
{
public:
    Werkzeugzusatz_Eintrag(int familie, const Werkzeugzusatz& zusatz);
    ~Werkzeugzusatz_Eintrag();
    Werkzeugzusatz_Eintrag(const Werkzeugzusatz_Eintrag&) = delete;
    Werkzeugzusatz_Eintrag& operator=(const Werkzeugzusatz_Eintrag&) = delete;

private:
    int familie;
    int befehl;
};
