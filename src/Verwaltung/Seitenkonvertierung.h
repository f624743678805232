#pragma once
// Converting the pages of one device family of a project into pages of another
// family in a new project: the table of the page converters, one registered per
// pair of source and target family, the sizes of the new pages and of the
// scaling, the copies of the function data and the page-by-page run. The target
// pages themselves decide which objects they take (their page check turns
// objects of other families into their own classes through the object
// converters of Objekt/Objektkonvertierung.h). The converters of the families
// live in Verwaltung/Konvertierung, beside their registration.
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <vector>

class Projekt;
class Anzeigeseite;
class Fortschritt;
class Objekt;

// One direction: a source family's pages into a target family's.
struct Konvertierung
{
    int befehl = 0;                 // menu id of the direction
    int quelle = -1;                // family of the pages converted
    int ziel = -1;                  // family of the new pages
    const char* keine_Seiten = "";  // message when the project has no page of the source family
    // The area the objects of a source page use.
    wxSize (*flaeche)(Anzeigeseite* quelle) = nullptr;
    // The size a new page is created with, for the source page's area.
    wxSize (*neue_Seite)(const wxSize& flaeche) = nullptr;
    // The rectangle the objects are scaled into on the new page.
    wxRect (*zielrechteck)(const wxSize& flaeche, Anzeigeseite* ziel) = nullptr;
    // The object each new page starts with, of the size of that rectangle (the
    // page owns it); null: none.
    Objekt* (*erstes_Objekt)(Projekt& quelle, const wxSize& groesse) = nullptr;
    // Called when the converted objects are on the new page, still as one
    // group behind its first objects; null: nothing.
    void (*nach_dem_Einfuegen)(Anzeigeseite* ziel, Objekt* erstes) = nullptr;
};

// Registers a direction while it lives (a static object beside its converter).
class Konvertierung_Eintrag
{
public:
    explicit Konvertierung_Eintrag(const Konvertierung& k);
    ~Konvertierung_Eintrag();
    Konvertierung_Eintrag(const Konvertierung_Eintrag&) = delete;
    Konvertierung_Eintrag& operator=(const Konvertierung_Eintrag&) = delete;

private:
    int befehl;
};

// The direction of a menu id; null for any other id.
const Konvertierung* finde_Konvertierung(int befehl);
// Every registered direction, by menu id.
std::vector<const Konvertierung*> alle_Konvertierungen();

// Progress of page k of n, in percent; 0 when there are no pages.
int Konvertierungsfortschritt(int k, int n);

// The sizes of one page's conversion.
struct Konvertierungsmasse
{
    wxSize neue_Seite;  // the size the new page is created with
    wxRect vorher;      // the objects' rectangle on the source page
};
Konvertierungsmasse berechne_Masse(const Konvertierung& k, Anzeigeseite* quelle);
// The rectangle the objects are scaled into on the new page.
wxRect berechne_Ziel(const Konvertierung& k, Anzeigeseite* quelle, Anzeigeseite* ziel);

// Copies the function data files of `quelle` (with their key files) into the
// new project and loads them there, reporting to the progress (may be null).
void kopiere_Funktionsdaten(Projekt& quelle, Projekt& ziel, Fortschritt* dlg);
// Converts every page of the direction's source family into a new page of
// `ziel`; returns how many pages were made.
int konvertiere_Seiten(const Konvertierung& k, Projekt& quelle, Projekt& ziel, Fortschritt* dlg);
