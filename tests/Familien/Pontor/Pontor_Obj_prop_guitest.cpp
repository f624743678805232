// The property dialog of the interface-device texts, values and links: every
// accessor, the text and font read-back, the background coupling and the four
// modes; the link object's dialog, its undo steps and what Cancel leaves; the
// text dialog's remembered style in the settings; the controls bound to the
// texts', values' and links' properties.
#include <gtest/gtest.h>
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/bindungsfaelle.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <functional>

namespace Pontor_Obj_prop_guitest {

namespace {

// Drives MyPontor_Obj_prop in two ways: directly, by building the dialog without showing it and
// calling its accessors, and through bearbeite_Eigenschaften, where a hook answers in place of a
// user. The answer changes fields and returns wxID_OK or wxID_CANCEL; the test then looks at the
// object, the undo count of its list and the stored settings. The fixture points the settings at a
// temporary folder, so a remembered style does not leak between tests. Check boxes need the helper
// here because SetValue alone sends no event, and the dialog's reaction to a click hangs on that
// event.
void klicke_Box(wxCheckBox* box, bool an)
{
    box->SetValue(an);
    wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
    e.SetEventObject(box);
    e.SetInt(an ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(e);
}

// How many characters the field takes when typed into.
size_t nimmt_auf(wxTextCtrl* feld, size_t n)
{
    feld->Clear();
    feld->WriteText(wxString('a', n));
    // The extra character tells a limit of exactly n from a higher one. With n = 64 the result is
    // 64 for a limit of 64, 65 for a larger one and less than 64 for a smaller one.
    feld->WriteText("b");
    return feld->GetValue().length();
}

// Objects get this font explicitly before a dialog opens on them. Its native description comes
// back unchanged from the dialog, so OK without an edit counts as no change; a font that is
// described differently on the way back would add an undo step.
wxFont testschrift(bool unterstrichen = false)
{
    return wxFont(wxFontInfo(14).FaceName("DejaVu Sans").Bold().Underlined(unterstrichen));
}

// Fixture for the dialog tests: it gives the settings files of their own and supplies oeffne,
// which opens an object's dialog and answers it.
class Pontor_Dialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The user file is created empty, the system file is merely named. Keys therefore start
        // out unset, and a test can tell a written key from one that was left alone.
        Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini"));
    }
    // The paths belong to the Registry class and outlive the fixture, so they are reset here,
    // before tmp and its folder go away.
    void TearDown() override { Registry::set_file_paths("", ""); }

    // Opens the property dialog of o, lets antwort act as the user and returns how many dialogs
    // appeared; 0 means that the object has nothing to edit. liste may be null when no undo steps
    // are of interest. It fits objects whose dialog is a MyPontor_Obj_prop, since the hook casts
    // to that type.
    int oeffne(Objekt& o, Objektliste* liste, std::function<int(MyPontor_Obj_prop&)> antwort)
    {
        // The hook has to be alive while the dialog opens, so it is declared before the call below
        // and its count is read before it goes out of scope.
        objtest::DialogHook hook(
            [&](wxDialog* d) { return antwort(*dynamic_cast<MyPontor_Obj_prop*>(d)); });
        bearbeite_Eigenschaften(o, liste);
        return hook.calls;
    }
    // A key that was not written reads as an empty string, which the tests use as the sign for
    // "not stored".
    std::string lies(const char* key) { return Registry().read_string(key).utf8_string(); }

    hvtest::TempDir tmp;
};

}  // namespace

