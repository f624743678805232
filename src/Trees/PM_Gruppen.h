#pragma once
// The ready-made value-change groups of the controller and interface-device
// trees: a minus button, a value and a plus button in one row, each button
// over its picture.
#include "Trees/myTrees.h"

class Objekt;

// Makes the value object the groups put between their buttons, whichever tree
// they stand in: the family whose value class it is registers its maker beside
// its tree with a static Wertaenderung_Eintrag, so the groups name no family.
using Wertaenderung_Wert = Objekt* (*)();
class Wertaenderung_Eintrag
{
public:
    explicit Wertaenderung_Eintrag(Wertaenderung_Wert erzeuger);
    ~Wertaenderung_Eintrag();
    Wertaenderung_Eintrag(const Wertaenderung_Eintrag&) = delete;
    Wertaenderung_Eintrag& operator=(const Wertaenderung_Eintrag&) = delete;
};

// Appends below `parent` the groups "Plus/Minus" and "Pfeil_auf/Pfeil_ab"
// (image 28): the minus picture with a button of step "-0,5", the value
// object (centred; none while no family has registered its maker), the plus picture with a button of step "0,5", each cell
// `breite` x `hoehe`, side by side from (0, 0).
void add_PM_Items(myTrees& baum, const Katalogitem& parent, int breite, int hoehe);
