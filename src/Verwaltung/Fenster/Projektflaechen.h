#pragma once
// The window side of the projects a window shows: the controls of their trees
// are hidden children of one window (the main window's tree panel), their
// pages are made on another (the page canvas).
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Verwaltung/Projektfenster.h"

class wxWindow;

class Projektflaechen : public Projektfenster, public Fensterflaeche
{
public:
    Projektflaechen(wxWindow* baum_eltern, wxWindow* seiten_eltern)
        : Baum_Eltern(baum_eltern), Seiten_Eltern(seiten_eltern)
    {
    }
    std::unique_ptr<Baumanzeige> mache_Baumanzeige(TreeVerwaltung& baeume) const override;
    const Seitenflaeche* get_Seitenflaeche() const override { return Seiten_Eltern ? this : nullptr; }
    wxWindow* get_Fenster() const override { return Seiten_Eltern; }

private:
    wxWindow* Baum_Eltern;
    wxWindow* Seiten_Eltern;
};
