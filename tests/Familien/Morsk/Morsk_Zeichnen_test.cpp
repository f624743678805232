// Drawing of the controller button and text in the controller's pixel fonts:
// the button's wrapping, its active look and the text's extent.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"

namespace Morsk_Zeichnen_test {

TEST(MorskZeichnen, ButtonTextWrapsBetweenWordsOnly)
{
    auto breite = [](const wxString& s) {
        int w = 0;
        for (wxUniChar c : s)
            w += get_glyph_width_Qztech(6, uint16_t(c.GetValue()));
        return w;
    };
    const int zeile = get_glyph_height_Qztech(6, 'T');
    ASSERT_GT(zeile, 0);
    Button_Obj_Morsk b;
    // Just wide enough for the first word: the second goes onto a line of its own.
    b.x_r = b.x_l + 16 + breite("Heizung ") + 1;
    EXPECT_EQ(b.get_Texthoehe("Heizung Aus", 6), 2 * zeile);
    EXPECT_EQ(b.get_Texthoehe("Heizung", 6), zeile);
    // A word wider than the button is never split.
    b.x_r = b.x_l + 16 + 5;
    EXPECT_EQ(b.get_Texthoehe("Vorlauftemperatur", 6), zeile);
    EXPECT_EQ(b.get_Texthoehe("", 6), 0);
    EXPECT_EQ(b.get_Texthoehe("   ", 6), 0);
    b.x_r = b.x_l + 250;
    EXPECT_EQ(b.get_Texthoehe("Heizung Aus", 6), zeile);
}

namespace {

wxColour pixel(const wxBitmap& b, int x, int y)
{
    const wxImage i = b.ConvertToImage();
    return wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y));
}

wxBitmap zeichne(Objekt& o, bool shift, bool koord)
{
    wxBitmap b(300, 100);
    wxMemoryDC dc(b);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    o.draw(dc, false, shift, koord);
    dc.SelectObject(wxNullBitmap);
    return b;
}

}  // namespace

TEST(MorskZeichnen, ButtonShowsItsActiveLookWhilePreviewed)
{
    Button_Obj_Morsk b;
    b.Text.clear();
    b.m_typ = 3;
    // The face's top half shows the first colour of the state.
    EXPECT_EQ(pixel(zeichne(b, false, false), 125, 5), wxColour(25, 154, 239));
    EXPECT_EQ(pixel(zeichne(b, true, false), 125, 5), wxColour(230, 101, 82));
    EXPECT_EQ(pixel(zeichne(b, false, true), 125, 5), wxColour(230, 101, 82));
    b.m_typ = 1;
    EXPECT_EQ(pixel(zeichne(b, true, true), 125, 5), wxColour(25, 154, 239)) << "one state only";
    b.m_typ = 6;
    b.m_farbschema = 2;
    b.m_button2_farbe1 = wxColour(8, 16, 24);
    EXPECT_EQ(pixel(zeichne(b, true, false), 125, 5), wxColour(8, 16, 24));
    EXPECT_EQ(b.shown_x_l, b.x_l);
    EXPECT_EQ(b.shown_x_r, b.x_r);
}

TEST(MorskZeichnen, TextCoversItsGlyphs)
{
    CAN_Qztech_Obj v;
    v.x_l = 20;
    v.y_o = 10;
    v.VorText = "T=";
    v.NachText = "C";
    zeichne(v, false, false);
    int breite = 0;
    for (wxUniChar c : v.get_Anzeigetext())
        breite += get_glyph_width_Qztech(6, uint16_t(c.GetValue()));
    EXPECT_GT(breite, 0);
    EXPECT_EQ(v.shown_x_l, 20);
    EXPECT_EQ(v.shown_x_r - v.shown_x_l, breite);
    EXPECT_GT(v.y_u, v.y_o);
}

TEST(MorskZeichnen, ACornerDraggedWithCtrlKeepsTheProportionsAtTheNextDraw)
{
    Button_Obj_Morsk b;
    b.x_r = 500;
    b.set_Eckenmarke(4, true);
    zeichne(b, false, false);
    EXPECT_EQ(b.x_r, 250);
    EXPECT_EQ(b.y_u, 30);
    b.x_r = 500;
    zeichne(b, false, false);
    EXPECT_EQ(b.x_r, 500) << "the mark is used once";
    b.set_Eckenmarke(4, false);
    zeichne(b, false, false);
    EXPECT_EQ(b.x_r, 500);
}

}  // namespace Morsk_Zeichnen_test
