/*
 * Gives the text page its two lines without text, and supplies their stored field, drawing and
 * directory entries. The page sets y_o, calls draw and then reads y_u to place the next line, so
 * draw must settle the height even when it paints nothing. Line_Obj_TextFo reuses all of this: it
 * shares the field list and differs in its start values, its export record and the answer of
 * is_sichtbar, which decides whether an unselected body is painted.
 */
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <memory>

namespace {
const Feld<Spacer_Obj_TextFo> spacer_felder[] = {
    {"ySize", &Spacer_Obj_TextFo::ySize},
};
}  // namespace

const Feldliste<Spacer_Obj_TextFo> Spacer_Obj_TextFo::spacerfelder(spacer_felder);

const Zusammensetzung<Spacer_Obj_TextFo> Spacer_Obj_TextFo::zusammensetzung(
    Objektklasse<Spacer_Obj_TextFo>("Spacer_Obj_TextFo", Dragnummer(35)),
    {Teil<Spacer_Obj_TextFo>::Basis<Objekt>(), Teil<Spacer_Obj_TextFo>(spacerfelder).eigen()});

const Zusammensetzung<Line_Obj_TextFo> Line_Obj_TextFo::zusammensetzung(
    Objektklasse<Line_Obj_TextFo>("Line_Obj_TextFo", Dragnummer(36)),
    {Teil<Line_Obj_TextFo>::Basis<Objekt>(), Teil<Line_Obj_TextFo>(spacerfelder).eigen()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(Spacer_Obj_TextFo)
ZUSAMMENSETZUNG_KLASSE_FORMEN(Line_Obj_TextFo)

Spacer_Obj_TextFo::Spacer_Obj_TextFo()
{
    nimm_Seitenbreite(*this);
    y_o = 0;
    y_u = ySize;
    Bezeichnung = uebersetzt("Abstand");
}

Line_Obj_TextFo::Line_Obj_TextFo()
{
    // The spacer's constructor has already run with height 5, so both ySize and y_u are replaced
    // here to keep them in step.
    ySize = 1;
    y_u = 1;
    Bezeichnung = uebersetzt("Linie");
}

bool Spacer_Obj_TextFo::is_sichtbar() const
{
    return false;
}

bool Line_Obj_TextFo::is_sichtbar() const
{
    return true;
}

void Spacer_Obj_TextFo::draw(wxDC& dc, bool selected, bool shift, bool)
{
    // Must stay ahead of the early return: an invisible spacer still takes its place. With y_o 20
    // and ySize 5, the next line starts at 25.
    y_u = y_o + ySize;
    const bool umriss = selected || shift;
    if (!umriss && !is_sichtbar())
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetBrush(*wxBLACK_BRUSH);
    wxGraphicsPath p = gc->CreatePath();
    if (umriss) {
        // At ySize 10 the inner rectangle is 120 x 6; the odd-even fill leaves it empty, and a
        // frame 2 pixels wide remains.
        p.AddRoundedRectangle(0, y_o, 124, ySize, 4);
        // Thinner than 4 pixels there is no room for a frame: the outline is
        // the filled rectangle.
        if (ySize > 3)
            p.AddRoundedRectangle(2, y_o + 2, 120, ySize - 4, 3);
    } else {
        p.AddRectangle(0, y_o, 124, ySize);
    }
    gc->FillPath(p, wxODDEVEN_RULE);
}

bool Spacer_Obj_TextFo::has_Menuepunkt(Menuepunkt punkt)
{
    // Refused before Objekt is asked, so the base class cannot grant these three.
    if (punkt == Menuepunkt::Selektierbar || punkt == Menuepunkt::Vordergrund || punkt == Menuepunkt::Hintergrund)
        return false;
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

wxString Spacer_Obj_TextFo::get_ObjVerz_Name()
{
    return wxString();
}

wxString Spacer_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return Bezeichnung;
}

wxString Spacer_Obj_TextFo::get_ObjVerz_ObjInfoStr()
{
    return wxString::Format("%d px", ySize);
}

bool Spacer_Obj_TextFo::has_Editable_ObjVerz_Name()
{
    return false;
}

void Spacer_Obj_TextFo::set_ObjVerz_Name(const wxString&)
{
}
