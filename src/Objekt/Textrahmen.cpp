/*
 * Draws the marks of text and value objects: a label box, an object's frame with its label, and
 * the check mark. The frame and the check mark both leave their text to the label box. That box
 * puts the DC's font back but leaves its pen, brush, text colour and background mode changed, so
 * code drawing afterwards sets its own.
 */
#include "Objekt/Textrahmen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include <wx/dc.h>
#include <algorithm>

void zeichne_Schild(wxDC& dc, int x, int y, const wxArrayString& zeilen, const wxColour& farbe)
{
    const wxFont alt = dc.GetFont();
    dc.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    wxCoord breite = 0, hoehe = 0;
    for (const wxString& z : zeilen) {
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(z, &w, &h);
        breite = std::max(breite, w);
        hoehe += h;
    }
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // The 4 extra pixels are 2 on each side of the text: a widest line of 60 gives a box of 64
    // with the text from x + 2. The height is the plain sum of the line heights.
    dc.DrawRectangle(x, y, breite + 4, hoehe);
    dc.SetTextForeground(farbe);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int zeile_y = y;
    for (const wxString& z : zeilen) {
        dc.DrawText(z, x + 2, zeile_y);
        zeile_y += dc.GetTextExtent(z).y;
    }
    dc.SetFont(alt);
}

void zeichne_Textrahmen(wxDC& dc, const Objekt& o, bool selected, bool shift, bool koord, bool koordinaten)
{
    // Stays invalid when no case below applies, and the frame is then left out.
    wxColour rahmen;
    if (koord)
        rahmen = (selected || o.drop_mark) ? wxColour(255, 0, 0) : *wxBLACK;
    else if (o.drop_mark)
        rahmen = wxColour(255, 0, 0);
    else if (selected || shift)
        rahmen = *wxBLACK;
    if (rahmen.IsOk()) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(rahmen, 1));
        dc.DrawRectangle(o.shown_x_l, o.y_o, o.shown_x_r - o.shown_x_l, o.y_u - o.y_o);
        dc.SetPen(*wxWHITE_PEN);
        // A white line just inside the coloured one keeps the frame visible on dark ground.
        dc.DrawRectangle(o.shown_x_l + 1, o.y_o + 1, o.shown_x_r - o.shown_x_l - 2, o.y_u - o.y_o - 2);
    }
    if ((koord || shift) && o.Selectable) {
        const wxString label = koordinaten ? wxString::Format(" x: %d y: %d ", o.x_l, o.y_o) : o.Bezeichnung;
        const bool rot = o.Sperre != 0 && shift;
        zeichne_Schild(dc, o.shown_x_l + 3, o.y_o + 5, wxArrayString(1, &label), rot ? wxColour(255, 0, 0) : *wxBLACK);
    }
}

void zeichne_Pruefmarke(wxDC& dc, int x, int y, const CAN_attributes& werte)
{
    // Validity comes first: a value that is both invalid and outdated shows only the red mark.
    if (werte.gueltig == 0)
        zeichne_Schild(dc, x, y, wxArrayString(1, uebersetzt("UNGÜLTIG")), wxColour(255, 0, 0));
    else if (werte.aktuell == 0)
        zeichne_Schild(dc, x, y, wxArrayString(1, uebersetzt("VERALTET")), wxColour(255, 125, 0));
}
