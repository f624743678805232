/*
 * Keeps a line made of horizontal and vertical segments, and draws, edits and stores it. The point
 * list is the primary data; the bounding rectangle is derived from it and from the two widths by
 * update_bounds, which runs on drawing, moving, scaling and loading. A drag begins in hit_handles,
 * which chooses the drag mode and saves the positions that move_by later offsets. Its modes 7
 * (first point) and 8 (last point) are also the values add_Point and cancel_Point_edit take for
 * the end to work on. Drawing paints two bands over the same points, both built by
 * segment_figures.
 */
#include "Objekt/Linie_Obj.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {
// The factory reads nothing from the XML node it is handed: it returns a line with an empty name,
// whose contents have to be loaded afterwards.
const Objektklasse<Linie_Obj> linie_klasse("Linie_Obj", Dragnummer(15), false,
                                            [](XmlKnoten) -> Objekt* { return new Linie_Obj(wxString()); });

// The style a line gets when nothing was stored.
const wxColour standard_line_colour(255, 0, 0);
const wxColour standard_boarder_colour(0, 0, 0);
// Counted from the centre of the line to one side. With the standard 5 and 2 the line is 11 pixels
// across and 15 including its border.
constexpr int32_t standard_line_with = 5;
constexpr int32_t standard_boarder_with = 2;

// The points follow as children of the XML element; the binary form carries
// the type alone. The style goes through the format transfer, the widths
// before the colours and the line's before the border's; a setting that is
// missing or unreadable (a hand-edited file) gives the standard style.
const Feld<Linie_Obj> linie_felder[] = {
    {"Type", &Linie_Obj::Type},
    {"boarder_with", &Linie_Obj::boarder_with, Ablage::nur_XML, Bereich::Groesse,
     Formatschluessel("Line_prop_boarder_with").an(1).sonst(standard_boarder_with)},
    {"line_with", &Linie_Obj::line_with, Ablage::nur_XML, Bereich::Groesse,
     Formatschluessel("Line_prop_line_with").an(0).sonst(standard_line_with)},
    {"boarder_colour", &Linie_Obj::boarder_colour, Ablage::nur_XML,
     Formatschluessel("Line_prop_boarder_colour").an(3).sonst(standard_boarder_colour)},
    {"line_colour", &Linie_Obj::line_colour, Ablage::nur_XML,
     Formatschluessel("Line_prop_line_colour").an(2).sonst(standard_line_colour)},
};
// The table's order is not that of the format transfer. There the an() numbers count: 0 line
// width, 1 border width, 2 line colour, 3 border colour.
const Feldliste<Linie_Obj> linie_liste(linie_felder);

}

Linie_Obj::Linie_Obj(const wxString& name) : Objekt(0, 0, 200, 0, name, nullptr)
{
    // Two points are the least an editable line has: hit_handles looks for no ends below that, and
    // add_Point does nothing.
    points.resize(2);
}

// ---------------------------------------------------------------- bounds

int Linie_Obj::get_left()
{
    // Computed in 64 bits, so that subtracting the widths from a coordinate near the lower limit
    // does not wrap before the minimum is taken. Without points the result is INT32_MAX less the
    // border width.
    int64_t m = INT32_MAX;
    for (const Linienpunkt& p : points)
        m = std::min<int64_t>(m, int64_t(p.x) - line_with);
    return static_cast<int>(m - boarder_with);
}

int Linie_Obj::get_top()
{
    int64_t m = INT32_MAX;
    for (const Linienpunkt& p : points)
        m = std::min<int64_t>(m, int64_t(p.y) - line_with);
    return static_cast<int>(m - boarder_with);
}

int Linie_Obj::get_right()
{
    int m = 0;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const bool senkrecht = points[i].x == points[i + 1].x;
        // A vertical segment's band covers x - w to x + w inclusive, hence the extra pixel; a
        // horizontal one ends w pixels beyond its point without it. With widths 5 and 2, a
        // vertical line at x = 0 gives 6 + 2 + 1 = 9, a horizontal one ending at x = 200 gives 205
        // + 2 + 1 = 208.
        m = std::max(m, points[i].x + line_with + (senkrecht ? 1 : 0));
    }
    if (n > 0)
        m = std::max(m, points[n - 1].x + line_with);
    return m + boarder_with + 1;
}

