#include "Hauptfenster/Eigene/Seitenanbindung.h"
#include "Hauptfenster/Eigene/Zoomleiste.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Trees/myTrees.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

void Seitenanbindung::resize_Canvas(int breite, int hoehe)
{
    wxWindow* fenster = u.gezeigtes_Fenster();
    if (!fenster)
        return;
    fenster->SetSize(wxSize(breite, hoehe));
    fenster->SetMinSize(wxSize(breite, hoehe) + fenster->GetWindowBorderSize());
    fenster->Layout();
    t.canvas->SetVirtualSize(t.canvas->GetBestVirtualSize());
    t.canvas_sizer->Layout();
    t.canvas_sizer->FitInside(t.canvas);
}

double Seitenanbindung::get_Skalierung()
{
    return t.canvas->GetContentScaleFactor();
}

void Seitenanbindung::zoom_out()
{
    t.zoom->zoom_out();
}

void Seitenanbindung::zoom_in()
{
    t.zoom->zoom_in();
}

void Seitenanbindung::set_Statustext(int feld, const wxString& text)
{
    if (feld >= 0 && feld < t.status->GetFieldsCount())
        t.status->SetStatusText(text, feld);
}

bool Seitenanbindung::is_Werkzeug_an(int werkzeug)
{
    return t.werkzeuge->FindById(werkzeug) && t.werkzeuge->GetToolState(werkzeug);
}

void Seitenanbindung::enable_Werkzeug(int werkzeug, bool an)
{
    if (t.werkzeuge->FindById(werkzeug))
        t.werkzeuge->EnableTool(werkzeug, an);
}

void Seitenanbindung::set_Werkzeug_an(int werkzeug, bool an)
{
    if (t.werkzeuge->FindById(werkzeug))
        t.werkzeuge->ToggleTool(werkzeug, an);
}

void Seitenanbindung::show_Kontextmenu(Anzeigeseite* seite, Menue& menu)
{
    if (seite && seite->get_Ansicht())
        seite->get_Ansicht()->zeige_Menue(menu);
}

myTrees* Seitenanbindung::get_Tree()
{
    Projekt* p = u.projekt();
    return p ? p->get_Tree() : nullptr;
}

myTrees* Seitenanbindung::get_Tree_for_Seite_index(int index)
{
    Projekt* p = u.projekt();
    return p ? p->get_Tree_for_Seite_index(index) : nullptr;
}

void Seitenanbindung::waehle_Baumitem(const Katalogitem& item, bool fokus)
{
    Projekt* p = u.projekt();
    const Baumansichten* baeume = p ? Baumansichten_von(p->get_TreeVerwaltung()) : nullptr;
    Baumansicht* ansicht = baeume ? baeume->get_Ansicht_von(p->get_Tree()) : nullptr;
    const wxTreeItemId zeile = ansicht ? ansicht->get_Ansichtsitem(item) : wxTreeItemId();
    if (!zeile.IsOk())
        return;
    if (fokus)
        ansicht->SetFocus();
    ansicht->SelectItem(zeile);
}

Anzeigeseite* Seitenanbindung::get_erste_Seite()
{
    Projekt* p = u.projekt();
    return (p && p->get_Seitenverwaltung()) ? p->get_Seitenverwaltung()->get_Seite(0) : nullptr;
}

wxWindow* Seitenanbindung::get_ObjVerz_Bereich()
{
    return t.objverz_bereich;
}

void Seitenanbindung::run_Seitenbefehl(Anzeigeseite* seite, int befehl)
{
    u.seitenbefehl(seite, befehl);
}
