// The touch-display text dialogs: colour rows with their "transparent"
// boxes, the font lists by mode, the text rules, and the objects' fill and
// read-back with one undo snapshot (answered through a modal hook, never shown).
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/textctrl.h>
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mytxt_prop.h"
#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"
#include "Dialoge/RGB565_Farbwahl.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "Objekt/bindungsfaelle.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"

namespace Lirvo_Textdialoge_guitest {

namespace {
// SetValue alone sends no event, so the dialog's handlers would not run. The event is built by
// hand after the new state is set, because a handler may read either the box or the event's value.
void click(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
    e.SetEventObject(box);
    e.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(e);
}
}  // namespace

// 0xFE7F is the colour code that stands for "transparent". A fresh dialog has the background box
// ticked, which is why that picker is disabled, while the font starts as opaque black.
TEST(TouchTextDialog, FreshDialogReadsBlackFontAndTransparentBackground)
{
    Mytxt_prop d(0, nullptr);
    EXPECT_EQ(d.get_font_colour(), 0x0000);
    EXPECT_EQ(d.get_back_colour(), 0xFE7F);
    EXPECT_FALSE(d.picker_back_colour->IsEnabled());
    EXPECT_EQ(d.choice_font_size->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(d.GetName(), "dialog");
}

TEST(TouchTextDialog, ColourRowsRoundTripAndKeepTransparent)
{
    Mytxt_prop d(0, nullptr);
    d.set_font_colour(0xFE7F);
    EXPECT_TRUE(d.check_font_transparent->GetValue());
    EXPECT_FALSE(d.picker_font_colour->IsEnabled());
    EXPECT_EQ(d.picker_font_colour->GetColour(), *wxBLACK);
    // While the box is ticked it wins over the picker: a new colour in the disabled picker does
    // not change what is read.
    d.picker_font_colour->SetColour(wxColour(1, 2, 3));
    EXPECT_EQ(d.get_font_colour(), 0xFE7F);
    // The values include both ends of the range and 0xFE80, the direct neighbour of the
    // transparent code, which must still count as an ordinary colour.
    for (int v : {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x1234, 0xFE80}) {
        d.set_back_colour(v);
        EXPECT_TRUE(d.picker_back_colour->IsEnabled());
        EXPECT_EQ(d.get_back_colour(), v) << v;
    }
    d.set_font_colour(0xFFFF);
    EXPECT_EQ(d.picker_font_colour->GetColour(), wxColour(248, 252, 248));
    // A picked colour that packs to the transparent value reads one above it.
    d.picker_font_colour->SetColour(wxColour(255, 207, 255));
    EXPECT_EQ(d.get_font_colour(), 0xFE80);
}

// Ticking a box disables its picker but keeps the colour in it, so a second click brings the old
// colour back. The background picker was given no colour before, so unticking its box yields
// black.
TEST(TouchTextDialog, BoxClicksToggleOnlyTheirOwnPicker)
{
    Mytxt_prop d(0, nullptr);
    d.set_font_colour(0x1234);
    const wxColour vorher = d.picker_font_colour->GetColour();
    click(d.check_font_transparent);
    EXPECT_FALSE(d.picker_font_colour->IsEnabled());
    EXPECT_FALSE(d.picker_back_colour->IsEnabled());
    EXPECT_TRUE(d.check_back_transparent->GetValue());
    click(d.check_font_transparent);
    EXPECT_TRUE(d.picker_font_colour->IsEnabled());
    EXPECT_EQ(d.picker_font_colour->GetColour(), vorher);
    click(d.check_back_transparent);
    EXPECT_TRUE(d.picker_back_colour->IsEnabled());
    EXPECT_EQ(d.get_back_colour(), 0x0000);
}

TEST(TouchTextDialog, FontListsByMode)
{
    // Each row holds the dialog mode, the font code to set, the list entry expected to be selected
    // and the code expected back.
    struct Fall { int mode; int setzen; int auswahl; int zurueck; };
    const Fall faelle[] = {
        {0, 3, 0, 3}, {0, 0, 2, 0}, {0, 4, 4, 4}, {0, 7, wxNOT_FOUND, -1},
        {1, 21, 4, 21}, {1, 5, 0, 5}, {1, 20, 17, 20},
        // Fonts without a controller entry show nothing and read back -1.
        {1, 23, wxNOT_FOUND, -1}, {1, 0, wxNOT_FOUND, -1},
        {2, 3, wxNOT_FOUND, -1}};
    for (const Fall& f : faelle) {
        Mytxt_prop d(f.mode, nullptr);
        // Mode 0 offers five sizes, mode 1 eighteen fonts, and mode 2 leaves the list empty, so no
        // code can be selected there.
        EXPECT_EQ(d.choice_font_size->GetCount(), f.mode == 0 ? 5u : f.mode == 1 ? 18u : 0u);
        d.set_font_size(f.setzen);
        EXPECT_EQ(d.choice_font_size->GetSelection(), f.auswahl) << f.mode << " " << f.setzen;
        EXPECT_EQ(d.get_font_size(), f.zurueck) << f.mode << " " << f.setzen;
    }
    Mytxt_prop d(0, nullptr);
    EXPECT_EQ(d.choice_font_size->GetString(0), wxString::FromUTF8("Größe -2"));
    EXPECT_EQ(d.choice_font_size->GetString(4), wxString::FromUTF8("Größe +2"));
    Mytxt_prop c(1, nullptr);
    EXPECT_EQ(c.choice_font_size->GetString(2), "15M");
    EXPECT_EQ(c.choice_font_size->GetString(17), "102 Fett");
}

// An empty text is handed back as a single blank, so the object does not end up with an empty
// string.
TEST(TouchTextDialog, EmptyTextReadsAsBlankAndLimitHolds)
{
    Mytxt_prop d(0, nullptr);
    d.set_Text("");
    EXPECT_EQ(d.get_Text(), " ");
    d.set_Text_max_length(4);
    // Emptied first, so that the four characters fill the limit exactly and the fifth is the one
    // that gets dropped.
    d.text_Text->Clear();
    d.text_Text->WriteText("abcd");
    d.text_Text->WriteText("e");
    EXPECT_EQ(d.text_Text->GetValue(), "abcd");
}

// The hook takes the place of the user: it is called when the dialog would open, checks what was
// filled in, edits it and returns the button pressed. bearbeite_Eigenschaften then copies the
// values to the object and files the undo step.
TEST(TouchTextDialog, FreeTextFillsAndReadsBackWithOneSnapshot)
{
    objtest::Testseite seite;
    CAN_Text t("Frei", 0);
    t.Sondertype = 100;
    t.font = uint32_t{2};
    t.font_colour = 0xF800;
    t.align = 2;
    t.Text = "Hallo";
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<Mytxt_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        // The ASSERT macros return without a value and cannot be used in a lambda that returns
        // int, so the failed cast is handled by hand.
        if (!d)
            return int(wxID_CANCEL);
        EXPECT_EQ(d->GetTitle(), "Eigenschaften - Frei");
        EXPECT_EQ(d->get_font_colour(), 0xF800);
        EXPECT_EQ(d->get_back_colour(), 0xFE7F);
        EXPECT_EQ(d->get_font_size(), 2);
        EXPECT_EQ(d->get_align(), 2);
        EXPECT_EQ(d->text_Text->GetValue(), "Hallo");
        d->set_Text("Welt");
        // The first entry stands for code 3, which is what the object holds afterwards.
        d->choice_font_size->SetSelection(0);
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(t, seite.aktuell);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(t.Text, "Welt");
    EXPECT_EQ(t.get_pixel_font(), 3u);
    EXPECT_EQ(t.font_colour, 0xF800u);
    EXPECT_EQ(t.back_colour, 0xFE7Fu);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

// Font 9 cannot be shown, so the size list stays without a selection and reads -1. That must not
// be written back: an OK on an untouched dialog has to leave the 9 in place and file no undo step.
TEST(TouchTextDialog, OkWithoutEditKeepsEveryStoredValue)
{
    // A controller font on a touch text has no entry in the size list.
    objtest::Testseite seite;
    CAN_Text t("Frei", 0);
    t.Sondertype = 100;
    t.font = uint32_t{9};
    t.back_colour = 0xFE7F;
    t.font_colour = 0xFE7F;
    objtest::DialogHook hook([](wxDialog*) { return int(wxID_OK); });
    bearbeite_Eigenschaften(t, seite.aktuell);
    EXPECT_EQ(t.get_pixel_font(), 9u);
    EXPECT_EQ(t.font_colour, 0xFE7Fu);
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);

    CAN_Obj v(1, 0x2000, 1, "Wert", 0, 140, 0, "", -1, -1, -1);
    v.font = uint32_t{12};
    v.back_colour_a = 0x1234;
    bearbeite_Eigenschaften(t, seite.aktuell);
    bearbeite_Eigenschaften(v, seite.aktuell);
    EXPECT_EQ(v.get_pixel_font(), 12u);
    // -1 is a regular value here, shown as the first entry of the decimals list, and has to come
    // back as -1.
    EXPECT_EQ(v.numb_comma, -1);
    EXPECT_EQ(v.back_colour_a, 0x1234u);
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
}

// The decimals row exists from the start but stays hidden until show_value_controls(true), whereas
// the unit box is visible straight away. Prefix and suffix stop at 31 characters, while the main
// text takes at least 200.
TEST(ValueDialog, BaseLayoutStateAndLimits)
{
    MyObj_prop d(nullptr);
    EXPECT_TRUE(d.picker_font_colour->IsEnabled());
    EXPECT_FALSE(d.check_font_transparent->GetValue());
    EXPECT_FALSE(d.picker_back_colour_a->IsEnabled());
    EXPECT_TRUE(d.check_back_transparent_a->GetValue());
    EXPECT_EQ(d.label_back_colour->GetLabel(), "Hintergrund:");
    EXPECT_EQ(d.label_back_colour_a->GetLabel(), "Hintergrund");
    EXPECT_EQ(d.label_numb_comma->GetLabel(), "Anzahl der Nachkommastellen:");
    EXPECT_EQ(d.choice_numb_comma->GetCount(), 7u);
    EXPECT_FALSE(d.choice_numb_comma->IsShown());
    EXPECT_TRUE(d.check_show_unit->IsShown());
    d.show_value_controls(true);
    EXPECT_TRUE(d.choice_numb_comma->IsShown());
    d.text_VorText->WriteText(wxString('a', 31));
    d.text_VorText->WriteText("b");
    EXPECT_EQ(d.text_VorText->GetValue(), wxString('a', 31));
    d.text_NachText->WriteText(wxString('a', 31));
    d.text_NachText->WriteText("b");
    EXPECT_EQ(d.text_NachText->GetValue().length(), 31u);
    d.text_Text->WriteText(wxString('b', 200));
    EXPECT_EQ(d.text_Text->GetValue().length(), 200u);
}

TEST(ValueDialog, AccessorsRoundTrip)
{
    MyObj_prop d(nullptr);
    d.set_back_colour(0xF800);
    EXPECT_EQ(d.picker_back_colour->GetColour(), wxColour(248, 0, 0));
    EXPECT_EQ(d.get_back_colour(), 0xF800);
    d.set_font_colour_a(0xFE7F);
    EXPECT_EQ(d.get_font_colour_a(), 0xFE7F);
    d.set_back_colour_a(0x07E0);
    // 0xCC / 4 is 51, so this colour also packs to 0xFE7F and is moved up to 0xFE80, just as in
    // the text dialog.
    d.picker_back_colour_a->SetColour(wxColour(0xF8, 0xCC, 0xF8));
    EXPECT_EQ(d.get_back_colour_a(), 0xFE80);
    EXPECT_EQ(d.get_font_size(), -1);
    d.set_font_size(3);
    EXPECT_EQ(d.choice_font_size->GetSelection(), 0);
    d.choice_font_size->SetSelection(3);
    // Entry 3 stands for code 2, so here too the position in the list differs from the font code.
    EXPECT_EQ(d.get_font_size(), 2);
    d.set_font_size(9);
    EXPECT_EQ(d.get_font_size(), 2) << "a code outside 0..4 changes nothing";
    d.set_numb_comma(-1);
    // The decimals list runs from -1 to 5, so the entry is the value plus one: -1 is entry 0 and 5
    // is entry 6.
    EXPECT_EQ(d.choice_numb_comma->GetSelection(), 0);
    EXPECT_EQ(d.get_numb_comma(), -1);
    d.set_numb_comma(5);
    EXPECT_EQ(d.choice_numb_comma->GetSelection(), 6);
    d.set_Text("");
    EXPECT_EQ(d.get_Text(), " ");
    d.set_VorText("v");
    // The blank stands in for an empty text only as long as there is no prefix. With "v" in front,
    // the empty text is returned as it is.
    EXPECT_EQ(d.get_Text(), "");
    // The box was unticked by the colour set above, so this click ticks it. The normal
    // background's picker must not react.
    click(d.check_back_transparent_a);
    EXPECT_FALSE(d.picker_back_colour_a->IsEnabled());
    EXPECT_TRUE(d.picker_back_colour->IsEnabled());
}

// Four edits in one dialog run lead to a single undo step.
TEST(ValueDialog, ValueObjectReadsBackDecimalsUnitAndColours)
{
    objtest::Testseite seite;
    CAN_Obj v(1, 0x2000, 1, "Wert", 0, 140, 0, "", -1, -1, -1);
    v.numb_comma = 1;
    v.show_unit = 1;
    v.VorText = "T=";
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<MyObj_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(wxID_CANCEL);
        EXPECT_TRUE(d->choice_numb_comma->IsShown());
        EXPECT_EQ(d->get_numb_comma(), 1);
        EXPECT_TRUE(d->get_show_unit());
        EXPECT_EQ(d->get_VorText(), "T=");
        d->set_numb_comma(3);
        d->set_show_unit(false);
        d->set_back_colour(0x001F);
        d->set_NachText("K");
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(v, seite.aktuell);
    EXPECT_EQ(v.numb_comma, 3);
    EXPECT_EQ(v.show_unit, 0);
    EXPECT_EQ(v.back_colour, 0x001Fu);
    EXPECT_EQ(v.NachText, "K");
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

// Sondertype 100 opens the text dialog whatever the device. Otherwise the value dialog opens, and
// the device decides about the decimals row: 140 shows it, 128 does not.
TEST(ValueDialog, WhichDialogOpens)
{
    struct Fall { int sondertype; int dev_id; bool wert; bool txt; };
    for (const Fall& f : {Fall{0, 140, true, false}, Fall{0, 128, false, false},
                          Fall{100, 140, false, true}}) {
        objtest::Testseite seite;
        CAN_Obj v(1, 0x2000, 1, "Wert", 0, f.dev_id, 0, "", -1, -1, -1);
        v.Sondertype = f.sondertype;
        bool txt = false, wert = false;
        objtest::DialogHook hook([&](wxDialog* dlg) {
            txt = dynamic_cast<Mytxt_prop*>(dlg) != nullptr;
            if (auto* d = dynamic_cast<MyObj_prop*>(dlg))
                wert = d->choice_numb_comma->IsShown();
            // Cancel, because only the kind of dialog is looked at here.
            return int(wxID_CANCEL);
        });
        bearbeite_Eigenschaften(v, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(txt, f.txt) << f.dev_id;
        EXPECT_EQ(wert, f.wert) << f.dev_id;
    }
    // A plain text shows the unit box but not the decimals.
    objtest::Testseite seite;
    CAN_Text t("T", 0);
    t.einheit_zeigen = 0;
    objtest::DialogHook hook([&](wxDialog* dlg) {
        auto* d = dynamic_cast<MyObj_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_FALSE(d->choice_numb_comma->IsShown());
            d->set_show_unit(true);
        }
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(t, seite.aktuell);
    EXPECT_EQ(t.einheit_zeigen, 1);
}

// A filled text and value of every dialog path: each shows its stored
// values, and an OK without an edit leaves both saved forms as they were and
// files no undo step.
TEST(TouchTextDialog, OkWithoutEditKeepsBothSavedForms)
{
    // Colours and texts all differ from each other, so two rows swapped on the way in or out would
    // be noticed.
    auto fuelle = [](CAN_Text& t) {
        t.font = uint32_t{3};
        t.font_colour = 0xF800;
        t.back_colour = 0x001F;
        t.font_colour_a = 0x07E0;
        t.back_colour_a = 0x1234;
        t.align = 2;
        t.Text = "Hallo";
        t.VorText = "v=";
        t.NachText = " K";
        t.einheit_zeigen = 0;
    };
    CAN_Text frei("Frei", 0);
    frei.Sondertype = 100;
    CAN_Text text("Text", 0);
    CAN_Obj wert(1, 0x2000, 1, "Wert", 0, 140, 0, "w", -1, -1, -1);
    wert.numb_comma = 2;
    // A value with value rows has its unit box bound to show_unit, the other classes to
    // einheit_zeigen. Both are 0 here, so the box must be unticked on every path.
    wert.show_unit = 0;
    CAN_Obj ohne(1, 0x2000, 1, "Alt", 0, 128, 0, "a", -1, -1, -1);
    struct Fall { CAN_Text* objekt; bool frei; };
    for (const Fall& f : {Fall{&frei, true}, Fall{&text, false}, Fall{&wert, false}, Fall{&ohne, false}}) {
        fuelle(*f.objekt);
        // Both forms are taken after filling and before the dialog opens. Comparing them
        // afterwards also covers fields that the dialog does not show.
        const std::string xml = objtest::xml_zeilen(*f.objekt);
        const std::string puffer = objtest::puffer_hex(*f.objekt);
        // A new page for each object, so its undo count starts at 0.
        objtest::Testseite seite;
        objtest::DialogHook hook([&](wxDialog* dlg) {
            EXPECT_EQ(dlg->GetTitle(), "Eigenschaften - " + f.objekt->Bezeichnung);
            if (auto* d = dynamic_cast<Mytxt_prop*>(dlg)) {
                EXPECT_TRUE(f.frei);
                EXPECT_EQ(d->get_font_colour(), 0xF800);
                EXPECT_EQ(d->get_back_colour(), 0x001F);
                EXPECT_EQ(d->get_font_size(), 3);
                EXPECT_EQ(d->get_align(), 2);
                EXPECT_EQ(d->get_Text(), "Hallo");
            } else if (auto* d = dynamic_cast<MyObj_prop*>(dlg)) {
                EXPECT_FALSE(f.frei);
                EXPECT_EQ(d->get_font_colour(), 0xF800);
                EXPECT_EQ(d->get_back_colour(), 0x001F);
                EXPECT_EQ(d->get_font_colour_a(), 0x07E0);
                EXPECT_EQ(d->get_back_colour_a(), 0x1234);
                EXPECT_EQ(d->get_font_size(), 3);
                EXPECT_EQ(d->get_align(), 2);
                EXPECT_EQ(d->get_Text(), "Hallo");
                EXPECT_EQ(d->get_VorText(), "v=");
                EXPECT_EQ(d->get_NachText(), " K");
                EXPECT_FALSE(d->get_show_unit());
                EXPECT_EQ(d->choice_numb_comma->IsShown(), f.objekt == &wert);
                if (f.objekt == &wert) {
                    EXPECT_EQ(d->get_numb_comma(), 2);
                }
            } else {
                ADD_FAILURE() << "another dialog";
            }
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(*f.objekt, seite.aktuell);
        EXPECT_EQ(hook.calls, 1) << f.objekt->Bezeichnung;
        EXPECT_EQ(objtest::xml_zeilen(*f.objekt), xml) << f.objekt->Bezeichnung;
        EXPECT_EQ(objtest::puffer_hex(*f.objekt), puffer) << f.objekt->Bezeichnung;
        EXPECT_EQ(seite.aktuell->count_Undo(), 0) << f.objekt->Bezeichnung;
    }
}

// The plain text's dialog hands back every row it shows, the colours of both
// states, the font, the alignment, the three texts and the unit box, in one
// undo step.
TEST(ValueDialog, PlainTextTakesBackEveryRowInOneUndoStep)
{
    objtest::Testseite seite;
    CAN_Text t("Text", 0);
    t.font = uint32_t{3};
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<MyObj_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(wxID_CANCEL);
        // The colours are four different values, so one that lands in the wrong field fails the
        // checks below. The font goes from 3 to 4 to make its change visible.
        d->set_font_colour(0x001F);
        d->set_back_colour(0xF800);
        d->set_font_colour_a(0x1234);
        d->set_back_colour_a(0x07E0);
        d->set_font_size(4);
        d->set_align(1);
        d->set_Text("Neu");
        d->set_VorText("a");
        d->set_NachText("b");
        d->set_show_unit(false);
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(t, seite.aktuell);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(t.font_colour, 0x001Fu);
    EXPECT_EQ(t.back_colour, 0xF800u);
    EXPECT_EQ(t.font_colour_a, 0x1234u);
    EXPECT_EQ(t.back_colour_a, 0x07E0u);
    EXPECT_EQ(t.get_pixel_font(), 4u);
    EXPECT_EQ(t.align, 1u);
    EXPECT_EQ(t.Text, "Neu");
    EXPECT_EQ(t.VorText, "a");
    EXPECT_EQ(t.NachText, "b");
    EXPECT_EQ(t.einheit_zeigen, 0);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

namespace {
// The cases of a dialog, named "class: control".
template <class D>
struct Bindungstabelle
{
    // The names are kept beside the rows because a row holds only a character pointer. Entry i of
    // one vector belongs to entry i of the other, so both have to grow together, as they do in
    // fall().
    std::vector<std::string> namen;
    std::vector<objtest::Bindungszeile<D>> faelle;

    void fall(const std::string& name, std::function<Objekt*()> neu, const char* eigenschaft,
              std::function<void(D&)> setze, Eigenschaftswert wert)
    {
        // The name is left null for now: adding further names can move the strings, which would
        // leave an earlier pointer dangling.
        faelle.push_back({nullptr, std::move(neu), eigenschaft, std::move(setze), std::move(wert)});
        namen.push_back(name);
    }
    void pruefe()
    {
        // All names are in place now, so the pointers stay valid for the run of the checks. fall()
        // must not be called in between.
        for (size_t i = 0; i < faelle.size(); ++i)
            faelle[i].name = namen[i].c_str();
        objtest::pruefe_Bindungen<D>(faelle);
    }
};

// A value of a device with (140) or without (128) the value rows.
CAN_Obj* neuer_Wert(int dev_id)
{
    return new CAN_Obj(1, 0x2000, 1, "Wert", 0, dev_id, 0, "", -1, -1, -1);
}
}  // namespace

// Every control bound to a field, on each class and dialog path that shows
// it: an untouched OK files nothing, one edit is one undo step, undo brings
// the old value back. The font, taken back by hand, is checked alike.
TEST(TouchTextDialog, FreeTextControlsTakeTheirFieldsInOneStep)
{
    using D = Mytxt_prop;
    Bindungstabelle<D> t;
    for (const bool wert : {false, true}) {
        // Captured by value, because the function is stored in the table and called after the loop
        // has ended. Each call makes a new object, so no case sees the edits of another.
        const std::function<Objekt*()> neu = [wert] {
            CAN_Text* o = wert ? neuer_Wert(140) : new CAN_Text("Frei", 0);
            o->Sondertype = 100;
            return o;
        };
        const std::string k = wert ? "free value: " : "free text: ";
        // Transparent is the background's starting state, so the click in the next case unticks
        // the box and the expected colour is the picker's black, 0x0000.
        t.fall(k + "font colour", neu, "font_colour", [](D& d) { d.set_font_colour(0x1234); }, uint32_t(0x1234));
        t.fall(k + "background", neu, "back_colour", [](D& d) { click(d.check_back_transparent); },
               uint32_t(0x0000));
        t.fall(k + "alignment", neu, "align", [](D& d) { d.choice_align->SetSelection(2); }, uint32_t(2));
        t.fall(k + "text", neu, "Text", [](D& d) { d.set_Text("Hallo"); }, wxString("Hallo"));
        t.fall(k + "empty text", neu, "Text", [](D& d) { d.set_Text(""); }, wxString(" "));
        // Entry 4 is also code 4, one of the positions where list entry and font code agree.
        t.fall(k + "font", neu, "font", [](D& d) { d.choice_font_size->SetSelection(4); }, Schriftwert(uint32_t(4)));
    }
    t.pruefe();
}

TEST(ValueDialog, ControlsTakeTheirFieldsInOneStep)
{
    using D = MyObj_prop;
    struct Klasse
    {
        const char* name;
        std::function<Objekt*()> neu;
        const char* einheit;  // the field behind the unit box
    };
    // The three classes share one dialog but differ in the field behind the unit box, so its name
    // comes from the table instead of being fixed in the loop.
    const Klasse klassen[] = {
        {"text", [] { return new CAN_Text("Text", 0); }, "einheit_zeigen"},
        {"value without value rows", [] { return neuer_Wert(128); }, "einheit_zeigen"},
        {"value", [] { return neuer_Wert(140); }, "show_unit"},
    };
    Bindungstabelle<D> t;
    for (const Klasse& kl : klassen) {
        const std::string k = std::string(kl.name) + ": ";
        t.fall(k + "font colour", kl.neu, "font_colour", [](D& d) { d.set_font_colour(0x1234); }, uint32_t(0x1234));
        t.fall(k + "background", kl.neu, "back_colour", [](D& d) { d.set_back_colour(0xF800); }, uint32_t(0xF800));
        t.fall(k + "active font colour", kl.neu, "font_colour_a", [](D& d) { d.set_font_colour_a(0x07E0); },
               uint32_t(0x07E0));
        t.fall(k + "active background", kl.neu, "back_colour_a", [](D& d) { click(d.check_back_transparent_a); },
               uint32_t(0x0000));
        t.fall(k + "alignment", kl.neu, "align", [](D& d) { d.choice_align->SetSelection(1); }, uint32_t(1));
        t.fall(k + "prefix", kl.neu, "VorText", [](D& d) { d.set_VorText("ca. "); }, wxString("ca. "));
        t.fall(k + "text", kl.neu, "Text", [](D& d) { d.set_Text("12:00"); }, wxString("12:00"));
        t.fall(k + "suffix", kl.neu, "NachText", [](D& d) { d.set_NachText(" Uhr"); }, wxString(" Uhr"));
        // The box starts ticked for all three classes, so one click has to give 0.
        t.fall(k + "unit box", kl.neu, kl.einheit, [](D& d) { click(d.check_show_unit); }, int32_t(0));
        // The first entry is code 3, not 0.
        t.fall(k + "font", kl.neu, "font", [](D& d) { d.choice_font_size->SetSelection(0); },
               Schriftwert(uint32_t(3)));
    }
    // Outside the loop because only a value of device 140 shows this row. Entry 3 means two
    // decimals, as entry 0 stands for -1.
    t.fall("value: decimals", [] { return neuer_Wert(140); }, "numb_comma",
           [](D& d) { d.choice_numb_comma->SetSelection(3); }, int32_t(2));
    t.pruefe();
}

TEST(PasswortDialog, KeepsDigitsOnlyAndWarnsOnce)
{
    int warnungen = 0;
    wxString caption;
    set_Meldungsbox([&](const wxString&, const wxString& c, long) {
        ++warnungen;
        caption = c;
        return int(wxOK);
    });
    Passwort_Lirvo d(nullptr);
    // Typed (or pasted) into the field: the text event runs the check.
    d.get_Feld()->SetValue("12a34");
    EXPECT_EQ(d.get_Passwort(), "1234");
    EXPECT_EQ(warnungen, 1);
    EXPECT_EQ(caption, "HV-Vazarizi Message 1.001");
    d.get_Feld()->SetValue("5678");
    EXPECT_EQ(warnungen, 1);
    // Eleven digits are left once the x is gone, and the result is cut to the first eight.
    EXPECT_EQ(Passwort_Lirvo::nur_Ziffern("1x2345678901"), "12345678");
    // The handler refers to this test's local variables and has to be taken out before they go out
    // of scope.
    set_Meldungsbox(nullptr);
}

}  // namespace Lirvo_Textdialoge_guitest