int Linie_Obj::get_bottom()
{
    int m = 0;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The mirror of get_right: here the horizontal segments are the ones that need the extra
        // pixel across their band. Differing x alone makes a segment horizontal, the same test
        // segment_figures uses.
        const bool waagerecht = points[i].x != points[i + 1].x;
        m = std::max(m, points[i].y + line_with + (waagerecht ? 1 : 0));
    }
    if (n > 0)
        m = std::max(m, points[n - 1].y + line_with);
    return m + boarder_with + 1;
}

void Linie_Obj::update_bounds()
{
    // The point setters, the align methods and add_Point do not come through here, so after them
    // the rectangle is out of date until the next draw or another caller of this method.
    x_l = shown_x_l = get_left();
    x_r = shown_x_r = get_right();
    y_o = get_top();
    y_u = get_bottom();
}

// ---------------------------------------------------------------- drawing

std::vector<Linienfigur> Linie_Obj::segment_figures(int w) const
{
    // A band reaches w pixels to either side of the points and is 2w + 1 across, put together from
    // a strip of w before the centre line and one of w + 1 that includes it. Outer ends get square
    // caps, inner corners discs. Fewer than two points give no figures.
    std::vector<Linienfigur> f;
    const int D = 2 * w;
    auto rect = [&f](int x, int y, int bw, int bh) { f.push_back({false, x, y, bw, bh}); };
    auto disc = [&f, D](int x, int y) { f.push_back({true, x, y, D, D}); };
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const int x = points[i].x, y = points[i].y;
        // The x difference alone decides the direction. A segment with dx other than 0 is laid out
        // at its first point's y and the second point's y is not looked at, so this relies on
        // segments being parallel to an axis, as align_Point makes them.
        const int dx = points[i + 1].x - x;
        const bool anfang = i == 0;
        // With a single segment both flags are true and it gets two caps. An inner corner receives
        // a disc from each of the two segments meeting there, which rounds the joint.
        const bool ende = i + 2 == n;
        if (dx > 0) {
            rect(x, y, dx, w + 1);
            rect(x, y - w, dx, w);
            if (anfang) {
                rect(x - w, y, w, w + 1);
                rect(x - w, y - w, w, w);
            } else {
                disc(x - w, y - w + 1);
            }
            if (ende) {
                // For (0,0) to (200,0) and w = 5 the strips cover x 0 to 199, the start cap -5 to
                // -1 and this end cap 200 to 204, which makes 210 by 11 pixels in all.
                rect(x + dx, y, w, w + 1);
                rect(x + dx, y - w, w, w);
            } else {
                disc(x + dx - w + 1, y - w);
            }
        } else if (dx < 0) {
            // Running leftwards, the rectangles start at the far end so that their width stays
            // positive.
            const int e = x + dx;
            rect(e, y, -dx, w + 1);
            rect(e, y - w, -dx, w);
            if (anfang) {
                rect(x, y, w, w + 1);
                rect(x, y - w, w, w);
            } else {
                disc(x - w + 1, y - w);
            }
            if (ende) {
                rect(e - w, y, w, w + 1);
                rect(e - w, y - w, w, w);
            } else {
                disc(e - w, y - w);
            }
        } else {
            const int dy = points[i + 1].y - y;
            if (dy > 0) {
                rect(x, y, w + 1, dy);
                rect(x - w, y, w, dy);
                if (anfang) {
                    rect(x, y - w, w + 1, w);
                    rect(x - w, y - w, w, w);
                } else {
                    disc(x - w, y - w + 1);
                }
                if (ende) {
                    rect(x, y + dy, w + 1, w);
                    rect(x - w, y + dy, w, w);
                } else {
                    disc(x - w + 1, y + dy - w + 1);
                }
            } else {
                // A segment of length 0 arrives here too. Its strips have height 0, but as a
                // single segment it still shows through its two caps: for w = 5 a block 11 wide
                // and 10 high.
                const int e = y + dy;
                rect(x, e, w + 1, -dy);
                rect(x - w, e, w, -dy);
                if (anfang) {
                    rect(x, y, w + 1, w);
                    rect(x - w, y, w, w);
                } else {
                    disc(x - w, y - w + 1);
                }
                if (ende) {
                    rect(x, e - w, w + 1, w);
                    rect(x - w, e - w, w, w);
                } else {
                    disc(x - w, e - w);
                }
            }
        }
    }
    return f;
}

