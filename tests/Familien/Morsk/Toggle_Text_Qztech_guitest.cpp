// The value-dependent controller text in its dialog: the dialog's shape for
// it, its text preview and text style, and the edit with one undo step.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Familien/Morsk/Fenster/Morsk_Toggle_Dialog.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"

namespace Toggle_Text_Qztech_guitest {

using objtest::DialogHook;

namespace {
void klick(wxWindow* w, wxEventType art = wxEVT_BUTTON)
{
    wxCommandEvent e(art, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}
}  // namespace

TEST(Toggle_Text_Qztech_Dialog, ControllerTextShapeDrawsThePreviewAndLimitsTheText)
{
    MyToggle_Obj_prop d(nullptr);
    d.state_texts[0].max_Text_length = 120;
    d.set_dialog_art(Reglertext_Ansicht());
    EXPECT_EQ(d.get_dialog_mode(), 2);
    EXPECT_FALSE(d.button_load_image->IsShown());
    EXPECT_FALSE(d.bitmap_image->IsShown());
    EXPECT_FALSE(d.choice_link->IsShown());
    EXPECT_TRUE(d.bitmap_text->IsShown());
    EXPECT_TRUE(d.button_text_props->IsShown());
    const wxBitmap b = d.bitmap_text->GetBitmap();
    ASSERT_TRUE(b.IsOk());
    EXPECT_EQ(b.GetLogicalSize(), wxSize(250, 50));
    DialogHook hook([](wxDialog* dlg) {
        auto* t = dynamic_cast<MyMorsk_canobj_prop*>(dlg);
        EXPECT_TRUE(t);
        return int(wxID_CANCEL);
    });
    klick(d.button_text_props);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(d.state_texts[0].max_Text_length, 49);
}

TEST(Toggle_Text_Qztech_Dialog, ControllerTextTakesTheEditWithOneUndoStep)
{
    objtest::Testseite seite;
    auto* t = new Toggle_Text_Qztech();
    ASSERT_TRUE(seite.aktuell->add_Objekt(t, false));
    t->values[5] = 55;
    const int vorher = seite.aktuell->count_Undo();
    {
        DialogHook nichts([](wxDialog*) { return int(wxID_OK); });
        bearbeite_Eigenschaften(*t, seite.aktuell);
    }
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    {
        DialogHook vier([](wxDialog* dlg) {
            auto* d = dynamic_cast<MyToggle_Obj_prop*>(dlg);
            EXPECT_TRUE(d);
            if (!d)
                return int(wxID_CANCEL);
            EXPECT_EQ(d->get_dialog_mode(), 2);
            klick(d->button_add_state);
            klick(d->button_add_state);
            d->state_texts[2].Text = "Neu";
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(*t, seite.aktuell);
    }
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    EXPECT_EQ(t->anz, 4);
    EXPECT_EQ(t->values[0], 0);
    EXPECT_EQ(t->values[1], 1);
    EXPECT_EQ(t->values[2], 2);
    EXPECT_EQ(t->values[5], 55);
    EXPECT_EQ(t->entries[2].Text, "Neu");
    {
        DialogHook abbruch([](wxDialog*) { return int(wxID_CANCEL); });
        bearbeite_Eigenschaften(*t, seite.aktuell);
    }
    EXPECT_EQ(t->anz, 4);
}

namespace {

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

bool hat_Farbe(const wxBitmap& b, const wxColour& farbe)
{
    const wxImage i = b.ConvertToImage();
    for (int y = 0; y < i.GetHeight(); ++y)
        for (int x = 0; x < i.GetWidth(); ++x)
            if (wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y)) == farbe)
                return true;
    return false;
}

}  // namespace

TEST(Toggle_Text_Qztech_Zeichnen, DrawsThePreviewEntryAndKeepsTheStoredName)
{
    Toggle_Text_Qztech t;
    t.x_l = 10;
    t.y_o = 20;
    t.can_bez = "Kessel";
    zeichne(t, false, false);
    EXPECT_EQ(t.Bezeichnung, "animierter Text");  // the name box shows the value, the name stays
    int breite = 0;
    for (wxUniChar c : wxString("Text"))
        breite += get_glyph_width_Qztech(6, uint16_t(c.GetValue()));
    EXPECT_EQ(t.shown_x_l, 10);
    EXPECT_EQ(t.shown_x_r, 10 + breite);
    EXPECT_EQ(t.x_r, 10 + breite);
    EXPECT_EQ(t.y_u, 20 + get_glyph_height_Qztech(6, 'T'));
    t.can_bez.clear();
    zeichne(t, false, false);
    EXPECT_EQ(t.Bezeichnung, "animierter Text");
}

TEST(Toggle_Text_Qztech_Zeichnen, CheckLabelsGiveWayToTheName)
{
    Toggle_Text_Qztech t;
    t.x_l = 10;
    t.y_o = 20;
    EXPECT_FALSE(hat_Farbe(zeichne(t, false, false), wxColour(255, 0, 0)));
    t.gueltig = 0;
    t.aktuell = 0;
    EXPECT_TRUE(hat_Farbe(zeichne(t, false, false), wxColour(255, 0, 0)));
    EXPECT_FALSE(hat_Farbe(zeichne(t, true, false), wxColour(255, 0, 0)));
    t.gueltig = 1;
    EXPECT_TRUE(hat_Farbe(zeichne(t, false, false), wxColour(255, 125, 0)));
    EXPECT_FALSE(hat_Farbe(zeichne(t, false, false), wxColour(255, 0, 0)));
}

}  // namespace Toggle_Text_Qztech_guitest