TEST_F(Pontor_Dialog, EveryFieldFillsAndReadsBack)
{
    // The dialog is not shown here. IsShown still works for its controls, as it reports the
    // control's own flag and not whether the window is on screen.
    MyPontor_Obj_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Eigenschaften");
    EXPECT_FALSE(d.get_newTab_Box()->IsShown());
    EXPECT_TRUE(d.get_Einheit_Box()->IsShown());
    EXPECT_TRUE(d.get_transparent());
    EXPECT_EQ(d.get_align(), 0);
    EXPECT_EQ(d.get_font_colour(), wxColour(0, 0, 0));

    d.set_VorText("T: ");
    d.set_Text("21,5");
    d.set_NachText(" °C");
    d.set_font(testschrift());
    d.set_font_colour(wxColour(10, 20, 30));
    d.set_align(2);
    d.set_back_colour(wxColour(40, 50, 60));
    d.set_transparent(0);
    d.set_show_unit(1);
    d.set_newTab(1);
    EXPECT_EQ(d.get_VorText(), "T: ");
    EXPECT_EQ(d.get_Text(), "21,5");
    EXPECT_EQ(d.get_NachText(), " °C");
    // Fonts are compared by their native description, the form in which the objects keep them.
    EXPECT_EQ(d.get_font().GetNativeFontInfoDesc(), testschrift().GetNativeFontInfoDesc());
    EXPECT_EQ(d.get_font_colour(), wxColour(10, 20, 30));
    EXPECT_EQ(d.get_align(), 2);
    EXPECT_EQ(d.get_back_colour(), wxColour(40, 50, 60));
    EXPECT_FALSE(d.get_transparent());
    EXPECT_TRUE(d.get_show_unit());
    EXPECT_TRUE(d.get_newTab());
    d.set_show_unit(0);
    d.set_newTab(0);
    EXPECT_FALSE(d.get_show_unit());
    EXPECT_FALSE(d.get_newTab());

    // Underline comes from the box, both ways.
    EXPECT_FALSE(d.get_Unterstrichen_Box()->GetValue());
    d.set_font(testschrift(true));
    EXPECT_TRUE(d.get_Unterstrichen_Box()->GetValue());
    // get_font combines the given font with the state of the box: clearing the box removes the
    // underline, while the size stays at 14.
    d.get_Unterstrichen_Box()->SetValue(false);
    EXPECT_FALSE(d.get_font().GetUnderlined());
    EXPECT_EQ(d.get_font().GetPointSize(), 14);
}

TEST_F(Pontor_Dialog, TextAndFontReadBackRules)
{
    MyPontor_Obj_prop d(nullptr);
    // With prefix, text and suffix all empty the text reads back as one blank. As soon as the
    // prefix or the suffix holds something, an empty text stays empty.
    EXPECT_EQ(d.get_Text(), " ");
    d.set_VorText("T");
    EXPECT_EQ(d.get_Text(), "");
    d.set_VorText("");
    d.set_NachText("http://x");
    d.set_dialog_mode_url(255);
    // The hidden text row still counts.
    EXPECT_EQ(d.get_Text(), "");

    // No font given: the GUI font with the box's underline.
    MyPontor_Obj_prop leer(nullptr);
    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // The box is set although no font was given: get_font must apply the underline to the fallback
    // font too.
    leer.get_Unterstrichen_Box()->SetValue(true);
    EXPECT_EQ(leer.get_font().GetPointSize(), gui.GetPointSize());
    EXPECT_EQ(leer.get_font().GetFaceName(), gui.GetFaceName());
    EXPECT_TRUE(leer.get_font().GetUnderlined());

    // A font dialog's OK replaces the chosen font only; the next showing
    // starts again from the font given.
    MyPontor_Obj_prop f(nullptr);
    f.set_font(testschrift());
    wxFontData neu = f.get_font_data();
    neu.SetChosenFont(wxFont(wxFontInfo(30).FaceName("DejaVu Serif")));
    f.take_font_dialog_data(neu);
    EXPECT_EQ(f.get_font().GetPointSize(), 30);
    EXPECT_EQ(f.get_font_data().GetInitialFont().GetPointSize(), 14);
}

TEST_F(Pontor_Dialog, TransparentDisablesTheBackgroundPicker)
{
    MyPontor_Obj_prop d(nullptr);
    d.set_back_colour(wxColour(1, 2, 3));
    d.set_transparent(1);
    EXPECT_TRUE(d.get_Transparent_Box()->GetValue());
    EXPECT_FALSE(d.get_Hintergrund_Wahl()->IsEnabled());
    // Disabling the picker must not lose its colour; it is still there when transparency is
    // switched off again.
    EXPECT_EQ(d.get_back_colour(), wxColour(1, 2, 3));
    // Here the rule runs through the click event. set_transparent, used above and below, has to
    // apply it by itself because no event is sent.
    klicke_Box(d.get_Transparent_Box(), false);
    EXPECT_TRUE(d.get_Hintergrund_Wahl()->IsEnabled());
    klicke_Box(d.get_Transparent_Box(), true);
    EXPECT_FALSE(d.get_Hintergrund_Wahl()->IsEnabled());
    d.set_transparent(0);
    EXPECT_TRUE(d.get_Hintergrund_Wahl()->IsEnabled());
    EXPECT_FALSE(d.get_transparent());

    // The update event repeats the rule.
    d.get_Transparent_Box()->SetValue(true);
    wxUpdateUIEvent u(d.get_Hintergrund_Wahl()->GetId());
    u.SetEventObject(d.get_Hintergrund_Wahl());
    d.get_Hintergrund_Wahl()->GetEventHandler()->ProcessEvent(u);
    EXPECT_FALSE(d.get_Hintergrund_Wahl()->IsEnabled());
}

