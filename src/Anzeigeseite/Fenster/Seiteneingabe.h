#pragma once
// The toolkit's mouse and key events as the page's editor takes them:
// translated into its input records, handed to its handler of their kind, and
// skipped unless the editor took them. The page window hands its events on
// this way, the main window's key filter its keys.
#include "Anzeigeseite/Eingabe.h"

class Seiteneditor;
class wxEvent;
class wxKeyEvent;
class wxMouseEvent;

Mauseingabe Mauseingabe_aus(const wxMouseEvent& event);
Tasteneingabe Tasteneingabe_aus(const wxKeyEvent& event);

// Hands a mouse or key event the editor has a handler for (left press,
// release and double click, right press, motion, wheel, leaving the window,
// key down and up) to that handler, skips it unless the editor took it and
// answers true; skips any other event and answers false.
bool reiche_an_Editor(Seiteneditor& editor, wxEvent& event);
