/*
 * Gives the controller bus value its stored form, its look in the editor and its menu. Drawing
 * builds on the text base class: the text goes first, then the frame, then the check mark in the
 * plain view. The format rows extend the text's own by decimals and unit.
 */
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Basis/uebersetzt.h"
#include "Familien/Morsk/Qztech_Textformat.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Werttext.h"
#include <wx/dc.h>

namespace {
}  // namespace

const Zusammensetzung<CAN_Qztech_Obj> CAN_Qztech_Obj::zusammensetzung = Werttext_Zusammensetzung<CAN_Qztech_Obj>(
    Objektklasse<CAN_Qztech_Obj>("CAN_Qztech_Obj", Dragnummer(23)), Textteil_Qztech<CAN_Qztech_Obj>(),
    {Sperrstufe<CAN_Qztech_Obj>("changeable")},
    Qztech_Textformat<CAN_Qztech_Obj>(
        {{"CAN_Qztech_Obj_prop_numb_comma", &CAN_attributes::numb_comma, Formatzahl::abgeschnitten},
         {"CAN_Qztech_Obj_prop_show_unit", &CAN_attributes::show_unit, Formatzahl::abgeschnitten}}));

ZUSAMMENSETZUNG_FORMEN(CAN_Qztech_Obj)
ZUSAMMENSETZUNG_FORMAT(CAN_Qztech_Obj)

CAN_Qztech_Obj::CAN_Qztech_Obj(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev,
                               int, const wxString& simple, int dat, int fkt, int fkt_t)
    : CAN_Qztech_Text(0, 0, 50, 20, bezeichnung, sperre), CAN_attributes(dat, fkt, fkt_t, dev)
{
    can_knoten = knoten;
    can_index = index;
    can_subindex = subindex;
    simple_bez = simple;
    Text = "XXX";
}

void CAN_Qztech_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    // With Shift and Alt both on, the last argument is true && !true = false, so the label stays
    // the name; Alt or the grid alone gives true and the position readout.
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster && !shift);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, shown_x_l + 3, y_o + 5, *this);
}

Objekt* CAN_Qztech_Obj::clone()
{
    return new CAN_Qztech_Obj(*this);
}

bool CAN_Qztech_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return (punkt == Menuepunkt::Gesperrt || ist_Sperrstufe(punkt)) || punkt == Menuepunkt::Im_Baum_suchen ||
           CAN_Qztech_Text::has_Menuepunkt(punkt);
}

Uebersetzbare_Felder CAN_Qztech_Obj::uebersetzbare_Felder()
{
    // The export stores each in a field of 16 units whose last is a zero, so 15 characters is the
    // longest that survives; the base class sets no bound.
    return {{&VorText, 15}, {&NachText, 15}};
}
