#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/uebersetzt.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
// Devices whose values carry their own unit flag and decimals.
bool hat_Wertoptionen(int dev_id)
{
    switch (dev_id) {
    case 135: case 136: case 137: case 139: case 140:
    case 141: case 142: case 143: case 145: case 146:
        return true;
    default:
        return false;
    }
}
}

CAN_Obj::CAN_Obj()
{
    Bezeichnung = wxS("Wert");
    y_u = y_o + 20;
}

CAN_Obj::CAN_Obj(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                 int dev, int seitentyp, const wxString& simple, int dat, int fkt, int typ)
    : CAN_Text(bezeichnung, seitentyp), CAN_attributes(knoten, index, subindex, dat, fkt, typ, dev)
{
    y_u = y_o + 20;
    simple_bez = simple;
    Sperre = sperre;
}

void CAN_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    CAN_Text::draw(dc, selected, shift, alt_oder_raster);
    if (shift || alt_oder_raster)
        return;
    // Values found stale or unknown against the object tree are marked.
    wxString mark;
    wxColour farbe;
    if (gueltig == 0) {
        mark = uebersetzt("UNGÜLTIG");
        farbe = wxColour(255, 0, 0);
    } else if (aktuell == 0) {
        mark = uebersetzt("VERALTET");
        farbe = wxColour(255, 125, 0);
    }
    if (mark.empty())
        return;
    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    const wxSize s = dc.GetTextExtent(mark);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x_l + 3, y_o + 5, s.GetWidth() + 4, s.GetHeight());
    dc.SetTextForeground(farbe);
    dc.DrawText(mark, x_l + 5, y_o + 5);
}

Touchdialog CAN_Obj::get_Touchdialog() const
{
    const Touchdialog art = CAN_Text::get_Touchdialog();
    if (art == Touchdialog::Freitext || !hat_Wertoptionen(dev_id))
        return art;
    return Touchdialog::Wert;
}

const Zusammensetzung<CAN_Obj>
    CAN_Obj::zusammensetzung(Objektklasse<CAN_Obj>("CAN_Obj", Dragnummer(1), "CAN_OBJ"),
                             {Teil<CAN_Obj>::Basis<Objekt>(), Teil<CAN_Obj>::Basis<Text_attributes>().eigen(),
                              Teil<CAN_Obj>(textfelder).eigen(), Teil<CAN_Obj>::Basis<CAN_attributes>()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(CAN_Obj)

bool CAN_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    switch (punkt) {
    case Menuepunkt::Gesperrt:
    case Menuepunkt::Stufe_veraenderbar:
    case Menuepunkt::Stufe_Anwender:
    case Menuepunkt::Stufe_Fachmann:
    case Menuepunkt::Stufe_alle:
    case Menuepunkt::Im_Baum_suchen:
    case Menuepunkt::Eigenschaften:
        return true;
    default:
        return Objekt::has_Menuepunkt(punkt);
    }
}

Uebersetzbare_Felder CAN_Obj::uebersetzbare_Felder()
{
    return {{&VorText, 31}, {&NachText, 31}};
}
