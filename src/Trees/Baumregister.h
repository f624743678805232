#pragma once
// The register of the family trees: each family registers the constructor of
// its tree for its index where the tree is defined; the tree manager builds the
// trees from it.
#include "Vantrel/ReglerBaum.h"

class myTrees;
class wxWindow;
class TreeVerwaltung;

constexpr int Anzahl_Types = ANZAHL_BAEUME;

// An index nobody registered gets a plain tree that shows only its root.
using Baum_Erzeuger = myTrees* (*)(wxWindow* parent, class TreeVerwaltung* verwaltung);
void registriere_Baum(int index, Baum_Erzeuger erzeuger);
Baum_Erzeuger finde_Baum(int index);
