// How the pages read their project (Anzeigeseite/Seitenprojekt.h).
#include "Anzeigeseite/Seitenprojekt.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"

namespace {

// The initialiser is positional: each lambda fills the member of Seitenprojekt_Eintrag's argument
// at the same place, so their order must follow that declaration. They take references, so a null
// project has to be dealt with before the call. The const_casts reach the settings from a const
// project, and the lambdas here only read them.
const Seitenprojekt_Eintrag zugang_Seitenprojekt_Zugang({
    [](const Projekt& p) { return p.get_Seitenverwaltung(); },
    [](const Projekt& p) { return p.get_Projektordner(); },
    [](const Seitenverwaltung& s) { return s.get_Seite(0); },
    [](const Seitenverwaltung& s, int familie) { return s.get_Anzahl(familie); },
    [](const Projekt& p) { return const_cast<Projekt&>(p).get_GlobaleEinstellungen()->format_FO != 0; },
    [](const Projekt& p) {
        // Without a background management the result is an empty wxImage, whose IsOk() is false.
        const Hintergrundverwaltung* h = p.get_Hintergrundverwaltung();
        return h ? h->get_Anzeige() : wxImage();
    },
    [](Seitenverwaltung& s, Anzeigeseite* seite) { s.add_Seite(seite, false); },
    [](const Projekt& p) { return const_cast<Projekt&>(p).get_GlobaleEinstellungen()->get_Pontor_Hintergr_Farbe(); },
    [](const Projekt& p) -> const Seitenflaeche* {
        const Seitenverwaltung* s = p.get_Seitenverwaltung();
        return s ? s->get_Seitenflaeche() : nullptr;
    },
});

}  // namespace