TEST_F(Pontor_Dialog, ModesShowRowsLabelsAndLimits)
{
    // One row per mode: modus switches the dialog, the flags say which rows must be visible, and
    // the rest gives the labels and the number of characters the two fields take.
    struct Fall
    {
        const char* name;
        std::function<void(MyPontor_Obj_prop&)> modus;
        bool vortext, text, nachtext, einheit, newtab, format;
        const char* text_label;
        const char* nach_label;
        size_t text_max, nach_max;
    };
    // A mode changes the label and limit of the rows it uses and leaves the others at their
    // defaults. In "url" the hidden text row still says "Test-Text:" and takes 64 characters,
    // while the suffix row becomes the URL with 255.
    const Fall faelle[] = {
        {"ohne", [](MyPontor_Obj_prop&) {}, true, true, true, true, false, true, "Test-Text:",
         "Nach-Text:", 64, 64},
        {"text", [](MyPontor_Obj_prop& d) { d.set_dialog_mode_text(116); }, false, true, false,
         false, false, true, "Text:", "Nach-Text:", 116, 64},
        {"url", [](MyPontor_Obj_prop& d) { d.set_dialog_mode_url(255); }, false, false, true,
         false, true, false, "Test-Text:", "URL (http://... ):", 64, 255},
        {"linktext", [](MyPontor_Obj_prop& d) { d.set_dialog_mode_linktext(84); }, false, true,
         false, false, false, true, "Linktext:", "Nach-Text:", 84, 64},
        {"link", [](MyPontor_Obj_prop& d) { d.set_dialog_mode_link(112, 255); }, false, true,
         true, false, true, true, "Linktext:", "URL (http://... ):", 112, 255},
    };
    for (const Fall& f : faelle) {
        // A new dialog for each row, so that labels and limits set by one mode cannot carry over
        // to the next.
        MyPontor_Obj_prop d(nullptr);
        f.modus(d);
        EXPECT_EQ(d.get_VorText_Feld()->IsShown(), f.vortext) << f.name;
        EXPECT_EQ(d.get_Text_Feld()->IsShown(), f.text) << f.name;
        EXPECT_EQ(d.get_Text_Label()->IsShown(), f.text) << f.name;
        EXPECT_EQ(d.get_NachText_Feld()->IsShown(), f.nachtext) << f.name;
        EXPECT_EQ(d.get_Einheit_Box()->IsShown(), f.einheit) << f.name;
        EXPECT_EQ(d.get_newTab_Box()->IsShown(), f.newtab) << f.name;
        EXPECT_EQ(d.get_Format_Gruppe()->IsShown(), f.format) << f.name;
        EXPECT_EQ(d.get_Text_Label()->GetLabel(), f.text_label) << f.name;
        EXPECT_EQ(d.get_NachText_Label()->GetLabel(), f.nach_label) << f.name;
        EXPECT_EQ(nimmt_auf(d.get_Text_Feld(), f.text_max), f.text_max) << f.name;
        EXPECT_EQ(nimmt_auf(d.get_NachText_Feld(), f.nach_max), f.nach_max) << f.name;
        // No mode changes the prefix: it takes at least its 64 characters even where the row is
        // hidden.
        EXPECT_EQ(nimmt_auf(d.get_VorText_Feld(), 64), 64u) << f.name;
    }
}