void Linie_Obj::draw_Handle(wxDC& dc, int x, int y)
{
    // The square spans 2L + 1 pixels, exactly the area hit_End accepts, so the two must change
    // together. For L = 5 that is an 11 pixel black square with a white 9 pixel outline inside it.
    const int L = line_with;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(x - L, y - L, 2 * L + 1, 2 * L + 1);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(x - L + 1, y - L + 1, 2 * L - 1, 2 * L - 1);
}

void Linie_Obj::draw(wxDC& dc, bool selected, bool, bool)
{
    // The selection frame below uses the stored rectangle, which may lag behind point edits or
    // changed widths.
    update_bounds();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (gc) {
        // A line whose style was never set is drawn in the standard style's colours.
        auto band = [this, &gc](const wxColour& gesetzt, const wxColour& standard, int w) {
            const wxColour c = gesetzt.IsOk() ? gesetzt : standard;
            // Filled without an outline, so that a band covers exactly
            // 2w + 1 pixels across.
            gc->SetPen(wxNullPen);
            gc->SetBrush(wxBrush(c, wxBRUSHSTYLE_SOLID));
            for (const Linienfigur& f : segment_figures(w)) {
                if (f.ellipse)
                    gc->DrawEllipse(f.x, f.y, f.w, f.h);
                else
                    gc->DrawRectangle(f.x, f.y, f.w, f.h);
            }
        };
        // The border has to come first: the narrower line band then covers its middle and leaves
        // boarder_with pixels visible on either side. With 5 and 2, 11 of 15 pixels are painted
        // over.
        band(boarder_colour, standard_boarder_colour, boarder_with + line_with);
        band(line_colour, standard_line_colour, line_with);
        // Destroying the context flushes its output, so that what is drawn directly on dc from
        // here on lies on top of the bands.
        gc.reset();
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (selected && !points.empty()) {
        dc.DrawRectangle(x_l, y_o, x_r - x_l, y_u - y_o);
        draw_Handle(dc, points.front().x, points.front().y);
        draw_Handle(dc, points.back().x, points.back().y);
        // draw_Handle leaves its own pen and brush behind; the caller gets the dc back with a
        // black pen and no fill, as it would for an unselected line.
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    }
}

// ---------------------------------------------------------------- editing

int Linie_Obj::hit_End(int x, int y) const
{
    if (points.empty())
        return 0;
    const int L = line_with;
    auto on = [x, y, L](const Linienpunkt& p) {
        return p.x - L <= x && x <= p.x + L && p.y - L <= y && y <= p.y + L;
    };
    // The first point wins where both squares overlap, as on a very short line.
    if (on(points.front()))
        return 1;
    if (on(points.back()))
        return -1;
    return 0;
}

int Linie_Obj::hit_handles(int x, int y)
{
    drag_mode = 0;
    // The ends are tried before the body, since their squares lie on the line and would otherwise
    // count as a hit on it.
    const int ende = points.size() >= 2 ? hit_End(x, y) : 0;
    if (ende == 1) {
        drag_mode = 7;
        align_first_Point(x, y);
        points.front().state = 2;
        // Taken after the alignment, so cancelling the edit returns the point to its aligned
        // place.
        restore_x = points.front().x;
        restore_y = points.front().y;
    } else if (ende == -1) {
        drag_mode = 8;
        align_last_Point(x, y);
        points.back().state = 2;
        restore_x = points.back().x;
        restore_y = points.back().y;
    } else if (hit_test(x, y)) {
        drag_mode = 2;
    }
    // Runs in every mode and after any alignment, so that a following move_by starts from the
    // points as they now are.
    save_Position();
    return drag_mode;
}

void Linie_Obj::align_Point(size_t end, size_t nachbar, int x, int y)
{
    Linienpunkt& p = points[end];
    const Linienpunkt& n = points[nachbar];
    // The end takes over the neighbour's coordinate on the axis where the pointer is nearer to it,
    // which keeps the segment parallel to an axis. With the neighbour at (100,50) and the pointer
    // at (130,60), the distances are 30 and 10, so the point becomes (130,50). A tie gives a
    // vertical segment.
    if (std::abs(int64_t(n.x) - x) <= std::abs(int64_t(n.y) - y)) {
        p.x = n.x;
        p.y = y;
    } else {
        p.x = x;
        p.y = n.y;
    }
}

void Linie_Obj::align_first_Point(int x, int y)
{
    if (points.size() >= 2)
        align_Point(0, 1, x, y);
}

void Linie_Obj::align_last_Point(int x, int y)
{
    const size_t n = points.size();
    if (n >= 2)
        align_Point(n - 1, n - 2, x, y);
}

void Linie_Obj::add_Point(int x, int y, int ende)
{
    if (points.size() < 2)
        return;
    if (ende == 7) {
        // The new point has to be in the list before the alignment, which then takes the former
        // end as its neighbour.
        points.insert(points.begin(), Linienpunkt{});
        align_first_Point(x, y);
    } else if (ende == 8) {
        points.push_back(Linienpunkt{});
        align_last_Point(x, y);
    }
}

void Linie_Obj::cancel_Point_edit(int ende)
{
    // State 0 marks a point added during the edit, 2 an existing end that was grabbed, 1 a point
    // at rest. An added point is removed again, a grabbed one goes back to the restore position.
    const bool neu = std::any_of(points.begin(), points.end(),
                                 [](const Linienpunkt& p) { return p.state == 0; });
    // A line keeps at least two points, whatever the edit did.
    if (neu && points.size() > 2) {
        if (ende == 7)
            points.erase(points.begin());
        else if (ende == 8)
            points.pop_back();
    } else if (!neu && !points.empty()) {
        if (ende == 7) {
            points.front().x = restore_x;
            points.front().y = restore_y;
        } else if (ende == 8) {
            points.back().x = restore_x;
            points.back().y = restore_y;
        }
    }
    for (Linienpunkt& p : points)
        p.state = 1;
}

bool Linie_Obj::has_same_Points(const Linienpunkte& andere) const
{
    const auto* l = dynamic_cast<const Linie_Obj*>(&andere);
    // Only coordinates count, not the edit state or saved positions. Lists of different length are
    // unequal, and so is an object that is no Linie_Obj.
    return l && std::equal(points.begin(), points.end(), l->points.begin(), l->points.end(),
                           [](const Linienpunkt& a, const Linienpunkt& b) { return a.x == b.x && a.y == b.y; });
}

void Linie_Obj::set_first_Point(int x, int y)
{
    // Sets the point exactly as given, without aligning it to its neighbour.
    if (!points.empty()) {
        points.front().x = x;
        points.front().y = y;
    }
}

void Linie_Obj::set_last_Point(int x, int y)
{
    if (!points.empty()) {
        points.back().x = x;
        points.back().y = y;
    }
}

void Linie_Obj::save_Position()
{
    for (Linienpunkt& p : points) {
        p.saved_x = p.x;
        p.saved_y = p.y;
    }
}

void Linie_Obj::move_by(int dx, int dy, bool snap)
{
    // dx and dy count from the last save_Position, not from the previous call: saved at 100, a
    // move by 3 and then by 5 ends at 105, not 108. Snapping applies to the saved position before
    // the offset is added.
    for (Linienpunkt& p : points) {
        const int32_t sx = snap ? snap5(p.saved_x) : p.saved_x;
        const int32_t sy = snap ? snap5(p.saved_y) : p.saved_y;
        p.x = sx + dx;
        p.y = sy + dy;
    }
    update_bounds();
}

void Linie_Obj::set_rect(int x, int y, int width, int height)
{
    // The old extent is read once, and x_l and y_o must stay unchanged until every point is
    // scaled. Since the widths do not scale, the new bounds can differ from the requested
    // rectangle: a standard line from x 0 to 200 has bounds -7 to 208; set to x = 0 and width 430,
    // its points land at 14 and 414 and its bounds at 7 and 422.
    const int64_t bx = int64_t(x_r) - x_l;
    const int64_t by = int64_t(y_u) - y_o;
    // A rectangle without extent (bounds never updated) gives no scale: the
    // points go to the new edge instead of dividing by zero.
    for (Linienpunkt& p : points) {
        p.x = static_cast<int32_t>(x + (bx > 0 ? (int64_t(p.x) - x_l) * width / bx : 0));
        p.y = static_cast<int32_t>(y + (by > 0 ? (int64_t(p.y) - y_o) * height / by : 0));
    }
    update_bounds();
}

int Linie_Obj::get_Position_mode()
{
    return 2;
}

bool Linie_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

// ---------------------------------------------------------------- stored forms

namespace {
void save_xml_Punkte(XmlZiel element, const std::vector<Linienpunkt>& points)
{
    XmlZiel liste = element.neues_Element("Points");
    for (size_t i = 0; i < points.size(); ++i) {
        // The numbers start at 0 but only serve the element name; on loading, document order
        // decides.
        XmlZiel p = liste.neues_Element("point_", long(int(i)));
        add_xml_int(p, "x", points[i].x);
        add_xml_int(p, "y", points[i].y);
    }
}

// The points of the element's first child element; none when it has none.
std::vector<Linienpunkt> load_xml_Punkte(XmlKnoten element)
{
    auto first_element = [](XmlKnoten n) {
        for (XmlKnoten c = n ? n->GetChildren() : nullptr; c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE)
                return c;
        return XmlKnoten();
    };
    std::vector<Linienpunkt> gelesen;
    // Neither the list element nor the point elements are checked by name: the first child element
    // is the list, and each element in it is a point.
    if (XmlKnoten liste = first_element(element)) {
        // A missing coordinate takes the previous point's (0 for the first).
        Linienpunkt p;
        for (XmlKnoten c = liste->GetChildren(); c; c = c->GetNext()) {
            if (c->GetType() != wxXML_ELEMENT_NODE)
                continue;
            read_xml_int(c, "x", p.x);
            read_xml_int(c, "y", p.y);
            // The limited value is also what a following point without this coordinate inherits.
            p.x = begrenzt(p.x, Bereich::Koordinate);
            p.y = begrenzt(p.y, Bereich::Koordinate);
            gelesen.push_back(p);
        }
    }
    return gelesen;
}
}

const Zusammensetzung<Linie_Obj> Linie_Obj::zusammensetzung(
    "Linie_Obj",
    {
        Teil<Linie_Obj>::Basis<Objekt>(),
        Teil<Linie_Obj>(linie_liste),
        // A child element, so it follows the attributes wherever it stands.
        Teil<Linie_Obj>::nur_XML(
            [](XmlZiel e, Linie_Obj& k, const Xml_Schreibort&) { save_xml_Punkte(e, k.points); },
            [](XmlKnoten e, Linie_Obj& k, const Xml_Leseort&) {
                std::vector<Linienpunkt> gelesen = load_xml_Punkte(e);
                // A hand-made file with fewer than two points: one point becomes a
                // line of length 0, none keeps the points the line had.
                if (gelesen.size() == 1)
                    gelesen.push_back(gelesen.front());
                if (!gelesen.empty())
                    k.points = gelesen;
                // With 0 neither end is removed or restored; the call only puts every point to
                // state 1, so that loaded points do not pass for newly added ones.
                k.cancel_Point_edit(0);
                k.update_bounds();
            }),
    });

ZUSAMMENSETZUNG_FORMEN(Linie_Obj)

void Linie_Obj::scatter(Objektpuffer& buffer)
{
    linie_liste.scatter(buffer, *this);
}

void Linie_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    linie_liste.gather(buffer, *this, cursor);
}

Objekt* Linie_Obj::clone()
{
    return new Linie_Obj(*this);
}

// ---------------------------------------------------------------- style

ZUSAMMENSETZUNG_FORMAT(Linie_Obj)

void Linie_Obj::apply_dialog(Objektliste* liste, const wxColour& rand, const wxColour& linie,
                             int32_t linienstaerke, int32_t randstaerke)
{
    // The colours come border first but the widths line first. Both widths are int32_t, so
    // swapping them would compile unnoticed.
    Aenderung aenderung(liste);
    set_undoable_colour(aenderung, boarder_colour, rand);
    set_undoable_colour(aenderung, line_colour, linie);
    set_undoable_int(aenderung, line_with, linienstaerke);
    set_undoable_int(aenderung, boarder_with, randstaerke);
    // Follows the four setters so that it works with the new style. The rectangle is not
    // recomputed here although it depends on the widths; the next draw does that.
    save_Format();
    aenderung.fertig();
}
