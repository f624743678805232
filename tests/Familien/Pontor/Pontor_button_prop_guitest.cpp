// The interface-device button dialog: the base's initial state and its one
// radio group, every accessor filled and read back, schemes, auto text, the
// text limit, one-state buttons, previews drawn in the chosen font and the
// user-defined colours asked through the colour dialogs (answered by a hook);
// the controls bound to the button's properties.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/fontpicker.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <functional>
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "Objekt/bindungsfaelle.h"
#include "registry/Registry.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"
#include "support/temp_dir.h"

namespace Pontor_button_prop_guitest {

namespace {

wxColour pixel(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// Band colours of a preview: above the band, and the band's bottom.
void expect_schema(const wxBitmap& b, const wxColour& farbe1, const wxColour& farbe2, const char* wo)
{
    const wxImage img = b.ConvertToImage();
    // A picture of another size ends this helper here, since the fixed coordinates below would lie
    // elsewhere or outside it. ASSERT leaves only the helper; the calling test goes on.
    ASSERT_EQ(img.GetWidth(), 250) << wo;
    ASSERT_EQ(img.GetHeight(), 30) << wo;
    EXPECT_EQ(pixel(img, 0, 0), *wxWHITE) << wo;
    // Column 240 is near the right end. The dialogs passed in here have no text yet, so no letter
    // can cover the sampled points. Row 8 has to match farbe1 exactly.
    EXPECT_EQ(pixel(img, 240, 8), farbe1) << wo;
    const wxColour band = pixel(img, 240, 15);
    // The band is a gradient, and row 15 need not hold its end colour exactly; 12 steps per
    // channel are allowed.
    EXPECT_NEAR(band.Red(), farbe2.Red(), 12) << wo;
    EXPECT_NEAR(band.Green(), farbe2.Green(), 12) << wo;
    EXPECT_NEAR(band.Blue(), farbe2.Blue(), 12) << wo;
}

// Leftmost and rightmost columns holding the colour.
std::pair<int, int> text_spalten(const wxBitmap& b, const wxColour& farbe)
{
    const wxImage img = b.ConvertToImage();
    // -1 in both stands for a colour that was not found; the check with an empty text relies on
    // it.
    int links = -1, rechts = -1;
    // Columns go from left to right, so the first hit fixes links and every later hit moves
    // rechts. Rows 2 to 27 leave out two rows at the top and bottom, because the corner pixel of a
    // preview is white and would count as white text.
    for (int x = 0; x < img.GetWidth(); ++x)
        for (int y = 2; y < 28; ++y)
            if (pixel(img, x, y) == farbe) {
                if (links < 0)
                    links = x;
                rechts = x;
            }
    return {links, rechts};
}

// Processes the event at once, as if the user had clicked. Command events climb to the parent
// windows, so handlers connected in the dialog see it too. The event alone does not change the
// control: a radio button is not selected by it, and a changed scheme afterwards is the handler's
// work.
void send(wxWindow* w, wxEventType typ)
{
    wxCommandEvent e(typ, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

wxFont schrift(int pt)
{
    return wxFont(wxFontInfo(pt).FaceName("DejaVu Sans"));
}

// In each pair the first colour is expected above the band and the second at its bottom. The
// active pair also shows in the user pictures as long as no own colours are set.
const wxColour std_inaktiv_1(25, 154, 239), std_inaktiv_2(0, 117, 239);
const wxColour std_aktiv_1(230, 101, 82), std_aktiv_2(222, 36, 8);

// Counts the calls of every handler the base connects.
struct Zaehler : Pontor_button_prop
{
    Zaehler() : Pontor_button_prop(nullptr, wxID_ANY, "t", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {}
    // One counter serves both handlers; the event of radio_kein_farbschema must leave it at 0.
    int schema = 0;
    void on_standard_farbschema(wxCommandEvent&) override { ++schema; }
    void on_benutzer_farbschema(wxCommandEvent&) override { ++schema; }
};

}  // namespace

TEST(PontorButtonDialogBase, InitialStateAndOneRadioGroup)
{
    Zaehler d;
    EXPECT_TRUE(d.check_auto_text->GetValue());
    EXPECT_EQ(d.choice_align->GetSelection(), 2);
    EXPECT_EQ(d.choice_align_aktiv->GetSelection(), 2);
    EXPECT_EQ(d.choice_align->GetString(1), wxString::FromUTF8("Rechtsbündig"));
    EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal xx Zeichen");
    EXPECT_EQ(d.label_font->GetLabel(), "Text:");
    EXPECT_EQ(d.radio_benutzer_farbschema->GetLabel(), "Benutzderdefiniertes Farbschema ");
    EXPECT_FALSE(d.bitmap_standard->GetBitmap().IsOk());
    // WriteText goes through the length limit of the field as typing does: 31 letters fit, the
    // 32nd is dropped.
    d.text_Text->WriteText(wxString('a', 31));
    d.text_Text->WriteText("b");
    EXPECT_EQ(d.text_Text->GetValue().length(), 31u);

    // SetValue sends no event, so the handler count is still 0 further down. Selecting
    // radio_kein_farbschema clears radio_benutzer_farbschema only if both are in one radio group.
    d.radio_benutzer_farbschema->SetValue(true);
    d.radio_kein_farbschema->SetValue(true);
    EXPECT_FALSE(d.radio_benutzer_farbschema->GetValue());
    EXPECT_FALSE(d.radio_standard_farbschema->GetValue());
    send(d.radio_kein_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d.schema, 0);
    send(d.radio_standard_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d.schema, 1);
}

TEST(PontorButtonDialog, EveryFieldFillsAndReadsBack)
{
    MyPontor_button_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Eigenschaften");
    EXPECT_EQ(d.label_Text->GetLabel(), "nicht aktiv:");
    EXPECT_EQ(d.label_Text2->GetLabel(), "aktiv:");
    d.set_Text("Aus");
    d.set_Text2("Ein");
    // Each pair of setters gets different values, 12 and 18 points here, so accessors that mix up
    // the two button states would fail below.
    d.set_font(schrift(12));
    d.set_font_aktiv(schrift(18));
    d.set_font_colour(wxColour(1, 2, 3));
    d.set_font_colour_aktiv(wxColour(4, 5, 6));
    d.set_align(0);
    d.set_align_aktiv(1);
    d.set_auto_text(false);
    d.set_farbschema(0);
    EXPECT_EQ(d.get_Text(), "Aus");
    EXPECT_EQ(d.get_Text2(), "Ein");
    EXPECT_EQ(d.get_font().GetNativeFontInfoDesc(), schrift(12).GetNativeFontInfoDesc());
    EXPECT_EQ(d.get_font_aktiv().GetNativeFontInfoDesc(), schrift(18).GetNativeFontInfoDesc());
    EXPECT_EQ(d.get_font_colour(), wxColour(1, 2, 3));
    EXPECT_EQ(d.get_font_colour_aktiv(), wxColour(4, 5, 6));
    EXPECT_EQ(d.get_align(), 0);
    EXPECT_EQ(d.get_align_aktiv(), 1);
    EXPECT_FALSE(d.get_auto_text());
    EXPECT_EQ(d.get_farbschema(), 0);
    // A stored code outside the list leaves no selection.
    d.set_align_aktiv(5);
    EXPECT_EQ(d.get_align_aktiv(), -1);
}

TEST(PontorButtonDialog, SchemesAutoTextAndLimits)
{
    MyPontor_button_prop d(nullptr);
    d.set_farbschema(2);
    EXPECT_EQ(d.get_farbschema(), 2);
    EXPECT_TRUE(d.button_custom_colour->IsEnabled());
    EXPECT_TRUE(d.button_custom_colour_aktiv->IsEnabled());
    // 5 is no known scheme; the dialog keeps the 2 set before.
    d.set_farbschema(5);
    EXPECT_EQ(d.get_farbschema(), 2);
    // Sending the event stands for the click. The handlers must both select the scheme and update
    // the colour buttons, which are enabled for scheme 2 and disabled for 1 and 0.
    send(d.radio_standard_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d.get_farbschema(), 1);
    EXPECT_FALSE(d.button_custom_colour->IsEnabled());
    send(d.radio_benutzer_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(d.button_custom_colour_aktiv->IsEnabled());
    send(d.radio_kein_farbschema, wxEVT_RADIOBUTTON);
    EXPECT_EQ(d.get_farbschema(), 0);
    EXPECT_FALSE(d.button_custom_colour_aktiv->IsEnabled());

    d.set_Text("x");
    // Auto text greys both text fields and their labels but leaves their contents, so "x" is still
    // there when it is switched off.
    d.set_auto_text(true);
    for (wxWindow* w : std::initializer_list<wxWindow*>{d.label_Text, d.text_Text, d.label_Text2, d.text_Text2})
        EXPECT_FALSE(w->IsEnabled());
    d.set_auto_text(false);
    for (wxWindow* w : std::initializer_list<wxWindow*>{d.label_Text, d.text_Text, d.label_Text2, d.text_Text2})
        EXPECT_TRUE(w->IsEnabled());
    EXPECT_EQ(d.get_Text(), "x");

    // A stored text of 33 characters is not cut by the first limit of 31.
    MyPontor_button_prop l(nullptr);
    // The order matters: the text goes in while the limit is still 31 and must survive until the
    // limit is raised to 33.
    l.set_Text(wxString('A', 33));
    l.set_Text_max_length(33);
    EXPECT_EQ(l.get_Text(), wxString('A', 33));
    EXPECT_EQ(l.label_max_length->GetLabel(), "Maximal 33 Zeichen");
    l.text_Text2->WriteText(wxString('b', 33));
    l.text_Text2->WriteText("c");
    EXPECT_EQ(l.get_Text2(), wxString('b', 33));
}

TEST(PontorButtonDialog, OneStateButtonsKeepTheHiddenValues)
{
    MyPontor_button_prop d(nullptr);
    // These values belong to the column hidden next. Hiding must not clear them: the binding cases
    // further down still edit the active colour of a one-state button.
    d.set_Text2("Ein");
    d.set_font_aktiv(schrift(20));
    d.set_align_aktiv(0);
    d.hide_aktiv_controls();
    EXPECT_EQ(d.label_Text->GetLabel(), wxString::FromUTF8("Schaltflächentext:"));
    // IsShown reports the control's own flag, so the check works though the dialog itself is not
    // on the screen.
    for (wxWindow* w : std::initializer_list<wxWindow*>{
             d.label_format_nicht_aktiv, d.label_Text2, d.text_Text2, d.label_standard_nicht_aktiv,
             d.label_custom_nicht_aktiv, d.label_standard_aktiv, d.bitmap_standard_aktiv,
             d.label_custom_aktiv, d.button_custom_colour_aktiv, d.label_format_aktiv,
             d.picker_font_aktiv, d.choice_align_aktiv})
        EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(d.bitmap_standard->IsShown());
    EXPECT_TRUE(d.button_custom_colour->IsShown());
    EXPECT_TRUE(d.picker_font->IsShown());
    EXPECT_EQ(d.get_Text2(), "Ein");
    EXPECT_EQ(d.get_font_aktiv().GetPointSize(), 20);
    EXPECT_EQ(d.get_align_aktiv(), 0);
}

TEST(PontorButtonPreview, SchemeColoursAndTextInTheChosenFont)
{
    MyPontor_button_prop d(nullptr);
    // Unset own colours: both user pictures in the active standard colours.
    expect_schema(d.button_custom_colour->GetBitmapLabel(), std_aktiv_1, std_aktiv_2, "custom leer");
    expect_schema(d.button_custom_colour_aktiv->GetBitmapLabel(), std_aktiv_1, std_aktiv_2,
                  "custom aktiv leer");
    // These members are plain fields: setting them redraws nothing, so update_preview has to
    // follow before the pictures are read.
    d.m_button1_farbe1 = wxColour(156, 255, 156);
    d.m_button1_farbe2 = wxColour(25, 194, 25);
    d.m_button2_farbe1 = wxColour(255, 158, 62);
    d.m_button2_farbe2 = wxColour(155, 113, 0);
    d.update_preview();
    expect_schema(d.bitmap_standard->GetBitmap(), std_inaktiv_1, std_inaktiv_2, "standard");
    expect_schema(d.bitmap_standard_aktiv->GetBitmap(), std_aktiv_1, std_aktiv_2, "standard aktiv");
    expect_schema(d.button_custom_colour->GetBitmapLabel(), d.m_button1_farbe1, d.m_button1_farbe2,
                  "custom");
    expect_schema(d.button_custom_colour_aktiv->GetBitmapLabel(), d.m_button2_farbe1,
                  d.m_button2_farbe2, "custom aktiv");

    // The text is drawn in the picker's font and colour: a larger font is wider.
    const wxColour weiss(255, 255, 255);
    // White marks the text, since neither standard colour of the inactive scheme is white;
    // text_spalten then finds letters alone.
    d.set_font_colour(weiss);
    // Alignment 0 is left: the first letter has to start between columns 5 and 29. Later 1 is
    // right, and the text must reach beyond column 235.
    d.set_align(0);
    d.set_font(schrift(8));
    d.set_Text("WWW");
    auto [l8, r8] = text_spalten(d.bitmap_standard->GetBitmap(), weiss);
    ASSERT_GE(l8, 5);
    EXPECT_LT(l8, 30);
    d.set_font(schrift(14));
    d.update_preview();
    auto [l14, r14] = text_spalten(d.bitmap_standard->GetBitmap(), weiss);
    // Compares widths and not fixed columns, since the exact width depends on the font rendering
    // of the system.
    EXPECT_GT(r14 - l14, r8 - l8);
    d.set_align(1);
    d.update_preview();
    EXPECT_GT(text_spalten(d.bitmap_standard->GetBitmap(), weiss).second, 235);
    // No update_preview follows: changing the text has to redraw the preview by itself. An empty
    // text leaves no white pixel, hence -1.
    d.set_Text("");
    EXPECT_EQ(text_spalten(d.bitmap_standard->GetBitmap(), weiss).first, -1);
}

class PontorButtonColours : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    // The registry files go into the test's own directory, so the colours stored by the dialog do
    // not touch the user's settings. TearDown points them away again before dir is deleted.
    void SetUp() override { Registry::set_file_paths(dir.file("user.ini"), dir.file("system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }
};

TEST_F(PontorButtonColours, BackgroundAcceptedGradientCancelled)
{
    // Has to be stored before the colour dialog opens, which then shows it as custom colour 2.
    Registry().write_string("Custom_Colour2", "rgb(7, 8, 9)");
    MyPontor_button_prop d(nullptr);
    d.set_farbschema(2);
    d.m_button2_farbe1 = wxColour(10, 20, 30);
    d.m_button2_farbe2 = wxColour(25, 194, 25);
    std::vector<wxString> titel;
    objtest::DialogHook hook([&](wxDialog* dlg) {
        auto* c = dynamic_cast<wxColourDialog*>(dlg);
        EXPECT_NE(c, nullptr);
        // EXPECT does not leave the function, and ASSERT cannot be used in a lambda that returns
        // int, so the null case needs its own way out.
        if (!c)
            return int(wxID_CANCEL);
        titel.push_back(c->GetTitle());
        EXPECT_EQ(c->GetColourData().GetCustomColour(2), wxColour(7, 8, 9));
        // The title was just added, so size 1 means the first dialog: it is accepted, the second
        // one cancelled.
        return int(titel.size() == 1 ? wxID_OK : wxID_CANCEL);
    });
    send(d.button_custom_colour_aktiv, wxEVT_BUTTON);
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[0], "Hintergrundfarbe");
    EXPECT_EQ(titel[1], "Farbverlauf");
    // Nobody picks a colour in the hook, so the accepted dialog hands back the colour it was
    // opened with. The cancelled one leaves the gradient colour as it was, and the other button's
    // colours stay unset.
    EXPECT_EQ(d.m_button2_farbe1, wxColour(10, 20, 30));
    EXPECT_EQ(d.m_button2_farbe2, wxColour(25, 194, 25));
    EXPECT_FALSE(d.m_button1_farbe1.IsOk());
    expect_schema(d.button_custom_colour_aktiv->GetBitmapLabel(), wxColour(10, 20, 30),
                  wxColour(25, 194, 25), "after choice");
    EXPECT_EQ(Registry().read_string("Custom_Colour2"), "rgb(7, 8, 9)");
}

namespace {
// Opens the button's dialog; the handler edits it and gives the answer.
int oeffne(Button_Obj_Pontor& b, Objektliste* liste, std::function<int(MyPontor_button_prop&)> antwort)
{
    // The hook has to exist before the dialog opens, because bearbeite_Eigenschaften returns only
    // after the dialog has been answered. hook.calls tells how many dialogs came up.
    objtest::DialogHook hook([&](wxDialog* d) { return antwort(*dynamic_cast<MyPontor_button_prop*>(d)); });
    bearbeite_Eigenschaften(b, liste);
    return hook.calls;
}
}  // namespace

TEST(PontorButtonProperties, FillsTheDialogAndOkWritesEveryFieldWithOneStep)
{
    objtest::Testseite seite;
    auto* b = new Button_Obj_Pontor();
    b->Text = "Aus";
    b->Text2 = "Ein";
    b->m_farbschema = 2;
    b->font = schrift(12).GetNativeFontInfoDesc();
    b->Schriftart_aktiv = schrift(18).GetNativeFontInfoDesc();
    // Colour words carry red in the lowest byte: 0x030201 is the colour (1, 2, 3), and pure red is
    // 0x0000FF.
    b->font_colour = 0x030201;
    b->Schriftfarbe_aktiv = 0x060504;
    b->align = 0;
    b->ausrichtung_aktiv = 1;
    b->auto_text = 0;
    seite.aktuell->set_first(b);
    // Taken after the button is in the list, so the later counts show just the steps of the
    // dialog.
    const int vorher = seite.aktuell->count_Undo();

    // Cancel: the dialog shows the button, nothing changes.
    EXPECT_EQ(oeffne(*b, seite.aktuell,
                     [&](MyPontor_button_prop& d) {
                         EXPECT_EQ(d.get_Text(), "Aus");
                         EXPECT_EQ(d.get_Text2(), "Ein");
                         EXPECT_EQ(d.get_farbschema(), 2);
                         EXPECT_EQ(d.m_button1_farbe1, wxColour(156, 255, 156));
                         EXPECT_EQ(d.m_button2_farbe2, wxColour(155, 113, 0));
                         EXPECT_EQ(d.get_font().GetPointSize(), 12);
                         EXPECT_EQ(d.get_font_aktiv().GetPointSize(), 18);
                         EXPECT_EQ(d.get_font_colour(), wxColour(1, 2, 3));
                         EXPECT_EQ(d.get_font_colour_aktiv(), wxColour(4, 5, 6));
                         EXPECT_EQ(d.get_align(), 0);
                         EXPECT_EQ(d.get_align_aktiv(), 1);
                         EXPECT_FALSE(d.get_auto_text());
                         EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal 33 Zeichen");
                         EXPECT_TRUE(d.text_Text2->IsShown());
                         d.set_Text("weg");
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(b->Text, "Aus");
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK without an edit: no undo step, not even for the fonts.
    oeffne(*b, seite.aktuell, [](MyPontor_button_prop&) { return int(wxID_OK); });
    // The dialog's values equal the stored ones, so accepting it must not add a step the user
    // would undo without seeing a change.
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(b->get_font_desc(), schrift(12).GetNativeFontInfoDesc());

    // Every field edited: one step.
    oeffne(*b, seite.aktuell, [](MyPontor_button_prop& d) {
        d.set_Text("Stop");
        d.set_Text2("Start");
        d.set_farbschema(1);
        d.m_button1_farbe1 = wxColour(1, 1, 1);
        d.set_font_colour(wxColour(255, 0, 0));
        d.set_align(2);
        d.set_font_colour_aktiv(wxColour(0, 0, 255));
        d.set_font_aktiv(schrift(20));
        d.set_align_aktiv(0);
        d.set_auto_text(true);
        d.set_font(schrift(9));
        return int(wxID_OK);
    });
    // Eleven fields were changed, and they count as one step.
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    EXPECT_EQ(b->Text, "Stop");
    EXPECT_EQ(b->Text2, "Start");
    EXPECT_EQ(b->m_farbschema, 1);
    EXPECT_EQ(b->m_button1_farbe1, wxColour(1, 1, 1));
    EXPECT_EQ(b->font_colour, 0x0000FFu);
    EXPECT_EQ(b->align, 2u);
    EXPECT_EQ(b->Schriftfarbe_aktiv, 0xFF0000);
    EXPECT_EQ(b->Schriftart_aktiv, schrift(20).GetNativeFontInfoDesc());
    EXPECT_EQ(b->ausrichtung_aktiv, 0);
    EXPECT_EQ(b->auto_text, 1);
    EXPECT_EQ(b->get_font_desc(), schrift(9).GetNativeFontInfoDesc());
}

TEST(PontorButtonProperties, OneStateTypesHideTheActiveColumn)
{
    // Type 0 has two states; 1 and 6 have one. The button lies on the stack and no list is passed,
    // so the dialog is just opened and cancelled.
    for (int typ : {0, 1, 6}) {
        Button_Obj_Pontor b;
        b.m_typ = typ;
        oeffne(b, nullptr, [&](MyPontor_button_prop& d) {
            EXPECT_EQ(d.text_Text2->IsShown(), typ == 0) << typ;
            EXPECT_EQ(d.picker_font_aktiv->IsShown(), typ == 0) << typ;
            return int(wxID_CANCEL);
        });
    }
}

// The format rows are bound to the stored fields: the colours as colour
// words (the active one of a two-state button and of a one-state one, whose
// active column is hidden), the font as its description, the alignments,
// the auto-text flag.
TEST(PontorButtonProperties, TheBoundControlsTakeTheirPropertiesInOneStep)
{
    using D = MyPontor_button_prop;
    // Makes a new button at every call, so a case cannot see the edits of another.
    const auto knopf = [](int32_t typ) {
        auto* b = new Button_Obj_Pontor();
        b->m_typ = typ;
        b->font = schrift(12).GetNativeFontInfoDesc();
        b->Schriftart_aktiv = schrift(18).GetNativeFontInfoDesc();
        b->Schriftfarbe_aktiv = 0x060504;
        return b;
    };
    // Each row gives a name, a maker, the property's name, the edit and the value expected
    // afterwards. The type of the value has to fit the property: int32_t for Schriftfarbe_aktiv,
    // uint32_t for font_colour.
    objtest::pruefe_Bindungen<D>({
        {"two states", [&] { return knopf(0); }, "Schriftfarbe_aktiv",
         [](D& d) { d.set_font_colour_aktiv(wxColour(0, 0, 255)); }, int32_t(0xFF0000)},
        {"one state", [&] { return knopf(1); }, "Schriftfarbe_aktiv",
         [](D& d) { d.set_font_colour_aktiv(wxColour(1, 2, 3)); }, int32_t(0x030201)},
        {"font colour", [&] { return knopf(0); }, "font_colour",
         [](D& d) { d.set_font_colour(wxColour(0, 0, 255)); }, uint32_t(0xFF0000)},
        {"font", [&] { return knopf(0); }, "font", [](D& d) { d.set_font(schrift(16)); },
         Schriftwert(schrift(16).GetNativeFontInfoDesc())},
        {"alignment", [&] { return knopf(0); }, "align", [](D& d) { d.choice_align->SetSelection(0); },
         uint32_t(0)},
        {"active alignment", [&] { return knopf(0); }, "ausrichtung_aktiv",
         [](D& d) { d.choice_align_aktiv->SetSelection(1); }, int32_t(1)},
        {"auto text", [&] { return knopf(0); }, "auto_text", [](D& d) { d.set_auto_text(true); }, int32_t(1)},
        {"a stored auto-text number the box keeps until changed",
         [&] {
             // 2 is neither of the box's own values; clearing the box has to replace it by 0.
             Button_Obj_Pontor* b = knopf(0);
             b->auto_text = 2;
             return b;
         },
         "auto_text", [](D& d) { d.set_auto_text(false); }, int32_t(0)},
    });
}

}  // namespace Pontor_button_prop_guitest
