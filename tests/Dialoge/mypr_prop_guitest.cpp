#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include "Dialoge/mypr_prop.h"
#include "Dialoge/WertProperty.h"
#include "Objekt/Fenster/Objektdialoge.h"
#include "Objekt/Objektliste.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"

namespace mypr_prop_guitest {

using objtest::DialogHook;

namespace {

std::unique_ptr<mypr_prop> dialog(int mode, int l, int t, int r, int b, int cw, int ch)
{
    auto d = std::make_unique<mypr_prop>(nullptr, mode);
    d->left = l;
    d->top = t;
    d->right = r;
    d->bottom = b;
    d->canvas_width = cw;
    d->canvas_height = ch;
    d->update_grid();
    return d;
}

std::vector<std::string> visible_rows(mypr_prop& d)
{
    std::vector<std::string> rows;
    for (wxPropertyGridIterator it = d.get_Grid()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        rows.push_back((*it)->GetLabel().utf8_string());
    return rows;
}

void wheel(mypr_prop& d, IntProperty* p, int rotation)
{
    d.get_Grid()->SelectProperty(p);
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.m_wheelRotation = rotation;
    e.m_wheelDelta = 120;
    e.SetEventObject(d.get_Grid());
    d.get_Grid()->GetEventHandler()->ProcessEvent(e);
}

struct Range { int min, max; };

// The grid reports a refused value in a message box; this takes its text.
struct Fehlermeldung
{
    wxString text;
    DialogHook hook{[this](wxDialog* d) {
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(d))
            text = m->GetMessage();
        return wxID_OK;
    }};
};
Range range(IntProperty* p)
{
    return {p->get_Min(), p->get_Max()};
}

}

TEST(PositionDialog, TitleRowsAndValues)
{
    auto d = dialog(1, 300, 10, 400, 60, 480, 272);
    EXPECT_EQ(d->GetTitle(), "Dimensionen");
    EXPECT_EQ(visible_rows(*d),
              (std::vector<std::string>{"X Koordinate", "Y Koordinate", "Breite", "Höhe"}));
    for (wxPropertyGridIterator it = d->get_Grid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        EXPECT_FALSE((*it)->IsCategory());
    EXPECT_EQ(d->get_x(), 300);
    EXPECT_EQ(d->get_y(), 10);
    EXPECT_EQ(d->get_width(), 100);
    EXPECT_EQ(d->get_height(), 50);
    EXPECT_EQ(d->prop_width->GetValue().GetLong(), 100);
}

TEST(PositionDialog, LimitsFollowTheOtherValues)
{
    auto d = dialog(2, 300, 10, 400, 60, 480, 272);
    EXPECT_EQ(range(d->prop_x).max, 380);
    EXPECT_EQ(range(d->prop_x).min, 0);
    EXPECT_EQ(range(d->prop_width).max, 180);
    EXPECT_EQ(range(d->prop_width).min, 20);
    EXPECT_EQ(range(d->prop_height).max, 262);
    EXPECT_TRUE(d->get_Grid()->ChangePropertyValue(d->prop_x, wxVariant(380L)));
    EXPECT_EQ(d->get_x(), 380);
    EXPECT_EQ(range(d->prop_width).max, 100);
    // A value outside the range is refused and the row keeps its value.
    Fehlermeldung meldung;
    EXPECT_FALSE(d->get_Grid()->ChangePropertyValue(d->prop_width, wxVariant(101L)));
    EXPECT_EQ(d->get_width(), 100);
    EXPECT_EQ(meldung.text, wxString::FromUTF8("Ungültige Eingabe. Wertebereich von 20 bis 100."));
}

TEST(PositionDialog, MoveOnlyHidesTheSizeRowsButKeepsTheirValues)
{
    auto d = dialog(0, 5, 6, 45, 26, 480, 272);
    EXPECT_EQ(visible_rows(*d), (std::vector<std::string>{"X Koordinate", "Y Koordinate"}));
    EXPECT_EQ(d->get_width(), 40);
    EXPECT_EQ(d->get_height(), 20);
    auto other = dialog(7, 5, 6, 45, 26, 480, 272);
    EXPECT_EQ(visible_rows(*other).size(), 2u);
}

TEST(PositionDialog, HeightOnlyWithFixedLimitsAndTheWheel)
{
    auto d = std::make_unique<mypr_prop>(nullptr, 3);
    d->top = 0;
    d->bottom = 19;
    d->set_height_limits(1, 20);
    d->update_grid();
    EXPECT_EQ(visible_rows(*d), (std::vector<std::string>{"Höhe"}));
    const int row = d->get_Grid()->GetRowHeight();
    EXPECT_EQ(d->get_Grid()->GetMinSize().GetHeight(), row + 2);
    wheel(*d, d->prop_height, 120);
    EXPECT_EQ(d->get_height(), 20);
    wheel(*d, d->prop_height, 120);
    EXPECT_EQ(d->get_height(), 20);
    wheel(*d, d->prop_height, -120);
    EXPECT_EQ(d->get_height(), 19);
}

TEST(PositionDialog, WheelCannotMoveAValueOutsideItsRange)
{
    auto d = dialog(1, 10, 10, 210, 10, 480, 272);  // a horizontal line: height 0
    Fehlermeldung meldung;
    EXPECT_EQ(d->get_height(), 0);
    wheel(*d, d->prop_height, 120);
    EXPECT_EQ(d->get_height(), 0);
    wheel(*d, d->prop_height, -120);
    EXPECT_EQ(d->get_height(), 0);
    wheel(*d, d->prop_x, 120);
    EXPECT_EQ(d->get_x(), 11);
    EXPECT_EQ(range(d->prop_width).max, 469);
    EXPECT_EQ(meldung.hook.calls, 0);
}

TEST(PositionDialog, ObjectLargerThanThePageGetsANegativeMaximum)
{
    auto d = dialog(1, 0, 0, 500, 50, 480, 272);
    EXPECT_EQ(range(d->prop_x).max, -20);
    Fehlermeldung meldung;
    EXPECT_FALSE(d->get_Grid()->ChangePropertyValue(d->prop_x, wxVariant(0L)));
    EXPECT_EQ(d->get_x(), 0);
}

TEST(IntPropertyRange, ValidateAgainstMinAndMax)
{
    IntProperty p("Breite", "Breite");
    p.SetAttribute(wxPG_ATTR_MIN, 20L);
    p.SetAttribute(wxPG_ATTR_MAX, 500L);
    p.set_Wert(100);
    struct { const char* text; bool ok; } cases[] = {
        {"19", false}, {"501", false}, {"20", true}, {"500", true}, {"", false}, {"3x", false},
    };
    for (const auto& c : cases) {
        wxVariant v(wxString(c.text));
        wxPGValidationInfo info;
        EXPECT_EQ(p.ValidateValue(v, info), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(info.GetFailureMessage(), wxString::FromUTF8("Ungültige Eingabe. Wertebereich von 20 bis 500."));
        }
    }
    EXPECT_EQ(p.get_Wert(), 500);
    IntProperty none("a", "a");
    wxPGValidationInfo info;
    wxVariant zero(wxString("0")), one(wxString("1"));
    EXPECT_TRUE(none.ValidateValue(zero, info));
    EXPECT_FALSE(none.ValidateValue(one, info));
}

TEST(FloatPropertyRange, KeepsTheTextAsTyped)
{
    FloatProperty p("Faktor", "Faktor");
    p.SetAttribute(wxPG_ATTR_MIN, 0.5);
    p.SetAttribute(wxPG_ATTR_MAX, 2.0);
    wxVariant v(wxString("1.50"));
    wxPGValidationInfo info;
    EXPECT_TRUE(p.ValidateValue(v, info));
    EXPECT_EQ(p.get_Wert(), "1.50");
    wxVariant big(wxString("2.5"));
    EXPECT_FALSE(p.ValidateValue(big, info));
    EXPECT_EQ(info.GetFailureMessage(), wxString::FromUTF8("Ungültige Eingabe. Wertebereich von 0.500000 bis 2.000000."));
    EXPECT_EQ(p.get_Wert(), "1.50");
}

namespace {

class Box : public objtest::Zaehlobjekt
{
public:
    int mode = 1;
    int set_rect_calls = 0;
    Box(int x, int y, int w, int h) : Zaehlobjekt(x, y, w, h) {}
    int get_Position_mode() override { return mode; }
    void set_rect(int x, int y, int w, int h) override
    {
        ++set_rect_calls;
        x_l = x;
        y_o = y;
        x_r = x + w;
        y_u = y + h;
    }
};


}

TEST(EditPosition, AppliesTheValuesWithOneUndoStep)
{
    objtest::Testseite seite;
    Box* b = new Box(10, 20, 50, 30);
    seite.aktuell->add_Objekt(b, false);
    DialogHook hook([](wxDialog* d) {
        auto* p = dynamic_cast<mypr_prop*>(d);
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(p->get_width(), 50);
        p->get_Grid()->ChangePropertyValue(p->prop_x, wxVariant(100L));
        p->get_Grid()->ChangePropertyValue(p->prop_height, wxVariant(40L));
        return wxID_OK;
    });
    bearbeite_Position(*b, 480, 272, seite.aktuell);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(std::vector<int>({b->x_l, b->y_o, b->x_r, b->y_u}), std::vector<int>({100, 20, 150, 60}));
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    seite.aktuell->undo();
    EXPECT_EQ(seite.aktuell->first->x_l, 10);
}

TEST(EditPosition, UnchangedOrCancelledTakesNoStep)
{
    objtest::Testseite seite;
    Box* b = new Box(10, 20, 50, 30);
    seite.aktuell->add_Objekt(b, false);
    {
        DialogHook ok([](wxDialog*) { return wxID_OK; });
        bearbeite_Position(*b, 480, 272, seite.aktuell);
    }
    {
        DialogHook cancel([](wxDialog* d) {
            static_cast<mypr_prop*>(d)->get_Grid()->ChangePropertyValue(
                static_cast<mypr_prop*>(d)->prop_x, wxVariant(200L));
            return wxID_CANCEL;
        });
        bearbeite_Position(*b, 480, 272, seite.aktuell);
    }
    EXPECT_EQ(b->x_l, 10);
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
}

TEST(EditPosition, ModesZeroTwoAndNone)
{
    Box move(10, 20, 50, 30);
    move.mode = 0;
    move.shown_x_l = 5;  // the dialog shows the drawn right edge
    {
        DialogHook hook([](wxDialog* d) {
            auto* p = static_cast<mypr_prop*>(d);
            EXPECT_EQ(p->get_width(), 50);
            p->get_Grid()->ChangePropertyValue(p->prop_y, wxVariant(0L));
            return wxID_OK;
        });
        bearbeite_Position(move, 480, 272, nullptr);
    }
    EXPECT_EQ(std::vector<int>({move.x_l, move.y_o, move.x_r, move.y_u}), std::vector<int>({10, 0, 60, 30}));

    Box scaled(10, 20, 50, 30);
    scaled.mode = 2;
    {
        DialogHook hook([](wxDialog* d) {
            auto* p = static_cast<mypr_prop*>(d);
            p->get_Grid()->ChangePropertyValue(p->prop_width, wxVariant(25L));
            return wxID_OK;
        });
        bearbeite_Position(scaled, 480, 272, nullptr);
    }
    EXPECT_EQ(scaled.set_rect_calls, 1);
    EXPECT_EQ(scaled.x_r, 35);

    Box fixed(10, 20, 50, 30);
    fixed.mode = -1;
    DialogHook never([](wxDialog*) { return wxID_OK; });
    bearbeite_Position(fixed, 480, 272, nullptr);
    EXPECT_EQ(never.calls, 0);
}

}  // namespace mypr_prop_guitest
