#pragma once
// What a page needs of the main window and of its project: status bar, zoom,
// canvas size, tool states, the context menu pop-up, the object trees and the
// page list. The defaults do nothing and answer "none", so that a page works
// on its own; the main window implements the interface and pages reach it
// through Anzeigeseite::get_Umgebung.
#include "Anzeigeseite/Editorzustand.h"
#include <wx/string.h>

class Menue;
class myTrees;
class Katalogitem;
class Anzeigeseite;

class Seitenumgebung
{
public:
    // Tool ids of the main window that the editor reads.
    enum Werkzeug
    {
        FORMAT_UEBERTRAGEN = 1034,
        RASTER = 1035,
        ALLE_SELEKTIERBAR = 1036
    };

    virtual ~Seitenumgebung() = default;

    // ---- main window ----
    virtual void set_Statustext(int feld, const wxString& text) {}
    virtual void zoom_in() {}
    virtual void zoom_out() {}
    // Screen pixels per window pixel, which the thumbnails are drawn for.
    virtual double get_Skalierung() { return 1.0; }
    // Virtual size of the scrolled canvas (already zoomed).
    virtual void resize_Canvas(int breite, int hoehe) {}
    virtual bool is_Werkzeug_an(int werkzeug) { return false; }
    // Enables or disables a tool; presses or releases a toggle tool.
    virtual void enable_Werkzeug(int werkzeug, bool an) {}
    virtual void set_Werkzeug_an(int werkzeug, bool an) {}
    // Pops the page's context menu up at the pointer; the chosen entry reaches
    // the page through the menu's command.
    virtual void show_Kontextmenu(Anzeigeseite* seite, Menue& menu) {}
    // An entry of the page's own menu (Anzeigeseite::page_menu_entries) chosen in
    // the canvas's menu: it acts as the same entry of the page list's menu on
    // that page, once the canvas's event is over (the page may go).
    virtual void run_Seitenbefehl(Anzeigeseite* seite, int befehl) {}

    // ---- project ----
    // The object tree of the current page's family (Projekt::get_Tree).
    virtual myTrees* get_Tree() { return nullptr; }
    // The object tree of the page at that index of the page list.
    virtual myTrees* get_Tree_for_Seite_index(int index) { return nullptr; }
    // Selects an item of get_Tree in the control that shows it, if one does.
    virtual void waehle_Baumitem(const Katalogitem& item, bool fokus) {}
    // First page of the project's page list (walk with get_next_Seite).
    virtual Anzeigeseite* get_erste_Seite() { return nullptr; }

    // ---- editor ----
    // The one editor state of the pages that use this environment.
    Editorzustand& get_Editorzustand() { return editorzustand; }

private:
    Editorzustand editorzustand;
};
