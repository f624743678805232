#pragma once
// The ready-made value-change groups of the controller and interface-device
// trees: a minus button, a value and a plus button in one row, each button
// over its picture.
#include <wx/treectrl.h>

// Appends below `parent` the groups "Plus/Minus" and "Pfeil_auf/Pfeil_ab"
// (image 28): the minus picture with a button of step "-0,5", the value
// object (centred), the plus picture with a button of step "0,5", each cell
// `breite` x `hoehe`, side by side from (0, 0).
void add_PM_Items(wxTreeCtrl& baum, const wxTreeItemId& parent, int breite, int hoehe);
