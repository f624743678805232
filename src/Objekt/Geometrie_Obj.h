#pragma once
// The filled page shapes: a style record (fill, soft shadow, gradient,
// border) shared by rectangles and circles, with its binary and XML forms,
// the format transfer through the settings store, the corner handles and the
// selection marks.
#include "Objekt/Objekt.h"
#include "Dialoge/Dialogwerte.h"
#include <wx/colour.h>
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <memory>

class wxGraphicsContext;

// The style fields (farbe_rechteck to dicke) come from Rechteckstil, the
// record the property dialog edits.
class Geometrie_Obj : public Objekt, public Rechteckstil
{
public:
    // An 80 x 80 green square without shadow, gradient or border.
    Geometrie_Obj();
    Geometrie_Obj(const Geometrie_Obj&) = default;
    ~Geometrie_Obj() override = default;

    // Selection marks only; the subclasses paint the shape first.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    // The style record's part.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    virtual void save_Format();
    virtual void apply_Format();

    // Drawing helpers shared by the shapes.
    // p x 255 / 100 truncated, with p clamped to 0..100.
    static unsigned char alpha_of(int32_t prozent);
    // Shadow offset for the angle and distance.
    static void shadow_offset(int32_t winkel, int32_t abstand, int& dx, int& dy);
    // Notes the drawn extent, leaves the black pen and transparent brush on
    // the device context for the outline and returns the antialiased
    // graphics context (without pen) the shape is painted with.
    std::unique_ptr<wxGraphicsContext> begin_draw(wxDC& dc);

    // The Objekt part, then the style record's; the format transfer carries the style.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Geometrie_Obj);
};

// Made for an element that names the object: the default name, which the
// catalogs' lookup gives (most of making the object), is left out.
struct Ohne_Vorgabename
{
};

class Rectangle_Obj : public Geometrie_Obj
{
public:
    int32_t rundung = 0;
    int32_t radius = 3;

    Rectangle_Obj();
    explicit Rectangle_Obj(Ohne_Vorgabename) {}
    Rectangle_Obj(const Rectangle_Obj&) = default;
    ~Rectangle_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The rounding's part.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    void save_Format() override;
    void apply_Format() override;

    // The Objekt part, the style record's, then "rundung" and "radius"; the
    // format transfer carries the style and the rounding.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Rectangle_Obj);
};

class Circle_Obj : public Geometrie_Obj
{
public:
    Circle_Obj();
    explicit Circle_Obj(Ohne_Vorgabename) {}
    Circle_Obj(const Circle_Obj&) = default;
    ~Circle_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // A circle has no own part.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;

    // The Objekt part, then the style record's (the format transfer is the shapes' own).
    ZUSAMMENSETZUNG_DEKLARATIONEN(Circle_Obj);
};

// The property dialog's preview of the style in its mode (6 rectangle with
// its rounding, 7 circle), painted by the shapes' own drawing.
void male_Rechteckvorschau(wxDC& dc, const Rechteckwerte& werte, int16_t mode);

// Metrics of a rectangle's soft shadow: core radius f, half edge width g,
// corner centre distance r, gradient radius R and the solid stop position p.
struct Schatten_Masse
{
    int f = 0, g = 0, r = 0, R = 0;
    double p = 0;
};
Schatten_Masse rectangle_shadow_metrics(int w, int h, bool rund, int radius, int groesse);
// Half edge width g and stop position p of an ellipse's shadow.
void ellipse_shadow_metrics(int w, int h, int groesse, int& g, double& p);
