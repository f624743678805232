// Painting of the filled shapes: soft shadow, border ring inside the shape and
// a one- or two-colour fill, each with its own opacity, through an antialiased
// graphics context; then the selection marks on the device context.
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objekt_Zeichnen.h"
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/bitmap.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

wxColour with_alpha(const wxColour& c, unsigned char a)
{
    return wxColour(c.Red(), c.Green(), c.Blue(), a);
}

// The colour A holds from the start to p and then fades to B at the end. With p = 0.25 the first
// quarter of the gradient is solid. B is the same colour with opacity 0, so just the opacity
// changes along the fade.
wxGraphicsGradientStops shadow_stops(const wxColour& A, const wxColour& B, double p)
{
    wxGraphicsGradientStops stops(A, B);
    stops.Add(A, static_cast<float>(p));
    stops.Add(B, 1.0f);
    return stops;
}

// The values both shapes paint with: A and B are the solid and the clear end of the shadow, C1 and
// C2 the two ends of the fill, t the border thickness, dx and dy the shadow's shift.
struct Farben
{
    wxColour A, B, C1, C2;
    int t = 0, dx = 0, dy = 0;
};

Farben compute_colours(const Geometrie_Obj& o)
{
    Farben f;
    f.A = with_alpha(o.farbe_schatten, Geometrie_Obj::alpha_of(o.deckkraft_schatten));
    f.B = with_alpha(o.farbe_schatten, 0);
    f.C1 = with_alpha(o.farbe_rechteck, Geometrie_Obj::alpha_of(o.deckkraft));
    // Without a gradient both ends are equal, so the same gradient brush paints a plain colour and
    // fill_brush needs no second case.
    f.C2 = o.verlauf ? with_alpha(o.farbe_verlauf, Geometrie_Obj::alpha_of(o.deckkraft_verlauf)) : f.C1;
    // A shape without border gets thickness 0 whatever dicke holds. The inner outline then
    // coincides with the outer one and the border ring has no area.
    f.t = o.rahmen ? o.dicke : 0;
    Geometrie_Obj::shadow_offset(o.winkel, o.abstand, f.dx, f.dy);
    return f;
}

wxGraphicsBrush border_brush(wxGraphicsContext& gc, const Geometrie_Obj& o)
{
    return gc.CreateBrush(wxBrush(with_alpha(o.farbe_rahmen, Geometrie_Obj::alpha_of(o.deckkraftrahmen))));
}

wxGraphicsBrush fill_brush(wxGraphicsContext& gc, const Geometrie_Obj& o, const Farben& f)
{
    // Direction 0 runs from top to bottom; any other value runs from left to right.
    if (o.richtung == 0)
        return gc.CreateLinearGradientBrush(o.x_l, o.y_o, o.x_l, o.y_u, f.C1, f.C2);
    return gc.CreateLinearGradientBrush(o.x_l, o.y_o, o.x_r, o.y_o, f.C1, f.C2);
}

}  // namespace

unsigned char Geometrie_Obj::alpha_of(int32_t prozent)
{
    // A stored value outside 0..100 (from a file) is clamped here, when drawing only;
    // the object keeps what it read.
    const int64_t p = std::clamp<int64_t>(prozent, 0, 100);
    // The division cuts: 50 percent gives 12750 / 100 = 127.
    return static_cast<unsigned char>(p * 255 / 100);
}

// Angle 0 puts the shadow straight below and growing angles turn it clockwise: distance 10 gives
// (0, 10) at angle 0 and (-10, 0) at 90, where it lies to the left. Truncation also removes the
// tiny remainders that sine and cosine leave at right angles.
void Geometrie_Obj::shadow_offset(int32_t winkel, int32_t abstand, int& dx, int& dy)
{
    const double a = (360.0 - winkel) * 3.141592653589793 / 180.0;
    dx = static_cast<int>(std::trunc(abstand * std::sin(a)));
    dy = static_cast<int>(std::trunc(abstand * std::cos(a)));
}

// Lays the fade so that the shape's edge is in its middle: it starts f from the corner centre,
// meets the edge at r = f + g and ends at R = f + 2g. An 80 x 80 rectangle with radius 10 and size
// 5 gives f = 10, g = 5, r = 15, R = 20 and p = 10 / 20 = 0.5.
Schatten_Masse rectangle_shadow_metrics(int w, int h, bool rund, int radius, int groesse)
{
    Schatten_Masse m;
    const int half = std::min(w, h) / 2;
    const int rE = rund ? radius : 0;
    const int s = groesse;
    if (half >= rE + s) {
        m.g = s;
        m.f = rE;
    } else if (half < s) {
        // The size exceeds half the short side, so the fade is limited to that half and no solid
        // core remains. An 80 x 80 shape with size 50 gets g = 40.
        m.g = half;
        m.f = 0;
    } else {
        // The size fits but not together with the corner radius, so the core shrinks until r
        // equals half the short side and the corner centres do not cross. Half 40, radius 38 and
        // size 5 give f = 35.
        m.g = s;
        m.f = half - s;
    }
    // This happens when the size is 0, which changes nothing, or when the shape is less than 2
    // units across. In the second case the full size is put back so that the fade keeps a width.
    if (m.g == 0)
        m.g = s;
    if (rund) {
        const int d = m.f + 2 * m.g;
        m.p = d != 0 ? static_cast<float>(m.f) / static_cast<float>(d) : 0.0;
        m.r = m.f + m.g;
    } else {
        m.f = 0;
        m.p = 0;
        m.r = m.g;
    }
    m.R = m.f + 2 * m.g;
    return m;
}

