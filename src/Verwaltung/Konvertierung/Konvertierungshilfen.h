#pragma once
// What the converters of the families share: the area a page's objects use,
// the rows of the directions and the special types a text may bring along.
// Each converter file registers its page converters (Seitenkonvertierung.h) and
// object converters (Objekt/Objektkonvertierung.h) beside their code.
#include "Verwaltung/Seitenkonvertierung.h"
#include "Anzeigeseite/Familien_Id.h"
#include <wx/gdicmn.h>

class Anzeigeseite;
class Objekt;

namespace konvertierung {

using familien::LIRVO;
using familien::MORSK;
using familien::PONTOR;

// The touch display's screen, where its pages' objects lie.
constexpr int LIRVO_BREITE = 1024, LIRVO_HOEHE = 768;
// The size of a new controller page.
constexpr int MORSK_BREITE = 430, MORSK_HOEHE = 242;

// The area a page's objects use: a controller page's background, an
// interface-device page's resolution, a touch page's full screen (also for a
// page of another class); each beside its family's converters.
wxSize Flaeche_Morsk(Anzeigeseite* seite);
wxSize Flaeche_Pontor(Anzeigeseite* seite);
wxSize Flaeche_Lirvo(Anzeigeseite* seite);

// The size of a new touch page, whatever the source page's area.
wxSize Lirvo_Bildschirm(const wxSize& flaeche);

// The whole area of the new page, in the target family's measure.
template <wxSize (*Flaeche)(Anzeigeseite*)>
wxRect ganze_Seite(const wxSize&, Anzeigeseite* ziel)
{
    const wxSize z = Flaeche(ziel);
    return wxRect(0, 0, z.x, z.y);
}

// A direction's row with its sizes, no first object and nothing to do after
// the insertion.
Konvertierung Richtung(int befehl, int quelle, int ziel, const char* keine_Seiten, wxSize (*flaeche)(Anzeigeseite*),
                       wxSize (*neue_Seite)(const wxSize&), wxRect (*zielrechteck)(const wxSize&, Anzeigeseite*));

// The button type and the user-defined scheme's four colours, which every
// family's button keeps alike; the scheme code itself each converter takes.
template <class Ziel, class Quelle>
void uebernimm_Knopffarben(Ziel& z, const Quelle& q)
{
    z.m_typ = q.m_typ;
    z.m_button1_farbe1 = q.m_button1_farbe1;
    z.m_button1_farbe2 = q.m_button1_farbe2;
    z.m_button2_farbe1 = q.m_button2_farbe1;
    z.m_button2_farbe2 = q.m_button2_farbe2;
}

// A text or value another family takes: special type 0 or 100.
bool Text_oder_frei(const Objekt& o);

// A new object of class Ziel that `fuellen` fills from `quelle`; null, nothing
// made, when the source is a text or value of another special type.
template <class Ziel, class Quelle, class Fuellen>
Objekt* frei_umgewandelt(const Quelle& quelle, Fuellen fuellen)
{
    if (!Text_oder_frei(quelle))
        return nullptr;
    auto* z = new Ziel();
    fuellen(*z);
    return z;
}

}  // namespace konvertierung
