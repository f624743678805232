/*
 * Answers a page's questions about its project by forwarding them to function pointers in one
 * file-wide table, which constructing a Seitenprojekt_Eintrag fills. Each function tests its
 * argument and its own pointer first, so an empty or partly filled table gives the neutral answer
 * instead of a call through null.
 */
#include "Anzeigeseite/Seitenprojekt.h"

namespace {
// Set to null pointers before dynamic initialisation begins, so a static entry elsewhere can fill
// it without being overwritten later.
Seitenprojekt_Zugang zugang{};
}

Seitenprojekt_Eintrag::Seitenprojekt_Eintrag(const Seitenprojekt_Zugang& z)
{
    // Replaces the whole table: a further entry also clears the pointers it leaves null.
    zugang = z;
}

Seitenverwaltung* Seitenverwaltung_von(const Projekt* projekt)
{
    return projekt && zugang.seitenverwaltung ? zugang.seitenverwaltung(*projekt) : nullptr;
}

wxString Projektordner_von(const Projekt* projekt)
{
    return projekt && zugang.projektordner ? zugang.projektordner(*projekt) : wxString();
}

Anzeigeseite* erste_Seite_von(const Seitenverwaltung* seiten)
{
    return seiten && zugang.erste_Seite ? zugang.erste_Seite(*seiten) : nullptr;
}

int Seitenanzahl_von(const Seitenverwaltung* seiten, int familie)
{
    return seiten && zugang.seitenanzahl ? zugang.seitenanzahl(*seiten, familie) : 0;
}

bool Vollbildformat_von(const Projekt* projekt)
{
    return projekt && zugang.vollbildformat ? zugang.vollbildformat(*projekt) : false;
}

wxImage Reglerbild_von(const Projekt* projekt)
{
    return projekt && zugang.reglerbild ? zugang.reglerbild(*projekt) : wxImage();
}

wxString Pontor_Hintergrundfarbe_von(const Projekt* projekt)
{
    return projekt && zugang.pontor_hintergrundfarbe ? zugang.pontor_hintergrundfarbe(*projekt) : wxString();
}

bool Seite_hinzufuegen(Seitenverwaltung* seiten, Anzeigeseite* seite)
{
    if (!seiten || !zugang.seite_hinzufuegen)
        return false;
    zugang.seite_hinzufuegen(*seiten, seite);
    return true;
}

const Seitenflaeche* Seitenflaeche_von(const Projekt* projekt)
{
    return projekt && zugang.seitenflaeche ? zugang.seitenflaeche(*projekt) : nullptr;
}
