// The page's object directory window: made in the main window's directory
// area while the page is shown, and ended when another page is shown or the
// page goes.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objektliste.h"
#include <wx/app.h>

void Anzeigeseite::create_ObjVerz(AnzeigeseiteDropTarget* drop_target)
{
    Seitenumgebung* u = get_Umgebung();
    wxWindow* bereich = u ? u->get_ObjVerz_Bereich() : nullptr;
    auto* verz = new ObjVerzCtrl(bereich ? bereich : Eltern, wxID_ANY, this, drop_target);
    verz->Hide();
    ObjVerz_Fenster = verz;
    ObjVerz_Model = verz->get_Model();
    // A directory made after the page was filled starts with its objects.
    if (aktuelle_Liste->first)
        ObjVerz_Model->set_Objektliste(aktuelle_Liste);
    verz->set_Ansicht(ObjVerz_Ansicht);
}

wxWindow* Anzeigeseite::get_ObjVerz_Fenster()
{
    if (!ObjVerz_Fenster && ObjVerz_geplant)
        create_ObjVerz(new AnzeigeseiteDropTarget(ObjVerz_geplant->clone()));
    return ObjVerz_Fenster;
}

void Anzeigeseite::ende_ObjVerz()
{
    auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.get());
    if (!verz)
        return;
    ObjVerz_Ansicht = verz->get_Ansicht();
    verz->release_Seite();
    verz->Hide();
    ObjVerz_Fenster = nullptr;
    ObjVerz_Model = nullptr;
    // The switch may come from the directory's own handlers (a command of its
    // context menu), so the window goes once they have returned.
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(verz);
    else
        verz->Destroy();
}

bool Anzeigeseite::fokussiere_ObjVerz(bool nur_sichtbar)
{
    if (!ObjVerz_Fenster || (nur_sichtbar && !ObjVerz_Fenster->IsShownOnScreen()))
        return false;
    ObjVerz_Fenster->SetFocus();
    return true;
}

void Anzeigeseite::loese_ObjVerz()
{
    // The directory stays with the main window until it shows another page;
    // it forgets this page's rows.
    if (auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.get()))
        verz->release_Seite();
    ObjVerz_Model = nullptr;
}
