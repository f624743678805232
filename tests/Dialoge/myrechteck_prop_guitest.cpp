// The filled-shape dialog: filling from a shape, reading back with one undo
// snapshot, sections switched by their check boxes, the ellipse mode, wheel
// steps at the bounds and the preview.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include "Dialoge/WertProperty.h"
#include "Dialoge/myrechteck_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektliste.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"

namespace myrechteck_prop_guitest {

TEST(RechteckDialog, NewDialogHasSectionsOff)
{
    myrechteck_prop d(nullptr);
    EXPECT_FALSE(d.check_schatten->GetValue());
    EXPECT_FALSE(d.check_verlauf->GetValue());
    EXPECT_FALSE(d.check_rundung->GetValue());
    EXPECT_FALSE(d.check_rahmen->GetValue());
    EXPECT_FALSE(d.picker_farbe_schatten->IsEnabled());
    EXPECT_FALSE(d.prop_winkel->IsEnabled());
    EXPECT_TRUE(d.prop_deckkraft->IsEnabled());
    EXPECT_EQ(d.prop_deckkraft->get_Wert(), 100);
    EXPECT_EQ(d.grid_schatten->GetPropertyByName(wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e")), d.prop_groesse);
    d.set_schatten(1);
    EXPECT_TRUE(d.picker_farbe_schatten->IsEnabled());
    EXPECT_TRUE(d.prop_groesse->IsEnabled());
    d.set_schatten(0x80);  // a negative byte
    EXPECT_FALSE(d.check_schatten->GetValue());
    EXPECT_FALSE(d.prop_groesse->IsEnabled());
}

TEST(RechteckDialog, EllipseModeHidesRounding)
{
    myrechteck_prop d(nullptr);
    const int hoehe = d.GetSize().GetHeight();
    d.set_dialog_mode(7);
    EXPECT_FALSE(d.check_rundung->IsShown());
    EXPECT_FALSE(d.grid_rundung->IsShown());
    EXPECT_LT(d.GetSize().GetHeight(), hoehe);
}

TEST(RechteckDialog, WheelStepsStopAtTheBounds)
{
    myrechteck_prop d(nullptr);
    d.set_schatten(1);
    d.prop_winkel->set_Wert(360);
    d.grid_schatten->SelectProperty(d.prop_winkel);
    d.step_selected_property(1, d.grid_schatten);
    EXPECT_EQ(d.prop_winkel->get_Wert(), 360);
    d.step_selected_property(-1, d.grid_schatten);
    EXPECT_EQ(d.prop_winkel->get_Wert(), 359);
    d.grid_rechteck->ClearSelection();
    d.step_selected_property(1, d.grid_rechteck);
    EXPECT_EQ(d.prop_deckkraft->get_Wert(), 100);
}

TEST(RechteckDialog, OkWithoutChangeTakesNoSnapshotAndOneChangeTakesOne)
{
    // A stored direction of 5 shows "Horizontal"; OK without an edit keeps it.
    struct Fall { int antwort; int richtung; int dicke; int undo; int erwartete_dicke; int erwartete_richtung; };
    for (const Fall& f : {Fall{wxID_OK, 1, -1, 0, 1, 1}, Fall{wxID_OK, 1, 7, 1, 7, 1}, Fall{wxID_CANCEL, 5, 7, 0, 1, 5},
                          Fall{wxID_OK, 5, -1, 0, 1, 5}}) {
        objtest::Testseite seite;
        Rectangle_Obj r;
        r.richtung = f.richtung;
        r.rahmen = 1;
        objtest::DialogHook hook([&](wxDialog* dlg) {
            auto* d = dynamic_cast<myrechteck_prop*>(dlg);
            EXPECT_NE(d, nullptr);
            if (d) {
                EXPECT_EQ(d->prop_richtung->GetChoiceSelection(), 1);
                if (f.dicke >= 0)
                    d->prop_dicke->set_Wert(f.dicke);
            }
            return f.antwort;
        });
        bearbeite_Eigenschaften(r, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(seite.aktuell->count_Undo(), f.undo) << f.dicke;
        EXPECT_EQ(r.dicke, f.erwartete_dicke);
        EXPECT_EQ(r.richtung, f.erwartete_richtung);
    }
}

namespace {
// Whether the shape draws its gradient from left to right (else from top to bottom).
bool zeichnet_waagrecht(Rectangle_Obj& r)
{
    wxBitmap bmp(140, 140, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        r.draw(dc, false, false, false);
    }
    const wxImage img = bmp.ConvertToImage();
    return img.GetRed(22, 70) != img.GetRed(117, 70);
}
}  // namespace

// A stored direction without an entry of its own shows the entry the shape is
// drawn with; OK without an edit keeps the stored number, and picking the other
// entry stores that entry's number.
TEST(RechteckDialog, TheDirectionShowsAsDrawnAndOkWithoutAnEditKeepsIt)
{
    struct Fall
    {
        int richtung;
        int gezeigt;
        int gewaehlt;
        int danach;
    };
    for (const Fall& f : {Fall{-1, 1, 0, 0}, Fall{2, 1, 0, 0}, Fall{0, 0, 1, 1}, Fall{1, 1, 0, 0}}) {
        SCOPED_TRACE(f.richtung);
        objtest::Testseite seite;
        Rectangle_Obj r;
        r.x_l = 20, r.y_o = 20, r.x_r = 120, r.y_u = 120;
        r.farbe_rechteck = wxColour(255, 0, 0);
        r.verlauf = 1;
        r.farbe_verlauf = wxColour(0, 0, 255);
        r.richtung = f.richtung;
        EXPECT_EQ(zeichnet_waagrecht(r), f.gezeigt == 1);
        for (const bool waehlen : {false, true}) {
            objtest::DialogHook hook([&](wxDialog* dlg) {
                auto* d = dynamic_cast<myrechteck_prop*>(dlg);
                EXPECT_NE(d, nullptr);
                if (d) {
                    EXPECT_EQ(d->prop_richtung->GetChoiceSelection(), f.gezeigt);
                    if (waehlen)
                        d->prop_richtung->SetChoiceSelection(f.gewaehlt);
                }
                return int(wxID_OK);
            });
            bearbeite_Eigenschaften(r, seite.aktuell);
            EXPECT_EQ(hook.calls, 1);
            if (!waehlen) {
                EXPECT_EQ(r.richtung, f.richtung);
                EXPECT_EQ(seite.aktuell->count_Undo(), 0);
            }
        }
        EXPECT_EQ(r.richtung, f.danach);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    }
}

TEST(RechteckDialog, CircleReadsBackWithoutRounding)
{
    objtest::Testseite seite;
    Circle_Obj c;
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<myrechteck_prop*>(dlg);
        EXPECT_EQ(d->dialog_mode, 7);
        d->set_verlauf(1);
        d->picker_farbe_verlauf->SetColour(wxColour(1, 2, 3));
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(c, seite.aktuell);
    EXPECT_EQ(c.verlauf, 1);
    EXPECT_EQ(c.farbe_verlauf, wxColour(1, 2, 3));
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(RechteckDialog, CircleTakesNoStepWithoutAChange)
{
    for (const int antwort : {int(wxID_OK), int(wxID_CANCEL)}) {
        objtest::Testseite seite;
        Circle_Obj c;
        objtest::DialogHook hook([&](wxDialog* dlg) {
            auto* d = dynamic_cast<myrechteck_prop*>(dlg);
            EXPECT_NE(d, nullptr);
            // A change the cancel throws away.
            if (d && antwort == wxID_CANCEL)
                d->set_verlauf(1);
            return antwort;
        });
        bearbeite_Eigenschaften(c, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(c.verlauf, 0) << antwort;
        EXPECT_EQ(seite.aktuell->count_Undo(), 0) << antwort;
    }
}

TEST(RechteckDialog, PreviewShowsTheFill)
{
    myrechteck_prop d(nullptr);
    d.picker_farbe_rechteck->SetColour(wxColour(255, 0, 0));
    d.update_preview();
    const wxImage img = d.bitmap_vorschau->GetBitmap().ConvertToImage();
    ASSERT_EQ(img.GetWidth(), 200);
    EXPECT_EQ(img.GetRed(100, 100), 255);
    EXPECT_EQ(img.GetGreen(100, 100), 0);
    EXPECT_NE(img.GetRed(10, 10) == 255 && img.GetGreen(10, 10) == 0, true);
}

}  // namespace myrechteck_prop_guitest
