#pragma once
// The pages' view of the main window (Seitenumgebung): the status bar, the
// zoom bar, the canvas size, the tools' states, the context menu and the
// current project's trees and pages. The window holds one and installs it as
// the pages' environment.
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include <functional>

class Projekt;
class Zoomleiste;
class wxBoxSizer;
class wxScrolledWindow;
class wxStatusBar;
class wxToolBar;

class Seitenanbindung : public Seitenumgebung, public Verzeichnisbereich
{
public:
    struct Teile
    {
        wxToolBar* werkzeuge;
        wxStatusBar* status;
        wxScrolledWindow* canvas;
        wxBoxSizer* canvas_sizer;
        wxWindow* objverz_bereich;
        Zoomleiste* zoom;
    };
    // What it asks the window: the current project (null without one), the
    // window shown on the canvas, and who runs a page menu's entry on the page list.
    struct Umgebung
    {
        std::function<Projekt*()> projekt;
        std::function<wxWindow*()> gezeigtes_Fenster;
        std::function<void(Anzeigeseite* seite, int befehl)> seitenbefehl;
    };

    Seitenanbindung(const Teile& teile, Umgebung umgebung) : t(teile), u(std::move(umgebung)) {}

    void set_Statustext(int feld, const wxString& text) override;
    void zoom_in() override;
    void zoom_out() override;
    void resize_Canvas(int breite, int hoehe) override;
    double get_Skalierung() override;
    bool is_Werkzeug_an(int werkzeug) override;
    void enable_Werkzeug(int werkzeug, bool an) override;
    void set_Werkzeug_an(int werkzeug, bool an) override;
    void show_Kontextmenu(Anzeigeseite* seite, Menue& menu) override;
    void run_Seitenbefehl(Anzeigeseite* seite, int befehl) override;
    myTrees* get_Tree() override;
    myTrees* get_Tree_for_Seite_index(int index) override;
    void waehle_Baumitem(const Katalogitem& item, bool fokus) override;
    Anzeigeseite* get_erste_Seite() override;
    wxWindow* get_ObjVerz_Bereich() override;

private:
    Teile t;
    Umgebung u;
};
