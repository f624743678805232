// The page's object directory window: made in the main window's directory
// area while the page is shown, and ended when another page is shown or the
// page goes.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objektliste.h"
#include <wx/app.h>

void Seiteneditor::create_ObjVerz(AnzeigeseiteDropTarget* drop_target)
{
    ende_ObjVerz();
    Seitenumgebung* u = get_Umgebung();
    auto* verzeichnisse = dynamic_cast<Verzeichnisbereich*>(u);
    wxWindow* bereich = verzeichnisse ? verzeichnisse->get_ObjVerz_Bereich() : nullptr;
    // Without a main window beside the page, on the window its project's pages are shown on.
    auto* verz = new ObjVerzCtrl(bereich ? bereich : Flaechenfenster(seite), wxID_ANY, &seite, drop_target);
    verz->Hide();
    ObjVerz_Fenster = verz->get_Griff();
    ObjVerz_Model = verz->get_Model();
    // A directory made after the page was filled starts with its objects.
    if (liste()->first)
        ObjVerz_Model->set_Objektliste(liste());
    verz->set_Ansicht(seite.get_ObjVerz_Ansicht());
}

ObjVerzAnzeige* Seiteneditor::get_ObjVerz_Fenster()
{
    // Each directory is a tree view of its own: it is made when it is first
    // asked for, with drops that go as the page's own.
    if (ObjVerz_Fenster.expired() && seite.has_ObjVerz() && seite.get_Seitendrop())
        create_ObjVerz(new AnzeigeseiteDropTarget(seite.get_Seitendrop()->clone()));
    return ObjVerz_Fenster.lock().get();
}

ObjVerzSchnittstelle* Seiteneditor::get_ObjVerz_Model() const
{
    return ObjVerz_Fenster.expired() ? nullptr : ObjVerz_Model;
}

void Seiteneditor::ende_ObjVerz()
{
    auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get());
    if (!verz)
        return;
    seite.set_ObjVerz_Ansicht(verz->get_Ansicht());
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

bool Seiteneditor::fokussiere_ObjVerz(bool nur_sichtbar)
{
    auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get());
    if (!verz || (nur_sichtbar && !verz->IsShownOnScreen()))
        return false;
    verz->SetFocus();
    return true;
}

void Seiteneditor::loese_ObjVerz()
{
    if (auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.lock().get())) {
        seite.set_ObjVerz_Ansicht(verz->get_Ansicht());
        verz->release_Seite();
    }
    ObjVerz_Fenster.reset();
    ObjVerz_Model = nullptr;
}
