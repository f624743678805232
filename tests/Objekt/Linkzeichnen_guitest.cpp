// Drawing of polylines, link areas and interface-device link texts, read back
// pixel by pixel.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <cstdio>
#include "Objekt/LinkObj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Pixelglyphen.h"
#include "Objekt/Linie_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Toggle_Link.h"
#include <functional>
#include <memory>

namespace Linkzeichnen_guitest {

namespace {
struct Bild
{
    wxBitmap bmp;
    wxMemoryDC dc;
    explicit Bild(int w = 120, int h = 80) : bmp(w, h, 24)
    {
        dc.SelectObject(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    std::string at(int x, int y)
    {
        dc.SelectObject(wxNullBitmap);
        const wxImage img = bmp.ConvertToImage();
        dc.SelectObject(bmp);
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)).GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
    }
};
// Outlines of the toolkit's pens may be blended a little at their edges.
bool hell(const std::string& c) { return c == "rgb(255, 255, 255)" || c == "rgb(239, 239, 239)"; }
bool dunkel(const std::string& c)
{
    int r = 0, g = 0, b = 0;
    return sscanf(c.c_str(), "rgb(%d, %d, %d)", &r, &g, &b) == 3 && r < 40 && g < 40 && b < 40;
}
const std::string weiss = "rgb(255, 255, 255)", schwarz = "rgb(0, 0, 0)", rot = "rgb(255, 0, 0)",
                  blau = "rgb(0, 0, 255)";
}

TEST(LinieZeichnen, LineBandLiesOnTheBorderBand)
{
    Bild b;
    Linie_Obj l{wxString()};
    l.set_first_Point(10, 20);
    l.set_last_Point(60, 20);
    l.line_with = 2;
    l.boarder_with = 1;
    l.line_colour = *wxBLUE;
    l.boarder_colour = *wxBLACK;
    l.draw(b.dc, false, false, false);
    EXPECT_EQ(l.x_l, 7);
    EXPECT_EQ(l.y_u, 25);
    EXPECT_EQ(b.at(30, 17), schwarz);
    EXPECT_EQ(b.at(30, 18), blau);
    EXPECT_EQ(b.at(30, 20), blau);
    EXPECT_EQ(b.at(30, 22), blau);
    EXPECT_EQ(b.at(30, 23), schwarz);
    EXPECT_EQ(b.at(30, 24), weiss);
    EXPECT_EQ(b.at(5, 20), weiss);
    EXPECT_EQ(b.at(7, 20), schwarz);  // the square cap reaches w = 3 before the start
}

TEST(LinieZeichnen, UnsetColoursUseTheStandardStyleAndSelectionShowsHandles)
{
    Bild b;
    Linie_Obj l{wxString()};
    l.set_first_Point(20, 40);
    l.set_last_Point(90, 40);
    l.line_with = 3;
    l.draw(b.dc, true, false, false);
    EXPECT_EQ(b.at(50, 40), rot);
    EXPECT_EQ(b.at(50, 44), schwarz);
    // Handles: a black square of side 2L+1 with a white inner outline.
    EXPECT_EQ(b.at(17, 37), schwarz);
    EXPECT_TRUE(hell(b.at(18, 38)));
    EXPECT_TRUE(dunkel(b.at(93, 43)));
}

TEST(LinkZeichnen, AreaIsFramedNeverFilledAndShowsHandlesWhenSelected)
{
    Bild b;
    LinkObj l;
    l.x_l = 10;
    l.y_o = 10;
    l.x_r = 90;
    l.y_u = 70;
    l.draw(b.dc, true, false, false);
    EXPECT_EQ(l.shown_x_l, 10);
    EXPECT_EQ(l.shown_x_r, 90);
    EXPECT_EQ(b.at(40, 10), schwarz);
    EXPECT_EQ(b.at(40, 11), weiss);
    EXPECT_EQ(b.at(60, 50), weiss);
    EXPECT_TRUE(hell(b.at(11, 11)));  // white outline inside the handle
    EXPECT_EQ(b.at(13, 13), schwarz); // the handle's black fill
    EXPECT_EQ(b.at(85, 65), schwarz);

    Bild c;
    l.draw(c.dc, true, false, true);  // frames shown and selected: red outer frame
    EXPECT_EQ(c.at(40, 10), rot);
}

TEST(LinkZeichnen, LinkTextIsPlacedByItsAlignment)
{
    Bild b(200, 60);
    PontorLinkObj p;
    p.set_Mode(1);
    p.Text = "Weiter";
    p.x_l = 100;
    p.y_o = 10;
    const wxFont f = p.get_Font();
    if (f.IsOk())
        b.dc.SetFont(f);
    wxCoord w = 0, h = 0;
    b.dc.GetTextExtent(p.Text, &w, &h);
    struct Fall { uint32_t align; int links; };
    const Fall faelle[] = {{0, 100}, {1, 100 - w}, {2, 100 - w / 2}};
    for (const Fall& fall : faelle) {
        p.align = fall.align;
        p.draw(b.dc, false, false, false);
        EXPECT_EQ(p.shown_x_l, fall.links);
        EXPECT_EQ(p.shown_x_r, fall.links + w);
        EXPECT_EQ(p.y_u, 10 + h);
        EXPECT_EQ(p.x_r, 50);
    }
    // An opaque background is filled with its own colour, border included.
    Bild c(200, 60);
    p.align = 0;
    p.invisible = 0;
    p.back_colour = 0x0000FF;  // red in the word's low byte
    p.Text = "    ";
    p.draw(c.dc, false, false, false);
    EXPECT_EQ(c.at(100, 10), rot);
    // Other modes draw nothing.
    Bild d(200, 60);
    p.set_Mode(8);
    p.draw(d.dc, true, true, true);
    EXPECT_EQ(d.at(100, 10), weiss);
}

namespace {
// Every glyph a solid 10 x 8 block.
class Blockschrift : public Pixelschriftquelle
{
public:
    std::vector<uint8_t> pixel = std::vector<uint8_t>(80, 255);
    Blockschrift() { set_Pixelschriftquelle(this); }
    ~Blockschrift() override { set_Pixelschriftquelle(nullptr); }
    Pixelglyphe get_Glyphe(Glyphenspeicher, uint16_t, int) override { return {10, 8, pixel.data()}; }
    void get_font_pixel_size(int, int* h, bool* bold) override
    {
        if (h)
            *h = 8;
        if (bold)
            *bold = false;
    }
};
}

TEST(LinkZeichnen, TextPageLinkLineIsDrawnLikeATextLine)
{
    Blockschrift schrift;
    Bild b(130, 40);
    Link_Obj_TextFo l;
    l.Text = "ab";
    l.align = 1;
    l.y_o = 10;
    l.draw(b.dc, true, false, false);
    EXPECT_EQ(l.y_u, 26);
    EXPECT_EQ(b.at(119, 14), schwarz);  // right-aligned: ends at x 120
    EXPECT_EQ(b.at(120, 16), weiss);
    EXPECT_EQ(b.at(99, 16), weiss);
    EXPECT_EQ(b.at(100, 21), schwarz);
    EXPECT_EQ(b.at(60, 10), schwarz);   // the selection ring
    EXPECT_EQ(b.at(60, 11), schwarz);
    EXPECT_EQ(b.at(60, 12), weiss);
}

// A design-time label longer than its area (the value-change button, the
// value-dependent link area, a link with a long name) stays inside the area's
// inner frame, broken at blanks, and never covers what lies beside it; so does
// the name tag a link shows when names are on.
TEST(LinkZeichnen, AreaLabelsStayInsideTheirFrame)
{
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<Objekt>()> neu;
        bool namen = false;
    } faelle[] = {
        {"value-change button",
         [] {
             auto p = std::make_unique<PM_Obj>();
             p->gueltig = 1, p->aktuell = 1;
             return std::unique_ptr<Objekt>(std::move(p));
         }},
        {"value-dependent link area", [] { return std::unique_ptr<Objekt>(std::make_unique<Toggle_Link>()); }},
        {"link area",
         [] {
             auto l = std::make_unique<LinkObj>();
             l->Bezeichnung = wxString::FromUTF8("Verbindung zur Heizungsübersicht");
             return std::unique_ptr<Objekt>(std::move(l));
         }},
        {"link name tag",
         [] {
             auto l = std::make_unique<LinkObj>();
             l->Bezeichnung = wxString::FromUTF8("Verbindung zur Heizungsübersicht");
             return std::unique_ptr<Objekt>(std::move(l));
         },
         true},
        {"value-dependent link name tag", [] { return std::unique_ptr<Objekt>(std::make_unique<Toggle_Link>()); },
         true},
    };
    for (const auto& f : faelle) {
        Bild b(200, 120);
        std::unique_ptr<Objekt> o = f.neu();
        o->x_l = 10, o->y_o = 10, o->x_r = 60, o->y_u = 60;
        o->draw(b.dc, false, f.namen, false);
        b.dc.SelectObject(wxNullBitmap);
        const wxImage img = b.bmp.ConvertToImage();
        int innen = 0, aussen = 0;
        for (int y = 0; y < img.GetHeight(); ++y)
            for (int x = 0; x < img.GetWidth(); ++x) {
                const bool dunkel = img.GetRed(x, y) < 128 && img.GetGreen(x, y) < 128 && img.GetBlue(x, y) < 128;
                if (!dunkel)
                    continue;
                if (x > 11 && x < 59 && y > 11 && y < 59)
                    ++innen;
                else if (x > 60 || y > 60)
                    ++aussen;
            }
        EXPECT_GT(innen, 20) << f.name;  // the label is there
        EXPECT_EQ(aussen, 0) << f.name;
        b.dc.SelectObject(b.bmp);
    }
}

}  // namespace Linkzeichnen_guitest
