#pragma once
// The device trees of the families: a family's row (Anzeigeseite/Familie.h)
// names its tree index and the constructor of its tree, and the tree manager
// builds one tree for each index a row names, as many as the rows need.
#include "Vantrel/ReglerBaum.h"

class myTrees;
class TreeVerwaltung;

// Builds a family's tree; a row without one gets a plain tree that shows only
// the row's root text.
using Baum_Erzeuger = myTrees* (*)(TreeVerwaltung* verwaltung);
// The constructor of a tree class as a row names it: &erzeuge_Baum<Lirvo_Tree>
// (instantiated where the tree class is known).
template <class Baum>
myTrees* erzeuge_Baum(TreeVerwaltung* verwaltung)
{
    return new Baum(verwaltung);
}

// The trees of a project by tree index; null (or past the end) where no
// family has a tree of that index.
using Baumliste = Baumfeld<myTrees*>;
