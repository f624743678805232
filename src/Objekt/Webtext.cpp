/*
 * Resolves, draws and stores the look of a web text. Drawing first measures the text in its font,
 * then writes the resulting extent into the object, and only then paints background, text, frame
 * and label box from it. Every draw therefore updates shown_x_l, shown_x_r and y_u.
 */
#include "Objekt/Webtext.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Text_attributes.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include "Basis/Systemschrift.h"

wxFont Webtext_Schrift(const Text_attributes& text)
{
    const wxString desc = text.get_font_desc();
    if (desc.empty())
        return Systemschrift();
    wxFont f;
    // A description that cannot be read gives an invalid font, so callers test IsOk() before using
    // it.
    if (!f.SetNativeFontInfo(desc))
        return wxFont();
    return f;
}

wxString Webtext_Label(const Objekt& objekt, bool position)
{
    if (position)
        return wxString::Format(" x: %d y: %d ", objekt.x_l, objekt.y_o);
    return objekt.Bezeichnung;
}

namespace {

void zeichne_Kasten(wxDC& dc, const wxString& text, int x, int y, const wxColour& farbe)
{
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("Arial").Bold()));
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1));
    // The box leaves two pixels on either side of the text: for w = 40 it spans x + 3 to x + 47,
    // the text x + 5 to x + 45.
    dc.DrawRectangle(x + 3, y + 5, w + 4, h);
    dc.SetTextForeground(farbe);
    dc.DrawText(text, x + 5, y + 5);
    dc.SetTextForeground(*wxBLACK);
}

}  // namespace

void zeichne_Webtext(wxDC& dc, Objekt& o, const Text_attributes& t, const wxString& text, bool selected, bool shift,
                     const wxString& label, bool position, bool gueltig)
{
    const wxFont f = Webtext_Schrift(t);
    if (f.IsOk())
        dc.SetFont(f);
    dc.SetTextForeground(rgb_zu_Farbe(t.font_colour));
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    // Alignment 1 ends the text at the anchor, 2 centres it, anything else starts there. For w =
    // 81 the offsets are -81, -40 and 0.
    const int versatz = t.align == 1 ? -w : t.align == 2 ? -w / 2 : 0;
    o.shown_x_l = o.x_l + versatz;
    o.shown_x_r = o.x_l + versatz + w;
    o.y_u = o.y_o + h;
    if (t.invisible == 0) {
        const wxColour hinten = rgb_zu_Farbe(t.back_colour);
        dc.SetBrush(wxBrush(hinten));
        dc.SetPen(wxPen(hinten, 1));
        dc.DrawRectangle(o.x_l + versatz, o.y_o, w, h);
    }
    dc.DrawText(text, o.x_l + versatz, o.y_o);

    const wxColour rot(255, 0, 0);
    wxColour rahmen;
    // In the plain view a drop mark outranks selection, and with neither mark, selection nor Shift
    // the colour stays invalid and no frame is drawn. With the position flag there is always a
    // frame.
    if (!position && o.drop_mark)
        rahmen = rot;
    else if (!position && (selected || shift))
        rahmen = *wxBLACK;
    else if (position)
        rahmen = selected || o.drop_mark ? rot : *wxBLACK;
    if (rahmen.IsOk()) {
        const int bw = o.shown_x_r - o.shown_x_l, bh = o.y_u - o.y_o;
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(rahmen, 1));
        dc.DrawRectangle(o.shown_x_l, o.y_o, bw, bh);
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawRectangle(o.shown_x_l + 1, o.y_o + 1, bw - 2, bh - 2);
    }
    // The label box takes precedence, so the invalid mark shows only without position flag and
    // Shift. A locked object's label is red.
    if (position || shift)
        zeichne_Kasten(dc, label, o.x_l + versatz, o.y_o, o.Sperre != 0 ? rot : *wxBLACK);
    else if (!gueltig)
        zeichne_Kasten(dc, uebersetzt("UNGÜLTIG"), o.x_l + versatz, o.y_o, rot);
}

void schreibe_Webtext_Stil(Registry& reg, const Text_attributes& t, const wxString& familie,
                           const wxString& gruppe)
{
    reg.write_string(familie + "_Font" + gruppe, t.get_font_desc());
    // Numbers are stored as text padded to at least four characters, so 255 becomes " 255".
    reg.write_string(familie + "_Font_Colour" + gruppe, wxString::Format("%4d", int(t.font_colour)));
    reg.write_string(familie + "_Back_Colour" + gruppe, wxString::Format("%4d", int(t.back_colour)));
    reg.write_string(familie + "_transp" + gruppe, wxString::Format("%4d", int(t.invisible)));
}

void merke_Webtext_Stil(const Text_attributes& t)
{
    Registry reg;
    schreibe_Webtext_Stil(reg, t, "Quendel", wxString());
}