TEST_F(Pontor_Dialog, LinkModesOpenTheirLayoutAndTakeOneUndoStep)
{
    objtest::Testseite seite;
    auto* l = new PontorLinkObj();
    l->Bezeichnung = "Start";
    // Mode 2 has both a link text and a URL, so its dialog shows the most fields of the link modes
    // and comes first.
    l->set_Mode(2);
    l->Text = "Hier";
    l->url = "http://a.b";
    l->font = testschrift().GetNativeFontInfoDesc();
    // Stored colours have red in the lowest byte: 0x0000FF appears in the dialog as wxColour(255,
    // 0, 0) and 0x00FF00 as pure green.
    l->font_colour = 0x0000FF;
    l->back_colour = 0x00FF00;
    l->invisible = 0;
    seite.aktuell->set_first(l);
    // The count is taken once the object is in the list; the checks below are relative to it.
    const int vorher = seite.aktuell->count_Undo();

    // Cancel changes nothing.
    EXPECT_EQ(oeffne(*l, seite.aktuell,
                     [](MyPontor_Obj_prop& d) {
                         EXPECT_EQ(d.GetTitle(), "Eigenschaften - Link zu: Start");
                         EXPECT_EQ(d.get_Text(), "Hier");
                         EXPECT_EQ(d.get_NachText(), "http://a.b");
                         EXPECT_EQ(d.get_font_colour(), wxColour(255, 0, 0));
                         EXPECT_EQ(d.get_back_colour(), wxColour(0, 255, 0));
                         EXPECT_FALSE(d.get_transparent());
                         EXPECT_TRUE(d.get_newTab_Box()->IsShown());
                         // The probe leaves 112 characters in the text field. Cancel has to
                         // discard those as well as the changed URL.
                         EXPECT_EQ(nimmt_auf(d.get_Text_Feld(), 112), 112u);
                         d.set_NachText("weg");
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(l->url, "http://a.b");
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK without a change: no undo step.
    oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(l->Text, "Hier");

    // Only the font changed: one undo step.
    oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop& d) {
        // The underline is part of the font's description, so the box alone is enough to make the
        // font differ.
        d.get_Unterstrichen_Box()->SetValue(true);
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    EXPECT_EQ(l->get_font_desc(), testschrift(true).GetNativeFontInfoDesc());

    // Every field changed: again one step.
    oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop& d) {
        // This empty text survives OK because the URL is filled; compare mode 1 below, where it
        // turns into a blank.
        d.set_Text("");
        d.set_NachText("http://c.d");
        d.set_font_colour(wxColour(1, 2, 3));
        d.set_align(1);
        d.set_transparent(1);
        d.set_newTab(1);
        // The background is stored although transparency is switched on in the same step. Channels
        // 4, 5, 6 end up as 0x060504.
        d.set_back_colour(wxColour(4, 5, 6));
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 2);
    EXPECT_EQ(l->Text, "");
    EXPECT_EQ(l->url, "http://c.d");
    EXPECT_EQ(l->font_colour, 0x030201u);
    EXPECT_EQ(l->align, 1u);
    EXPECT_EQ(l->invisible, 1u);
    EXPECT_EQ(l->newTab, 1);
    EXPECT_EQ(l->back_colour, 0x060504u);

    // Mode 1: link text only; an emptied text becomes a blank.
    l->set_Mode(1);
    // With the URL gone as well, nothing is left in prefix, text and suffix. That is the condition
    // under which an empty text reads back as a blank.
    l->url.clear();
    oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop& d) {
        EXPECT_FALSE(d.get_NachText_Feld()->IsShown());
        EXPECT_FALSE(d.get_newTab_Box()->IsShown());
        EXPECT_EQ(nimmt_auf(d.get_Text_Feld(), 84), 84u);
        d.set_Text("");
        return int(wxID_OK);
    });
    EXPECT_EQ(l->Text, " ");

    // Mode 3: URL only.
    l->set_Mode(3);
    oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop& d) {
        EXPECT_FALSE(d.get_Text_Feld()->IsShown());
        EXPECT_FALSE(d.get_Format_Gruppe()->IsShown());
        EXPECT_EQ(nimmt_auf(d.get_NachText_Feld(), 255), 255u);
        return int(wxID_CANCEL);
    });

    // Mode 0 opens nothing.
    l->set_Mode(0);
    // The answer would be OK, but it is not asked for: the count of 0 shows that no dialog opened.
    EXPECT_EQ(oeffne(*l, seite.aktuell, [](MyPontor_Obj_prop&) { return int(wxID_OK); }), 0);
}

