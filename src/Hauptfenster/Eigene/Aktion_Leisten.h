#pragma once
// The main window's menu bar and tool bar, built from the actions (Aktion.h)
// by a plan that names them: menus hold action names, separators and
// submenus; the tool bar action names, separators and the simulator switch.
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

// The menus of the bar, in their order.
enum Hauptmenue
{
    DATEI,
    BEARBEITEN,
    PROJEKT,
    EXTRAS,
    HILFE
};

// Fills the empty menu bar with the main window's menus.
void baue_Menueleiste(wxMenuBar& leiste);
// Fills the empty tool bar with the main window's tools, each with the given
// empty picture until the window gives it its own, and places the simulator
// switch.
void baue_Werkzeugleiste(wxToolBar& leiste, wxCheckBox& simulator, const wxBitmap& leer);