// Here the fade is measured from the ellipse's centre, g inside and g outside the edge. For 80 x
// 60 and size 10, half is 30 and p = 20 / 40 = 0.5. With g = 0 the stop 0.99 gives a nearly hard
// edge and avoids a division by zero when half is 0 too.
void ellipse_shadow_metrics(int w, int h, int groesse, int& g, double& p)
{
    const int half = std::min(w, h) / 2;
    g = groesse;
    if (groesse > half && half != 0)
        g = half;
    p = g != 0 ? static_cast<float>(half - g) / static_cast<float>(half + g) : 0.99;
    // An ellipse without extent (half 0) would give a negative stop.
    if (p < 0)
        p = 0;
}

std::unique_ptr<wxGraphicsContext> Geometrie_Obj::begin_draw(wxDC& dc)
{
    shown_x_l = x_l;
    shown_x_r = x_r;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The result can be null for a device context that has no graphics context. Both shapes then
    // skip their painting and still draw the marks.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (gc)
        gc->SetPen(wxNullPen);
    return gc;
}

// Draws with the pen and brush that begin_draw left on the device context, and takes the outline's
// width from the extent noted there, so a shape's draw has to run begin_draw first. With frames
// on, draw_selection_frame takes the place of the plain outline and name, unless shift asks for
// the outline as well.
void Geometrie_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    // shift: show names; alt_oder_raster: show frames.
    if ((selected && !alt_oder_raster) || shift)
        dc.DrawRectangle(x_l, y_o, shown_x_r - shown_x_l, y_u - y_o);
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);
    if (shift && !alt_oder_raster)
        draw_Bezeichnung(dc, selected, true, false);
    if (alt_oder_raster)
        draw_selection_frame(dc, selected, true, false);
}

void Rectangle_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    std::unique_ptr<wxGraphicsContext> gc = begin_draw(dc);
    if (gc) {
        const Farben f = compute_colours(*this);
        const int w = x_r - x_l;
        const int h = y_u - y_o;
        const int half = std::min(w, h) / 2;
        if (schatten) {
            // The shadow consists of nine pieces that meet without overlapping, since translucent
            // pieces would show darker where they overlap. With x_l = 0, width 80, r = 15, g = 5
            // and R = 20, the corner squares span -5 to 15 and 65 to 85, and the centre and the
            // edge strips fill 15 to 65.
            const Schatten_Masse m = rectangle_shadow_metrics(w, h, rundung != 0, radius, groesse);
            const wxGraphicsGradientStops stops = shadow_stops(f.A, f.B, m.p);
            const int xa = x_l + f.dx, xb = x_r + f.dx, ya = y_o + f.dy, yb = y_u + f.dy;
            const int cxa = xa + m.r, cxb = xb - m.r, cya = ya + m.r, cyb = yb - m.r;
            const int cw = w - 2 * m.r, ch = h - 2 * m.r;
            const int g = m.g, R = m.R;
            gc->SetBrush(gc->CreateBrush(wxBrush(f.A)));
            gc->DrawRectangle(cxa, cya, cw, ch);
            // Paints one quarter of a round fade: the gradient is centred on the corner centre,
            // and the R x R square beside it cuts out the outer quarter.
            auto radial = [&](int cx, int cy, int x, int y) {
                gc->SetBrush(gc->CreateRadialGradientBrush(cx, cy, cx, cy, R, stops));
                gc->DrawRectangle(x, y, R, R);
            };
            radial(cxa, cya, xa - g, ya - g);
            radial(cxb, cya, cxb, ya - g);
            radial(cxb, cyb, cxb, cyb);
            radial(cxa, cyb, xa - g, cyb);
            // Paints an edge strip whose gradient runs outwards from the line between two corner
            // centres over the length R, so that it matches the corner fades at the seams.
            auto linear = [&](int x1, int y1, int x2, int y2, int x, int y, int bw, int bh) {
                gc->SetBrush(gc->CreateLinearGradientBrush(x1, y1, x2, y2, stops));
                gc->DrawRectangle(x, y, bw, bh);
            };
            linear(cxa, cya, cxa, cya - R, cxa, ya - g, cw, R);
            linear(cxb, cya, cxb + R, cya, cxb, cya, R, ch);
            linear(cxa, cyb, cxa, cyb + R, cxa, cyb, cw, R);
            linear(cxa, cya, cxa - R, cya, xa - g, cya, R, ch);
        }
        if (rahmen)
            gc->SetBrush(border_brush(*gc, *this));
        const int t = f.t;
        const int iw = w - 2 * t, ih = h - 2 * t;
        wxGraphicsPath ring = gc->CreatePath();
        if (rundung) {
            // A corner radius above half the short side is cut to that half.
            int rc = radius > half ? half : radius;
            ring.AddRoundedRectangle(x_l, y_o, w, h, rc);
            // A border that uses up the whole shape leaves no inner area: thickness 50 on 80 x 80
            // gives -20. The ring then covers the entire shape and the fill is left out.
            if (iw > 0 && ih > 0) {
                // The inner outline keeps the outer radius while it fits. For 80 x 80 with radius
                // 38 and thickness 5 the inner side is 70, less than 76, so the radius becomes 35.
                // The fill below uses the same value and meets the border exactly.
                if (iw < 2 * rc || ih < 2 * rc)
                    rc = w <= h ? iw / 2 : ih / 2;
                ring.AddRoundedRectangle(x_l + t, y_o + t, iw, ih, rc);
            }
            // The odd-even rule leaves out the inner area, so a translucent border does not lie
            // under the fill. Without border the two outlines coincide and nothing is painted,
            // whatever brush is set.
            gc->FillPath(ring, wxODDEVEN_RULE);
            gc->SetBrush(fill_brush(*gc, *this, f));
            if (iw > 0 && ih > 0)
                gc->DrawRoundedRectangle(x_l + t, y_o + t, iw, ih, rc);
        } else {
            ring.AddRectangle(x_l, y_o, w, h);
            ring.AddRectangle(x_l + t, y_o + t, iw, ih);
            gc->FillPath(ring, wxODDEVEN_RULE);
            gc->SetBrush(fill_brush(*gc, *this, f));
            gc->DrawRectangle(x_l + t, y_o + t, iw, ih);
        }
    }
    // Ending the graphics context first brings its output to the device, so the marks drawn
    // directly on the device context lie on top.
    gc.reset();
    Geometrie_Obj::draw(dc, selected, shift, alt_oder_raster);
}

