#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Toggle_Eintragsliste.h"
#include <wx/xml/xml.h>

namespace {
const char* const NAME = wxTRANSLATE("animierter Text");
}

// The entries keep the older attribute names "txt" and "colour".
const Zusammensetzung<Toggle_Text_Obj> Toggle_Text_Obj::zusammensetzung(
    Objektklasse<Toggle_Text_Obj>("Toggle_Text_Obj", Dragnummer(21)),
    {
        Teil<Toggle_Text_Obj>::Basis<Objekt>(),
        Teil<Toggle_Text_Obj>::Basis<CAN_attributes>(),
        Teil<Toggle_Text_Obj>::Basis<Toggle_Basis>(),
        Teil<Toggle_Text_Obj>::Basis<Pontor_Obj>(Ablage::nur_Puffer),
        toggle::Textliste<Toggle_Text_Obj>(&Toggle_Basis::get_anz_begrenzt,
                                           [](XmlZiel e, Toggle_Text_Obj& t, int i, const Xml_Schreibort&) {
                                               save_xml_Webeintrag(e, t.entries[i]);
                                           }),
    });

ZUSAMMENSETZUNG_FORMEN(Toggle_Text_Obj)

Toggle_Text_Obj::Toggle_Text_Obj() : Pontor_Obj(uebersetzt(NAME), wxString(), wxString(), wxString())
{
    Sondertype = 100;
    show_preview();
}

void Toggle_Text_Obj::show_preview()
{
    zeige_Vorschau(*this, *this);
}

void Toggle_Text_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    zeichne_Zustand(dc, *this, &Objekt::x_l, selected, shift, alt_oder_raster);
}

bool Toggle_Text_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Objekt* Toggle_Text_Obj::clone()
{
    return new Toggle_Text_Obj(*this);
}

Uebersetzbare_Felder Toggle_Text_Obj::uebersetzbare_Felder()
{
    return uebersetzbare_Texte(get_anz_index(), get_max_Text_length());
}
