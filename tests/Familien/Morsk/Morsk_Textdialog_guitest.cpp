// The controller text and value dialog: the base's initial state, the six
// modes, the accessors' conversions, and the fill and read-back of the
// controller text, value, file selector and button (answered through a modal
// hook, never shown): one undo step for an OK that changes something, none
// for Cancel or an OK without an edit.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "Dialoge/MyMorsk_button_prop.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/bindung_testhilfe.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"

namespace Morsk_Textdialog_guitest {

namespace {

// Checks the controller dialogs in two ways. Some tests build MyMorsk_canobj_prop without a parent
// and use its controls and accessors directly; there send delivers the event that wx does not
// raise when a control is set from code. The others pass an object to bearbeite_Eigenschaften,
// while a DialogHook, mostly built with canobj, plays the user and returns the button id.
// Afterwards the object's fields and the undo count of the page's list show what was written back.
// Transparency runs through many tests as the colour value 0xFE7F.
void send(wxWindow* w, wxEventType typ, int wert)
{
    wxCommandEvent e(typ, w->GetId());
    // The event carries its sender, so a handler that asks for the event object gets the control.
    e.SetEventObject(w);
    e.SetInt(wert);
    // Handled synchronously, so the caller can check the dialog's state on the next line.
    w->GetEventHandler()->ProcessEvent(e);
}

// A hook answer for the text and value dialog: the checks and edits of `f`,
// then `antwort`.
template <class F>
std::function<int(wxDialog*)> canobj(F f, int antwort = wxID_OK)
{
    // f and antwort are captured by value because the returned function outlives this call. The
    // lambda is not mutable, so f has to be callable as a const object.
    return [f, antwort](wxDialog* dlg) {
        auto* d = dynamic_cast<MyMorsk_canobj_prop*>(dlg);
        // No ASSERT in a function that returns int; a wrong dialog type is reported and then
        // answered with Cancel.
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(wxID_CANCEL);
        f(*d);
        return antwort;
    };
}

}  // namespace

TEST(MorskTextdialog, InitialStateAndModes)
{
    // No mode is set here, so these checks cover what the constructor alone leaves behind.
    MyMorsk_canobj_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Eigenschaften");
    EXPECT_EQ(d.choice_align->GetStringSelection(), wxString::FromUTF8("Linksbündig"));
    EXPECT_TRUE(d.check_transparent->GetValue());
    EXPECT_FALSE(d.picker_back_colour->IsEnabled());
    EXPECT_TRUE(d.picker_font_colour->IsEnabled());
    EXPECT_TRUE(d.check_lang_dep->GetValue());
    EXPECT_FALSE(d.check_show_unit->GetValue());
    EXPECT_EQ(d.label_numb_comma->GetLabel(), "Anzahl der Nachkommastellen:");
    EXPECT_EQ(d.label_VorText_max_length->GetLabel(), "Maximal 15 Zeichen");
    EXPECT_EQ(d.choice_numb_comma->GetCount(), 7u);
    EXPECT_EQ(d.choice_numb_comma->GetString(0), "Automatisch");
    // The entries start at node 1: entry 0 is node 1 and entry 61 is node 62, as the file selector
    // test shows.
    EXPECT_EQ(d.choice_selectedNode->GetCount(), 62u);
    EXPECT_EQ(d.choice_nodeMode->GetSelection(), 0);
    // The font list stays empty until set_dialog_mode fills it, so a font size can be selected
    // only after a mode is set.
    EXPECT_EQ(d.choice_font->GetCount(), 0u);
    EXPECT_FALSE(d.text_can_knoten->IsShown());
    // Ticked, as checked above, yet hidden: the value of the box does not depend on its being
    // shown.
    EXPECT_FALSE(d.check_lang_dep->IsShown());

    // The expected look of one mode. Several flags stand for a group: vortext covers the prefix
    // and the suffix field, komma the decimals list and the unit box.
    struct Fall
    {
        int mode;
        unsigned fonts;
        bool vortext, text, komma, farben, sprache, knoten;
        const char* textlabel;
    };
    // Modes 4 and 5 show the same text rows as 0 and 1, but have only two fonts and no colours.
    // Modes 2 and 3 have no text row and show the language box instead; they differ in the node
    // row, which appears in mode 3 only.
    const Fall faelle[] = {
        {0, 18, false, true, false, true, false, false, "Text:"},
        {1, 18, true, true, true, true, false, false, "Test-Text:"},
        {2, 18, false, false, false, true, true, false, "Test-Text:"},
        {3, 18, false, false, false, true, true, true, "Test-Text:"},
        {4, 2, false, true, false, false, false, false, "Text:"},
        {5, 2, true, true, true, false, false, false, "Test-Text:"},
    };
    for (const Fall& f : faelle) {
        // A fresh dialog for each case, so that no mode inherits what an earlier one showed or
        // hid.
        MyMorsk_canobj_prop m(nullptr);
        m.set_dialog_mode(f.mode);
        // The mode is added to each message, as a failure inside the loop would not tell which
        // case it belongs to.
        EXPECT_EQ(m.choice_font->GetCount(), f.fonts) << f.mode;
        EXPECT_EQ(m.text_VorText->IsShown(), f.vortext) << f.mode;
        EXPECT_EQ(m.text_NachText->IsShown(), f.vortext) << f.mode;
        EXPECT_EQ(m.text_Text->IsShown(), f.text) << f.mode;
        EXPECT_EQ(m.choice_numb_comma->IsShown(), f.komma) << f.mode;
        EXPECT_EQ(m.check_show_unit->IsShown(), f.komma) << f.mode;
        EXPECT_EQ(m.picker_font_colour->IsShown(), f.farben) << f.mode;
        EXPECT_EQ(m.check_lang_dep->IsShown(), f.sprache) << f.mode;
        EXPECT_EQ(m.choice_nodeMode->IsShown(), f.knoten) << f.mode;
        EXPECT_EQ(m.label_Text->GetLabel(), f.textlabel) << f.mode;
    }
}

TEST(MorskTextdialog, Accessors)
{
    MyMorsk_canobj_prop d(nullptr);
    // Needed for the font checks further down: without a mode the font list is empty.
    d.set_dialog_mode(1);
    d.set_can_index(18);
    // The fields show hex: 18 is 0x12, filled up to four digits for the index. The node below is
    // not padded, so 511 reads "1ff".
    EXPECT_EQ(d.text_can_index->GetValue(), "0012");
    EXPECT_EQ(d.get_can_index(), 18);
    d.set_can_knoten(511);
    EXPECT_EQ(d.text_can_knoten->GetValue(), "1ff");
    EXPECT_EQ(d.get_can_knoten(), 511);
    d.set_can_subindex(-1);
    // -1 appears as its 32-bit pattern. Reading it back has to accept the full unsigned range,
    // since ffffffff is larger than the biggest positive int.
    EXPECT_EQ(d.text_can_subindex->GetValue(), "ffffffff");
    EXPECT_EQ(d.get_can_subindex(), -1);

    // Colours are 16-bit values with 5 bits red, 6 green and 5 blue. The picker works with 8 bits
    // per channel, so these values, from both ends and between, show that the conversion there and
    // back loses nothing.
    for (int v : {0, 0x1234, 0xF800, 0xFFFF}) {
        d.set_font_colour(v);
        d.set_back_colour(v);
        EXPECT_EQ(d.get_font_colour(), v);
        EXPECT_EQ(d.get_back_colour(), v);
    }
    d.set_font_colour(0xFE7F);
    EXPECT_EQ(d.get_font_colour(), 0xFE7F) << "a transparent text stays transparent";
    d.set_back_colour(0xFE7F);
    EXPECT_TRUE(d.check_transparent->GetValue());
    EXPECT_FALSE(d.picker_back_colour->IsEnabled());
    // This colour lands exactly on the transparent value: 248 >> 3 is 31, 204 >> 2 is 51 and 248
    // >> 3 is 31, which gives 0xF800 + 0x0660 + 0x001F = 0xFE7F. With the box clear it has to stay
    // a visible colour, so the dialog returns the next value, 0xFE80.
    d.picker_back_colour->SetColour(wxColour(248, 204, 248));
    d.check_transparent->SetValue(false);
    // SetValue raises no event in wx; the picker is enabled by the handler that this call reaches.
    send(d.check_transparent, wxEVT_CHECKBOX, 0);
    EXPECT_TRUE(d.picker_back_colour->IsEnabled());
    EXPECT_EQ(d.get_back_colour(), 0xFE80);
    d.check_transparent->SetValue(true);
    send(d.check_transparent, wxEVT_CHECKBOX, 1);
    EXPECT_FALSE(d.picker_back_colour->IsEnabled());
    // The ticked box wins over whatever colour the picker still holds.
    EXPECT_EQ(d.get_back_colour(), 0xFE7F);

    // -1 stands for "Automatisch" in both directions, while 0 is an entry of its own and means no
    // decimals.
    d.set_numb_comma(-1);
    EXPECT_EQ(d.choice_numb_comma->GetStringSelection(), "Automatisch");
    EXPECT_EQ(d.get_numb_comma(), -1);
    d.set_numb_comma(0);
    EXPECT_EQ(d.choice_numb_comma->GetStringSelection(), "0");
    // A flag of 2 leaves "Sprachabhängig" clear and ticks the unit box; both
    // give the 2 back until the box changes.
    d.set_lang_dep(2);
    EXPECT_FALSE(d.check_lang_dep->GetValue());
    EXPECT_EQ(d.get_lang_dep(), 2);
    d.set_show_unit(2);
    EXPECT_TRUE(d.check_show_unit->GetValue());
    EXPECT_EQ(d.get_show_unit(), 2);

    d.set_font_size(6);
    EXPECT_EQ(d.get_font_size(), 6);
    d.set_font_size(2);
    EXPECT_EQ(d.get_font_size(), -1) << "a touch font has no place in the list";
    // Mode 4 has the short list of two fonts. Size 24 is its second entry, and a size from the
    // long list finds no place in it.
    MyMorsk_canobj_prop t(nullptr);
    t.set_dialog_mode(4);
    t.set_font_size(24);
    EXPECT_EQ(t.choice_font->GetSelection(), 1);
    t.set_font_size(6);
    // An unknown size clears the selection; the 24 chosen before does not stay.
    EXPECT_EQ(t.choice_font->GetSelection(), wxNOT_FOUND);

    MyMorsk_canobj_prop k(nullptr);
    k.set_dialog_mode(3);
    k.choice_selectedNode->SetSelection(9);
    // 0 comes last so that the node list is seen going from disabled back to enabled. Its
    // selection of entry 9 has to outlast all three changes.
    for (int modus : {1, 2, 0}) {
        k.choice_nodeMode->SetSelection(modus);
        send(k.choice_nodeMode, wxEVT_CHOICE, modus);
        EXPECT_EQ(k.choice_selectedNode->IsEnabled(), modus == 0);
        EXPECT_EQ(k.choice_selectedNode->GetSelection(), 9);
    }
}

TEST(MorskTextdialog, TextFillsAndReadsBack)
{
    // Supplies the page whose list, aktuell, records the undo steps counted at the end.
    objtest::Testseite seite;
    CAN_Qztech_Text t("Name");
    // A font value holds either a number or a description such as "Arial 12"; the explicit
    // uint32_t picks the number.
    t.font = uint32_t{10};
    t.font_colour = 0xF800;
    t.back_colour = 0x001F;
    t.align = 1;
    t.Text = "Hallo";
    objtest::DialogHook hook(canobj([](MyMorsk_canobj_prop& d) {
        EXPECT_EQ(d.GetTitle(), "Eigenschaften - Name");
        EXPECT_EQ(d.get_dialog_mode(), 0);
        EXPECT_EQ(d.get_font_size(), 10);
        EXPECT_EQ(d.get_font_colour(), 0xF800);
        EXPECT_EQ(d.get_back_colour(), 0x001F);
        EXPECT_EQ(d.get_align(), 1);
        EXPECT_EQ(d.get_Text(), "Hallo");
        d.set_font_size(12);
        d.set_font_colour(0x07E0);
        // Goes from a real colour to transparent, so the read-back has to deliver the marker and
        // not the picker's colour.
        d.set_back_colour(0xFE7F);
        d.set_align(2);
        d.set_Text("Welt");
    }));
    bearbeite_Eigenschaften(t, seite.aktuell);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(t.font, Schriftwert(uint32_t{12}));
    EXPECT_EQ(t.font_colour, 0x07E0u);
    EXPECT_EQ(t.back_colour, 0xFE7Fu);
    EXPECT_EQ(t.align, 2u);
    EXPECT_EQ(t.Text, "Welt");
    // Five fields were changed by one OK, and they make up a single undo step.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(MorskTextdialog, CancelAndOkWithoutEditChangeNothing)
{
    objtest::Testseite seite;
    CAN_Qztech_Obj v;
    v.font = wxString("Arial 12");  // a description: shown as 6, kept
    v.font_colour = 0xFE7F;
    v.back_colour = 0xFE7F;
    // Long contents have to pass through the controls uncut: 128 characters here, and a prefix of
    // 15, the limit named on the dialog's label.
    v.Text = wxString(128, 'x');
    v.VorText = wxString(15, 'v');
    v.can_knoten = v.can_index = v.can_subindex = -1;
    v.show_unit = 1;
    v.numb_comma = -1;
    // A copy taken before the first dialog, as both rounds work on the same object. The OK round
    // must leave it untouched, or the Cancel round starts from other values.
    const CAN_Qztech_Obj vorher = v;
    for (int antwort : {int(wxID_OK), int(wxID_CANCEL)}) {
        objtest::DialogHook hook(canobj(
            [](MyMorsk_canobj_prop& d) {
                // The dialog can only show a size for the described font. The check of v.font
                // below shows that this 6 is not written over "Arial 12" when nobody touches the
                // list.
                EXPECT_EQ(d.get_font_size(), 6);
                EXPECT_EQ(d.get_Text(), wxString(128, 'x'));
                EXPECT_EQ(d.text_can_knoten->GetValue(), "ffffffff");
            },
            antwort));
        bearbeite_Eigenschaften(v, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(v.font, vorher.font);
        EXPECT_EQ(v.font_colour, 0xFE7Fu);
        EXPECT_EQ(v.back_colour, 0xFE7Fu);
        EXPECT_EQ(v.Text, vorher.Text);
        EXPECT_EQ(v.VorText, vorher.VorText);
        EXPECT_EQ(v.can_knoten, -1);
        EXPECT_EQ(v.can_index, -1);
        EXPECT_EQ(v.can_subindex, -1);
        EXPECT_EQ(v.numb_comma, -1);
        // Checked in each round, so the OK without an edit is covered separately from the Cancel.
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
    }
}

TEST(MorskTextdialog, ValueFillsAndReadsBackEveryField)
{
    objtest::Testseite seite;
    // The first three arguments come back in the dialog as node 0x12, index 0x2010 and subindex 3.
    CAN_Qztech_Obj v(0x12, 0x2010, 3, "Wert", 0, 135, 1, "w", -1, -1, -1);
    v.VorText = "a";
    v.NachText = "b";
    v.numb_comma = 2;
    v.show_unit = 0;
    objtest::DialogHook hook(canobj([](MyMorsk_canobj_prop& d) {
        EXPECT_EQ(d.get_dialog_mode(), 1);
        // The test sets no Text of its own, so this is what the constructor leaves in the value.
        EXPECT_EQ(d.get_Text(), "XXX");
        EXPECT_EQ(d.get_VorText(), "a");
        EXPECT_EQ(d.get_NachText(), "b");
        EXPECT_EQ(d.get_can_knoten(), 0x12);
        EXPECT_EQ(d.text_can_index->GetValue(), "2010");
        EXPECT_EQ(d.get_can_subindex(), 3);
        EXPECT_FALSE(d.get_show_unit());
        EXPECT_EQ(d.get_numb_comma(), 2);
        d.set_font_colour(0x1111);
        d.set_back_colour(0x2222);
        d.set_align(1);
        d.set_Text("12");
        d.set_VorText("T=");
        d.set_NachText("C");
        d.set_can_knoten(5);
        d.set_can_index(0x3000);
        d.set_can_subindex(7);
        d.set_show_unit(1);
        // Switches from two fixed decimals to "Automatisch", so -1 must be stored as a real choice
        // and not be taken for a missing selection.
        d.set_numb_comma(-1);
        d.set_font_size(20);
    }));
    bearbeite_Eigenschaften(v, seite.aktuell);
    EXPECT_EQ(v.font_colour, 0x1111u);
    EXPECT_EQ(v.back_colour, 0x2222u);
    EXPECT_EQ(v.align, 1u);
    EXPECT_EQ(v.Text, "12");
    EXPECT_EQ(v.VorText, "T=");
    EXPECT_EQ(v.NachText, "C");
    EXPECT_EQ(v.can_knoten, 5);
    EXPECT_EQ(v.can_index, 0x3000);
    EXPECT_EQ(v.can_subindex, 7);
    EXPECT_EQ(v.show_unit, 1);
    EXPECT_EQ(v.numb_comma, -1);
    EXPECT_EQ(v.font, Schriftwert(uint32_t{20}));
    // Twelve edits in one dialog still make one undo step.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(MorskTextdialog, FileSelectorFillsAndReadsBack)
{
    objtest::Testseite seite;
    Qztech_Sel_File f(0);
    // With node mode 1 the node list is disabled, but it still shows the stored node: 12 is entry
    // 11.
    f.nodeMode = 1;
    f.selectedNode = 12;
    f.lang_dep = 1;
    objtest::DialogHook hook(canobj([](MyMorsk_canobj_prop& d) {
        EXPECT_EQ(d.get_dialog_mode(), 3);
        EXPECT_TRUE(d.get_lang_dep());
        EXPECT_EQ(d.choice_nodeMode->GetSelection(), 1);
        EXPECT_FALSE(d.choice_selectedNode->IsEnabled());
        EXPECT_EQ(d.choice_selectedNode->GetSelection(), 11);
        EXPECT_FALSE(d.text_Text->IsShown());
        d.set_lang_dep(0);
        // No event is sent, so the node list stays disabled. The read-back takes both selections
        // all the same, as the checks after OK show.
        d.choice_nodeMode->SetSelection(0);
        // The last entry, 61, is stored as node 62, the mirror of 12 being shown as entry 11.
        d.choice_selectedNode->SetSelection(61);
        d.set_align(2);
    }));
    bearbeite_Eigenschaften(f, seite.aktuell);
    EXPECT_EQ(f.lang_dep, 0);
    EXPECT_EQ(f.nodeMode, 0);
    EXPECT_EQ(f.selectedNode, 62);
    EXPECT_EQ(f.align, 2u);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);

    // Constructed with 1, the selector opens the dialog in mode 2, which has the language box but
    // no node row; constructed with 0 it was mode 3.
    Qztech_Sel_File u(1);
    objtest::DialogHook zwei(canobj(
        [](MyMorsk_canobj_prop& d) {
            EXPECT_EQ(d.get_dialog_mode(), 2);
            EXPECT_TRUE(d.check_lang_dep->IsShown());
            EXPECT_FALSE(d.choice_nodeMode->IsShown());
        },
        wxID_CANCEL));
    bearbeite_Eigenschaften(u, seite.aktuell);
    EXPECT_EQ(zwei.calls, 1);
}

// A filled text, value and both file selectors, one of them with flags the
// dialog cannot show: an OK without an edit leaves both saved forms as they
// were and files no undo step.
TEST(MorskTextdialog, OkWithoutEditKeepsBothSavedForms)
{
    // Takes the base class CAN_Qztech_Text, so one filler serves all four objects. Prefix and
    // suffix are filled even where the mode hides their fields; the saved forms then show whether
    // a hidden field was overwritten.
    auto fuelle = [](CAN_Qztech_Text& t) {
        t.font = uint32_t{12};
        t.font_colour = 0xF800;
        t.back_colour = 0x001F;
        t.align = 2;
        t.Text = "Hallo";
        t.VorText = "v=";
        t.NachText = " K";
    };
    CAN_Qztech_Text text("Text");
    CAN_Qztech_Obj wert(0x12, 0x2010, 3, "Wert", 0, 135, 1, "w", -1, -1, -1);
    wert.numb_comma = 2;
    wert.show_unit = 0;
    Qztech_Sel_File daten(0);
    daten.lang_dep = 1;
    daten.nodeMode = 0;
    daten.selectedNode = 40;
    // Flags outside what the rows show stay as stored.
    Qztech_Sel_File uebersicht(1);
    uebersicht.lang_dep = 2;
    uebersicht.nodeMode = 5;
    // The node list starts at node 1, so 0 has no entry and must not be replaced by one.
    uebersicht.selectedNode = 0;
    struct Fall { CAN_Qztech_Text* objekt; int modus; };
    for (const Fall& f : {Fall{&text, 0}, Fall{&wert, 1}, Fall{&daten, 3}, Fall{&uebersicht, 2}}) {
        fuelle(*f.objekt);
        // Both snapshots are taken after filling and before the dialog, so any difference later
        // comes from the OK.
        const std::string xml = objtest::xml_zeilen(*f.objekt);
        const std::string puffer = objtest::puffer_hex(*f.objekt);
        // A new page for each case keeps its undo count apart from the others.
        objtest::Testseite seite;
        objtest::DialogHook hook(canobj([&](MyMorsk_canobj_prop& d) {
            EXPECT_EQ(d.GetTitle(), "Eigenschaften - " + f.objekt->Bezeichnung);
            EXPECT_EQ(d.get_dialog_mode(), f.modus);
            EXPECT_EQ(d.get_font_size(), 12);
            EXPECT_EQ(d.get_font_colour(), 0xF800);
            EXPECT_EQ(d.get_back_colour(), 0x001F);
            EXPECT_EQ(d.get_align(), 2);
        }));
        bearbeite_Eigenschaften(*f.objekt, seite.aktuell);
        EXPECT_EQ(hook.calls, 1) << f.modus;
        // The XML and the buffer form are compared separately, so a change that reaches just one
        // of them is still noticed.
        EXPECT_EQ(objtest::xml_zeilen(*f.objekt), xml) << f.modus;
        EXPECT_EQ(objtest::puffer_hex(*f.objekt), puffer) << f.modus;
        EXPECT_EQ(seite.aktuell->count_Undo(), 0) << f.modus;
    }
}

// Every control of the text and value dialog that is bound to a property,
// for the controller text (mode 0), the bus value (1) and the file choice (2
// and 3), and the lists left without a selection, which keep theirs.
TEST(MorskTextdialog, EveryBoundControlTakesItsProperty)
{
    using D = MyMorsk_canobj_prop;
    using Fall = objtest::Bindungsfall<D>;
    // The classes are given as factories, so a new object can be made for each case and no edit
    // carries over into the next. The starting values differ from those the cases set later, such
    // as "Hallo" against "Welt" and alignment 1 against 2.
    const auto text = [] {
        auto t = std::make_unique<CAN_Qztech_Text>();
        t->Text = "Hallo";
        t->align = 1;
        return std::unique_ptr<Objekt>(std::move(t));
    };
    const auto wert = [] {
        auto v = std::make_unique<CAN_Qztech_Obj>(0x12, 0x2010, 3, "Vorlauf", 0, 135, 0, "vl", 1, 2, 3);
        v->VorText = "T ";
        v->NachText = " C";
        v->align = 1;
        v->show_unit = 1;
        // Starts at "Automatisch"; the cases below set 2 or clear the selection, and a cleared
        // selection has to leave this -1 alone.
        v->numb_comma = -1;
        return std::unique_ptr<Objekt>(std::move(v));
    };
    const auto auswahl = [](int filetyp) {
        // Returns the factory itself. filetyp is captured by value because the factory is called
        // long after auswahl has returned.
        return [filetyp] {
            auto a = std::make_unique<Qztech_Sel_File>();
            a->filetyp = filetyp;
            a->align = 1;
            return std::unique_ptr<Objekt>(std::move(a));
        };
    };
    // One row for each class: its name, the factory and the properties it binds in addition to
    // those shared by all. The file selector appears twice, once for each filetyp.
    const struct
    {
        const char* klasse;
        std::function<std::unique_ptr<Objekt>()> neu;
        std::vector<const char*> eigene;  // beside colours and alignment
    } klassen[] = {
        {"CAN_Qztech_Text", text, {"Text"}},
        {"CAN_Qztech_Obj",
         wert,
         {"Text", "VorText", "NachText", "can_index", "can_subindex", "can_knoten", "show_unit", "numb_comma"}},
        {"Qztech_Sel_File", auswahl(0), {"lang_dep"}},
        {"Qztech_Sel_File", auswahl(1), {"lang_dep"}},
    };
    for (const auto& k : klassen) {
        // Each case names a property, the edit on the dialog and the value expected afterwards.
        // std::nullopt means that the edit leaves a list without a selection and the property
        // keeps its value, as with the alignment of -1.
        std::vector<Fall> faelle = {
            {k.klasse, k.neu, "font_colour", [](D& d) { d.set_font_colour(0xF800); }, uint32_t(0xF800)},
            {k.klasse, k.neu, "back_colour", [](D& d) { d.set_back_colour(0x001F); }, uint32_t(0x001F)},
            {k.klasse, k.neu, "align", [](D& d) { d.set_align(2); }, uint32_t(2)},
            {k.klasse, k.neu, "align", [](D& d) { d.set_align(-1); }, std::nullopt},
        };
        // Grows along with the cases: the full list of bound names for this class is passed to
        // each check, so the checks may only run once the loop below has finished.
        std::vector<const char*> gebunden = {"font_colour", "back_colour", "align"};
        for (const char* n : k.eigene) {
            gebunden.push_back(n);
            // Copied into a std::string because == on two char pointers would compare addresses
            // and not the text.
            const std::string name = n;
            if (name == "Text")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_Text("Welt"); }, wxString("Welt")});
            else if (name == "VorText")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_VorText("Temp "); }, wxString("Temp ")});
            else if (name == "NachText")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_NachText(""); }, wxString("")});
            else if (name == "can_index")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_can_index(0x3000); }, int32_t(0x3000)});
            else if (name == "can_subindex")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_can_subindex(7); }, int32_t(7)});
            else if (name == "can_knoten")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_can_knoten(5); }, int32_t(5)});
            else if (name == "show_unit")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_show_unit(0); }, int32_t(0)});
            else if (name == "numb_comma") {
                // Two cases for this property: a chosen entry is stored, and a list without a
                // selection leaves the stored value.
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_numb_comma(2); }, int32_t(2)});
                faelle.push_back(
                    {k.klasse, k.neu, n, [](D& d) { d.choice_numb_comma->SetSelection(wxNOT_FOUND); }, std::nullopt});
            } else if (name == "lang_dep")
                faelle.push_back({k.klasse, k.neu, n, [](D& d) { d.set_lang_dep(1); }, int32_t(1)});
        }
        // A separate loop on purpose; inside the one above, gebunden would still lack the names
        // that follow.
        for (const Fall& f : faelle)
            objtest::pruefe_Bindung(f, gebunden);
    }
}

