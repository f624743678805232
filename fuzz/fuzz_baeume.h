#pragma once
// Shared by the targets of the tree loaders: a data folder with this
// program's own description files read in clear text, and the checks every
// tree must pass after an input.
#include <wx/string.h>
#include <initializer_list>

class myTrees;

namespace fuzz {
// Copies the description files into the scratch folder's "daten/" and makes it
// the data directory; the touch display's bus-object file gets lines of every
// older device's codes beside the shipped ones, so that every branch has values.
void datenordner(std::initializer_list<const char*> dateien);
// Messages the loaders show are answered as a run without a window answers
// them, and not written anywhere (HV_FUZZ_MELDUNGEN=1: to standard error).
void ohne_Meldungen();
// Every item of the tree readable (text, prototype) and counted once;
// traps otherwise. Returns the number of items below the root.
size_t pruefe_Items(const myTrees& baum);
}
