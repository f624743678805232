/*
 * Keeps one table of tree constructors by tree index; indices outside it are ignored on
 * registering and give null on lookup.
 */
#include "Trees/Baumregister.h"

namespace {
Baum_Erzeuger baum_erzeuger[Anzahl_Types] = {};
}

void registriere_Baum(int index, Baum_Erzeuger erzeuger)
{
    if (index >= 0 && index < Anzahl_Types)
        baum_erzeuger[index] = erzeuger;
}

Baum_Erzeuger finde_Baum(int index)
{
    return (index >= 0 && index < Anzahl_Types) ? baum_erzeuger[index] : nullptr;
}
