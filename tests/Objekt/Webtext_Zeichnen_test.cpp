// Drawing of the web texts: the extent by the alignment, the labels with and
// without the marker file, the frames and the invalid mark.
#include <gtest/gtest.h>
#include "Basis/Datenverzeichnis.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "support/temp_dir.h"
#include <wx/dcmemory.h>

namespace Webtext_Zeichnen_test {

namespace {

// Draws the object on a white 300 x 200 picture and returns it.
wxImage zeichne(Objekt& o, bool selected, bool shift, bool position)
{
    wxBitmap b(300, 200);
    {
        wxMemoryDC dc(b);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        o.draw(dc, selected, shift, position);
    }
    return b.ConvertToImage();
}

bool hat_Rot(const wxImage& bild)
{
    for (int y = 0; y < bild.GetHeight(); ++y)
        for (int x = 0; x < bild.GetWidth(); ++x)
            if (bild.GetRed(x, y) > 200 && bild.GetGreen(x, y) < 60 && bild.GetBlue(x, y) < 60)
                return true;
    return false;
}

}  // namespace

TEST(Webtext_Zeichnen, ExtentFollowsTheAlignment)
{
    Quendel_Obj q;
    q.font = wxString("DejaVu Sans 12");
    q.Text = "Temperatur";
    q.x_l = 150;
    q.y_o = 20;
    zeichne(q, false, false, false);
    const int w = q.shown_x_r - q.shown_x_l;
    ASSERT_GT(w, 10);
    EXPECT_EQ(q.shown_x_l, 150);
    EXPECT_GT(q.y_u, 20);
    q.align = 1;
    zeichne(q, false, false, false);
    EXPECT_EQ(q.shown_x_r, 150);
    EXPECT_EQ(q.shown_x_l, 150 - w);
    q.align = 2;
    zeichne(q, false, false, false);
    EXPECT_EQ(q.shown_x_l, 150 - w / 2);
    q.Text.clear();
    zeichne(q, false, false, false);
    EXPECT_EQ(q.shown_x_r, q.shown_x_l);
}

TEST(Webtext_Zeichnen, PositionLabelShowsTheValueCodeOnlyWithTheMarkerFile)
{
    const wxString alt = Datenverzeichnis;
    hvtest::TempDir tmp;
    Datenverzeichnis = tmp.path() + "/";
    CAN_Quendel_Obj w;
    w.Bezeichnung = "Vorlauf";
    w.x_l = 120;
    w.y_o = 45;
    w.can_knoten = 1;
    w.can_index = 0x0123;
    w.can_subindex = 2;
    EXPECT_EQ(w.get_Label(false), "Vorlauf");
    EXPECT_EQ(w.get_Label(true), " x: 120 y: 45 ");
    tmp.write("Spez_PosMode_Quendel.txt", "");
    EXPECT_EQ(w.get_Label(false), "Vorlauf");
    EXPECT_EQ(w.get_Label(true), " x: 120 y: 45  $X23010201");
    w.Einheit = 0;
    EXPECT_EQ(w.get_Label(true), " x: 120 y: 45  $x23010201");
    Datenverzeichnis = alt;
}

TEST(Webtext_Zeichnen, InvalidValuesAndDropMarksAreRed)
{
    CAN_Quendel_Obj w;
    w.font = wxString("DejaVu Sans 12");
    w.Text = "20,0";
    w.x_l = 20;
    w.y_o = 20;
    EXPECT_FALSE(hat_Rot(zeichne(w, false, false, false)));
    w.set_gueltig(0);
    EXPECT_TRUE(hat_Rot(zeichne(w, false, false, false)));
    // Shift or the position view hide the invalid mark (the label is black).
    EXPECT_FALSE(hat_Rot(zeichne(w, false, true, false)));
    w.set_gueltig(1);
    w.set_drop_mark(true);
    EXPECT_TRUE(hat_Rot(zeichne(w, false, false, false)));

    // The monitoring page marks no drop target.
    Oriel_Mon_Obj m;
    m.font = wxString("DejaVu Sans 12");
    m.Text = "Kessel";
    m.x_l = 20;
    m.y_o = 20;
    m.set_drop_mark(true);
    EXPECT_FALSE(hat_Rot(zeichne(m, false, false, false)));
    EXPECT_TRUE(m.get_drop_mark());
    // A link shows its text alone.
    m.Sondertype = Oriel_Mon_Obj::LINK;
    m.VorText = "a";
    m.NachText = "https://example.org";
    zeichne(m, false, false, false);
    const int nur_Text = m.shown_x_r - m.shown_x_l;
    m.Sondertype = 0;
    zeichne(m, false, false, false);
    EXPECT_GT(m.shown_x_r - m.shown_x_l, nur_Text);
}

}  // namespace Webtext_Zeichnen_test