TEST_F(Pontor_Dialog, TextDialogRemembersTheStyleAfterOkOnly)
{
    // sperre is the lock level of the text, gruppe the key suffix its style is stored under,
    // andere the suffix that must stay untouched.
    struct Fall
    {
        int32_t sperre;
        const char* gruppe;
        const char* andere;
    };
    // Level 10 uses the plain keys, levels 0 and 1 share the "_locked" ones, so styles of the two
    // kinds of text do not overwrite each other.
    for (const Fall& f : {Fall{10, "", "_locked"}, Fall{0, "_locked", ""}, Fall{1, "_locked", ""}}) {
        // A fresh settings file per lock level.
        Registry::set_file_paths(tmp.write("cfg/user" + std::to_string(f.sperre) + ".ini", ""),
                                 tmp.file("cfg/system.ini"));
        objtest::Testseite seite;
        auto* t = new Pontor_Obj();
        t->Sperre = f.sperre;
        t->Bezeichnung = "Uhrzeit";
        t->Text = "12:00";
        t->font = testschrift().GetNativeFontInfoDesc();
        t->font_colour = 0;
        t->back_colour = 0xFFFFFF;
        t->invisible = 1;
        seite.aktuell->set_first(t);
        const int vorher = seite.aktuell->count_Undo();
        // Joins name and suffix: "Pontor_Font" with "_locked" gives "Pontor_Font_locked".
        auto key = [](const char* name, const char* gruppe) { return std::string(name) + gruppe; };

        // Cancel: nothing changes, nothing is written.
        oeffne(*t, seite.aktuell, [](MyPontor_Obj_prop& d) {
            EXPECT_EQ(d.GetTitle(), "Eigenschaften - Uhrzeit");
            d.set_Text("weg");
            return int(wxID_CANCEL);
        });
        EXPECT_EQ(t->Text, "12:00");
        // After Cancel both groups are checked, since a style written under the wrong suffix would
        // be an error too.
        for (const char* g : {"", "_locked"})
            for (const char* k : {"Pontor_Font", "Pontor_Font_Colour", "Pontor_Back_Colour", "Pontor_transp"})
                EXPECT_EQ(lies(key(k, g).c_str()), "") << k << g;

        // OK without a change: no undo step, the four keys of the lock level's group.
        oeffne(*t, seite.aktuell, [](MyPontor_Obj_prop&) { return int(wxID_OK); });
        EXPECT_EQ(seite.aktuell->count_Undo(), vorher) << f.sperre;
        // Numbers are padded with blanks to four places: 0 is stored as three blanks and a 0, and
        // 255 gets one blank. 0xFFFFFF is 16777215, already longer, and gets none.
        EXPECT_EQ(lies(key("Pontor_Font_Colour", f.gruppe).c_str()), "   0");
        EXPECT_EQ(lies(key("Pontor_Back_Colour", f.gruppe).c_str()), "16777215");
        EXPECT_EQ(lies(key("Pontor_transp", f.gruppe).c_str()), "   1");
        EXPECT_EQ(wxString::FromUTF8(lies(key("Pontor_Font", f.gruppe).c_str())),
                  testschrift().GetNativeFontInfoDesc());
        EXPECT_EQ(lies(key("Pontor_transp", f.andere).c_str()), "");

        // A change: one undo step and the new values.
        oeffne(*t, seite.aktuell, [](MyPontor_Obj_prop& d) {
            d.set_font_colour(wxColour(255, 0, 0));
            d.set_back_colour(wxColour(12, 0, 0));
            d.set_transparent(0);
            // In a text's dialog the unit box stands for Einheit, which is why that field is 0
            // afterwards. Together with both colours and the transparency this is still one undo
            // step.
            d.set_show_unit(0);
            return int(wxID_OK);
        });
        EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
        EXPECT_EQ(t->Einheit, 0);
        EXPECT_EQ(lies(key("Pontor_Font_Colour", f.gruppe).c_str()), " 255");
        EXPECT_EQ(lies(key("Pontor_Back_Colour", f.gruppe).c_str()), "  12");
        EXPECT_EQ(lies(key("Pontor_transp", f.gruppe).c_str()), "   0");
    }
}

TEST_F(Pontor_Dialog, ValueDialogEditsTheBusUnitFlag)
{
    objtest::Testseite seite;
    auto* v = new CAN_Pontor_Obj();
    v->Bezeichnung = "Vorlauf";
    v->VorText = "T: ";
    // Both flags start at 1, so the result shows which one the box edits: show_unit drops to 0 and
    // Einheit stays.
    v->show_unit = 1;
    v->Einheit = 1;
    seite.aktuell->set_first(v);
    const int vorher = seite.aktuell->count_Undo();
    oeffne(*v, seite.aktuell, [](MyPontor_Obj_prop& d) {
        EXPECT_TRUE(d.get_show_unit());
        EXPECT_EQ(d.get_VorText(), "T: ");
        d.set_show_unit(0);
        return int(wxID_OK);
    });
    EXPECT_EQ(v->show_unit, 0);
    EXPECT_EQ(v->Einheit, 1);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
}

