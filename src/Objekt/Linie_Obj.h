#pragma once
// The polyline: a chain of points joined by horizontal and vertical segments,
// drawn as a band in the line colour on a wider band in the border colour.
// Its rectangle follows from the points and the two widths. It is lengthened
// and bent only at its two ends (the editor's modes 7 and 8).
#include "Objekt/Objekt.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <vector>

struct Linienpunkt
{
    int32_t x = 0;
    int32_t y = 0;
    // 0 added during the current end-point edit, 1 fixed, 2 the grabbed end.
    int32_t state = 0;
    int32_t saved_x = 0;
    int32_t saved_y = 0;
};

// One filled figure of a band: a rectangle or an ellipse in its bounding box.
struct Linienfigur
{
    bool ellipse = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Linienfigur& o) const
    {
        return ellipse == o.ellipse && x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

class Linie_Obj : public Objekt, public Linienpunkte
{
public:
    // Never interpreted; kept in both stored forms.
    int32_t Type = 0;
    std::vector<Linienpunkt> points;
    int32_t boarder_with = 1;
    int32_t line_with = 10;
    wxColour boarder_colour;  // unset until a format is applied
    wxColour line_colour;
    int32_t restore_x = 0;
    int32_t restore_y = 0;

    // Rectangle 0, 0, 200, 0 and two points at (0, 0).
    explicit Linie_Obj(const wxString& name);
    // The same without a name.
    Linie_Obj() : Linie_Obj(wxString()) {}
    Linie_Obj(const Linie_Obj&) = default;
    ~Linie_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // 7 the first end, 8 the last end (each aligned to the pointer), 2 move, 0.
    int hit_handles(int x, int y) override;
    void save_Position() override;
    // The own part of the binary form: the type alone.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    int get_left() override;
    int get_right() override;
    int get_top() override;
    int get_bottom() override;
    void move_by(int dx, int dy, bool snap) override;
    Objekt* clone() override;
    // Scales every point into the new rectangle.
    void set_rect(int x, int y, int width, int height) override;
    int get_Position_mode() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // ---- end-point editing (codes 7 first end, 8 last end) ----
    // 1 on the first point's handle, -1 on the last one's, 0 otherwise.
    int hit_End(int x, int y) const;
    void align_first_Point(int x, int y) override;
    void align_last_Point(int x, int y) override;
    void add_Point(int x, int y, int ende) override;
    void cancel_Point_edit(int ende) override;
    bool has_same_Points(const Linienpunkte& andere) const override;
    void set_first_Point(int x, int y);
    void set_last_Point(int x, int y);

    // ---- style ----
    void save_Format();
    void apply_Format();
    // The values of a confirmed property dialog: one undo step at most, then
    // the style is stored as the format.
    void apply_dialog(Objektliste* liste, const wxColour& rand, const wxColour& linie,
                      int32_t linienstaerke, int32_t randstaerke);

    // Sets the rectangle and the drawn extent from the points and widths.
    void update_bounds();
    // The figures that fill the segments with half width w, in drawing order.
    std::vector<Linienfigur> segment_figures(int w) const;

    int32_t get_Type() const { return Type; }
    void set_Type(int32_t v) { Type = v; }
    int32_t get_line_with() const { return line_with; }
    void set_line_with(int32_t v) { line_with = v; }
    int32_t get_boarder_with() const { return boarder_with; }
    void set_boarder_with(int32_t v) { boarder_with = v; }
    wxColour get_line_colour() const { return line_colour; }
    void set_line_colour(const wxColour& c) { line_colour = c; }
    wxColour get_boarder_colour() const { return boarder_colour; }
    void set_boarder_colour(const wxColour& c) { boarder_colour = c; }

    // The Objekt part, "Type", the widths and colours (XML only), at top
    // level "Objekt_Typ" "Linie_Obj", and the points as the element's child
    // "Points" with one "point_<n>" ("x", "y") each; read, the rectangle
    // follows from them.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Linie_Obj);

    void draw_Handle(wxDC& dc, int x, int y);
    // Places point `end` next to point `nachbar` on the axis nearer the pointer.
    void align_Point(size_t end, size_t nachbar, int x, int y);
};
