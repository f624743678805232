/*
 * Null-tolerant free functions through which a project and its page management can be read without
 * checking the pointers first.
 */
#include "Anzeigeseite/Seitenprojekt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"

Seitenverwaltung* Seitenverwaltung_von(const Projekt* projekt)
{
    return projekt ? projekt->get_Seitenverwaltung() : nullptr;
}

wxString Projektordner_von(const Projekt* projekt)
{
    return projekt ? projekt->get_Projektordner() : wxString();
}

Anzeigeseite* erste_Seite_von(const Seitenverwaltung* seiten)
{
    return seiten ? seiten->get_Seite(0) : nullptr;
}

// Null gives 0, while a family without a counter gives get_Anzahl's -1.
int Seitenanzahl_von(const Seitenverwaltung* seiten, int familie)
{
    return seiten ? seiten->get_Anzahl(familie) : 0;
}
