// The rotary-knob dialog on its own (no object opens it): the layout's
// initial state, the rows of both grids, the two knob states, the limited
// knob's picture, wheel steps and the colour rows.
#include <gtest/gtest.h>
#include "Basis/uebersetzt.h"
#include "Dialoge/Myknob_prop.h"
#include "Dialoge/WertProperty.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/propgrid/props.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace Myknob_prop_guitest {

namespace {

wxImage bild(const wxStaticBitmap* b)
{
    return b->GetBitmap().ConvertToImage();
}

// Outlines may be smoothed: a point counts as drawn when a pixel within one
// of it is dark.
bool dunkel_bei(const wxImage& i, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= i.GetWidth() || py >= i.GetHeight())
                continue;
            if (i.GetRed(px, py) + i.GetGreen(px, py) + i.GetBlue(px, py) < 3 * 100)
                return true;
        }
    return false;
}

bool farbe_bei(const wxImage& i, int x, int y, const wxColour& c)
{
    return i.GetRed(x, y) == c.Red() && i.GetGreen(x, y) == c.Green() && i.GetBlue(x, y) == c.Blue();
}

int zaehle(const wxImage& i, const wxColour& c)
{
    int n = 0;
    for (int y = 0; y < i.GetHeight(); ++y)
        for (int x = 0; x < i.GetWidth(); ++x)
            n += farbe_bei(i, x, y, c);
    return n;
}

void drehe(wxPropertyGrid* grid, int rotation)
{
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.m_wheelRotation = rotation;
    e.m_wheelDelta = 120;
    e.SetEventObject(grid);
    grid->GetEventHandler()->ProcessEvent(e);
}

void klicke(wxRadioButton* r)
{
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, r->GetId());
    e.SetEventObject(r);
    e.SetInt(1);
    r->GetEventHandler()->ProcessEvent(e);
}

void klicke(wxCheckBox* c, bool an)
{
    c->SetValue(an);
    wxCommandEvent e(wxEVT_CHECKBOX, c->GetId());
    e.SetEventObject(c);
    e.SetInt(an);
    c->GetEventHandler()->ProcessEvent(e);
}

const wxColour ROT(255, 0, 0), BLAU(0, 0, 255);

}  // namespace

TEST(Drehknopf, LayoutStartsWithEmptyPicturesAndItsBoxes)
{
    knob_prop d(nullptr, wxID_ANY, "Eigenschaften", wxDefaultPosition, wxSize(-1, -1), wxDEFAULT_DIALOG_STYLE);
    EXPECT_FALSE(d.bitmap_endlos->GetBitmap().IsOk());
    EXPECT_EQ(d.bitmap_endlos->GetSize(), wxSize(120, 120));
    EXPECT_EQ(d.bitmap_begrenzt->GetSize(), wxSize(120, 120));
    EXPECT_TRUE(d.check_wert_anzeigen->GetValue());
    EXPECT_TRUE(d.check_bez_anzeigen->GetValue());
    EXPECT_TRUE(d.check_bez_transparent->GetValue());
    EXPECT_FALSE(d.check_wert_transparent->GetValue());
    EXPECT_EQ(d.grid_endlos->GetRoot()->GetChildCount(), 0u);
    EXPECT_EQ(d.choice_wert_schriftart->GetCount(), 0u);
    ASSERT_EQ(d.choice_bez_ausrichtung->GetCount(), 3u);
    EXPECT_EQ(d.choice_bez_ausrichtung->GetString(2), uebersetzt("Zentriert"));
    EXPECT_EQ(d.choice_bez_ausrichtung->GetSelection(), 0);
    EXPECT_EQ(d.label_bez_max->GetLabel(), uebersetzt("Maximal xx Zeichen"));
    EXPECT_EQ(d.label_bez_max->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);

    // The label field takes 31 characters at most.
    d.text_bez->WriteText(wxString('x', 31));
    d.text_bez->WriteText("y");
    EXPECT_EQ(d.text_bez->GetValue().length(), 31u);

    // One group: selecting one kind deselects the other.
    d.radio_endlos->SetValue(true);
    d.radio_begrenzt->SetValue(true);
    EXPECT_FALSE(d.radio_endlos->GetValue());
    d.radio_endlos->SetValue(true);
    EXPECT_FALSE(d.radio_begrenzt->GetValue());
}

