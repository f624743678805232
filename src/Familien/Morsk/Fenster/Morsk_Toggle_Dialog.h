#pragma once
#include "Familien/Morsk/Zugang.h"
// The controller's value-dependent text in the value-dependent dialog, whose
// dialog is registered in Morsk_Toggle_Dialog.cpp.

struct Toggle_Ansicht;

// How the dialog shows and edits a controller text state: its preview in the
// controller's pixel fonts, "Eigenschaften" through the controller text's own
// dialog, limited to what the device record keeps.
const Toggle_Ansicht& Reglertext_Ansicht();
