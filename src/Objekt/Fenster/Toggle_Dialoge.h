#pragma once
// The property dialog of the value-dependent objects (MyToggle_Obj_prop) and
// the part every one of them shares. The dialogs of the value-dependent link
// and picture are registered in Toggle_Dialoge.cpp; the families' texts use
// Zustandstexte_Dialog.h beside their classes.
#include "Dialoge/Toggle_Zustaende.h"
#include <cstdint>

class MyToggle_Obj_prop;
class Aenderung;
class Toggle_Basis;

// What the filled dialog shows of the shared part, taken before it is shown.
struct Toggle_gezeigt
{
    int typ = 0;
    Toggle_Zustaende zustaende;
};

// The shared part, in the objects' order: type, count, preview entry, value
// name, thresholds; returns what the dialog shows of it.
Toggle_gezeigt fuelle_Toggle_Dialog(MyToggle_Obj_prop& dlg, const Toggle_Basis& zustand);
// After OK: type, count, preview entry, then the thresholds below the new
// count - 1; thresholds above keep their values. A type other than 0 and 1
// shows as digital and stays unless the user picks the other kind; a table
// the user left as `gezeigt` shows it keeps the stored thresholds, also where
// the dialog shows them raised so that they rise. One undo step before the
// first real change, none without one.
void uebernimm_Toggle_Dialog(const MyToggle_Obj_prop& dlg, const Toggle_gezeigt& gezeigt, Aenderung& aenderung,
                             Toggle_Basis& zustand);
