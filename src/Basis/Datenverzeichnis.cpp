#include "Basis/Datenverzeichnis.h"

wxString Datenverzeichnis;
wxString Standardschrift;

namespace {
void (*vorladen)() = nullptr;
}

void setze_Vorladen(void (*laden)()) { vorladen = laden; }

void Vorladen_sicherstellen()
{
    // Taken off before it runs: what it loads may look again.
    if (void (*laden)() = vorladen) {
        vorladen = nullptr;
        laden();
    }
}
