#pragma once
// What the start-up finds out about its surroundings and every layer reads:
// the data directory and the toolkit's default GUI font. The application sets
// both before any window is built.
#include <wx/string.h>

// The data directory, with a trailing "/": paths below it are Datenverzeichnis + name.
extern wxString Datenverzeichnis;
// Native description of the toolkit's default GUI font.
extern wxString Standardschrift;
