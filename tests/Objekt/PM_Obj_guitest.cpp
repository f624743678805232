// The value-change button's dialog and property command, and its drawing:
// limits kept apart, the mode enabling what it uses, the wheel, read-back
// with one undo step, and the state label.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <functional>
#include "Basis/uebersetzt.h"
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/WertProperty.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/PM_Obj.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"

namespace PM_Obj_guitest {

namespace {

// Runs the property command with a hook that hands the dialog to antwort; what antwort returns
// stands for the button that closed it. The result is the number of dialogs the hook met. The hook
// lives only for this call, and liste may be null for an object outside any list.
int oeffne(PM_Obj& p, Objektliste* liste, std::function<int(Mypm_prop&)> antwort)
{
    objtest::DialogHook hook([&](wxDialog* d) { return antwort(*dynamic_cast<Mypm_prop*>(d)); });
    bearbeite_Eigenschaften(p, liste);
    return hook.calls;
}

void rad(Mypm_prop& d, FloatProperty* p, int drehung)
{
    // The wheel event names no row, so the row is selected before it is sent. A drehung of 120 is
    // one notch forward, -120 one back.
    d.grid_values->SelectProperty(p);
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.m_wheelRotation = drehung;
    d.grid_values->GetEventHandler()->ProcessEvent(e);
}

void klick(wxCheckBox* box, bool an)
{
    // SetValue sends no event in wxWidgets, so the event is built by hand. The box is set first,
    // so a handler that asks the box already finds the new state.
    box->SetValue(an);
    wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
    e.SetEventObject(box);
    e.SetInt(an ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(e);
}

}  // namespace

TEST(Mypm_prop, BuildsTheModesAndThreeRowsWithTheirRanges)
{
    Mypm_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "");
    ASSERT_EQ(d.choice_set_add->GetCount(), 2u);
    EXPECT_EQ(d.choice_set_add->GetString(0), uebersetzt("Plus oder Minus"));
    EXPECT_EQ(d.choice_set_add->GetString(1), uebersetzt("Wert"));
    // A fresh dialog has no mode chosen and hides the label and separator; whoever opens it fills
    // these in.
    EXPECT_EQ(d.choice_set_add->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(d.label_Bez_CAN_Value->IsShown());
    EXPECT_FALSE(d.line_separator->IsShown());
    EXPECT_EQ(d.prop_Value->GetLabel(), uebersetzt("Wert"));
    EXPECT_EQ(d.prop_Min->GetLabel(), uebersetzt("Untergrenze"));
    EXPECT_EQ(d.prop_Max->GetLabel(), uebersetzt("Obergrenze"));
    for (FloatProperty* p : {d.prop_Value, d.prop_Min, d.prop_Max}) {
        EXPECT_EQ(p->get_Min(), -32000.0);
        EXPECT_EQ(p->get_Max(), 32000.0);
    }
    // Room for just the three rows and 2 pixels more: rows of 20 pixels would give 62.
    EXPECT_EQ(d.grid_values->GetMinSize().y, 3 * d.grid_values->GetRowHeight() + 2);
}

TEST(Mypm_prop, UsedLimitsStayApartAndFollowTheirBoxes)
{
    Mypm_prop d(nullptr);
    d.choice_set_add->SetSelection(0);
    // useMinMax is a bit sum: 1 for the lower limit, 2 for the upper, 3 for both.
    d.set_useMinMax(3);
    d.prop_Min->set_Wert("0");
    d.prop_Max->set_Wert("10");
    // Update brings the ranges into line with the values just set. Each used limit bounds the
    // other row at a distance of 0.00001, so with 0 and 10 the lower one ends just below 10 and
    // the upper one starts just above 0, and the two can never meet.
    d.Update();
    EXPECT_DOUBLE_EQ(d.prop_Min->get_Max(), 10 - 0.00001);
    EXPECT_DOUBLE_EQ(d.prop_Max->get_Min(), 0.00001);
    EXPECT_TRUE(d.prop_Min->IsEnabled());
    EXPECT_TRUE(d.prop_Max->IsEnabled());
    // A typed comma reads as a decimal separator under the C locale too.
    EXPECT_TRUE(d.grid_values->ChangePropertyValue(d.prop_Min, wxVariant("9,5")));
    // The text stays as typed; the comma is turned only for calculating. An edit through the grid
    // also moves the other row's range without a call of Update.
    EXPECT_EQ(d.prop_Min->get_Wert(), "9,5");
    EXPECT_DOUBLE_EQ(d.prop_Max->get_Min(), 9.5 + 0.00001);

    // Clearing a box does two things: its own row is disabled, and the other row gets the full
    // range up to 32000 back.
    klick(d.check_Max, false);
    EXPECT_FALSE(d.prop_Max->IsEnabled());
    EXPECT_EQ(d.prop_Min->get_Max(), 32000.0);
    EXPECT_EQ(d.get_useMinMax(), 1);
    klick(d.check_Min, false);
    EXPECT_FALSE(d.prop_Min->IsEnabled());
    EXPECT_EQ(d.prop_Max->get_Min(), -32000.0);
    EXPECT_EQ(d.get_useMinMax(), 0);
    d.set_useMinMax(2);
    EXPECT_EQ(d.get_useMinMax(), 2);
    // 7 is not cut down to its lower two bits, which would give 3; the boxes stay as they were.
    d.set_useMinMax(7);
    EXPECT_EQ(d.get_useMinMax(), 2);
}

TEST(Mypm_prop, ModeValueDisablesTheOptionsButKeepsTheirState)
{
    Mypm_prop d(nullptr);
    d.choice_set_add->SetSelection(1);
    d.check_raster->SetValue(true);
    d.set_useMinMax(3);
    d.Update();
    for (wxWindow* w : std::initializer_list<wxWindow*>{d.check_raster, d.check_rotate, d.check_Min, d.check_Max,
                                                        d.label_raster, d.label_rotate, d.label_Min, d.label_Max})
        EXPECT_FALSE(w->IsEnabled());
    EXPECT_FALSE(d.prop_Min->IsEnabled());
    EXPECT_FALSE(d.prop_Max->IsEnabled());
    EXPECT_TRUE(d.prop_Value->IsEnabled());
    // Disabled boxes keep their ticks, so useMinMax still reads 3 and a return to the first mode
    // finds the old choice again.
    EXPECT_TRUE(d.check_raster->GetValue());
    EXPECT_EQ(d.get_useMinMax(), 3);

    d.choice_set_add->SetSelection(0);
    // Changed without an event, so the row follows only when the choice event below recalculates
    // everything. label_Max depends on the mode alone and is enabled, while prop_Max also needs
    // the tick.
    d.check_Max->SetValue(false);
    wxCommandEvent e(wxEVT_CHOICE, d.choice_set_add->GetId());
    e.SetEventObject(d.choice_set_add);
    d.choice_set_add->GetEventHandler()->ProcessEvent(e);
    EXPECT_TRUE(d.check_raster->IsEnabled());
    EXPECT_TRUE(d.label_Max->IsEnabled());
    EXPECT_TRUE(d.prop_Min->IsEnabled());
    EXPECT_FALSE(d.prop_Max->IsEnabled());
}

TEST(Mypm_prop, WheelStepsWithinTheRange)
{
    Mypm_prop d(nullptr);
    d.prop_Value->set_Wert("31999.5");
    // 31999.5 + 1 would pass 32000. The step is refused as a whole and the value is not set to the
    // limit.
    rad(d, d.prop_Value, 120);
    EXPECT_EQ(d.prop_Value->get_Wert(), "31999.5");
    rad(d, d.prop_Value, -120);
    EXPECT_EQ(d.prop_Value->get_Wert(), "31998.5");
    d.prop_Value->set_Wert("0,5");
    // A wheel step writes the number anew, so the comma of "0,5" gives way to the point of "1.5".
    rad(d, d.prop_Value, 120);
    EXPECT_EQ(d.prop_Value->get_Wert(), "1.5");
}

TEST(PM_Obj_Eigenschaften, FillsTheDialogAndOkWritesBackWithOneStep)
{
    objtest::Testseite seite;
    auto* p = new PM_Obj();
    // The values are picked to be easy to lose: only the upper limit is in use, and raster is -1,
    // which a check box cannot show.
    p->useMinMax = 2, p->raster = -1, p->rotate = 1;
    p->Value = "2.50", p->Min = "-3", p->Max = "7";
    seite.aktuell->set_first(p);
    const int vorher = seite.aktuell->count_Undo();

    EXPECT_EQ(oeffne(*p, seite.aktuell,
                     [](Mypm_prop& d) {
                         EXPECT_EQ(d.GetTitle(), uebersetzt("Eigenschaften") + " - " +
                                                     uebersetzt("Schaltfläche Wertänderung"));
                         EXPECT_FALSE(d.label_Bez_CAN_Value->IsShown());
                         EXPECT_EQ(d.choice_set_add->GetSelection(), 0);
                         EXPECT_FALSE(d.check_raster->GetValue());
                         EXPECT_TRUE(d.check_rotate->GetValue());
                         EXPECT_FALSE(d.check_Min->GetValue());
                         EXPECT_TRUE(d.check_Max->GetValue());
                         EXPECT_FALSE(d.prop_Min->IsEnabled());
                         EXPECT_EQ(d.prop_Value->get_Wert(), "2.50");
                         // This tick would make useMinMax 3 if it were written back; after the
                         // cancel it must still be 2.
                         d.check_Min->SetValue(true);
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(p->useMinMax, 2);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK without an edit keeps the raster's -1 the box shows clear, and takes no undo step.
    oeffne(*p, seite.aktuell, [](Mypm_prop&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    // Fetched from the list again after each OK, so that the checks see what the page now holds
    // and not what an older pointer refers to.
    auto* q = dynamic_cast<PM_Obj*>(seite.aktuell->first);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->raster, -1);
    EXPECT_EQ(q->Value, "2.50");

    q->Bez_CAN_Value = "Vorlauf";
    oeffne(*q, seite.aktuell, [](Mypm_prop& d) {
        EXPECT_TRUE(d.label_Bez_CAN_Value->IsShown());
        EXPECT_TRUE(d.line_separator->IsShown());
        EXPECT_EQ(d.label_Bez_CAN_Value->GetLabel(), "Vorlauf");
        // In this mode the limits and options are greyed out, yet their values are still written
        // back on OK.
        d.choice_set_add->SetSelection(1);
        d.check_Min->SetValue(true);
        d.check_raster->SetValue(true);
        d.prop_Min->set_Wert("-0,5");
        return int(wxID_OK);
    });
    // Four edits in one dialog make a single undo step.
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    q = dynamic_cast<PM_Obj*>(seite.aktuell->first);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->set_add, 1);
    // The -1 gives way only now, because this time the box was really changed.
    EXPECT_EQ(q->raster, 1);
    EXPECT_EQ(q->rotate, 1);
    EXPECT_EQ(q->useMinMax, 3);
    EXPECT_EQ(q->Min, "-0,5");
    EXPECT_EQ(q->Max, "7");
}

TEST(PM_Obj_Eigenschaften, ModeFromAFileOutsideTheChoiceIsKept)
{
    PM_Obj p;
    // The choice offers only 0 and 1. With 2 nothing is selected, and OK must not write
    // wxNOT_FOUND over the stored mode.
    p.set_add = 2;
    oeffne(p, nullptr, [](Mypm_prop& d) {
        EXPECT_EQ(d.choice_set_add->GetSelection(), wxNOT_FOUND);
        return int(wxID_OK);
    });
    EXPECT_EQ(p.set_add, 2);
}

namespace {

wxBitmap zeichne(PM_Obj& p, bool selected, bool shift, bool alt)
{
    wxBitmap b(200, 100);
    wxMemoryDC dc(b);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    p.draw(dc, selected, shift, alt);
    // The bitmap has to be released from the DC before it is handed on and converted to an image.
    dc.SelectObject(wxNullBitmap);
    return b;
}

// Whether any pixel of the rectangle has the colour.
bool hat_Farbe(const wxBitmap& b, const wxRect& r, const wxColour& c)
{
    // Pixels are read from an image, not from the bitmap. GetBottom and GetRight still belong to
    // the rectangle, hence <= in both loops.
    const wxImage i = b.ConvertToImage();
    for (int y = r.GetTop(); y <= r.GetBottom(); ++y)
        for (int x = r.GetLeft(); x <= r.GetRight(); ++x)
            if (wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y)) == c)
                return true;
    return false;
}

}  // namespace

TEST(PM_Obj_Zeichnen, FrameHandlesNameAndStateLabel)
{
    PM_Obj p;
    p.x_l = 10, p.y_o = 10, p.x_r = 190, p.y_u = 90;
    p.Bez_CAN_Value = "Vorlauf";
    p.Bezeichnung = "alt";
    wxBitmap b = zeichne(p, true, false, false);
    EXPECT_EQ(p.Bezeichnung, "alt");  // drawing never changes the stored name
    // Drawing does write shown_x_l and shown_x_r, which the hit test of the handles goes by.
    EXPECT_EQ(p.shown_x_l, 10);
    EXPECT_EQ(p.shown_x_r, 190);
    const wxImage i = b.ConvertToImage();
    // Outer frame black, handle filled black.
    EXPECT_EQ(wxColour(i.GetRed(100, 10), i.GetGreen(100, 10), i.GetBlue(100, 10)), *wxBLACK);
    // Six pixels in from the corner at 190, 90: inside the bottom-right handle and clear of the
    // outline.
    EXPECT_EQ(wxColour(i.GetRed(184, 84), i.GetGreen(184, 84), i.GetBlue(184, 84)), *wxBLACK);

    const wxRect schild(10, 10, 150, 30);
    p.gueltig = 1, p.aktuell = 0;
    EXPECT_TRUE(hat_Farbe(zeichne(p, false, false, false), schild, wxColour(255, 125, 0)));
    // aktuell is still 0 here, so both states apply at once. gueltig takes precedence: the label
    // is red and no orange is left.
    p.gueltig = 0;
    b = zeichne(p, false, false, false);
    EXPECT_TRUE(hat_Farbe(b, schild, wxColour(255, 0, 0)));
    EXPECT_FALSE(hat_Farbe(b, schild, wxColour(255, 125, 0)));
    // With names or the plain view no label.
    EXPECT_FALSE(hat_Farbe(zeichne(p, false, true, false), schild, wxColour(255, 0, 0)));
    EXPECT_FALSE(hat_Farbe(zeichne(p, false, false, true), schild, wxColour(255, 0, 0)));
    // Plain view and selected: the outline itself is red (no selection frame
    // for an object that cannot be selected), else black.
    p.gueltig = 1;
    p.Selectable = 0;
    // This drawing and the next differ only in the last argument, the plain view, so the change
    // from red to black comes from it alone. Row 89 is where the bottom line of the outline runs,
    // with y_u at 90.
    const wxImage rot = zeichne(p, true, false, true).ConvertToImage();
    EXPECT_EQ(wxColour(rot.GetRed(100, 89), rot.GetGreen(100, 89), rot.GetBlue(100, 89)), *wxRED);
    const wxImage schwarz = zeichne(p, true, false, false).ConvertToImage();
    EXPECT_EQ(wxColour(schwarz.GetRed(100, 89), schwarz.GetGreen(100, 89), schwarz.GetBlue(100, 89)), *wxBLACK);
}

}  // namespace PM_Obj_guitest