TEST(Drehknopf, GridsHoldTheirRowsWithRangesAndStartValues)
{
    Myknob_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), uebersetzt("Eigenschaften"));
    ASSERT_EQ(d.grid_endlos->GetRoot()->GetChildCount(), 2u);
    ASSERT_EQ(d.grid_begrenzt->GetRoot()->GetChildCount(), 4u);
    EXPECT_EQ(d.grid_endlos->GetPropertyByName(uebersetzt("Drehrichtung")), d.prop_Drehrichtung);
    EXPECT_EQ(d.prop_Drehrichtung->GetChoiceSelection(), 0);
    ASSERT_EQ(d.prop_Drehrichtung->GetChoices().GetCount(), 2u);
    EXPECT_EQ(d.prop_Drehrichtung->GetChoices().GetLabel(1), "gegen den Uhrzeigersinn");
    EXPECT_EQ(d.prop_Drehrichtung->GetChoices().GetValue(1), 1);

    struct Zeile
    {
        IntProperty* p;
        const char* name;
        int min, max, wert;
        const char* einheit;
    };
    const Zeile zeilen[] = {{d.prop_Skalierung, "Skalierung", 1, 500, 10, ""},
                            {d.prop_Startwinkel, "Startwinkel", -360, 360, -120, "\xC2\xB0"},
                            {d.prop_Endwinkel, "Endwinkel", -360, 360, 120, "\xC2\xB0"},
                            {d.prop_Punktgroesse, "Punktgröße", 1, 10, 5, ""},
                            {d.prop_Punktposition, "Punktposition", 30, 150, 85, "%"}};
    for (const Zeile& z : zeilen) {
        EXPECT_EQ(z.p->GetName(), uebersetzt(z.name)) << z.name;
        EXPECT_EQ(z.p->GetLabel(), uebersetzt(z.name)) << z.name;
        EXPECT_EQ(z.p->get_Min(), z.min) << z.name;
        EXPECT_EQ(z.p->get_Max(), z.max) << z.name;
        EXPECT_EQ(z.p->get_Wert(), z.wert) << z.name;
        EXPECT_EQ(z.p->GetAttribute(wxPG_ATTR_UNITS).GetString(), wxString::FromUTF8(z.einheit)) << z.name;
    }
    EXPECT_EQ(d.grid_begrenzt->GetPropertyByName(uebersetzt("Punktgröße")), d.prop_Punktgroesse);

    const int zeile = d.grid_endlos->GetRowHeight();
    EXPECT_EQ(d.grid_endlos->GetMinSize(), wxSize(250, 2 * zeile + 2));
    EXPECT_EQ(d.grid_endlos->GetMaxSize(), wxSize(250, 2 * zeile + 2));
    EXPECT_EQ(d.grid_begrenzt->GetMinSize().GetHeight(), 4 * d.grid_begrenzt->GetRowHeight() + 2);
    EXPECT_EQ(d.grid_begrenzt->GetMaxSize().GetHeight(), 4 * d.grid_begrenzt->GetRowHeight() + 2);

    // The controller fonts in the value's font list, none in the label's.
    EXPECT_EQ(d.choice_wert_schriftart->GetCount(), 18u);
    EXPECT_EQ(d.choice_wert_schriftart->GetString(0), "15");
    EXPECT_EQ(d.choice_bez_schriftart->GetCount(), 0u);
    EXPECT_EQ(d.label_bez_max->GetLabel(), wxString::Format(uebersetzt("Maximal %d Zeichen"), 31));
    EXPECT_EQ(d.bitmap_endlos->GetBitmap().GetSize(), wxSize(120, 120));
    EXPECT_EQ(d.bitmap_begrenzt->GetBitmap().GetSize(), wxSize(120, 120));
}

