#pragma once
// The registration of the page classes: each page class registers its stored
// "Typ" name, its family, its loader and its constructor where it is defined.
// Project management builds and loads the pages through the table.
#include "Basis/XmlKnoten.h"
#include <wx/colour.h>
#include <wx/string.h>

class wxXmlNode;
class Fortschritt;
class Anzeigeseite;
class Projekt;
class GlobaleEinstellungen;

// Where the window side shows the pages of a project (the main window's page
// canvas): the project management keeps it for the window side
// (Seitenflaeche_von, Seitenprojekt.h) and knows nothing of it; the window it
// stands for is the window side's (Fensterflaeche, Anzeigeseite/Fenster/Fensterflaechen.h).
class Seitenflaeche
{
public:
    virtual ~Seitenflaeche() = default;
};

// What a page family's loader gets for one page element. Files that the element
// names relative to the project folder are reached through pfad_im_Projekt
// (Verwaltung/Projektpfade.h).
struct Seitenelement
{
    XmlKnoten element;
    wxString projektordner;
    int position;         // 1-based among the section's children; -1 from a template
    wxString startseite;  // the project's start picture (Default_Startpage)
    Fortschritt* dlg;     // may be null
    int fortschritt;
    GlobaleEinstellungen* einstellungen;
    Projekt* projekt;
    int familienzahl;  // pages of the family already in the list
};

// Builds a page of its family from its element (the family's own attributes);
// raises the translated message (a wxString) when the page cannot be built.
using Seiten_Lader = Anzeigeseite* (*)(const Seitenelement& e);
// Builds a new empty page (number within the family, page ID, size,
// transparency, background colour); null when it could not be built.
using Seiten_Erzeuger = Anzeigeseite* (*)(Projekt* projekt, int nummer, int id, int breite, int hoehe, bool transparent,
                                          const wxColour& farbe);

// Each page class registers its stored "Typ" name and family where it is
// defined, with a static Seitentyp_Eintrag.
class Seitentyp_Eintrag
{
public:
    Seitentyp_Eintrag(const char* typ, int familie, Seiten_Lader lader, Seiten_Erzeuger erzeuger);
    ~Seitentyp_Eintrag();

private:
    const char* typ;
};

// A registered page class.
struct Seitentyp
{
    int familie;
    Seiten_Lader lader;
    Seiten_Erzeuger erzeuger;
    int reihenfolge;  // the latest registration of a family makes its new pages
};

// The class registered under a stored "Typ"; null when there is none.
const Seitentyp* finde_Seitentyp(const wxString& typ);
// The class that makes the family's new pages: the latest registered one with a
// constructor; null when there is none.
const Seitentyp* finde_Seitenerzeuger(int familie);
