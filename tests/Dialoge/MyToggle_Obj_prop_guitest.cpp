// The value-dependent object dialog: its fresh state, the threshold rows and
// their labels, states moving with their contents, digital mode, the preview
// box and the link shape.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Dialoge/WertProperty.h"

namespace MyToggle_Obj_prop_guitest {

namespace {

struct Zeile
{
    std::string label;
    std::string wert;
    bool aktiv;
};

std::vector<Zeile> sichtbare_Zeilen(MyToggle_Obj_prop& d)
{
    std::vector<Zeile> r;
    for (wxPropertyGridIterator it = d.grid_thresholds->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        r.push_back({(*it)->GetLabel().utf8_string(), (*it)->GetValueAsString().utf8_string(), (*it)->IsEnabled()});
    return r;
}

std::vector<std::string> labels(MyToggle_Obj_prop& d)
{
    std::vector<std::string> r;
    for (const Zeile& z : sichtbare_Zeilen(d))
        r.push_back(z.label);
    return r;
}

std::vector<std::string> werte(MyToggle_Obj_prop& d)
{
    std::vector<std::string> r;
    for (const Zeile& z : sichtbare_Zeilen(d))
        r.push_back(z.wert);
    return r;
}

void klick(wxWindow* w, wxEventType art = wxEVT_BUTTON)
{
    wxCommandEvent e(art, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

std::unique_ptr<MyToggle_Obj_prop> dialog(int n, std::vector<int> t)
{
    auto d = std::make_unique<MyToggle_Obj_prop>(nullptr);
    d->set_typ(0);
    d->set_anz(unsigned(n));
    t.resize(10);
    d->set_values(t.data());
    return d;
}

}  // namespace

TEST(MyToggle_Obj_prop, FreshDialogShowsTwoRowsAndDisabledButtons)
{
    MyToggle_Obj_prop d(nullptr);
    EXPECT_TRUE(d.check_preview->GetValue());
    EXPECT_FALSE(d.button_prev_state->IsEnabled());
    EXPECT_FALSE(d.button_remove_state->IsEnabled());
    EXPECT_EQ(labels(d), (std::vector<std::string>{"xxx ≤", "0 < xxx"}));
    EXPECT_EQ(werte(d), (std::vector<std::string>{"0", ""}));
    EXPECT_EQ(d.label_state->GetLabel(), "1/10");
    EXPECT_EQ(d.label_thresholds->GetLabel(), "Schwellen:");
    EXPECT_EQ(d.get_dialog_mode(), -1);
    EXPECT_EQ(d.choice_link->GetCount(), 0u);
    EXPECT_EQ(d.choice_link->GetSelection(), wxNOT_FOUND);
}

TEST(MyToggle_Obj_prop, EqualThresholdsArePushedUpAndLabelled)
{
    auto d = dialog(4, {5, 5, 5});
    EXPECT_EQ(labels(*d), (std::vector<std::string>{"xxx ≤", "5 < xxx ≤", "6 < xxx ≤", "7 < xxx"}));
    EXPECT_EQ(werte(*d), (std::vector<std::string>{"5", "6", "7", ""}));
    const std::vector<Zeile> z = sichtbare_Zeilen(*d);
    EXPECT_TRUE(z[2].aktiv);
    EXPECT_FALSE(z[3].aktiv);
    EXPECT_EQ(d->grid_thresholds->GetPropertyBackgroundColour(d->value_props[0]), wxColour(200, 200, 255));
    EXPECT_NE(d->grid_thresholds->GetPropertyBackgroundColour(d->value_props[1]), wxColour(200, 200, 255));
}

TEST(MyToggle_Obj_prop, TypedThresholdPushesTheFollowingOnes)
{
    auto d = dialog(4, {10, 20, 30});
    d->value_props[0]->set_Wert(25);
    wxPropertyGridEvent e(wxEVT_PG_CHANGED);
    e.SetProperty(d->value_props[0]);
    d->on_grid_changed(e);
    EXPECT_EQ(werte(*d), (std::vector<std::string>{"25", "26", "30", ""}));
    EXPECT_EQ(d->get_value(1), 26);
}

TEST(MyToggle_Obj_prop, AddedStateMovesTheFollowingContents)
{
    auto d = dialog(3, {10, 20});
    for (int k = 0; k < 3; ++k) {
        d->state_texts[k].Text = wxString::Format("T%d", k);
        d->state_links[k].Ziel = k + 1;
        d->image_paths[k] = wxString::Format("p%d", k);
    }
    klick(d->button_add_state);
    EXPECT_EQ(d->get_anz(), 4);
    EXPECT_EQ(d->get_current_state(), 1);
    EXPECT_EQ(labels(*d), (std::vector<std::string>{"xxx ≤", "10 < xxx ≤", "11 < xxx ≤", "20 < xxx"}));
    EXPECT_EQ(d->state_texts[1].Text, "Text");
    EXPECT_EQ(d->state_links[1].Ziel, -1);
    EXPECT_EQ(d->image_paths[1], "");
    EXPECT_EQ(d->state_texts[2].Text, "T1");
    EXPECT_EQ(d->state_links[3].Ziel, 3);
    EXPECT_EQ(d->image_paths[3], "p2");
    EXPECT_EQ(d->label_state->GetLabel(), "2/10");
    EXPECT_TRUE(d->button_prev_state->IsEnabled());
    EXPECT_TRUE(d->button_remove_state->IsEnabled());
    EXPECT_FALSE(d->check_preview->GetValue());

    klick(d->button_remove_state);
    EXPECT_EQ(d->get_anz(), 3);
    EXPECT_EQ(d->get_current_state(), 0);
    EXPECT_EQ(d->state_texts[1].Text, "T1");
    EXPECT_EQ(werte(*d), (std::vector<std::string>{"10", "20", ""}));
    EXPECT_TRUE(d->value_props[3]->HasFlag(wxPG_PROP_HIDDEN));
}

TEST(MyToggle_Obj_prop, DigitalModeShowsTwoStates)
{
    auto d = dialog(5, {1, 2, 3, 4});
    d->set_preview(3);
    d->set_typ(1);
    EXPECT_EQ(d->get_typ(), 1);
    EXPECT_EQ(d->label_state->GetLabel(), "1/2");
    EXPECT_EQ(labels(*d), (std::vector<std::string>{"xxx =", "xxx ="}));
    EXPECT_EQ(werte(*d), (std::vector<std::string>{"Nein/Aus", "Ja/Ein"}));
    EXPECT_EQ(d->grid_thresholds->GetPropertyBackgroundColour(d->digital_prop_off), wxColour(200, 200, 255));
    EXPECT_FALSE(d->button_add_state->IsShown());
    EXPECT_FALSE(d->button_remove_state->IsShown());
    EXPECT_EQ(d->get_preview(), 0);
    klick(d->button_next_state);
    EXPECT_EQ(d->label_state->GetLabel(), "2/2");
    EXPECT_EQ(d->grid_thresholds->GetPropertyBackgroundColour(d->digital_prop_on), wxColour(200, 200, 255));
    EXPECT_FALSE(d->button_next_state->IsEnabled());
    d->radio_analog->SetValue(true);
    klick(d->radio_analog, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d->get_typ(), 0);
    EXPECT_EQ(d->get_current_state(), 0);
    EXPECT_FALSE(d->button_prev_state->IsEnabled());
    EXPECT_TRUE(d->button_next_state->IsEnabled());
    EXPECT_EQ(labels(*d).size(), 5u);
}

TEST(MyToggle_Obj_prop, ClearingThePreviewBoxTicksItAgain)
{
    auto d = dialog(3, {10, 20});
    klick(d->button_next_state);
    EXPECT_FALSE(d->check_preview->GetValue());
    d->check_preview->SetValue(true);
    klick(d->check_preview, wxEVT_CHECKBOX);
    EXPECT_EQ(d->get_preview(), 1);
    d->check_preview->SetValue(false);
    klick(d->check_preview, wxEVT_CHECKBOX);
    EXPECT_TRUE(d->check_preview->GetValue());
    EXPECT_EQ(d->get_preview(), 1);
}

TEST(MyToggle_Obj_prop, LinkModeSelectsTheTargetOfTheState)
{
    MyToggle_Obj_prop d(nullptr);
    d.choice_link->Append("Seite A");
    d.choice_link->Append("Seite B");
    d.state_links[0].Ziel = -1;
    d.state_links[1].Ziel = 2;
    d.set_dialog_mode_link();
    EXPECT_EQ(d.get_dialog_mode(), 3);
    EXPECT_FALSE(d.check_preview->IsShown());
    EXPECT_FALSE(d.bitmap_text->IsShown());
    EXPECT_FALSE(d.button_load_image->IsShown());
    EXPECT_TRUE(d.choice_link->IsShown());
    EXPECT_EQ(d.choice_link->GetSelection(), wxNOT_FOUND);
    d.choice_link->SetSelection(0);
    klick(d.choice_link, wxEVT_CHOICE);
    EXPECT_EQ(d.state_links[0].Ziel, 1);
    klick(d.button_next_state);
    EXPECT_EQ(d.choice_link->GetSelection(), 1);
    d.state_links[1].Ziel = 7;
    d.update_preview();
    EXPECT_EQ(d.choice_link->GetSelection(), wxNOT_FOUND);
}

}  // namespace MyToggle_Obj_prop_guitest
