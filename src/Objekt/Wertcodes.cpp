/*
 * Ties each stored name to its member; the array's order is the stored order.
 */
#include "Objekt/Wertcodes.h"
#include "Objekt/Feldliste.h"

namespace {
const Feld<Wertcodes> wertcodes_felder[] = {
    {"Syntax", &Wertcodes::Syntax},
    {"Syntax2", &Wertcodes::Syntax2},
};
}

const Feldliste<Wertcodes> wertcodes_liste(wertcodes_felder);
