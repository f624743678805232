// Painting of the filled shapes, checked on pixels at a few points, and a
// sheet with every variant written as a PNG for a look by eye.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/filename.h>
#include <cstdlib>
#include "Objekt/Geometrie_Obj.h"

namespace Geometrie_Zeichnen_test {

namespace {

// A white 24-bit bitmap with a memory DC on it, made anew for each case so that no earlier drawing
// shows through. A test places a shape, draws it into dc, then takes the pixels through bild() and
// compares single points.
struct Leinwand
{
    wxBitmap bmp;
    // Must stay declared after bmp: members are built in this order, so the DC selects a finished
    // bitmap, and it is destroyed first, while that bitmap still exists.
    wxMemoryDC dc;
    explicit Leinwand(int w = 140, int h = 140) : bmp(w, h, 24), dc(bmp)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    wxImage bild()
    {
        // The bitmap is taken out of the DC before the conversion, since wxWidgets does not
        // promise a readable bitmap while it is selected. Selecting it again afterwards lets a
        // test go on drawing.
        dc.SelectObject(wxNullBitmap);
        wxImage img = bmp.ConvertToImage();
        dc.SelectObject(bmp);
        return img;
    }
};

wxColour px(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// The right and lower edges are stored as position plus size, so they lie one past the last filled
// pixel: x 20 with width 80 gives x_r 100 and fills columns 20 to 99.
void place(Geometrie_Obj& o, int x, int y, int w, int h)
{
    o.x_l = x;
    o.y_o = y;
    o.x_r = x + w;
    o.y_u = y + h;
}

}  // namespace

TEST(GeometrieZeichnen, PlainRectangleFillsItsArea)
{
    Leinwand l;
    Rectangle_Obj r;
    place(r, 20, 20, 80, 80);
    r.draw(l.dc, false, false, false);
    const wxImage img = l.bild();
    EXPECT_EQ(px(img, 60, 60), wxColour(0, 255, 0));
    // One pixel in from the corner is already full colour, so an unrounded rectangle has no
    // softened or cut corner.
    EXPECT_EQ(px(img, 21, 21), wxColour(0, 255, 0));
    EXPECT_EQ(px(img, 110, 60), wxColour(255, 255, 255));
    // draw() also records the bounds it showed; with neither shadow nor selection they equal the
    // placed edges.
    EXPECT_EQ(r.shown_x_l, 20);
    EXPECT_EQ(r.shown_x_r, 100);
}

TEST(GeometrieZeichnen, ShadowLiesWhereTheAngleThrowsIt)
{
    // winkel is in degrees, (sx, sy) is the point expected in shadow and (ox, oy) its counterpart
    // on the far side. At angle 0 the shadow covers about rows 30 to 109, so row 104 is dark and
    // row 16 is untouched.
    struct Fall { int winkel; int sx, sy; int ox, oy; };
    // Distance 10, softness 1: a pixel 5 beyond the shape on the thrown side is
    // shadowed, the opposite side stays white.
    const Fall faelle[] = {
        {0, 60, 104, 60, 16},     // down
        {90, 16, 60, 104, 60},    // left
        {-90, 104, 60, 16, 60},   // right
        {180, 60, 16, 60, 104},   // up
    };
    for (const Fall& f : faelle) {
        Leinwand l;
        Rectangle_Obj r;
        place(r, 20, 20, 80, 80);
        r.schatten = 1;
        r.winkel = f.winkel;
        r.abstand = 10;
        r.groesse = 1;
        r.deckkraft_schatten = 100;
        r.draw(l.dc, false, false, false);
        const wxImage img = l.bild();
        const wxColour s = px(img, f.sx, f.sy);
        // A bound instead of an exact colour, because softness 1 may lighten the shadow slightly.
        // The centre check below shows that the shape is painted over its own shadow.
        EXPECT_LT(s.Red(), 60) << f.winkel;
        EXPECT_EQ(px(img, f.ox, f.oy), wxColour(255, 255, 255)) << f.winkel;
        EXPECT_EQ(px(img, 60, 60), wxColour(0, 255, 0)) << f.winkel;
    }
}

TEST(GeometrieZeichnen, ShadowFadesOutward)
{
    Leinwand l;
    Rectangle_Obj r;
    place(r, 20, 20, 80, 80);
    r.schatten = 1;
    r.winkel = 0;
    // With no distance the shadow sticks out only through its softness, so the three samples
    // measure the fade alone. The shape ends at row 100: row 101 is near, row 103 halfway, and row
    // 108 lies past the limit of 106.
    r.abstand = 0;
    r.groesse = 6;
    r.deckkraft_schatten = 100;
    r.draw(l.dc, false, false, false);
    const wxImage img = l.bild();
    // Below the shape the shadow reaches 6 pixels out, lighter with distance.
    const int nah = px(img, 60, 101).Red();
    const int mitte = px(img, 60, 103).Red();
    const int fern = px(img, 60, 108).Red();
    EXPECT_LT(nah, mitte);
    EXPECT_LT(mitte, 255);
    EXPECT_EQ(fern, 255);
}

TEST(GeometrieZeichnen, GradientVerticalAndHorizontal)
{
    for (int richtung : {0, 1}) {
        Leinwand l;
        Rectangle_Obj r;
        place(r, 20, 20, 100, 100);
        r.farbe_rechteck = wxColour(255, 0, 0);
        r.verlauf = 1;
        r.farbe_verlauf = wxColour(0, 0, 255);
        r.richtung = richtung;
        r.draw(l.dc, false, false, false);
        const wxImage img = l.bild();
        // Direction 0 runs from top to bottom, 1 from left to right. The samples sit about 2
        // pixels inside a 100 pixel span, so a linear blend gives roughly 255 * 0.975 = 249 for
        // the starting colour and 6 for the other, within the bounds of 240 and 15.
        const wxColour anfang = richtung ? px(img, 22, 70) : px(img, 70, 22);
        const wxColour ende = richtung ? px(img, 117, 70) : px(img, 70, 117);
        // These two points lie at the same position along the gradient but on opposite sides, so
        // they must match exactly.
        const wxColour quer1 = richtung ? px(img, 70, 22) : px(img, 22, 70);
        const wxColour quer2 = richtung ? px(img, 70, 117) : px(img, 117, 70);
        EXPECT_GT(anfang.Red(), 240) << richtung;
        EXPECT_LT(anfang.Blue(), 15) << richtung;
        EXPECT_GT(ende.Blue(), 240) << richtung;
        EXPECT_LT(ende.Red(), 15) << richtung;
        EXPECT_EQ(quer1, quer2) << "constant across the gradient, " << richtung;
    }
}

TEST(GeometrieZeichnen, BorderRingInsideAndZeroFillOpacity)
{
    Leinwand l;
    Circle_Obj c;
    place(c, 20, 20, 100, 100);
    c.rahmen = 1;
    c.dicke = 10;
    c.farbe_rahmen = wxColour(0, 0, 255);
    // Fill opacity 0 must not affect the border. The circle has centre (70, 70) and radius 50: x
    // 25 is 5 pixels into the 10 wide ring, while (22, 22) is about 68 from the centre.
    c.deckkraft = 0;
    c.draw(l.dc, false, false, false);
    const wxImage img = l.bild();
    EXPECT_EQ(px(img, 25, 70), wxColour(0, 0, 255));    // inside the ring
    EXPECT_EQ(px(img, 70, 70), wxColour(255, 255, 255)); // transparent fill
    EXPECT_EQ(px(img, 22, 22), wxColour(255, 255, 255)); // outside the ellipse
}

TEST(GeometrieZeichnen, ThickBorderOnRoundedRectangleFillsAll)
{
    Leinwand l;
    Rectangle_Obj r;
    place(r, 20, 20, 20, 20);
    r.rundung = 1;
    r.radius = 4;
    r.rahmen = 1;
    // Twice 12 is more than the side of 20, so the inner area would have size -4. The border then
    // has to cover the centre instead of leaving the fill or an inverted inner shape there.
    r.dicke = 12;
    r.farbe_rahmen = wxColour(255, 0, 0);
    r.draw(l.dc, false, false, false);
    const wxImage img = l.bild();
    EXPECT_EQ(px(img, 30, 30), wxColour(255, 0, 0));
}

TEST(GeometrieZeichnen, EllipseShadowAndEmptyShapes)
{
    Leinwand l;
    Circle_Obj c;
    place(c, 20, 20, 80, 80);
    c.schatten = 1;
    c.deckkraft_schatten = 100;
    c.winkel = 0;
    c.abstand = 10;
    c.draw(l.dc, false, false, false);
    Circle_Obj leer;
    // Zero width and height with a shadow, and below also with rounding, are edge cases for the
    // size calculations: drawing them must simply return and leave the sampled pixels of the
    // circle alone.
    place(leer, 5, 5, 0, 0);
    leer.schatten = 1;
    leer.draw(l.dc, false, false, false);
    Rectangle_Obj leer_r;
    place(leer_r, 5, 5, 0, 0);
    leer_r.schatten = 1;
    leer_r.rundung = 1;
    leer_r.draw(l.dc, false, false, false);
    const wxImage img = l.bild();
    // The circle ends at row 100 and its shadow is thrown 10 further down, so row 105 is inside
    // it. The loose bound allows for the default softness, which this test does not set.
    EXPECT_LT(px(img, 60, 105).Red(), 200);              // shadow under the circle
    EXPECT_EQ(px(img, 60, 15), wxColour(255, 255, 255)); // none above
}

TEST(GeometrieZeichnen, SelectionHandles)
{
    Leinwand l;
    Rectangle_Obj r;
    place(r, 20, 20, 80, 80);
    r.draw(l.dc, true, false, false);
    const wxImage img = l.bild();
    EXPECT_EQ(px(img, 20, 20), wxColour(0, 0, 0));
    // Red and blue are checked because the default fill is pure green: both are 0 there, so high
    // values can only come from the handle's white line.
    const wxColour w = px(img, 21, 21);
    EXPECT_GT(w.Red(), 200) << "white inner outline of the handle";
    EXPECT_GT(w.Blue(), 200);
    EXPECT_EQ(px(img, 23, 23), wxColour(0, 0, 0));
    // This point lies inside the lower right corner, showing that the handles are not limited to
    // the upper left one.
    EXPECT_EQ(px(img, 95, 95), wxColour(0, 0, 0));
    EXPECT_EQ(px(img, 60, 20), wxColour(0, 0, 0));  // outline
}

// Every variant on one sheet, for a look by eye: written when HV_SHAPES_PNG
// names a file.
TEST(GeometrieZeichnen, SheetOfVariants)
{
    Leinwand l(700, 260);
    int x = 20;
    // Captures x by reference and moves it on by the width plus a gap of 40. The five shapes start
    // at 20, 140, 280, 410 and 530, and the last ends at 650, inside the 700 wide sheet.
    auto naechster = [&](Geometrie_Obj& o, int w, int h) {
        place(o, x, 30, w, h);
        x += w + 40;
    };
    Rectangle_Obj a;
    naechster(a, 80, 80);
    Rectangle_Obj b;
    b.schatten = 1; b.abstand = 8; b.groesse = 5; b.rundung = 1; b.radius = 12;
    b.rahmen = 1; b.dicke = 4; b.farbe_rahmen = wxColour(0, 0, 160);
    naechster(b, 100, 60);
    Rectangle_Obj c;
    c.verlauf = 1; c.farbe_rechteck = wxColour(255, 200, 0); c.farbe_verlauf = wxColour(200, 0, 0);
    c.richtung = 1; c.schatten = 1;
    naechster(c, 90, 90);
    Circle_Obj d;
    d.schatten = 1; d.abstand = 10; d.groesse = 8;
    naechster(d, 80, 80);
    Circle_Obj e;
    e.rahmen = 1; e.dicke = 6; e.deckkraft = 30; e.verlauf = 1; e.farbe_verlauf = wxColour(0, 0, 255);
    e.schatten = 1; e.winkel = 135;
    naechster(e, 120, 60);
    // Three of the shapes get one draw flag apiece, so the sheet also shows the states that the
    // flags select; b is the one drawn with selection handles.
    for (Geometrie_Obj* o : std::vector<Geometrie_Obj*>{&a, &b, &c, &d, &e})
        o->draw(l.dc, o == &b, o == &c, o == &d);
    const wxImage img = l.bild();
    // The centre of the plain rectangle a, which keeps the test meaningful when no file is asked
    // for.
    EXPECT_EQ(px(img, 60, 70), wxColour(0, 255, 0));
    if (const char* ziel = std::getenv("HV_SHAPES_PNG")) {
        // wxImage can save PNG only if its PNG handler was registered beforehand; otherwise
        // SaveFile returns false and the test fails.
        EXPECT_TRUE(img.SaveFile(wxString::FromUTF8(ziel), wxBITMAP_TYPE_PNG));
    }
}

}  // namespace Geometrie_Zeichnen_test