TEST(Drehknopf, KnobStatesSwitchGridsAndDotColour)
{
    Myknob_prop d(nullptr);
    d.set_limited(true);
    EXPECT_TRUE(d.get_limited());
    EXPECT_TRUE(d.radio_begrenzt->GetValue());
    EXPECT_FALSE(d.radio_endlos->GetValue());
    EXPECT_FALSE(d.grid_endlos->IsEnabled());
    EXPECT_FALSE(d.prop_Skalierung->IsEnabled());
    EXPECT_FALSE(d.prop_Drehrichtung->IsEnabled());
    EXPECT_TRUE(d.grid_begrenzt->IsEnabled());
    EXPECT_TRUE(d.prop_Punktposition->IsEnabled());
    EXPECT_TRUE(d.picker_punktfarbe->IsEnabled());

    klicke(d.radio_endlos);
    EXPECT_FALSE(d.get_limited());
    EXPECT_FALSE(d.radio_begrenzt->GetValue());
    EXPECT_TRUE(d.grid_endlos->IsEnabled());
    EXPECT_TRUE(d.prop_Drehrichtung->IsEnabled());
    EXPECT_FALSE(d.grid_begrenzt->IsEnabled());
    EXPECT_FALSE(d.prop_Startwinkel->IsEnabled());
    EXPECT_FALSE(d.picker_punktfarbe->IsEnabled());

    klicke(d.radio_begrenzt);
    EXPECT_TRUE(d.get_limited());
    EXPECT_TRUE(d.picker_punktfarbe->IsEnabled());
    EXPECT_TRUE(d.prop_Endwinkel->IsEnabled());
}

TEST(Drehknopf, LimitedPictureShowsTheBandAndTheDot)
{
    Myknob_prop d(nullptr);
    d.set_dot_colour(ROT);
    EXPECT_EQ(d.get_dot_colour(), ROT);
    // Start -120, end 120: a band over the top from 8 to 4 o'clock.
    wxImage i = bild(d.bitmap_begrenzt);
    EXPECT_TRUE(dunkel_bei(i, 108, 60));   // 3 o'clock, radius 48
    EXPECT_TRUE(dunkel_bei(i, 12, 60));    // 9 o'clock
    EXPECT_FALSE(dunkel_bei(i, 60, 108));  // 6 o'clock lies outside the sweep
    EXPECT_TRUE(dunkel_bei(i, 60, 114));   // the outer circle
    // The dot: radius 5, centred 45 pixels above the middle.
    EXPECT_TRUE(farbe_bei(i, 60, 15, ROT));
    EXPECT_TRUE(farbe_bei(i, 57, 15, ROT));
    EXPECT_FALSE(farbe_bei(i, 60, 25, ROT));
    EXPECT_FALSE(farbe_bei(i, 60, 60, ROT));

    // Equal angles: the arc is a full ring.
    d.set_start_angle(30);
    d.set_end_angle(30);
    i = bild(d.bitmap_begrenzt);
    EXPECT_TRUE(dunkel_bei(i, 60, 108));
    EXPECT_TRUE(dunkel_bei(i, 12, 60));

    // The setters check no range; at 150 % the dot lies above the picture.
    d.set_dot_position(150);
    EXPECT_EQ(d.prop_Punktposition->get_Wert(), 150);
    EXPECT_EQ(zaehle(bild(d.bitmap_begrenzt), ROT), 0);
    d.set_dot_position(0);
    d.set_dot_size(12);
    EXPECT_EQ(d.prop_Punktgroesse->get_Wert(), 12);
    EXPECT_TRUE(farbe_bei(bild(d.bitmap_begrenzt), 60 + 10, 60, ROT));
}

