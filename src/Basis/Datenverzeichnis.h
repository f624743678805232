#pragma once
// What the start-up finds out about its surroundings and every layer reads:
// the data directory and the toolkit's default GUI font. The application sets
// both before any window is built.
#include <wx/string.h>

// The data directory, with a trailing "/": paths below it are Datenverzeichnis + name.
extern wxString Datenverzeichnis;
// Native description of the toolkit's default GUI font.
extern wxString Standardschrift;

// The symbol pictures and page templates of the data directory, which the
// program keeps in its memory file system ("memory:"). The window's start
// puts them there at once; a run without a window registers how to, and they
// come only when something first looks into the memory file system for them.
// setze_Vorladen(null): nothing is registered (they are there, or never come).
void setze_Vorladen(void (*laden)());
// Called before a look for them: runs the registered loading once (later
// calls, and calls without one registered, do nothing).
void Vorladen_sicherstellen();