TEST_F(Pontor_Dialog, TextDialogModeFollowsTheObject)
{
    Pontor_Obj t("Text");
    // This Sondertype makes it a plain text: one row labelled "Text:" with room for 116
    // characters. The objects in the loop below leave it at its default and get prefix, text and
    // suffix with 64 for the text.
    t.Sondertype = 100;
    oeffne(t, nullptr, [](MyPontor_Obj_prop& d) {
        EXPECT_FALSE(d.get_VorText_Feld()->IsShown());
        EXPECT_EQ(d.get_Text_Label()->GetLabel(), "Text:");
        EXPECT_EQ(nimmt_auf(d.get_Text_Feld(), 116), 116u);
        return int(wxID_CANCEL);
    });
    struct Fall
    {
        const char* syntax;
        bool einheit;
    };
    // In these rows the part after "c o d " decides: an a or a d hides the unit box, while a
    // format such as %d, nothing at all or an empty Syntax leaves it visible.
    for (const Fall& f : {Fall{"c o d %d e01", true}, Fall{"c o d a", false}, Fall{"c o d d", false},
                          Fall{"c o d ", true}, Fall{"", true}}) {
        Pontor_Obj v;
        v.Syntax = f.syntax;
        oeffne(v, nullptr, [&](MyPontor_Obj_prop& d) {
            EXPECT_TRUE(d.get_VorText_Feld()->IsShown());
            EXPECT_EQ(d.get_Einheit_Box()->IsShown(), f.einheit) << f.syntax;
            EXPECT_EQ(nimmt_auf(d.get_Text_Feld(), 64), 64u);
            return int(wxID_CANCEL);
        });
    }
}

TEST_F(Pontor_Dialog, AnAlignmentOutsideTheListIsKept)
{
    MyPontor_Obj_prop d(nullptr);
    // The list has no entry for 7, so nothing is selected and -1 comes back.
    d.set_align(7);
    EXPECT_EQ(d.get_align(), -1);

    objtest::Testseite seite;
    auto* t = new Pontor_Obj();
    t->align = 7;
    t->font = testschrift().GetNativeFontInfoDesc();
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    // The -1 has to be taken as "not touched". Written into the unsigned align it would replace
    // the 7 with 4294967295 and add an undo step.
    oeffne(*t, seite.aktuell, [](MyPontor_Obj_prop&) { return int(wxID_OK); });
    EXPECT_EQ(t->align, 7u);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
}

namespace {
// A link of `mode` in the font the picker gives back.
PontorLinkObj* neuer_Link(int32_t mode)
{
    auto* l = new PontorLinkObj();
    // set_Mode and not a plain assignment, so that the length limits belonging to the mode are set
    // with it.
    l->set_Mode(mode);
    l->Text = "Hier";
    l->url = "http://a.b";
    l->font = testschrift().GetNativeFontInfoDesc();
    return l;
}
}  // namespace

