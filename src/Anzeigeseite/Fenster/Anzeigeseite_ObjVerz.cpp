// The page's object directory window: made in the main window's directory
// area while the page is shown, and ended when another page is shown or the
// page goes.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objektliste.h"
#include <wx/app.h>

void Anzeigeseite::create_ObjVerz(AnzeigeseiteDropTarget* drop_target)
{
    Seitenumgebung* u = get_Umgebung();
    auto* verzeichnisse = dynamic_cast<Verzeichnisbereich*>(u);
    wxWindow* bereich = verzeichnisse ? verzeichnisse->get_ObjVerz_Bereich() : nullptr;
    // Without a main window beside the page, on the window its project's pages are shown on.
    auto* verz = new ObjVerzCtrl(bereich ? bereich : Flaechenfenster(*this), wxID_ANY, this, drop_target);
    verz->Hide();
    ObjVerz_Fenster = verz->get_Griff();
    ObjVerz_Model = verz->get_Model();
    // A directory made after the page was filled starts with its objects.
    if (aktuelle_Liste->first)
        ObjVerz_Model->set_Objektliste(aktuelle_Liste);
    verz->set_Ansicht(ObjVerz_Ansicht);
}

ObjVerzAnzeige* Anzeigeseite::get_ObjVerz_Fenster()
{
    if (ObjVerz_Fenster.expired() && ObjVerz_geplant)
        create_ObjVerz(new AnzeigeseiteDropTarget(ObjVerz_geplant->clone()));
    return ObjVerz_Fenster.lock().get();
}

void Anzeigeseite::ende_ObjVerz()
{
    auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get());
    if (!verz)
        return;
    ObjVerz_Ansicht = verz->get_Ansicht();
    verz->release_Seite();
    verz->Hide();
    ObjVerz_Fenster.reset();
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
    auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get());
    if (!verz || (nur_sichtbar && !verz->IsShownOnScreen()))
        return false;
    verz->SetFocus();
    return true;
}

void Anzeigeseite::loese_ObjVerz()
{
    // The directory stays with the main window until it shows another page;
    // it forgets this page's rows.
    if (auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get()))
        verz->release_Seite();
    ObjVerz_Model = nullptr;
}