void Circle_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    std::unique_ptr<wxGraphicsContext> gc = begin_draw(dc);
    if (gc) {
        const Farben f = compute_colours(*this);
        const int w = x_r - x_l;
        const int h = y_u - y_o;
        // An ellipse without area casts no shadow.
        if (schatten && w > 0 && h > 0) {
            int g = 0;
            double p = 0;
            ellipse_shadow_metrics(w, h, groesse, g, p);
            // A radial gradient is round, so the shadow is painted as a circle in a square image
            // and then scaled to the ellipse. For 80 x 60 with g = 10 the image is 100 x 100,
            // scaled to 100 x 80 and placed 10 units left of and above the shape, plus the
            // shadow's shift.
            const int S = 2 * g + std::max(w, h);
            const int sw = w + 2 * g, sh = h + 2 * g;
            // An empty or inverted ellipse has no shadow to scale.
            if (S > 0 && sw > 0 && sh > 0) {
                wxImage img(S, S, true);
                // New alpha data starts opaque. Setting it to 0 keeps the image's corners outside
                // the circle clear.
                img.InitAlpha();
                std::fill(img.GetAlpha(), img.GetAlpha() + static_cast<size_t>(S) * S, 0);
                {
                    // The inner context has to be destroyed before the image is scaled, because
                    // its painting reaches the image at that point at the latest. The enclosing
                    // block ensures this.
                    std::unique_ptr<wxGraphicsContext> igc(wxGraphicsContext::Create(img));
                    if (igc) {
                        igc->SetPen(wxNullPen);
                        igc->SetBrush(igc->CreateRadialGradientBrush(S / 2, S / 2, S / 2, S / 2, S / 2,
                                                                     shadow_stops(f.A, f.B, p)));
                        igc->DrawEllipse(0, 0, S, S);
                    }
                }
                const wxImage scaled = img.Scale(sw, sh, wxIMAGE_QUALITY_NORMAL);
                gc->DrawBitmap(wxBitmap(scaled), x_l + f.dx - g, y_o + f.dy - g, sw, sh);
            }
        }
        if (rahmen)
            gc->SetBrush(border_brush(*gc, *this));
        const int t = f.t;
        wxGraphicsPath ring = gc->CreatePath();
        ring.AddEllipse(x_l, y_o, w, h);
        ring.AddEllipse(x_l + t, y_o + t, w - 2 * t, h - 2 * t);
        gc->FillPath(ring, wxODDEVEN_RULE);
        gc->SetBrush(fill_brush(*gc, *this, f));
        gc->DrawEllipse(x_l + t, y_o + t, w - 2 * t, h - 2 * t);
    }
    gc.reset();
    Geometrie_Obj::draw(dc, selected, shift, alt_oder_raster);
}