// One dialog for texts, values and links: each bound control takes its
// property in one step; the value's unit box edits the bus flag instead.
TEST_F(Pontor_Dialog, TheBoundControlsTakeTheirPropertiesInOneStep)
{
    using D = MyPontor_Obj_prop;
    // Builds a new text per case. Sondertype 0 gives the dialog with prefix, suffix and unit box,
    // 100 the one for a plain text.
    const auto text = [](int32_t sondertype) {
        auto* t = new Pontor_Obj(20, 20, 80, 40, "Uhrzeit", nullptr);
        t->Sondertype = sondertype;
        t->font = testschrift().GetNativeFontInfoDesc();
        return t;
    };
    // A value needs the font set as well, or reading it back could count as a second change.
    const auto wert = [] {
        auto* v = new CAN_Pontor_Obj();
        v->font = testschrift().GetNativeFontInfoDesc();
        return v;
    };
    // Each case names itself, builds its object, names the property, makes one change in the
    // dialog and states the value expected after OK. The casts spell out the property's type:
    // Einheit is an int32_t, align and the colours are uint32_t, and the font is compared as a
    // Schriftwert.
    objtest::pruefe_Bindungen<D>({
        {"unit of a text", [&] { return text(0); }, "Einheit", [](D& d) { d.set_show_unit(0); }, int32_t(0)},
        {"a stored unit number the box keeps until clicked",
         [&] {
             Pontor_Obj* t = text(0);
             // A check box holds just on or off and cannot represent 5. The click is therefore
             // what replaces the stored number with 0.
             t->Einheit = 5;
             return t;
         },
         "Einheit", [](D& d) { klicke_Box(d.get_Einheit_Box(), false); }, int32_t(0)},
        {"URL of a link text", [] { return neuer_Link(2); }, "url", [](D& d) { d.set_NachText("http://c.d"); },
         wxString("http://c.d")},
        {"URL of a link area", [] { return neuer_Link(3); }, "url", [](D& d) { d.set_NachText("http://e.f"); },
         wxString("http://e.f")},
        {"new tab of a link text", [] { return neuer_Link(2); }, "newTab", [](D& d) { d.set_newTab(1); }, int32_t(1)},
        {"new tab of a link area", [] { return neuer_Link(3); }, "newTab",
         [](D& d) { klicke_Box(d.get_newTab_Box(), true); }, int32_t(1)},
        {"unit of a value", wert, "show_unit", [](D& d) { d.set_show_unit(0); },
         int32_t(0)},
        {"prefix", [&] { return text(0); }, "VorText", [](D& d) { d.set_VorText("ca. "); }, wxString("ca. ")},
        {"text", [&] { return text(0); }, "Text", [](D& d) { d.set_Text("12:00"); }, wxString("12:00")},
        {"suffix", [&] { return text(0); }, "NachText", [](D& d) { d.set_NachText(" Uhr"); }, wxString(" Uhr")},
        {"text of a plain text", [&] { return text(100); }, "Text", [](D& d) { d.set_Text("Hallo"); },
         wxString("Hallo")},
        {"font colour", [&] { return text(0); }, "font_colour",
         [](D& d) { d.set_font_colour(wxColour(1, 2, 3)); }, uint32_t(0x030201)},
        {"background", [&] { return text(0); }, "back_colour",
         [](D& d) { d.set_back_colour(wxColour(0, 0, 255)); }, uint32_t(0xFF0000)},
        {"transparency", [&] { return text(0); }, "invisible",
         [](D& d) { klicke_Box(d.get_Transparent_Box(), false); }, uint32_t(0)},
        {"alignment", [&] { return text(0); }, "align", [](D& d) { d.set_align(2); },
         uint32_t(2)},
        {"font", [&] { return text(0); }, "font", [](D& d) { d.set_font(testschrift(true)); },
         Schriftwert(testschrift(true).GetNativeFontInfoDesc())},
        {"value's alignment", wert, "align",
         [](D& d) { d.set_align(1); }, uint32_t(1)},
        {"link text", [] { return neuer_Link(2); }, "Text", [](D& d) { d.set_Text("Dort"); }, wxString("Dort")},
        {"link's font colour", [] { return neuer_Link(1); }, "font_colour",
         [](D& d) { d.set_font_colour(wxColour(4, 5, 6)); }, uint32_t(0x060504)},
        {"link's alignment", [] { return neuer_Link(2); }, "align", [](D& d) { d.set_align(2); },
         uint32_t(2)},
    });

    // The value's box edits the bus flag: the value's own flag stays.
    objtest::Testseite seite;
    // The table looks at one property per case. This part opens a value's dialog once more to see
    // both unit flags after the same edit.
    auto* v = new CAN_Pontor_Obj();
    v->font = testschrift().GetNativeFontInfoDesc();
    seite.aktuell->set_first(v);
    objtest::beantworte<D>([&] { bearbeite_Eigenschaften(*v, seite.aktuell); },
                           [](D& d) {
                               d.set_show_unit(0);
                               return int(wxID_OK);
                           });
    EXPECT_EQ(v->show_unit, 0);
    // Einheit is not set in this test, so 1 is the value a new object starts with; it must still
    // be there after the box was cleared.
    EXPECT_TRUE(v->Eigenschaft("Einheit") == Eigenschaftswert(int32_t(1)));
}

}  // namespace Pontor_Obj_prop_guitest
