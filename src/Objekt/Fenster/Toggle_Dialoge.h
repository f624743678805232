#pragma once
// The property dialog of the value-dependent objects (MyToggle_Obj_prop) and
// the part every one of them shares. The dialogs of the value-dependent link
// and picture are registered in Toggle_Dialoge.cpp; the families' texts use
// Zustandstexte_Dialog.h beside their classes.
#include <cstdint>

class MyToggle_Obj_prop;
class Aenderung;
class Toggle_Basis;

// The shared part, in the objects' order: type, count, preview entry, value
// name, thresholds.
void fuelle_Toggle_Dialog(MyToggle_Obj_prop& dlg, const Toggle_Basis& zustand);
// After OK: type, count, preview entry, then the thresholds below the new
// count - 1; thresholds above keep their values. One undo step before the
// first real change, none without one.
void uebernimm_Toggle_Dialog(const MyToggle_Obj_prop& dlg, Aenderung& aenderung, Toggle_Basis& zustand);
