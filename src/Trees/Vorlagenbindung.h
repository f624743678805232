#pragma once
// Template groups in the device trees: binding a template's objects to a
// controller function and the item text of a template's location. The touch
// and controller trees share both.
#include <wx/string.h>

class Objekt;

// Walks a chain of template objects: bus objects take node, subindex and the
// function data (their index stays), pictures find their file in the data
// directory, nested groups are walked with the same values.
void binde_Vorlage(Objekt* first, int can_subindex, int can_knoten, int dat_numb, int dev_id, int fkt_id, int fkt_typ);
// The item text of a template location ("12_Name.xml" gives Name, translated
// when it is a symbol name).
wxString Vorlagentext(const wxString& location);
