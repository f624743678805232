#include "Objekt/Link_Basis.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektpuffer.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>
#include <algorithm>

namespace {
const Feld<Link_Basis> link_felder[] = {
    {"Ziel", &Link_Basis::Ziel},
    {"Pfad", &Link_Basis::Pfad},
};
const Feldliste<Link_Basis> link_liste(link_felder);
}

void Link_Basis::scatter(Objektpuffer& buffer)
{
    link_liste.scatter(buffer, *this);
}

void Link_Basis::gather(const Objektpuffer& buffer, size_t& cursor)
{
    link_liste.gather(buffer, *this, cursor);
}

void Link_Basis::save_xml(XmlZiel element, bool, const wxString&, Vorlagendaten*)
{
    link_liste.save_xml(element, *this);
}

void Link_Basis::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    link_liste.load_xml(element, *this);
}

std::optional<Eigenschaftswert> Link_Basis::Eigenschaft(const char* name) const
{
    return Eigenschaft_in(link_liste, *this, name);
}

bool Link_Basis::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    return setze_Eigenschaft_in(link_liste, *this, name, wert);
}

bool Link_Basis::hit_Handle(int x, int y, int left, int top, int size)
{
    return left <= x && x <= left + size && top <= y && y <= top + size;
}

namespace {
wxFont label_font()
{
    return wxFont(wxFontInfo(10).FaceName("Arial").Family(wxFONTFAMILY_DEFAULT).Bold());
}

const wxPen& pen_of(unsigned char r, unsigned char g, unsigned char b)
{
    static const wxPen rot(wxColour(255, 0, 0), 1, wxPENSTYLE_SOLID);
    static const wxPen schwarz(wxColour(0, 0, 0), 1, wxPENSTYLE_SOLID);
    static const wxPen weiss(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID);
    if (r == 255 && g == 0)
        return rot;
    return r == 0 && g == 0 && b == 0 ? schwarz : weiss;
}
}

void Link_Basis::draw_Link_Flaeche(wxDC& dc, const wxString& label, int selectable, int32_t& left,
                                   int32_t& right, int x_l, int x_r, int y_o, int y_u,
                                   bool selected, bool show_names, bool show_frames,
                                   const wxString& text2)
{
    const int w = x_r - x_l;
    const int h = y_u - y_o;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(show_frames && selected ? *wxRED_PEN : *wxBLACK_PEN);
    dc.DrawRectangle(x_l, y_o, w, h);
    dc.SetPen(pen_of(255, 255, 255));
    dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
    dc.SetPen(*wxBLACK_PEN);
    left = x_l;
    right = x_r;
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);
    dc.SetFont(label_font());
    zeichne_Flaechenbeschriftung(dc, label, x_l, y_o, x_r, y_u);

    if (show_names && !show_frames) {
        const wxString text = text2.empty() ? label : text2;
        const wxColour alt = dc.GetTextForeground();
        dc.SetFont(label_font());
        zeichne_Flaechenbeschriftung(dc, text, x_l, y_o, x_r, y_u, true);
        dc.SetTextForeground(alt);
    } else if (show_frames && selectable != 0) {
        dc.SetPen(selected ? pen_of(255, 0, 0) : pen_of(0, 0, 0));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x_l, y_o, w, h);
        dc.SetPen(pen_of(255, 255, 255));
        dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
        dc.SetPen(*wxBLACK_PEN);
        const wxColour alt = dc.GetTextForeground();
        const wxString t1 = wxString::Format(" x: %d y: %d ", x_l, y_o);
        const wxString t2 = wxString::Format(" w: %d h: %d ", w, h);
        dc.SetFont(label_font());
        wxCoord w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        dc.GetTextExtent(t1, &w1, &h1);
        dc.GetTextExtent(t2, &w2, &h2);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(x_l + 3, y_o + 5, std::max(w1, w2) + 4, h1 + h2);
        dc.DrawText(t1, x_l + 5, y_o + 5);
        dc.DrawText(t2, x_l + 5, y_o + 5 + h1);
        dc.SetTextForeground(alt);
    }
}

wxString Link_Basis::css_Flaeche(int n, int x_l, int y_o, int x_r, int y_u)
{
    return wxString::Format(
        "#pos%d{position:absolute; top:%dpx; left:%dpx; width:%dpx; height:%dpx; cursor:pointer;}\n", n, y_o, x_l,
        x_r - x_l, y_u - y_o);
}