TEST(Drehknopf, WheelStepsWithinTheRangeAndRedrawsAtTheLimit)
{
    Myknob_prop d(nullptr);
    d.set_limited(true);
    d.set_dot_colour(ROT);
    d.set_dot_size(10);

    // A colour picked in the picker alone does not redraw.
    d.picker_punktfarbe->SetColour(BLAU);
    EXPECT_TRUE(farbe_bei(bild(d.bitmap_begrenzt), 60, 15, ROT));

    // No row selected: nothing happens.
    d.grid_begrenzt->ClearSelection();
    drehe(d.grid_begrenzt, -120);
    EXPECT_EQ(d.prop_Punktgroesse->get_Wert(), 10);
    EXPECT_TRUE(farbe_bei(bild(d.bitmap_begrenzt), 60, 15, ROT));

    // At the limit the value stays, and the picture is drawn anew.
    d.grid_begrenzt->SelectProperty(d.prop_Punktgroesse);
    drehe(d.grid_begrenzt, 120);
    EXPECT_EQ(d.prop_Punktgroesse->get_Wert(), 10);
    EXPECT_TRUE(farbe_bei(bild(d.bitmap_begrenzt), 60, 15, BLAU));
    drehe(d.grid_begrenzt, -120);
    EXPECT_EQ(d.prop_Punktgroesse->get_Wert(), 9);

    d.grid_endlos->SelectProperty(d.prop_Skalierung);
    drehe(d.grid_endlos, 120);
    EXPECT_EQ(d.prop_Skalierung->get_Wert(), 11);
    d.prop_Skalierung->set_Wert(1);
    drehe(d.grid_endlos, -240);
    EXPECT_EQ(d.prop_Skalierung->get_Wert(), 1);
    // The direction row has no range; the wheel leaves it.
    d.grid_endlos->SelectProperty(d.prop_Drehrichtung);
    drehe(d.grid_endlos, 120);
    EXPECT_EQ(d.prop_Drehrichtung->GetChoiceSelection(), 0);
}

TEST(Drehknopf, ColourRowsInRgb565)
{
    Myknob_prop d(nullptr);
    d.set_value_back_colour(0xFE7F);
    EXPECT_TRUE(d.check_wert_transparent->GetValue());
    EXPECT_FALSE(d.picker_wert_hintergrundfarbe->IsEnabled());
    EXPECT_EQ(d.get_value_back_colour(), 0xFE7F);
    d.set_label_back_colour(0xF800);
    EXPECT_FALSE(d.check_bez_transparent->GetValue());
    EXPECT_TRUE(d.picker_bez_hintergrundfarbe->IsEnabled());
    EXPECT_EQ(d.picker_bez_hintergrundfarbe->GetColour(), wxColour(0xF8, 0, 0));
    EXPECT_EQ(d.get_label_back_colour(), 0xF800);

    // A picked colour that packs to the transparent word reads as 0xFE80 for
    // a background, unchanged for a font.
    const wxColour fast(0xF8, 0xCC, 0xF8);
    d.set_value_back_colour(0);
    d.picker_wert_hintergrundfarbe->SetColour(fast);
    EXPECT_EQ(d.get_value_back_colour(), 0xFE80);
    d.picker_bez_schriftfarbe->SetColour(fast);
    EXPECT_EQ(d.get_label_font_colour(), 0xFE7F);
    d.set_value_font_colour(0x07E0);
    EXPECT_EQ(d.picker_wert_schriftfarbe->GetColour(), wxColour(0, 0xFC, 0));
    EXPECT_EQ(d.get_value_font_colour(), 0x07E0);

    // The transparent boxes enable their pickers exactly while clear.
    klicke(d.check_wert_transparent, true);
    EXPECT_FALSE(d.picker_wert_hintergrundfarbe->IsEnabled());
    klicke(d.check_wert_transparent, false);
    EXPECT_TRUE(d.picker_wert_hintergrundfarbe->IsEnabled());
    klicke(d.check_bez_transparent, true);
    EXPECT_FALSE(d.picker_bez_hintergrundfarbe->IsEnabled());

    d.set_show_value(false);
    d.set_show_label(false);
    EXPECT_FALSE(d.check_wert_anzeigen->GetValue());
    EXPECT_FALSE(d.check_bez_anzeigen->GetValue());
}

}  // namespace Myknob_prop_guitest
