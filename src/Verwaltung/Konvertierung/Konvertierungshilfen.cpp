#include "Verwaltung/Konvertierung/Konvertierungshilfen.h"
#include "Anzeigeseite/Morsk_Seite.h"
#include "Anzeigeseite/Pontor_Seite.h"
#include "Objekt/Objekt.h"

namespace konvertierung {

wxSize Flaeche_Morsk(Anzeigeseite* seite)
{
    if (auto* m = dynamic_cast<Morsk_Seite*>(seite))
        return wxSize(m->get_Hintergrund_width(), m->get_Hintergrund_height());
    return Flaeche_Lirvo(seite);
}

wxSize Flaeche_Pontor(Anzeigeseite* seite)
{
    if (auto* p = dynamic_cast<Pontor_Seite*>(seite))
        return wxSize(p->get_Resolution_X(), p->get_Resolution_Y());
    return Flaeche_Lirvo(seite);
}

wxSize Flaeche_Lirvo(Anzeigeseite*)
{
    return wxSize(LIRVO_BREITE, LIRVO_HOEHE);
}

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
