#include "Familien/Lirvo/CAN_Symbol.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Zusammensetzung.h"
#include <wx/dc.h>

namespace {
}

const Zusammensetzung<CAN_Symbol> CAN_Symbol::zusammensetzung(Objektklasse<CAN_Symbol>("CAN_Symbol", Dragnummer(2)),
                                                              {Teil<CAN_Symbol>::Basis<Objekt>().eigen()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(CAN_Symbol)

CAN_Symbol::CAN_Symbol() : Objekt(0, 0, 50, 50, "Symbol", nullptr)
{
}

void CAN_Symbol::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    shown_x_l = x_l;
    shown_x_r = x_r;
    dc.SetPen(wxPen(selected ? *wxRED : *wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x_l, y_o, x_r - x_l, y_u - y_o);
    dc.DrawLine(x_l, y_o, x_r, y_u);
    dc.DrawLine(x_l, y_u, x_r, y_o);
    draw_Bezeichnung(dc, selected, shift, alt_oder_raster);
}
