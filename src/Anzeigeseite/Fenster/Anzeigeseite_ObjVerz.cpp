// The page's object directory window: made in the main window's directory
// area, and told when the page goes.
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objektliste.h"

void Anzeigeseite::create_ObjVerz(AnzeigeseiteDropTarget* drop_target)
{
    ObjVerz_geplant.reset();
    Seitenumgebung* u = get_Umgebung();
    wxWindow* bereich = u ? u->get_ObjVerz_Bereich() : nullptr;
    auto* verz = new ObjVerzCtrl(bereich ? bereich : Eltern, wxID_ANY, this, drop_target);
    verz->Hide();
    ObjVerz_Fenster = verz;
    ObjVerz_Model = verz->get_Model();
    // A directory made after the page was filled starts with its objects.
    if (aktuelle_Liste->first)
        ObjVerz_Model->set_Objektliste(aktuelle_Liste);
}

wxWindow* Anzeigeseite::get_ObjVerz_Fenster()
{
    if (!ObjVerz_Fenster && ObjVerz_geplant)
        create_ObjVerz(new AnzeigeseiteDropTarget(std::move(ObjVerz_geplant)));
    return ObjVerz_Fenster;
}

void Anzeigeseite::loese_ObjVerz()
{
    // The directory stays with the main window; it forgets this page's rows.
    if (auto* verz = dynamic_cast<ObjVerzCtrl*>(ObjVerz_Fenster.get()))
        verz->release_Seite();
    ObjVerz_Model = nullptr;
}
