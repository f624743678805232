#include "Familien/Lirvo/CAN_Symbol.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
const Objektklasse<CAN_Symbol> symbol_klasse("CAN_Symbol", 2, "CAN_Symbol");
}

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

void CAN_Symbol::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
}

void CAN_Symbol::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "CAN_Symbol");
}

void CAN_Symbol::copy_to(Objekt*& tail)
{
    Objekt* kopie = clone();
    if (tail)
        tail->set_next(kopie);
    tail = kopie;
    kopie->set_next(nullptr);
}

Objekt* CAN_Symbol::clone()
{
    return new CAN_Symbol(*this);
}

CAN_Symbol* CAN_Symbol::create_from_binary(const Objektpuffer& buffer)
{
    CAN_Symbol obj;
    size_t cursor = 0;
    obj.Objekt::gather(buffer, cursor);
    return new CAN_Symbol(obj);
}
