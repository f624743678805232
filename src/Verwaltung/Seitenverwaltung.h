#pragma once
// The pages of a project: a singly linked list of page windows in the order the
// page list shows them, with per-family counters and page numbers, unique page
// IDs, the link targets that follow the numbering, and the pages section
// "Seiten" of the project file. What differs by family comes from the family
// table (Anzeigeseite/Familie.h), where the page classes register.
#include "Anzeigeseite/Familie.h"
#include "Objekt/Objektfaehigkeiten.h"
#include <wx/colour.h>
#include <wx/string.h>
#include <functional>
#include <map>
#include <vector>

class wxXmlNode;
class XmlStrom;
class Seitenflaeche;
class Fortschritt;
class Anzeigeseite;
class Objekt;
class Objekt_Ladekontext;
class Projekt;
class GlobaleEinstellungen;
class Hauptfensterdienste;
class Seitenverwaltung;

// What the stored "export_on_save" asks of a save: no export, the export of
// every family, or the question whether to export (the setting is unset).
enum class Export_beim_Speichern
{
    nein,
    ja,
    offen
};
Export_beim_Speichern lies_Export_beim_Speichern();

class Seitenverwaltung
{
public:
    // The pages are made on the window side's canvas (null: on no window).
    Seitenverwaltung(const Seitenflaeche* flaeche, Projekt* projekt, Hauptfensterdienste* hauptfenster);
    ~Seitenverwaltung();
    // Where the window side shows the pages (null without one).
    const Seitenflaeche* get_Seitenflaeche() const { return Flaeche; }
    Seitenverwaltung(const Seitenverwaltung&) = delete;
    Seitenverwaltung& operator=(const Seitenverwaltung&) = delete;

    int count_Seiten() const;
    // The page at a 0-based position; null outside the list.
    Anzeigeseite* get_Seite(int position) const;
    Anzeigeseite* get_erste_Seite() const { return erste_Seite; }
    // The pages of the family, in the order of the list.
    std::vector<const Anzeigeseite*> get_Seiten_der_Familie(int familie) const;
    // The counter of the page's family; -1 for a family that is not counted.
    int count_Seiten_of_family(Anzeigeseite* seite) const;
    int get_Anzahl(int familie) const;
    int inc_Seiten_count(int familie);
    void update_export_tools();

    // The next page ID: one more than the largest of the stored last ID and the
    // IDs of all pages; remembered as the last ID, so no ID is handed out twice.
    int get_new_Seiten_ID();
    int get_letzte_ID() const { return letzte_ID; }
    void set_letzte_ID(int id) { letzte_ID = id, hoechste_UID_gilt = false; }
    int get_Highest_ID() const { return letzte_ID; }
    void set_Highest_ID(int id) { letzte_ID = id, hoechste_UID_gilt = false; }

    // Appends a page; without keep_id it gets a new ID. A counted page becomes
    // the last of its family.
    bool add_Seite(Anzeigeseite* seite, bool keep_id);
    // A new empty page of the family, appended.
    bool create_Seite(int familie, int breite, int hoehe, bool transparent, const wxColour& farbe,
                      GlobaleEinstellungen* einstellungen);
    // Whether a page class that makes new pages is registered for the family.
    static bool kann_erzeugen(int familie);
    void removePage(int position);
    void on_Seite_removed(int seiten_nr, int familie);
    bool has_Link_to_Seite(int seiten_nr, int familie) const;
    void update_Links();
    // Moves the page at list entry `von` to entry `nach` (1-based entries; the
    // page list's entry 0 is the new-page entry).
    bool move_Seite(int von, int nach);
    static void renumber_Link_Ziele(Objekt* first, int alt, int neu);
    static wxString get_unique_Seitenname(Anzeigeseite* erste, const wxString& name, int tiefe = 0);

    // Writes one element per page into the section open in the stream, each
    // made, written and freed in turn.
    void save_xml(const wxString& projektordner, XmlStrom& seiten, const wxString& startseite, Fortschritt* dlg,
                  GlobaleEinstellungen* einstellungen);
    // Export of the device files (Familie::EXPORT_ALLE every family, else the
    // family whose command it is): removes the old files the command replaces
    // and runs the exporters of the families with pages, in the order of the
    // family table. False when something could not be written (the user was
    // told what). The progress dialog may be null.
    bool export_Seiten(int befehl, const wxString& projektordner, GlobaleEinstellungen& einstellungen,
                       Fortschritt* dlg);
    // The touch display's start files "1.raw", "2.raw", "settings.ct" and
    // "messages.ct" in "LIRVO"; may clear or redirect the start picture setting.
    bool export_Touch_Dateien(const wxString& projektordner, GlobaleEinstellungen& einstellungen, Fortschritt* dlg);

    void add_Seite_from_xml(XmlKnoten element, const wxString& projektordner, int position, const wxString& startseite,
                            Fortschritt* dlg, int fortschritt, GlobaleEinstellungen* einstellungen);
    Anzeigeseite* create_Seite_from_xml(XmlKnoten element, const wxString& projektordner, int position,
                                        const wxString& startseite, Fortschritt* dlg, int fortschritt,
                                        GlobaleEinstellungen* einstellungen, Objekt_Ladekontext* kontext);

private:
    Anzeigeseite* erste_Seite = nullptr;
    // The pages of the chain in its order: counting, appending and finding a
    // page by position take no walk along the chain, which a project of
    // thousands of pages would pay for every page. Whatever changes the chain
    // changes this too (only this class links pages).
    std::vector<Anzeigeseite*> Reihe;
    // The largest page ID in the chain (-1 for none) while hoechste_UID_gilt;
    // found anew after a page went or the last ID was set.
    int hoechste_UID = -1;
    bool hoechste_UID_gilt = true;
    const Seitenflaeche* Flaeche;
    std::map<int, int> Anzahl;  // pages of each counted family
    Projekt* eigenes_Projekt;
    int letzte_ID = 0;
    Hauptfensterdienste* Hauptfenster;

    int* zaehler(int familie);
    // Takes the order anew from the chain, after pages were moved or removed.
    void ordne_Reihe();
};
