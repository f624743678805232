/*
 * Small helpers for the family converters: one packs a page direction into a row, another decides
 * which texts and values may change family.
 */
#include "Verwaltung/Konvertierung/Konvertierungshilfen.h"
#include "Objekt/Objekt.h"

namespace konvertierung {

// The unused parameter keeps the signature that Richtung expects for neue_Seite.
wxSize Lirvo_Bildschirm(const wxSize&)
{
    return wxSize(LIRVO_BREITE, LIRVO_HOEHE);
}

Konvertierung Richtung(int befehl, int quelle, int ziel, const char* keine_Seiten, wxSize (*flaeche)(Anzeigeseite*),
                       wxSize (*neue_Seite)(const wxSize&), wxRect (*zielrechteck)(const wxSize&, Anzeigeseite*))
{
    return Konvertierung{befehl, quelle, ziel, keine_Seiten, flaeche, neue_Seite, zielrechteck};
}

bool Text_oder_frei(const Objekt& o)
{
    return o.get_Sondertype() == 0 || o.get_Sondertype() == 100;
}

}  // namespace konvertierung