TEST(MorskTextdialog, ButtonUsesTheButtonDialogInControllerMode)
{
    objtest::Testseite seite;
    Button_Obj_Morsk b(3, 0x2010, 2, "Knopf", 0, 135, 3, -1, -1, -1);
    b.Text = wxString(33, 'T');
    b.Text2 = "Ein";
    b.font_aktiv = 21;
    b.font_colour = 0xFE7F;
    // Kept from before the first dialog, to compare the text of 33 characters with after an OK
    // without an edit.
    const Button_Obj_Morsk vorher = b;
    {
        // The block ends this hook's life before the second one is set up further down.
        objtest::DialogHook hook([](wxDialog* dlg) {
            auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
            EXPECT_NE(d, nullptr);
            if (!d)
                return int(wxID_CANCEL);
            // This is the button dialog's own mode; the numbers of the text and value dialog do
            // not apply here.
            EXPECT_EQ(d->get_dialog_mode(), 1);
            EXPECT_EQ(d->get_Text(), wxString(33, 'T'));
            EXPECT_EQ(d->get_Text2(), "Ein");
            // The two states of the button have separate fonts: the test sets only the active one,
            // 21, and the normal one shows as 6.
            EXPECT_EQ(d->get_font_size(), 6);
            EXPECT_EQ(d->get_font_size_aktiv(), 21);
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(b, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
    }
    EXPECT_EQ(b.Text, vorher.Text);
    EXPECT_EQ(b.font_colour, 0xFE7Fu);
    EXPECT_EQ(b.font_aktiv, 21);
    // An OK without an edit files nothing, so the single step counted at the end belongs to the
    // second dialog alone.
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
    {
        objtest::DialogHook hook([](wxDialog* dlg) {
            auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
            // Nothing is reported here; with a wrong dialog the Cancel leaves the button as it was
            // and the checks below fail.
            if (!d)
                return int(wxID_CANCEL);
            d->set_Text("An");
            d->set_Text2("Aus");
            d->set_farbschema(2);
            // The colour is set on the dialog's member directly and not through a setter, and the
            // read-back has to pick it up from there.
            d->m_button2_farbe1 = wxColour(1, 2, 3);
            d->set_font_colour(0x07E0);
            d->set_align(0);
            d->set_font_colour_aktiv(0x001F);
            d->set_font_size_aktiv(10);
            d->set_align_aktiv(1);
            d->set_auto_text(1);
            d->set_font_size(22);
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(b, seite.aktuell);
    }
    EXPECT_EQ(b.Text, "An");
    EXPECT_EQ(b.Text2, "Aus");
    EXPECT_EQ(b.m_farbschema, 2);
    EXPECT_EQ(b.m_button2_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(b.font_colour, 0x07E0u);
    EXPECT_EQ(b.align, 0u);
    EXPECT_EQ(b.font_colour_aktiv, 0x001F);
    EXPECT_EQ(b.font_aktiv, 10);
    EXPECT_EQ(b.align_aktiv, 1);
    EXPECT_EQ(b.auto_text, 1);
    EXPECT_EQ(b.font, Schriftwert(uint32_t{22}));
    // All edits of the second dialog, to both states of the button and its colour scheme, are
    // undone in one step.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

}  // namespace Morsk_Textdialog_guitest
