#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Werttext.h"
#include <wx/dc.h>

const Zusammensetzung<CAN_Pontor_Obj> CAN_Pontor_Obj::zusammensetzung = Werttext_Zusammensetzung<CAN_Pontor_Obj>(
    Objektklasse<CAN_Pontor_Obj>("CAN_Pontor_Obj", Dragnummer(13), "CAN_Pontor_OBJ"),
    Teil<CAN_Pontor_Obj>::Basis<Text_attributes>(Ablage::nur_XML), {Teil<CAN_Pontor_Obj>(eigene_felder)});

ZUSAMMENSETZUNG_FORMEN(CAN_Pontor_Obj)

CAN_Pontor_Obj::CAN_Pontor_Obj(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev,
                               const wxString& beispiel, const wxString& simple, int dat, int fkt, int fkt_t)
    : Pontor_Obj(bezeichnung, beispiel, wxString(), wxString()), CAN_attributes(dat, fkt, fkt_t, dev)
{
    can_knoten = knoten;
    can_index = index;
    can_subindex = subindex;
    Sperre = sperre;
    anw_sp = 0;
    simple_bez = simple;
}

void CAN_Pontor_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    zeichne_Textrahmen(dc, *this, selected, shift, alt_oder_raster, alt_oder_raster && !shift);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, shown_x_l + 3, y_o + 5, *this);
}

Objekt* CAN_Pontor_Obj::clone()
{
    return new CAN_Pontor_Obj(*this);
}

bool CAN_Pontor_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return ist_Benutzersperre(punkt) || punkt == Menuepunkt::Im_Baum_suchen || Pontor_Obj::has_Menuepunkt(punkt);
}

Uebersetzbare_Felder CAN_Pontor_Obj::uebersetzbare_Felder()
{
    return {{&VorText, 64}, {&NachText, 64}};
}
