/*
 * Stores and draws the wizard's accept area, a bare rectangle with one number attached. The
 * composition puts the Objekt part before the condition, and drawing and handle hits both work on
 * the object's rectangle.
 */
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objektfabrik.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
// Stored and dragged under "wiz_accept", not under the class name.

const Feld<wiz_accept_Obj> annahme_felder[] = {
    {"condition", &wiz_accept_Obj::condition},
};
const Feldliste<wiz_accept_Obj> annahme_liste(annahme_felder);
}  // namespace

const Zusammensetzung<wiz_accept_Obj> wiz_accept_Obj::zusammensetzung(
    Objektklasse<wiz_accept_Obj>("wiz_accept", Dragnummer(25)),
    {Teil<wiz_accept_Obj>::Basis<Objekt>(), Teil<wiz_accept_Obj>(annahme_liste).eigen()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(wiz_accept_Obj)

wiz_accept_Obj::wiz_accept_Obj() : Objekt(0, 0, 50, 50, wxString(), nullptr)
{
}

wiz_accept_Obj::wiz_accept_Obj(const wxString& bezeichnung, int c)
    : Objekt(0, 0, 50, 50, bezeichnung, nullptr), condition(c)
{
}

void wiz_accept_Obj::draw(wxDC& dc, bool selected, bool shift, bool koord)
{
    const int w = x_r - x_l, h = y_u - y_o;
    // With a transparent brush both rectangles are outlines only, so what lies beneath stays
    // visible.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(koord && selected ? *wxRED_PEN : *wxBLACK_PEN);
    dc.DrawRectangle(x_l, y_o, w, h);
    // A white outline runs one pixel inside the first: for (0, 0)-(50, 50) the outer one is 50 x
    // 50 at (0, 0), the inner 48 x 48 at (1, 1).
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
    // The frame is drawn at its stored edges, so the shown ones equal them.
    shown_x_l = x_l;
    shown_x_r = x_r;
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);
    if (shift || koord)
        draw_selection_frame(dc, selected, true, false);
}

int wiz_accept_Obj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}
