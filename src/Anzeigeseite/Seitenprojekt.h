#pragma once
// What a page reads of the project it belongs to: the project folder and the
// project's page list. Project management registers how they are read
// (Verwaltung/Seitenprojekt_Zugang.cpp), so that the pages work with the project
// without knowing its classes. Each takes null and then answers "none", as
// they all do while nothing is registered.
#include <wx/image.h>
#include <wx/string.h>

class Anzeigeseite;
class Projekt;
class Seitenverwaltung;
class Seitenflaeche;

Seitenverwaltung* Seitenverwaltung_von(const Projekt* projekt);
wxString Projektordner_von(const Projekt* projekt);
// The first page of the page list (walk on with get_next_Seite).
Anzeigeseite* erste_Seite_von(const Seitenverwaltung* seiten);
// The number of pages of a family.
int Seitenanzahl_von(const Seitenverwaltung* seiten, int familie);
// Whether the project's controller display format is the full screen
// (480 x 272); false without a project.
bool Vollbildformat_von(const Projekt* projekt);
// The project's controller display picture (background with watermark,
// 480 x 272); an invalid image when it has none.
wxImage Reglerbild_von(const Projekt* projekt);
// The project's colour string for interface-device pages of older files that
// took the project's colour; empty without a project.
wxString Pontor_Hintergrundfarbe_von(const Projekt* projekt);
// Appends the page to the list with a new page ID; false (the page not taken)
// without a list.
bool Seite_hinzufuegen(Seitenverwaltung* seiten, Anzeigeseite* seite);
// Where the window side shows the project's pages; null without one.
const Seitenflaeche* Seitenflaeche_von(const Projekt* projekt);

// How the functions above reach the project; set once by project management.
struct Seitenprojekt_Zugang
{
    Seitenverwaltung* (*seitenverwaltung)(const Projekt& projekt);
    wxString (*projektordner)(const Projekt& projekt);
    Anzeigeseite* (*erste_Seite)(const Seitenverwaltung& seiten);
    int (*seitenanzahl)(const Seitenverwaltung& seiten, int familie);
    bool (*vollbildformat)(const Projekt& projekt) = nullptr;
    wxImage (*reglerbild)(const Projekt& projekt) = nullptr;
    void (*seite_hinzufuegen)(Seitenverwaltung& seiten, Anzeigeseite* seite) = nullptr;
    wxString (*pontor_hintergrundfarbe)(const Projekt& projekt) = nullptr;
    const Seitenflaeche* (*seitenflaeche)(const Projekt& projekt) = nullptr;
};

class Seitenprojekt_Eintrag
{
public:
    explicit Seitenprojekt_Eintrag(const Seitenprojekt_Zugang& zugang);
};
