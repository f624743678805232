#include "Basis/Datenverzeichnis.h"

wxString Datenverzeichnis;
wxString Standardschrift;
