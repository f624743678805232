#pragma once
// The lists of the program classes 304 to 687 that are built from the shapes (see
// Programmlisten_0_288.h for the columns). Five lists serve them all: those of 272 and
// 288 and the three below, each entry for entry a list of the classes 0 to 303.
#include "Programmlisten_0_288.h"

namespace Programmlisten_304_592 {
// Thresholds with "Vorrangvergabe" (type 169) before the switches: the list of 48.
const Liste LISTE_336 = Programmlisten_0_288::LISTE_48;
// Thresholds with unsigned Max and Min values: the list of 80.
const Liste LISTE_368 = Programmlisten_0_288::LISTE_80;
// The mixed list with "Vorrangvergabe" (type 41) before the switches: the list of 208.
const Liste LISTE_416 = Programmlisten_0_288::LISTE_208;
}
