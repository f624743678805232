/*
 * Frees the copied pages that the page list still holds.
 */
#include "Hauptfenster/Befehle/Seitenablage.h"
#include "Anzeigeseite/Anzeigeseite.h"

void Seitenablage::leeren()
{
    for (Anzeigeseite* seite : seiten)
        delete seite;
    // The deleted pointers must go too, or a later paste would use them.
    seiten.clear();
    seiten.shrink_to_fit();
}
