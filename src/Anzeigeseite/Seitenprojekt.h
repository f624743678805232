#pragma once
// What a page reads of the project it belongs to: the project folder and the
// project's page list. Project management registers how they are read
// (Verwaltung/Seitenprojekt_Zugang.cpp), so that the pages work with the project
// without knowing its classes. Each takes null and then answers "none", as
// they all do while nothing is registered.
#include <wx/string.h>

class Anzeigeseite;
class Projekt;
class Seitenverwaltung;

Seitenverwaltung* Seitenverwaltung_von(const Projekt* projekt);
wxString Projektordner_von(const Projekt* projekt);
// The first page of the page list (walk on with get_next_Seite).
Anzeigeseite* erste_Seite_von(const Seitenverwaltung* seiten);
// The number of pages of a family.
int Seitenanzahl_von(const Seitenverwaltung* seiten, int familie);

// How the functions above reach the project; set once by project management.
struct Seitenprojekt_Zugang
{
    Seitenverwaltung* (*seitenverwaltung)(const Projekt& projekt);
    wxString (*projektordner)(const Projekt& projekt);
    Anzeigeseite* (*erste_Seite)(const Seitenverwaltung& seiten);
    int (*seitenanzahl)(const Seitenverwaltung& seiten, int familie);
};

class Seitenprojekt_Eintrag
{
public:
    explicit Seitenprojekt_Eintrag(const Seitenprojekt_Zugang& zugang);
};
