/*
 * Describes the stored fields of the filled shapes in two tables, the style and the rectangle's
 * rounding, and builds each class's composition from them behind the Objekt part. A table entry
 * ties a name to a member and a settings key, and scatter and gather walk the same table, so
 * writing and reading keep one order. The preview for the property dialog is made from temporary
 * shapes that take the edited style and paint themselves through their normal draw.
 */
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/uebersetzt.h"
#include <wx/xml/xml.h>

namespace {
// The style's settings keys, written colours first.
Formatschluessel Farbschluessel(const char* schluessel)
{
    return Formatschluessel(schluessel).an(-1);
}

// The style record's fields, shared by both shapes, with their keys of the
// format transfer.
const Feld<Rechteckstil> geometrie_felder[] = {
    {"farbe_rechteck", &Rechteckstil::farbe_rechteck, Farbschluessel("Rechteck_prop_colour_rechteck")},
    {"deckkraft", &Rechteckstil::deckkraft, Formatschluessel("Rechteck_prop_deckkraft")},
    {"schatten", &Rechteckstil::schatten, Formatschluessel("Rechteck_prop_show_schatten")},
    {"farbe_schatten", &Rechteckstil::farbe_schatten, Farbschluessel("Rechteck_prop_colour_schatten")},
    {"deckkraft_schatten", &Rechteckstil::deckkraft_schatten, Formatschluessel("Rechteck_prop_deckkraft_schatten")},
    {"winkel", &Rechteckstil::winkel, Formatschluessel("Rechteck_prop_winkel")},
    {"abstand", &Rechteckstil::abstand, Bereich::Groesse, Formatschluessel("Rechteck_prop_abstand")},
    {"groesse", &Rechteckstil::groesse, Bereich::Groesse, Formatschluessel("Rechteck_prop_groesse")},
    {"verlauf", &Rechteckstil::verlauf, Formatschluessel("Rechteck_prop_show_verlauf")},
    {"farbe_verlauf", &Rechteckstil::farbe_verlauf, Farbschluessel("Rechteck_prop_colour_verlauf")},
    {"richtung", &Rechteckstil::richtung, Formatschluessel("Rechteck_prop_richtung")},
    {"deckkraft_verlauf", &Rechteckstil::deckkraft_verlauf, Formatschluessel("Rechteck_prop_deckkraft_verlauf")},
    {"rahmen", &Rechteckstil::rahmen, Formatschluessel("Rechteck_prop_show_rahmen")},
    {"farbe_rahmen", &Rechteckstil::farbe_rahmen, Farbschluessel("Rechteck_prop_colour_rahmen")},
    {"deckkraftrahmen", &Rechteckstil::deckkraftrahmen, Formatschluessel("Rechteck_prop_deckkraft_rahmen")},
    {"dicke", &Rechteckstil::dicke, Bereich::Groesse, Formatschluessel("Rechteck_prop_dicke")},
};
const Feldliste<Rechteckstil> geometrie_liste(geometrie_felder);

const Feld<Rectangle_Obj> rechteck_felder[] = {
    {"rundung", &Rectangle_Obj::rundung, Formatschluessel("Rechteck_prop_show_rundung")},
    {"radius", &Rectangle_Obj::radius, Bereich::Groesse, Formatschluessel("Rechteck_prop_radius")},
};
// These two fields go beyond the shared style. The circle's composition takes geometrie_liste
// alone, so a circle neither stores a rounding nor carries one in its format transfer.
const Feldliste<Rectangle_Obj> rechteck_liste(rechteck_felder);

using G = Geometrie_Obj;
using R_Geometrie_Obj = Rectangle_Obj;
using C = Circle_Obj;

// An object read from an element: named by the element when it holds a name
// (an empty one too), else by the default name a new one gets.
template <class K>
Objekt* aus_Element(XmlKnoten element)
{
    // Asked of the walk the load then reads the object's fields from.
    static const uint32_t bezeichnung = xml_namen::nummer("Bezeichnung");
    return XmlLesung(element).wert(bezeichnung) ? new K(Ohne_Vorgabename{}) : new K();
}
}  // namespace

// Globals of one file are constructed in the order of their definition, so the field lists have to
// stand above the compositions that take them. The base shape gives just its name; the rectangle
// and the circle pass an Objektklasse with a drag number and the function that makes them from an
// element.
const Zusammensetzung<G> G::zusammensetzung("Geometrie_Obj", {Teil<G>::Basis<Objekt>(), Teil<G>(geometrie_liste)});
const Zusammensetzung<R_Geometrie_Obj> R_Geometrie_Obj::zusammensetzung(
    Objektklasse<R_Geometrie_Obj>("Rectangle_Obj", Dragnummer(29), false, &aus_Element<R_Geometrie_Obj>),
    {Teil<R_Geometrie_Obj>::Basis<Objekt>(), Teil<R_Geometrie_Obj>(geometrie_liste),
     Teil<R_Geometrie_Obj>(rechteck_liste)});
