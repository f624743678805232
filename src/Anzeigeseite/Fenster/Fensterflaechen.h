#pragma once
// The windows behind the model's places of pages. The model keeps where a
// project's pages are shown (Seitenflaeche) and what a page's environment is
// (Seitenumgebung) without a window; the window side implements these beside
// them and finds them by a cast.
#include "Anzeigeseite/Seitentypen.h"

class wxWindow;
class Anzeigeseite;

// The window a project's pages are shown on (the main window's page canvas).
class Fensterflaeche : public Seitenflaeche
{
public:
    virtual wxWindow* get_Fenster() const = 0;
};

// The window of a page environment that holds the pages' object directories
// (left of the canvas); an environment without one (no main window) has none.
class Verzeichnisbereich
{
public:
    virtual ~Verzeichnisbereich() = default;
    virtual wxWindow* get_ObjVerz_Bereich() = 0;
};

// The window the window side shows the page's project's pages on (null:
// none), which its dialogs stand over while it is not shown.
wxWindow* Flaechenfenster(const Anzeigeseite& seite);
// The window a page's own dialogs open over: the one that shows it, else
// Flaechenfenster.
wxWindow* Dialogeltern(const Anzeigeseite& seite);
