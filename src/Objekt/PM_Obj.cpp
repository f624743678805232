#include "Objekt/PM_Obj.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Zusammensetzung.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
const char* const NAME_PM_Obj = wxTRANSLATE("Schaltfläche Wertänderung");

const Feld<PM_Obj> pm_felder[] = {
    {"set_add", &PM_Obj::set_add}, {"raster", &PM_Obj::raster}, {"rotate", &PM_Obj::rotate},
    {"useMinMax", &PM_Obj::useMinMax}, {"Value", &PM_Obj::Value}, {"Min", &PM_Obj::Min},
    {"Max", &PM_Obj::Max},           {"Bez_CAN_Value", &PM_Obj::Bez_CAN_Value},
};
const Feldliste<PM_Obj> pm_liste(pm_felder);

// The script carries numbers with a decimal point, whatever the text holds.
wxString mit_Punkt(wxString text)
{
    text.Replace(",", ".");
    return text;
}
}  // namespace

const Zusammensetzung<PM_Obj> PM_Obj::zusammensetzung(Objektklasse<PM_Obj>("PM_Obj", Dragnummer(22)),
                                                      {Teil<PM_Obj>::Basis<Objekt>(),
                                                       Teil<PM_Obj>::Basis<CAN_attributes>(), Teil<PM_Obj>(pm_liste)});

ZUSAMMENSETZUNG_FORMEN(PM_Obj)

PM_Obj::PM_Obj()
    : Objekt(0, 0, 50, 50, uebersetzt(NAME_PM_Obj), nullptr), Value(wxString::Format("%g", 0.5)),
      Min(wxString::Format("%g", -1000.0)), Max(wxString::Format("%g", 1000.0))
{
}

void PM_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    const int w = x_r - x_l, h = y_u - y_o;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(alt_oder_raster && selected ? *wxRED_PEN : *wxBLACK_PEN);
    dc.DrawRectangle(x_l, y_o, w, h);
    dc.SetPen(wxPen(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
    dc.SetPen(*wxBLACK_PEN);
    set_shown_x_l(x_l);
    set_shown_x_r(x_r);
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);

    // The drawn name is the translated label; the canvas shows it alone, the
    // name box with the value's name.
    Gezeichneter_Name name(Bezeichnung, uebersetzt(NAME_PM_Obj));
    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    zeichne_Flaechenbeschriftung(dc, name.name(), x_l, y_o, x_r, y_u);
    if (!Bez_CAN_Value.empty())
        name.name() += ": " + Bez_CAN_Value;
    if (!draw_Bezeichnung(dc, selected, shift, alt_oder_raster))
        draw_selection_frame(dc, selected, shift, alt_oder_raster);

    if ((gueltig && aktuell) || shift || alt_oder_raster)
        return;
    const wxColour text = dc.GetTextForeground();
    zeichne_Pruefmarke(dc, x_l + 3, y_o + 5, *this);
    dc.SetTextForeground(text);
}

int PM_Obj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

bool PM_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Objekt* PM_Obj::clone()
{
    return new PM_Obj(*this);
}

// ---- stored forms ----

void PM_Obj::scatter(Objektpuffer& buffer)
{
    pm_liste.scatter(buffer, *this);
}

void PM_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    pm_liste.gather(buffer, *this, cursor);
}

// ---- web export ----

void PM_Obj::write_html_css(wxString& s, int& n) const
{
    s += Link_Basis::css_Flaeche(n, x_l, y_o, x_r, y_u);
    ++n;
}

void PM_Obj::write_cgi(wxString& s, int& n) const
{
    const bool unten = set_add == 0 && (useMinMax == 1 || useMinMax == 3);
    const bool oben = set_add == 0 && (useMinMax == 2 || useMinMax == 3);
    wxString grenzen;
    if (unten)
        grenzen += "pme_min=\"" + mit_Punkt(Min) + "\" ";
    if (oben)
        grenzen += "pme_max=\"" + mit_Punkt(Max) + "\" ";
    const int code = 9 + (unten ? 0 : 2) + (oben ? 0 : 4);
    auto wahr = [](bool b) { return b ? "true" : "false"; };
    s += wxString::Format("t <div id=\"pos%d\" class=\"pm_element\"\n", n);
    s += wxString::Format("c P p %02X ", unsigned(code));
    s += wxString::Format("1%02X%04X%02X%02X\n", unsigned(can_subindex), unsigned(can_index + 0x2000),
                          unsigned(can_knoten), unsigned(dev_id));
    s += wxString::Format("t pme_set_once=\"%s\" pme_endless=\"%s\" pme_werteraster=\"%s\" \n", wahr(set_add != 0),
                          wahr(rotate != 0 && set_add != 1), wahr(raster != 0 && set_add != 1));
    s += "t " + grenzen + "pme_set_value=\"" + mit_Punkt(Value) + "\"></div>\n";
    ++n;
}