// The circle takes the shape's format transfer (Geometrie_Obj's).
const Zusammensetzung<C> C::zusammensetzung(Objektklasse<C>("Circle_Obj", Dragnummer(30), false, &aus_Element<C>),
                                            {Teil<C>::Basis<Objekt>(), Teil<C>(geometrie_liste)});

// ---------------------------------------------------------------- Geometrie_Obj

Geometrie_Obj::Geometrie_Obj()
{
    x_r = x_l + 80;
    y_u = y_o + 80;
}

int Geometrie_Obj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

// Writes the style record alone. Rectangle_Obj and Circle_Obj override this with their own part
// and do not call up, so a plain scatter on one of them leaves the style out.
void Geometrie_Obj::scatter(Objektpuffer& buffer)
{
    geometrie_liste.scatter(buffer, *this);
}

void Geometrie_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    geometrie_liste.gather(buffer, *this, cursor);
}

ZUSAMMENSETZUNG_FORMEN(Geometrie_Obj)

Objekt* Geometrie_Obj::clone()
{
    return new Geometrie_Obj(*this);
}

int Geometrie_Obj::get_Position_mode()
{
    return 1;
}

bool Geometrie_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    // Adds the properties entry to whatever the Objekt part already offers.
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

ZUSAMMENSETZUNG_FORMAT(Geometrie_Obj)

namespace {
// The style record as the rectangle dialog edits it, onto a shape.
void uebernimm(Geometrie_Obj& o, const Rechteckwerte& w)
{
    // Assigning through the Rechteckstil reference replaces the style fields and leaves the
    // shape's position, name and rounding as they were. The rounding therefore has to be set
    // separately for a rectangle.
    static_cast<Rechteckstil&>(o) = w;
}
}  // namespace

void male_Rechteckvorschau(wxDC& dc, const Rechteckwerte& w, int16_t mode)
{
    // Mode 7 paints a circle, and any other value falls to the rectangle.
    if (mode == 7) {
        Circle_Obj c;
        uebernimm(c, w);
        // The sample is 100 units wide and high, from 50 to 150, which leaves 50 units on the left
        // and top for the shadow. Drawing it with three false flags keeps selection marks, name
        // and frame out of the preview.
        c.x_l = c.y_o = 50;
        c.x_r = c.y_u = 150;
        c.draw(dc, false, false, false);
    } else {
        Rectangle_Obj r;
        uebernimm(r, w);
        // Without this flag the sample keeps the rounding 0 of a new rectangle and is painted with
        // square corners.
        if (w.mit_rundung) {
            r.rundung = w.rundung;
            r.radius = w.radius;
        }
        r.x_l = r.y_o = 50;
        r.x_r = r.y_u = 150;
        r.draw(dc, false, false, false);
    }
}

// ---------------------------------------------------------------- Rectangle_Obj

Rectangle_Obj::Rectangle_Obj()
{
    set_Bezeichnung(uebersetzt("Rechteck"));
}

ZUSAMMENSETZUNG_FORMEN(Rectangle_Obj)

void Rectangle_Obj::scatter(Objektpuffer& buffer)
{
    rechteck_liste.scatter(buffer, *this);
}

// Reads through the list that scatter writes with, moving the caller's cursor past the rounding. A
// field added to the table thus changes both directions together.
void Rectangle_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    rechteck_liste.gather(buffer, *this, cursor);
}

Objekt* Rectangle_Obj::clone()
{
    return new Rectangle_Obj(*this);
}

ZUSAMMENSETZUNG_FORMAT(Rectangle_Obj)

// ---------------------------------------------------------------- Circle_Obj

Circle_Obj::Circle_Obj()
{
    set_Bezeichnung(uebersetzt("Kreis"));
}

ZUSAMMENSETZUNG_FORMEN(Circle_Obj)

void Circle_Obj::scatter(Objektpuffer&)
{
}

// Leaves the cursor where it is, matching the empty scatter. Reading anything here would shift
// whatever follows in the buffer.
void Circle_Obj::gather(const Objektpuffer&, size_t&)
{
}

Objekt* Circle_Obj::clone()
{
    return new Circle_Obj(*this);
}
