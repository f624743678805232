// The button dialog: the base's controls and initial state, the modes of the
// three button families, the accessors, the scheme previews (pixels of the
// pictures), the user-defined colours with their settings keys, and the
// touch button's fill and read-back (answered through a modal hook, never shown).
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "registry/Registry.h"
#include "../Objekt/bindung_testhilfe.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include "../support/temp_dir.h"

namespace Button_Dialog_guitest {

namespace {
// Common part of the five touch size labels. FromUTF8 makes the umlauts independent of the
// locale's encoding.
const wxString groesse = wxString::FromUTF8("Größe");

wxImage bild_von(const wxBitmap& b)
{
    return b.ConvertToImage();
}

wxColour pixel(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// Compares channel by channel, so the tolerance applies to red, green and blue separately. A
// tolerance of 0 demands the exact colour.
void expect_nahe(const wxColour& ist, const wxColour& soll, int toleranz, const char* wo)
{
    EXPECT_NEAR(ist.Red(), soll.Red(), toleranz) << wo;
    EXPECT_NEAR(ist.Green(), soll.Green(), toleranz) << wo;
    EXPECT_NEAR(ist.Blue(), soll.Blue(), toleranz) << wo;
}

// Background above the band, band top and band bottom of a preview picture.
void expect_schema(const wxBitmap& b, const wxColour& farbe1, const wxColour& farbe2,
                   const char* wo)
{
    // The size checks come first because the pixel reads below reach x = 240 and y = 25. A failed
    // ASSERT leaves only this helper, and the calling test goes on. The gradient rows get a
    // tolerance of 12, since the picture need not show the pure end colour exactly there.
    const wxImage img = bild_von(b);
    ASSERT_EQ(img.GetWidth(), 250) << wo;
    ASSERT_EQ(img.GetHeight(), 30) << wo;
    EXPECT_EQ(pixel(img, 0, 0), *wxWHITE) << wo;  // outside the rounded corner
    expect_nahe(pixel(img, 0, 10), *wxBLACK, 0, wo);  // outline
    expect_nahe(pixel(img, 240, 8), farbe1, 0, wo);
    expect_nahe(pixel(img, 240, 15), farbe2, 12, wo);
    expect_nahe(pixel(img, 240, 25), farbe1, 12, wo);
}

// Setting a control's value from code does not reliably raise its event, so tests send it by hand.
// Id and event object are filled in as for a real click, and ProcessEvent returns only after the
// handlers have run, so the result can be checked at once.
void send(wxWindow* w, wxEventType typ)
{
    wxCommandEvent e(typ, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

// Columns (x) of the picture's top half that hold the given text colour.
std::pair<int, int> text_spalten(const wxBitmap& b, const wxColour& farbe)
{
    // The comparison is exact, so blended pixels at the edge of a letter do not count. Without a
    // match the result is {-1, -1}.
    const wxImage img = bild_von(b);
    int links = -1, rechts = -1;
    for (int x = 0; x < img.GetWidth(); ++x)
        for (int y = 2; y < 28; ++y)
            if (pixel(img, x, y) == farbe) {
                // Since x only grows, the first hit fixes the left column and every later one
                // overwrites the right column.
                if (links < 0)
                    links = x;
                rechts = x;
            }
    return {links, rechts};
}

// In each pair the first colour is the background and the second the top of the gradient band, the
// order in which expect_schema takes them.
const wxColour std_inaktiv_1(25, 154, 239), std_inaktiv_2(0, 117, 239);
const wxColour std_aktiv_1(230, 101, 82), std_aktiv_2(222, 36, 8);
}  // namespace

TEST(ButtonDialogBase, ControlsLabelsAndInitialState)
{
    // Creates the base class directly. Its font size lists are still empty, because
    // set_dialog_mode of the derived dialog fills them.
    Morsk_button_prop d(nullptr, wxID_ANY, "T", wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(d.check_auto_text->GetLabel(), "Text vom Regler beziehen");
    EXPECT_TRUE(d.check_auto_text->GetValue());
    EXPECT_TRUE(d.text_Text->IsEnabled());
    EXPECT_TRUE(d.text_Text2->IsEnabled());
    EXPECT_EQ(d.label_Text->GetLabel(), "nicht aktiv:");
    EXPECT_EQ(d.label_Text2->GetLabel(), "aktiv:");
    EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal xx Zeichen");
    EXPECT_EQ(d.label_max_length->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(d.label_format_nicht_aktiv->GetLabel(), "nicht aktiv");
    EXPECT_EQ(d.label_format_aktiv->GetLabel(), "aktiv");
    EXPECT_EQ(d.label_font_size->GetLabel(), wxString::FromUTF8("Schriftgröße:"));
    EXPECT_EQ(d.label_align->GetLabel(), "Textausrichtung:");
    EXPECT_EQ(d.label_font_colour->GetLabel(), "Schriftfarbe:");
    EXPECT_EQ(d.choice_font_size->GetCount(), 0u);
    EXPECT_EQ(d.choice_font_size->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(d.choice_font_size_aktiv->GetSelection(), wxNOT_FOUND);
    ASSERT_EQ(d.choice_align->GetCount(), 3u);
    EXPECT_EQ(d.choice_align->GetString(0), wxString::FromUTF8("Linksbündig"));
    EXPECT_EQ(d.choice_align->GetString(1), wxString::FromUTF8("Rechtsbündig"));
    EXPECT_EQ(d.choice_align->GetString(2), "Zentriert");
    // The two states start with different alignments, right for inactive and centred for active,
    // so mixing up the two lists would be noticed here.
    EXPECT_EQ(d.choice_align->GetSelection(), 1);
    EXPECT_EQ(d.choice_align_aktiv->GetSelection(), 2);
    EXPECT_EQ(d.picker_font_colour->GetColour(), *wxBLACK);
    EXPECT_EQ(d.picker_font_colour_aktiv->GetColour(), *wxBLACK);
    EXPECT_EQ(d.radio_kein_farbschema->GetLabel(), "Kein Farbschema");
    EXPECT_EQ(d.radio_standard_farbschema->GetLabel(), "Standard Farbschema");
    EXPECT_EQ(d.radio_benutzer_farbschema->GetLabel(), "Benutzderdefiniertes Farbschema ");
    EXPECT_EQ(d.bitmap_standard->GetMinSize(), wxSize(250, 30));
    EXPECT_EQ(d.button_custom_colour_aktiv->GetMinSize(), wxSize(260, 40));
    EXPECT_EQ(d.button_OK->GetId(), wxID_OK);
    EXPECT_EQ(d.button_Cancel->GetId(), wxID_CANCEL);
    // The three radio buttons are one group.
    d.radio_benutzer_farbschema->SetValue(true);
    EXPECT_FALSE(d.radio_kein_farbschema->GetValue());
    EXPECT_FALSE(d.radio_standard_farbschema->GetValue());
}

TEST(ButtonDialog, ConstructionTitleAndLabels)
{
    MyMorsk_button_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Eigenschaften");
    EXPECT_EQ(d.GetParent(), nullptr);
    EXPECT_EQ(d.label_Text->GetLabel(), "nicht aktiv:");
    EXPECT_EQ(d.label_Text2->GetLabel(), "aktiv:");
    // A default constructed wxColour is not valid, and the dialog uses that state for "no own
    // colour assigned".
    EXPECT_FALSE(d.m_button1_farbe1.IsOk());
    EXPECT_FALSE(d.m_button2_farbe2.IsOk());
    // Unassigned own colours: both custom pictures show the standard active colours.
    expect_schema(d.button_custom_colour->GetBitmapLabel(), std_aktiv_1, std_aktiv_2, "custom");
    expect_schema(d.button_custom_colour_aktiv->GetBitmapLabel(), std_aktiv_1, std_aktiv_2,
                  "custom aktiv");
}

TEST(ButtonDialog, ModesFillListsAndHideRows)
{
    MyMorsk_button_prop touch(nullptr);
    touch.set_dialog_mode(0);
    ASSERT_EQ(touch.choice_font_size->GetCount(), 5u);
    ASSERT_EQ(touch.choice_font_size_aktiv->GetCount(), 5u);
    // The labels are ordered by size, but the font codes are not. FontCodesByMode checks how the
    // two are mapped to each other.
    const char* muster[5] = {"%s -2", "%s -1", "%s 0", "%s +1", "%s +2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(touch.choice_font_size->GetString(i), wxString::Format(muster[i], groesse));
    EXPECT_EQ(touch.choice_font_size->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(touch.picker_font_colour->IsShown());
    EXPECT_TRUE(touch.radio_standard_farbschema->IsShown());

    MyMorsk_button_prop regler(nullptr);
    regler.set_dialog_mode(1);
    ASSERT_EQ(regler.choice_font_size->GetCount(), 18u);
    EXPECT_EQ(regler.choice_font_size_aktiv->GetCount(), 18u);
    EXPECT_EQ(regler.choice_font_size->GetString(0), "15");
    EXPECT_TRUE(regler.picker_font_colour_aktiv->IsShown());

    MyMorsk_button_prop textseite(nullptr);
    textseite.set_dialog_mode(2);
    ASSERT_EQ(textseite.choice_font_size->GetCount(), 2u);
    EXPECT_EQ(textseite.choice_font_size->GetString(0), "8");
    // In the text page mode the colour rows and the scheme rows disappear, while size and
    // alignment stay. The window name in the message tells which control failed.
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             textseite.label_font_colour, textseite.picker_font_colour,
             textseite.picker_font_colour_aktiv, textseite.radio_kein_farbschema,
             textseite.radio_benutzer_farbschema, textseite.bitmap_standard,
             textseite.button_custom_colour_aktiv})
        EXPECT_FALSE(w->IsShown()) << w->GetName();
    EXPECT_TRUE(textseite.choice_align_aktiv->IsShown());
}

TEST(ButtonDialog, FontCodesByMode)
{
    MyMorsk_button_prop touch(nullptr);
    touch.set_dialog_mode(0);
    EXPECT_EQ(touch.get_font_size(), -1);
    // Index is the font code, value the position in the list. Code 0 is the normal size at
    // position 2 (\"Größe 0\"), code 3 is the smallest at position 0 (\"Größe -2\") and code 4 the
    // largest at position 4 (\"Größe +2\"). Reading the selection as the code would therefore give
    // wrong sizes.
    const int position_of_code[5] = {2, 1, 3, 0, 4};
    for (int c = 0; c < 5; ++c) {
        touch.set_font_size(c);
        EXPECT_EQ(touch.choice_font_size->GetSelection(), position_of_code[c]);
        EXPECT_EQ(touch.get_font_size(), c);
    }
    touch.set_font_size(3);
    touch.set_font_size(7);  // no touch size: the selection stays
    EXPECT_EQ(touch.get_font_size(), 3);
    EXPECT_EQ(touch.get_font_size_aktiv(), -1);

    MyMorsk_button_prop regler(nullptr);
    regler.set_dialog_mode(1);
    // The controller list also stores codes and not positions: code 21 sits at position 4. Unlike
    // in touch mode, a code without an entry clears the selection, and the getter then returns -1.
    regler.set_font_size(21);
    EXPECT_EQ(regler.choice_font_size->GetSelection(), 4);
    EXPECT_EQ(regler.get_font_size(), 21);
    regler.set_font_size(0);  // a touch size has no controller entry
    EXPECT_EQ(regler.choice_font_size->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(regler.get_font_size(), -1);
    regler.set_font_size_aktiv(20);
    EXPECT_EQ(regler.get_font_size_aktiv(), 20);

    MyMorsk_button_prop textseite(nullptr);
    textseite.set_dialog_mode(2);
    textseite.set_font_size(24);
    EXPECT_EQ(textseite.choice_font_size->GetSelection(), 1);
    EXPECT_EQ(textseite.get_font_size(), 24);
    // Follows a valid selection on purpose, so the -1 shows that the unknown code cleared the list
    // and did not merely fail to select.
    textseite.set_font_size(22);
    EXPECT_EQ(textseite.get_font_size(), -1);
    textseite.set_font_size(99);
    EXPECT_EQ(textseite.get_font_size(), -1);
}

TEST(ButtonDialog, ColoursAlignmentSchemeAndAutoText)
{
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    // Colours are held as 16 bit values with 5 bits red, 6 green and 5 blue. 0xF800 has red 31 and
    // the rest 0, and 31 * 8 = 248 is the red shown in the picker.
    d.set_font_colour(0xF800);
    EXPECT_EQ(d.picker_font_colour->GetColour(), wxColour(248, 0, 0));
    EXPECT_EQ(d.get_font_colour(), 0xF800);
    // The round trip must lose nothing. 0x1234 splits into red 2, green 17 and blue 20, is shown
    // as (16, 68, 160) and packs back to 0x1234.
    for (int v : {0x0000, 0xFFFF, 0x07E0, 0x001F, 0x1234}) {
        d.set_font_colour_aktiv(v);
        EXPECT_EQ(d.get_font_colour_aktiv(), v) << v;
    }
    // Transparent: the picker goes grey and keeps its colour; the value stays.
    d.set_font_colour(0xFE7F);
    EXPECT_FALSE(d.picker_font_colour->IsEnabled());
    EXPECT_EQ(d.picker_font_colour->GetColour(), wxColour(248, 0, 0));
    EXPECT_EQ(d.get_font_colour(), 0xFE7F);
    // No value is reserved for a picked colour.
    d.picker_font_colour_aktiv->SetColour(wxColour(255, 207, 255));
    // The picked colour packs to the very value used for transparent: 255 / 8 = 31, 207 / 4 = 51
    // and 255 / 8 = 31 give 0xFE7F. It is returned like any other colour, and the value alone does
    // not tell the two cases apart.
    EXPECT_EQ(d.get_font_colour_aktiv(), 0xFE7F);

    d.set_align(0);
    d.set_align_aktiv(1);
    EXPECT_EQ(d.get_align(), 0);
    EXPECT_EQ(d.get_align_aktiv(), 1);
    d.set_align(9);  // unknown: no selection, and the object keeps its value
    EXPECT_EQ(d.get_align(), -1);

    // With automatic text the entry fields and their labels are greyed out, and they come back
    // when it is switched off.
    d.set_auto_text(1);
    for (wxWindow* w : std::initializer_list<wxWindow*>{d.label_Text, d.text_Text, d.label_Text2,
                                                        d.text_Text2})
        EXPECT_FALSE(w->IsEnabled());
    EXPECT_TRUE(d.get_auto_text());
    d.set_auto_text(0);
    EXPECT_TRUE(d.text_Text2->IsEnabled());
    EXPECT_FALSE(d.get_auto_text());

    d.set_farbschema(2);
    EXPECT_EQ(d.get_farbschema(), 2);
    EXPECT_TRUE(d.button_custom_colour->IsEnabled());
    // There is no scheme 5, so the call leaves scheme 2 and its enabled colour buttons as they
    // are. An unknown alignment behaves differently and clears the selection.
    d.set_farbschema(5);
    EXPECT_EQ(d.get_farbschema(), 2);
    EXPECT_TRUE(d.button_custom_colour_aktiv->IsEnabled());
    // The radio button is switched first and the event sent after it, as in a real click. The
    // custom colour buttons are usable only while scheme 2 is chosen.
    d.radio_kein_farbschema->SetValue(true);
    send(d.radio_kein_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d.get_farbschema(), 0);
    EXPECT_FALSE(d.button_custom_colour->IsEnabled());
    EXPECT_FALSE(d.button_custom_colour_aktiv->IsEnabled());
    d.radio_benutzer_farbschema->SetValue(true);
    send(d.radio_benutzer_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(d.button_custom_colour->IsEnabled());
    // The setter must update the enabled state by itself, as no event is sent here.
    d.set_farbschema(1);
    EXPECT_EQ(d.get_farbschema(), 1);
    EXPECT_FALSE(d.button_custom_colour->IsEnabled());
}

TEST(ButtonDialog, TextLimitsAndOneStateButtons)
{
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    const wxString lang33(33, 'A');
    // Both texts go in before the limit is set. The dialog must take a text of the full 33
    // characters at that point too.
    d.set_Text(lang33);
    d.set_Text2("Ein");
    d.set_Text_max_length(33);
    EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal 33 Zeichen");
    EXPECT_EQ(d.get_Text(), lang33);  // not cut to the field's first limit
    EXPECT_EQ(d.get_Text2(), "Ein");

    d.set_font_size_aktiv(4);
    d.set_align_aktiv(0);
    d.set_font_colour_aktiv(0x07E0);
    // Used for buttons with one state. The values of the active state are set beforehand so that
    // the checks below can show that hiding keeps them.
    d.hide_aktiv_controls();
    EXPECT_EQ(d.label_Text->GetLabel(), wxString::FromUTF8("Schaltflächentext:"));
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             d.label_format_nicht_aktiv, d.label_Text2, d.text_Text2, d.label_standard_nicht_aktiv,
             d.label_custom_nicht_aktiv, d.label_standard_aktiv, d.bitmap_standard_aktiv,
             d.label_custom_aktiv, d.button_custom_colour_aktiv, d.label_format_aktiv,
             d.choice_font_size_aktiv, d.choice_align_aktiv, d.picker_font_colour_aktiv})
        EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(d.text_Text->IsShown());
    EXPECT_TRUE(d.bitmap_standard->IsShown());
    EXPECT_TRUE(d.button_custom_colour->IsShown());
    // The getters still read the hidden controls. If hiding reset them, OK on a button with one
    // state would overwrite its active values.
    EXPECT_EQ(d.get_font_size_aktiv(), 4);
    EXPECT_EQ(d.get_align_aktiv(), 0);
    EXPECT_EQ(d.get_font_colour_aktiv(), 0x07E0);
    EXPECT_EQ(d.get_Text2(), "Ein");
}

TEST(ButtonPreview, SchemeColoursOfThePictures)
{
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    // The four colours are plain members, so assigning them draws nothing. The pictures change
    // with the update_preview call that follows.
    d.m_button1_farbe1 = wxColour(156, 255, 156);
    d.m_button1_farbe2 = wxColour(25, 194, 25);
    d.m_button2_farbe1 = wxColour(255, 158, 62);
    d.m_button2_farbe2 = wxColour(155, 113, 0);
    d.update_preview();
    // The standard pictures must keep their fixed colours although own colours are set; only the
    // two custom pictures take the members.
    expect_schema(d.bitmap_standard->GetBitmap(), std_inaktiv_1, std_inaktiv_2, "standard");
    expect_schema(d.bitmap_standard_aktiv->GetBitmap(), std_aktiv_1, std_aktiv_2,
                  "standard aktiv");
    expect_schema(d.button_custom_colour->GetBitmapLabel(), d.m_button1_farbe1,
                  d.m_button1_farbe2, "custom");
    expect_schema(d.button_custom_colour_aktiv->GetBitmapLabel(), d.m_button2_farbe1,
                  d.m_button2_farbe2, "custom aktiv");

    // Only the inactive background given: the inactive gradient keeps the
    // standard active one, the active picture takes the inactive picture's.
    MyMorsk_button_prop e(nullptr);
    e.m_button1_farbe1 = wxColour(10, 20, 30);
    e.update_preview();
    expect_schema(e.button_custom_colour->GetBitmapLabel(), wxColour(10, 20, 30), std_aktiv_2,
                  "half custom");
    expect_schema(e.button_custom_colour_aktiv->GetBitmapLabel(), wxColour(10, 20, 30),
                  std_aktiv_2, "half custom aktiv");
}

TEST(ButtonPreview, TextFollowsAlignmentAndEdits)
{
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    d.set_font_colour(0xFFFF);
    // 0xFFFF appears as (31 * 8, 63 * 4, 31 * 8) = (248, 252, 248). It differs from the pure white
    // outside the rounded corners, so those pixels are not taken for text.
    const wxColour weiss(248, 252, 248);
    d.set_font_size(0);
    d.set_align(0);
    // Set last, because changing the text redraws the preview without a call to update_preview.
    // The alignment changes further down need that call.
    d.set_Text("WWW");
    auto [l0, r0] = text_spalten(d.bitmap_standard->GetBitmap(), weiss);
    ASSERT_GE(l0, 0);
    EXPECT_LT(l0, 12);
    EXPECT_LT(r0, 125);
    d.set_align(1);
    d.update_preview();
    auto [l1, r1] = text_spalten(d.bitmap_standard->GetBitmap(), weiss);
    // The picture is 250 wide, so 125 is its middle: right aligned text must lie wholly in the
    // right half and end close to the edge.
    EXPECT_GT(l1, 125);
    EXPECT_GT(r1, 235);
    d.set_align(2);
    d.update_preview();
    auto [l2, r2] = text_spalten(d.bitmap_standard->GetBitmap(), weiss);
    // The mean of the first and last text column is the centre of the text. The 4 pixels allow for
    // the side bearing of the letters and for rounding.
    EXPECT_NEAR((l2 + r2) / 2, 125, 4);
    // An empty text draws the button alone; the text events redraw.
    d.set_Text("");
    EXPECT_EQ(text_spalten(d.bitmap_standard->GetBitmap(), weiss).first, -1);

    // The factor enlarges the pixels and is recorded in the bitmap as well: 500 by 60 pixels at a
    // scale of 2 still take up 250 by 30 logical units.
    const wxBitmap doppelt =
        MyMorsk_button_prop::skaliere_vorschau(wxBitmap(250, 30), 2.0);
    EXPECT_EQ(doppelt.GetWidth(), 500);
    EXPECT_EQ(doppelt.GetHeight(), 60);
    EXPECT_EQ(doppelt.GetScaleFactor(), 2.0);
    const wxBitmap einfach = MyMorsk_button_prop::skaliere_vorschau(wxBitmap(250, 30), 1.0);
    EXPECT_EQ(einfach.GetWidth(), 250);
    EXPECT_EQ(einfach.GetScaleFactor(), 1.0);
}

// Points the settings at files in a temporary directory, so the custom colour keys neither come
// from the user's settings nor end up there. The paths are static and outlive a test. TearDown
// therefore replaces them, and it runs before dir is destroyed.
class ButtonCustomColours : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    void SetUp() override { Registry::set_file_paths(dir.file("user.ini"), dir.file("system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }
};

TEST_F(ButtonCustomColours, OnlyTheGradientAcceptedKeepsTheBackground)
{
    // The chooser answers through the hook with the colour it was given, so
    // an accepted gradient reads the colour the chooser was seeded with.
    Registry().write_string("Custom_Colour3", "rgb(1, 2, 3)");
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    d.set_farbschema(2);
    d.m_button1_farbe1 = wxColour(156, 255, 156);
    d.m_button1_farbe2 = wxColour(25, 194, 25);
    d.update_preview();
    // Kept to find out later whether this picture was drawn anew. It has to be taken after
    // update_preview, which replaces it.
    const wxBitmap standard_vorher = d.bitmap_standard->GetBitmap();
    // Changed behind the dialog's back: only a redraw shows it.
    d.m_button1_farbe1 = wxColour(10, 20, 30);
    std::vector<wxString> titel;
    std::vector<wxColour> angeboten;
    // Called once for each chooser. All returns are cast to int because a lambda without a
    // declared return type needs the same type in each of them. ASSERT_NE cannot be used in a
    // lambda that returns a value, hence the EXPECT_NE with a return of its own.
    objtest::DialogHook hook([&](wxDialog* dlg) {
        auto* c = dynamic_cast<wxColourDialog*>(dlg);
        EXPECT_NE(c, nullptr);
        if (!c)
            return int(wxID_CANCEL);
        titel.push_back(c->GetTitle());
        angeboten.push_back(c->GetColourData().GetColour());
        EXPECT_TRUE(c->GetColourData().GetChooseFull());
        // Slot 3 comes from the key Custom_Colour3 written above. Slot 4 has no key and must stay
        // an invalid colour instead of turning black.
        EXPECT_EQ(c->GetColourData().GetCustomColour(3), wxColour(1, 2, 3));
        EXPECT_FALSE(c->GetColourData().GetCustomColour(4).IsOk());
        // The title is already stored at this point, so size 1 means the first chooser: the
        // background is cancelled and the gradient accepted.
        return int(titel.size() == 1 ? wxID_CANCEL : wxID_OK);
    });
    send(d.button_custom_colour, wxEVT_BUTTON);
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[0], "Hintergrundfarbe");
    EXPECT_EQ(titel[1], "Farbverlauf");
    EXPECT_EQ(angeboten[0], wxColour(10, 20, 30));
    EXPECT_EQ(angeboten[1], wxColour(25, 194, 25));
    // Cancelling the first chooser keeps the background, and the second returns the colour it was
    // seeded with. Neither member changes, so only the redrawn picture below proves that the
    // accepted choice was processed.
    EXPECT_EQ(d.m_button1_farbe1, wxColour(10, 20, 30));
    EXPECT_EQ(d.m_button1_farbe2, wxColour(25, 194, 25));
    expect_schema(d.button_custom_colour->GetBitmapLabel(), wxColour(10, 20, 30),
                  wxColour(25, 194, 25), "after choice");
    // IsSameAs compares the shared bitmap data and not the pixels. True means that the standard
    // picture was not replaced, so the choice redrew just the custom pictures.
    EXPECT_TRUE(d.bitmap_standard->GetBitmap().IsSameAs(standard_vorher));
    EXPECT_EQ(Registry().read_string("Custom_Colour3"), "rgb(1, 2, 3)");
    EXPECT_FALSE(d.m_button2_farbe1.IsOk());
}

TEST_F(ButtonCustomColours, BothCancelledChangeNothing)
{
    MyMorsk_button_prop d(nullptr);
    d.set_dialog_mode(0);
    d.set_farbschema(2);
    d.m_button2_farbe1 = wxColour(255, 158, 62);
    d.m_button2_farbe2 = wxColour(155, 113, 0);
    d.update_preview();
    objtest::DialogHook hook([](wxDialog*) { return int(wxID_CANCEL); });
    send(d.button_custom_colour_aktiv, wxEVT_BUTTON);
    // Two calls show that cancelling the background does not skip the gradient chooser.
    EXPECT_EQ(hook.calls, 2);
    EXPECT_EQ(d.m_button2_farbe1, wxColour(255, 158, 62));
    EXPECT_EQ(d.m_button2_farbe2, wxColour(155, 113, 0));
    // wxColourData has 16 custom colour slots, numbered 0 to 15, with one key each. After two
    // cancels none of them may have been written.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Registry().read_string(wxString::Format("Custom_Colour%d", i)), "") << i;
}

TEST(TouchButtonProperties, DialogShowsTheButtonAndOkWritesEveryFieldWithOneSnapshot)
{
    objtest::Testseite seite;
    Button_Obj_Lirvo b;
    // This type has two states, so the dialog shows the active column too. Type 1 in the next test
    // has one state.
    b.m_typ = 3;
    b.Text = "Aus";
    b.Text2 = "Ein";
    b.font = uint32_t{2};
    b.font_size_a = 4;
    b.font_colour = 0xF800;
    b.font_colour_a = 0x001F;
    b.align = 0;
    b.align_aktiv = 1;
    b.auto_text = 0;
    b.m_farbschema = 2;
    // Runs in place of the modal loop: it first checks what the dialog took from the button, then
    // edits the controls as a user would and answers with OK.
    objtest::DialogHook hook([](wxDialog* dlg) {
        auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(wxID_CANCEL);
        EXPECT_EQ(d->GetTitle(), "Eigenschaften");
        EXPECT_EQ(d->get_dialog_mode(), 0);
        EXPECT_EQ(d->get_Text(), "Aus");
        EXPECT_EQ(d->get_Text2(), "Ein");
        EXPECT_EQ(d->get_font_size(), 2);
        EXPECT_EQ(d->get_font_size_aktiv(), 4);
        EXPECT_EQ(d->get_font_colour(), 0xF800);
        EXPECT_EQ(d->get_font_colour_aktiv(), 0x001F);
        EXPECT_EQ(d->get_align(), 0);
        EXPECT_EQ(d->get_align_aktiv(), 1);
        EXPECT_FALSE(d->get_auto_text());
        EXPECT_EQ(d->get_farbschema(), 2);
        // Not set on the button above, so this is the colour the button has from its construction.
        EXPECT_EQ(d->m_button1_farbe1, wxColour(156, 255, 156));
        EXPECT_TRUE(d->text_Text2->IsShown());
        EXPECT_EQ(d->label_max_length->GetLabel(), "Maximal 33 Zeichen");
        // The new values differ from those given to the button above. A field that is not written
        // back therefore keeps its old value and fails below.
        d->set_Text("An");
        d->set_Text2("Zu");
        d->set_farbschema(0);
        d->m_button1_farbe1 = wxColour(1, 2, 3);
        d->m_button1_farbe2 = wxColour(4, 5, 6);
        d->m_button2_farbe1 = wxColour(7, 8, 9);
        d->m_button2_farbe2 = wxColour(10, 11, 12);
        d->set_font_colour(0x07E0);
        d->set_align(2);
        d->set_font_colour_aktiv(0xFFFF);
        d->set_font_size_aktiv(3);
        d->set_align_aktiv(0);
        d->set_auto_text(1);
        d->set_font_size(1);
        return int(wxID_OK);
    });
    bearbeite_Eigenschaften(b, seite.aktuell);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(b.Text, "An");
    EXPECT_EQ(b.Text2, "Zu");
    EXPECT_EQ(b.m_farbschema, 0);
    EXPECT_EQ(b.m_button1_farbe1, wxColour(1, 2, 3));
    EXPECT_EQ(b.m_button1_farbe2, wxColour(4, 5, 6));
    EXPECT_EQ(b.m_button2_farbe1, wxColour(7, 8, 9));
    EXPECT_EQ(b.m_button2_farbe2, wxColour(10, 11, 12));
    EXPECT_EQ(b.font_colour, 0x07E0u);
    EXPECT_EQ(b.align, 2u);
    EXPECT_EQ(b.font_colour_a, 0xFFFFu);
    EXPECT_EQ(b.font_size_a, 3u);
    EXPECT_EQ(b.align_aktiv, 0);
    EXPECT_EQ(b.auto_text, 1);
    EXPECT_EQ(b.get_pixel_font(), 1u);
    // Fourteen values changed, but one undo step must bring them all back together.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(TouchButtonProperties, CancelAndOkWithoutEditChangeNothing)
{
    objtest::Testseite seite;
    Button_Obj_Lirvo b;
    // The values below include some that the controls cannot show, such as alignment 7, scheme 5
    // and font 9. The dialog opens without a matching selection, and OK must not replace them with
    // a default.
    b.m_typ = 1;
    b.Text = wxString(33, 'T');  // the longest text the field allows
    b.font = uint32_t{9};        // a controller font: no entry in the size list
    b.font_size_a = 12;
    b.font_colour = 0xFE7F;
    b.font_colour_a = 0xFE7F;
    b.align = 7;
    b.auto_text = 2;
    b.m_farbschema = 5;
    // A copy taken before the first dialog. The fields not set above are compared with it, so the
    // test does not depend on their initial values.
    const Button_Obj_Lirvo vorher = b;
    // Holds the button by reference and is used twice, after OK without an edit and after Cancel
    // with edits.
    auto gleich = [&]() {
        EXPECT_EQ(b.Text, vorher.Text);
        EXPECT_EQ(b.Text2, vorher.Text2);
        EXPECT_EQ(b.get_pixel_font(), 9u);
        EXPECT_EQ(b.font_size_a, 12u);
        EXPECT_EQ(b.font_colour, 0xFE7Fu);
        EXPECT_EQ(b.font_colour_a, 0xFE7Fu);
        EXPECT_EQ(b.align, 7u);
        EXPECT_EQ(b.align_aktiv, vorher.align_aktiv);
        EXPECT_EQ(b.auto_text, 2);
        EXPECT_EQ(b.m_farbschema, 5);
        EXPECT_EQ(b.m_button2_farbe2, vorher.m_button2_farbe2);
        // Without a change no undo snapshot may be made, or the user would get an undo step that
        // does nothing.
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
    };
    {
        // One-state button: the active column is hidden.
        objtest::DialogHook hook([](wxDialog* dlg) {
            auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
            EXPECT_NE(d, nullptr);
            if (!d)
                return int(wxID_CANCEL);
            EXPECT_FALSE(d->text_Text2->IsShown());
            EXPECT_FALSE(d->choice_font_size_aktiv->IsShown());
            // The check box knows only on and off, so 2 appears as ticked. After OK the button
            // must still hold 2 and not 1.
            EXPECT_TRUE(d->get_auto_text());
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(b, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
    }
    gleich();
    {
        // The first hook has gone out of scope before this one is set. Here the dialog is edited
        // and then cancelled, so the edits must be dropped with it.
        objtest::DialogHook hook([](wxDialog* dlg) {
            auto* d = dynamic_cast<MyMorsk_button_prop*>(dlg);
            if (d) {
                d->set_Text("anders");
                d->set_farbschema(1);
                d->set_font_colour(0x1234);
                d->m_button2_farbe2 = wxColour(1, 1, 1);
            }
            return int(wxID_CANCEL);
        });
        bearbeite_Eigenschaften(b, seite.aktuell);
    }
    gleich();
}

// Every control of the button dialog that is bound to a property, for each
// button class that shows it: the texts and alignments of both states, the
// active font of the text-page and controller buttons, the text colours and
// scheme colours of the touch and controller buttons, the touch button's
// active size; a list left without a selection keeps its property.
TEST(ButtonProperties, EveryBoundControlTakesItsProperty)
{
    using D = MyMorsk_button_prop;
    using Fall = objtest::Bindungsfall<D>;
    // Factories instead of objects, so that a case can be given a new button whose properties no
    // earlier case has changed.
    const auto textseite = [] { return std::unique_ptr<Objekt>(new Button_Obj_TextFo()); };
    const auto beruehrung = [] { return std::unique_ptr<Objekt>(new Button_Obj_Lirvo()); };
    const auto regler = [] { return std::unique_ptr<Objekt>(new Button_Obj_Morsk()); };
    const struct
    {
        const char* klasse;
        std::function<std::unique_ptr<Objekt>()> neu;
        int font_aktiv;  // a font of the mode's list other than the default; 0: not bound
        bool farben;
    } klassen[] = {{"Button_Obj_TextFo", textseite, 24, false},
                   {"Button_Obj_Lirvo", beruehrung, 0, true},
                   {"Button_Obj_Morsk", regler, 8, true}};
    for (const auto& k : klassen) {
        // Each case names the property, an edit in the dialog and the value expected afterwards;
        // std::nullopt stands for a property that keeps its value. The expected type matters too:
        // align is unsigned, align_aktiv signed.
        std::vector<Fall> faelle = {
            {k.klasse, k.neu, "Text", [](D& d) { d.set_Text("Aus"); }, wxString("Aus")},
            {k.klasse, k.neu, "Text2", [](D& d) { d.set_Text2("Ein"); }, wxString("Ein")},
            {k.klasse, k.neu, "align", [](D& d) { d.set_align(0); }, uint32_t(0)},
            {k.klasse, k.neu, "align", [](D& d) { d.set_align(-1); }, std::nullopt},
            {k.klasse, k.neu, "align_aktiv", [](D& d) { d.set_align_aktiv(0); }, int32_t(0)},
            {k.klasse, k.neu, "align_aktiv", [](D& d) { d.set_align_aktiv(-1); }, std::nullopt},
        };
        // Lists each bound property once, even if it has two cases. It is extended along with the
        // cases below and handed to every check, so a newly bound control needs an entry in both
        // lists.
        std::vector<const char*> gebunden = {"Text", "Text2", "align", "align_aktiv"};
        if (k.font_aktiv) {
            const int f = k.font_aktiv;
            // f is captured by value, because the lambda is called after this block has ended and
            // a reference to f would dangle.
            faelle.push_back({k.klasse, k.neu, "font_aktiv", [f](D& d) { d.set_font_size_aktiv(f); }, int32_t(f)});
            faelle.push_back({k.klasse, k.neu, "font_aktiv", [](D& d) { d.set_font_size_aktiv(99); }, std::nullopt});
            gebunden.push_back("font_aktiv");
        }
        // Converted to std::string because comparing two const char* would compare addresses. The
        // active colour is font_colour_a and unsigned here, but font_colour_aktiv and signed in
        // Button_Obj_Morsk.
        if (std::string(k.klasse) == "Button_Obj_Lirvo") {
            faelle.push_back(
                {k.klasse, k.neu, "font_colour_a", [](D& d) { d.set_font_colour_aktiv(0xF800); }, uint32_t(0xF800)});
            faelle.push_back({k.klasse, k.neu, "font_size_a", [](D& d) { d.set_font_size_aktiv(3); }, uint32_t(3)});
            gebunden.push_back("font_colour_a");
            gebunden.push_back("font_size_a");
        }
        if (std::string(k.klasse) == "Button_Obj_Morsk") {
            faelle.push_back(
                {k.klasse, k.neu, "font_colour_aktiv", [](D& d) { d.set_font_colour_aktiv(0xF800); }, int32_t(0xF800)});
            gebunden.push_back("font_colour_aktiv");
        }
        // Skipped for the text page button, whose dialog mode hides the colour controls. It ends
        // up with 8 cases, the touch button with 13 and the controller button with 14.
        if (k.farben) {
            for (const char* name :
                 {"font_colour", "m_button1_farbe1", "m_button1_farbe2", "m_button2_farbe1", "m_button2_farbe2"})
                gebunden.push_back(name);
            faelle.push_back(
                {k.klasse, k.neu, "font_colour", [](D& d) { d.set_font_colour(0x07E0); }, uint32_t(0x07E0)});
            faelle.push_back({k.klasse, k.neu, "m_button1_farbe1", [](D& d) { d.m_button1_farbe1 = wxColour(1, 2, 3); },
                              wxColour(1, 2, 3)});
            faelle.push_back({k.klasse, k.neu, "m_button1_farbe2", [](D& d) { d.m_button1_farbe2 = wxColour(4, 5, 6); },
                              wxColour(4, 5, 6)});
            faelle.push_back({k.klasse, k.neu, "m_button2_farbe1", [](D& d) { d.m_button2_farbe1 = wxColour(7, 8, 9); },
                              wxColour(7, 8, 9)});
            faelle.push_back({k.klasse, k.neu, "m_button2_farbe2",
                              [](D& d) { d.m_button2_farbe2 = wxColour(10, 11, 12); }, wxColour(10, 11, 12)});
        }
        // Runs only when both lists are complete for the class, as each check receives the whole
        // list of bound names.
        for (const Fall& f : faelle)
            objtest::pruefe_Bindung(f, gebunden);
    }
}

}  // namespace Button_Dialog_guitest
