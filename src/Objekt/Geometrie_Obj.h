#pragma once
// The filled page shapes: a style record (fill, soft shadow, gradient,
// border) shared by rectangles and circles, with its binary and XML forms,
// the format transfer through the settings store, the corner handles and the
// selection marks.
#include "Objekt/Objekt.h"
#include "Dialoge/Dialogwerte.h"
#include <wx/colour.h>
#include <memory>

template <class K>
class Zusammensetzung;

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
    void edit_properties(Objektliste* liste) override;
    int hit_handles(int x, int y) override;
    void scatter_all(Objektpuffer& buffer) override;
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    bool has_Menuepunkt(int index) override;
    virtual void save_Format();
    virtual void apply_Format();

    // The values of `neu` from fill to gradient through the undoable setters.
    void apply_undoable(Objektliste* liste, const Geometrie_Obj& neu, bool& erste);
    // The border values of `neu` through the undoable setters (after the rounding).
    void apply_undoable_Rahmen(Objektliste* liste, const Geometrie_Obj& neu, bool& erste);

    // Drawing helpers shared by the shapes.
    // p x 255 / 100 truncated, with p clamped to 0..100.
    static unsigned char alpha_of(int32_t prozent);
    // Shadow offset for the angle and distance.
    static void shadow_offset(int32_t winkel, int32_t abstand, int& dx, int& dy);
    // Notes the drawn extent, leaves the black pen and transparent brush on
    // the device context for the outline and returns the antialiased
    // graphics context (without pen) the shape is painted with.
    std::unique_ptr<wxGraphicsContext> begin_draw(wxDC& dc);

private:
    // The parts in stored order; it drives both forms and the format transfer.
    static const Zusammensetzung<Geometrie_Obj> zusammensetzung;
};

class Rectangle_Obj : public Geometrie_Obj
{
public:
    int32_t rundung = 0;
    int32_t radius = 3;

    Rectangle_Obj();
    Rectangle_Obj(const Rectangle_Obj&) = default;
    ~Rectangle_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void edit_properties(Objektliste* liste) override;
    void scatter_all(Objektpuffer& buffer) override;
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;
    void save_Format() override;
    void apply_Format() override;

    // The caller owns the result.
    static Rectangle_Obj* create_from_binary(const Objektpuffer& buffer);

private:
    // The parts in stored order; it drives both forms and the format transfer.
    static const Zusammensetzung<Rectangle_Obj> zusammensetzung;
};

class Circle_Obj : public Geometrie_Obj
{
public:
    Circle_Obj();
    Circle_Obj(const Circle_Obj&) = default;
    ~Circle_Obj() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void edit_properties(Objektliste* liste) override;
    void scatter_all(Objektpuffer& buffer) override;
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;

    static Circle_Obj* create_from_binary(const Objektpuffer& buffer);

private:
    // The parts in stored order; it drives both forms (the format transfer is the shapes' own).
    static const Zusammensetzung<Circle_Obj> zusammensetzung;
};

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
