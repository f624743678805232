// The page properties dialog of the interface-device and controller pages:
// its controls on opening, the setters and getters, the logger box that locks
// the path field, the resolution fields' validators and the OK check.
#include <gtest/gtest.h>
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <vector>

namespace Pontor_Eigenschaften_guitest {

namespace {

// Records the balloons of failed checks instead of showing them.
struct Hinweise
{
    struct Hinweis
    {
        wxWindow* feld;
        wxString titel, text;
    };
    std::vector<Hinweis> liste;
    Hinweise()
    {
        Pontor_GlobalEigenschaften_Mein::set_Hinweis([this](wxWindow* f, const wxString& t, const wxString& x) {
            liste.push_back({f, t, x});
        });
    }
    ~Hinweise() { Pontor_GlobalEigenschaften_Mein::set_Hinweis(nullptr); }
};

// Clicks OK as the user would; wxID_OK when the click was passed on to the
// dialog's standard OK handling, 0 when the dialog kept it.
int klicke_OK(Pontor_GlobalEigenschaften_Mein& d)
{
    int weitergegeben = 0;
    const auto zaehle = [&weitergegeben](wxCommandEvent& e) {
        ++weitergegeben;
        e.Skip();
    };
    d.Bind(wxEVT_BUTTON, zaehle, wxID_OK);
    wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
    klick.SetEventObject(d.button_OK);
    d.button_OK->GetEventHandler()->ProcessEvent(klick);
    d.Unbind(wxEVT_BUTTON, zaehle, wxID_OK);
    return weitergegeben == 1 ? int(wxID_OK) : 0;
}

std::vector<wxString> eintraege(const wxChoice* c)
{
    std::vector<wxString> e;
    for (unsigned i = 0; i < c->GetCount(); ++i)
        e.push_back(c->GetString(i));
    return e;
}

}  // namespace

TEST(PontorEigenschaften, FreshDialog)
{
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Pontor Seiten-Eigenschaften");
    EXPECT_EQ(d.GetParent(), nullptr);
    EXPECT_EQ(d.get_Hintergrundfarbe(), "#000000");
    int x = 0, y = 0;
    d.get_Resolution(x, y);
    EXPECT_EQ(x, 1024);
    EXPECT_EQ(y, 768);
    EXPECT_FALSE(d.get_Transparent());
    EXPECT_TRUE(d.get_Grafikpfad_amQuendel());
    EXPECT_FALSE(d.text_Grafikpfad->IsEnabled());
    EXPECT_EQ(d.get_Grafikpfad(), "");
    EXPECT_EQ(d.get_Titel(), "Onlineschema");
    EXPECT_EQ(d.get_Refresh_Link(), "Werte aktualisieren");
    EXPECT_EQ(d.get_Refresh_Zeit(), -1);
    EXPECT_EQ(d.get_Grafik_Format(), -1);
    EXPECT_FALSE(d.check_alle_Seiten->GetValue());
    EXPECT_EQ(d.check_alle_Seiten->GetLabel(), "Auf alle Seiten anwenden.");

    const std::vector<wxString> refresh{"nie",   "30 sec", "45 sec", "60 sec", "2 min",
                                        "5 min", "10 min", "30 min", "60 min"};
    EXPECT_EQ(eintraege(d.choice_Refresh_Zeit), refresh);
    EXPECT_EQ(eintraege(d.choice_Grafik_Format), (std::vector<wxString>{"png", "jpg"}));

    // What the user sees, and the rows only the pages use.
    struct Zeile
    {
        wxWindow* w;
        wxString text;
        bool sichtbar;
    };
    const Zeile zeilen[] = {
        {d.label_Titel, "Titel:", false},
        {d.text_Titel, "", false},
        {d.label_Grafikpfad, "Grafikpfad", false},
        {d.check_Grafikpfad_amQuendel, "am Quendel", false},
        {d.text_Grafikpfad, "", false},
        {d.label_Refresh_Zeit, "Refresh Zeit:", true},
        {d.choice_Refresh_Zeit, "", true},
        {d.label_Refresh_Link, "Refresh Link:", false},
        {d.text_Refresh_Link, "", false},
        {d.label_Grafik_Format, "Grafik Ausgabeformat:", true},
        {d.choice_Grafik_Format, "", true},
        {d.label_Hintergrundfarbe, "Hintergrundfarbe:", true},
        {d.picker_Hintergrundfarbe, "", true},
        {d.label_Farbhinweis, wxString::FromUTF8("(gültig für Seite und \nals Browserhintergr.)"), true},
        {d.check_Transparent, "Ausgabegrafik transparent", true},
        {d.label_Aufloesung, wxString::FromUTF8("Auflösung:"), true},
        {d.text_Resolution_X, "", true},
        {d.label_x, "x", true},
        {d.text_Resolution_Y, "", true},
        {d.check_alle_Seiten, "", true},
        {d.button_OK, "", true},
        {d.button_Cancel, "", true},
    };
    for (const Zeile& z : zeilen) {
        EXPECT_EQ(z.w->IsShown(), z.sichtbar) << z.w->GetLabel();
        if (!z.text.empty()) {
            EXPECT_EQ(z.w->GetLabel(), z.text);
        }
    }
    for (wxTextCtrl* f : {d.text_Resolution_X, d.text_Resolution_Y}) {
        EXPECT_EQ(f->GetToolTipText(), "1 - 4096");
        EXPECT_TRUE(f->HasFlag(wxTE_CENTER));
    }
    EXPECT_EQ(d.button_OK->GetId(), wxID_OK);
    EXPECT_EQ(d.button_Cancel->GetId(), wxID_CANCEL);
}

TEST(PontorEigenschaften, SettersAndGetters)
{
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    d.set_Titel("Anlage");
    d.set_Grafikpfad("/bilder/a.png");
    d.set_Grafikpfad_amQuendel(5);
    EXPECT_TRUE(d.get_Grafikpfad_amQuendel());
    EXPECT_FALSE(d.text_Grafikpfad->IsEnabled());
    EXPECT_EQ(d.get_Grafikpfad(), "/bilder/a.png");
    d.set_Grafikpfad_amQuendel(0);
    EXPECT_FALSE(d.get_Grafikpfad_amQuendel());
    EXPECT_TRUE(d.text_Grafikpfad->IsEnabled());
    EXPECT_EQ(d.get_Titel(), "Anlage");
    d.set_Refresh_Link("neu laden");
    EXPECT_EQ(d.get_Refresh_Link(), "neu laden");
    d.set_Refresh_Zeit(8);
    EXPECT_EQ(d.get_Refresh_Zeit(), 8);
    EXPECT_EQ(d.choice_Refresh_Zeit->GetStringSelection(), "60 min");
    d.set_Grafik_Format(1);
    EXPECT_EQ(d.get_Grafik_Format(), 1);
    // An index the list does not offer (a bmp or gif page) selects nothing.
    d.set_Grafik_Format(3);
    EXPECT_EQ(d.get_Grafik_Format(), -1);
    d.set_Refresh_Zeit(9);
    EXPECT_EQ(d.get_Refresh_Zeit(), -1);

    struct Fall
    {
        int gesetzt;
        bool angekreuzt;
    };
    for (const Fall& f : {Fall{1, true}, Fall{2, false}, Fall{0, false}, Fall{-1, false}}) {
        d.set_Transparent(f.gesetzt);
        EXPECT_EQ(d.check_Transparent->GetValue(), f.angekreuzt) << f.gesetzt;
        EXPECT_EQ(d.get_Transparent(), f.gesetzt);
    }

    // Any colour text the toolkit reads comes back in the HTML form.
    EXPECT_FALSE(d.set_Hintergrundfarbe("keine Farbe"));
    EXPECT_EQ(d.get_Hintergrundfarbe(), "#000000");
    EXPECT_TRUE(d.set_Hintergrundfarbe("rgb(1, 2, 3)"));
    EXPECT_EQ(d.get_Hintergrundfarbe(), "#010203");
    EXPECT_TRUE(d.set_Hintergrundfarbe("#a0b0c0"));
    EXPECT_EQ(d.get_Hintergrundfarbe(), "#A0B0C0");
    EXPECT_FALSE(d.set_Hintergrundfarbe(""));
    EXPECT_EQ(d.get_Hintergrundfarbe(), "#A0B0C0");

    int x = 0, y = 0;
    d.set_Resolution(430, 242);
    d.get_Resolution(x, y);
    EXPECT_EQ(d.text_Resolution_X->GetValue(), "430");
    EXPECT_EQ(x, 430);
    EXPECT_EQ(y, 242);
    d.text_Resolution_X->ChangeValue("");
    d.text_Resolution_Y->ChangeValue("12a");
    d.get_Resolution(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST(PontorEigenschaften, LoggerBoxLocksThePathField)
{
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    d.set_Grafikpfad("p");
    for (bool an : {false, true}) {
        d.check_Grafikpfad_amQuendel->SetValue(an);
        wxCommandEvent klick(wxEVT_CHECKBOX, d.check_Grafikpfad_amQuendel->GetId());
        klick.SetEventObject(d.check_Grafikpfad_amQuendel);
        klick.SetInt(an);
        d.check_Grafikpfad_amQuendel->GetEventHandler()->ProcessEvent(klick);
        EXPECT_EQ(d.text_Grafikpfad->IsEnabled(), !an);
        EXPECT_EQ(d.get_Grafikpfad(), "p");
    }
}

TEST(PontorEigenschaften, ResolutionFieldsTakeFourDigitsOnly)
{
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    wxTextCtrl* f = d.text_Resolution_X;
    f->SetValue("1234");
    f->AppendText("5");
    EXPECT_EQ(f->GetValue(), "1234");

    // A key the validator lets through reaches the field's own handler.
    int durchgelassen = 0;
    f->Bind(wxEVT_CHAR, [&](wxKeyEvent&) { ++durchgelassen; });
    f->SetValue("12");
    f->SetInsertionPointEnd();
    struct Taste
    {
        int code;
        bool erlaubt;
    };
    for (const Taste& t : {Taste{'7', true}, Taste{'a', false}, Taste{'-', false}, Taste{'x', false}}) {
        durchgelassen = 0;
        wxKeyEvent taste(wxEVT_CHAR);
        taste.m_keyCode = t.code;
        taste.m_uniChar = t.code;
        taste.SetEventObject(f);
        f->GetEventHandler()->ProcessEvent(taste);
        EXPECT_EQ(durchgelassen, t.erlaubt ? 1 : 0) << char(t.code);
    }

    // Leaving the field brings its number into range.
    struct Fall
    {
        const char* text;
        const char* danach;
    };
    for (const Fall& fall : {Fall{"0", "1"}, Fall{"9999", "4096"}, Fall{"", "1"}, Fall{"4096", "4096"}}) {
        f->ChangeValue(fall.text);
        f->MarkDirty();
        wxFocusEvent weg(wxEVT_KILL_FOCUS, f->GetId());
        weg.SetEventObject(f);
        f->GetEventHandler()->ProcessEvent(weg);
        EXPECT_EQ(f->GetValue(), fall.danach) << fall.text;
    }
    // A field left empty without an edit stays empty.
    f->ChangeValue("");
    f->DiscardEdits();
    wxFocusEvent weg(wxEVT_KILL_FOCUS, f->GetId());
    weg.SetEventObject(f);
    f->GetEventHandler()->ProcessEvent(weg);
    EXPECT_EQ(f->GetValue(), "");
}

TEST(PontorEigenschaften, OkChecksWidthThenHeight)
{
    Hinweise h;
    struct Fall
    {
        const char* x;
        const char* y;
        bool ok;
        int feld;  // 0 width, 1 height, -1 none
    };
    const Fall faelle[] = {
        {"1", "4096", true, -1}, {"4096", "1", true, -1}, {"0", "9999", false, 0},
        {"1", "9999", false, 1}, {"", "768", false, 0},   {"1024", "", false, 1},
        {"4097", "0", false, 0}, {"12a", "7", false, 0},  {"1024", "768", true, -1},
    };
    for (const Fall& f : faelle) {
        Pontor_GlobalEigenschaften_Mein d(nullptr);
        d.text_Resolution_X->ChangeValue(f.x);
        d.text_Resolution_Y->ChangeValue(f.y);
        h.liste.clear();
        EXPECT_EQ(klicke_OK(d), f.ok ? wxID_OK : 0) << f.x << " x " << f.y;
        if (f.feld < 0) {
            EXPECT_TRUE(h.liste.empty());
            continue;
        }
        ASSERT_EQ(h.liste.size(), 1u) << f.x << " x " << f.y;
        EXPECT_EQ(h.liste[0].feld, f.feld == 0 ? d.text_Resolution_X : d.text_Resolution_Y);
        EXPECT_EQ(h.liste[0].titel, wxString::FromUTF8("Ungültige Eingabe"));
        EXPECT_EQ(h.liste[0].text, "Wert muss zwischen 1 und 4096 liegen");
        // The dialog keeps what was typed.
        EXPECT_EQ(d.text_Resolution_X->GetValue(), f.x);
        EXPECT_EQ(d.text_Resolution_Y->GetValue(), f.y);
    }

    // Out of range from the page: the width is named first, then the height.
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    d.set_Resolution(0, 9999);
    h.liste.clear();
    EXPECT_EQ(klicke_OK(d), 0);
    d.text_Resolution_X->ChangeValue("800");
    EXPECT_EQ(klicke_OK(d), 0);
    ASSERT_EQ(h.liste.size(), 2u);
    EXPECT_EQ(h.liste[0].feld, d.text_Resolution_X);
    EXPECT_EQ(h.liste[1].feld, d.text_Resolution_Y);
}

TEST(PontorEigenschaften, HiddenValuesComeBackAfterOk)
{
    Pontor_GlobalEigenschaften_Mein d(nullptr);
    d.set_Titel("T");
    d.set_Grafikpfad("g.png");
    d.set_Grafikpfad_amQuendel(1);
    d.set_Refresh_Link("L");
    d.set_Resolution(430, 242);
    d.check_Transparent->SetValue(true);
    ASSERT_EQ(klicke_OK(d), wxID_OK);
    EXPECT_EQ(d.get_Titel(), "T");
    EXPECT_EQ(d.get_Grafikpfad(), "g.png");
    EXPECT_TRUE(d.get_Grafikpfad_amQuendel());
    EXPECT_EQ(d.get_Refresh_Link(), "L");
    EXPECT_TRUE(d.get_Transparent());
}

}  // namespace Pontor_Eigenschaften_guitest
