// The assignment dialog of a pasted template: its fixed controls, the rows in
// the order of their kinds, the red headings, the description group shown
// only with a description, nothing to show without rows and description, and
// the answers written back after OK but not after Cancel.
#include <gtest/gtest.h>
#include "support/textliste.h"
#include "Dialoge/Mypaste_template.h"
#include "support/gui_helpers.h"
#include <wx/app.h>

namespace Mypaste_template_guitest {

using hvtest::Textliste;

namespace {

size_t position(wxSizer* s, wxSizer* kind)
{
    for (size_t i = 0; i < s->GetItemCount(); ++i)
        if (s->GetItem(i)->GetSizer() == kind)
            return i;
    return size_t(-1);
}

// Answers the next modal assignment dialog: the changes, then OK or Cancel.
void antworte(const std::function<void(Mypaste_template&)>& aendern, int knopf)
{
    wxTheApp->CallAfter([aendern, knopf] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<Mypaste_template*>(w); d && d->IsModal()) {
                aendern(*d);
                d->EndModal(knopf);
                return;
            }
    });
}

}

TEST(Mypaste_template, FixedControls)
{
    Mypaste_template dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Zuordnen");
    EXPECT_TRUE(dlg.HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(dlg.text_Beschreibung->GetLabel(), "Beschreibung");
    EXPECT_EQ(dlg.text_Anleitung->GetLabel(), "Bitte ordnen Sie die Werte Ihren Funktionsdaten zu.");
    EXPECT_EQ(dlg.text_Anleitung->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(dlg.feld_Beschreibung->IsMultiLine());
    EXPECT_FALSE(dlg.feld_Beschreibung->IsEditable());
    EXPECT_TRUE(dlg.feld_Beschreibung->GetValue().empty());
    EXPECT_EQ(dlg.button_OK->GetId(), wxID_OK);
    EXPECT_EQ(dlg.button_Cancel->GetId(), wxID_CANCEL);
    EXPECT_EQ(dlg.feld_Beschreibung->GetParent(), dlg.Bereich);
    EXPECT_EQ(dlg.text_Anleitung->GetParent(), dlg.Bereich);
    // Nothing to show: no rows of choice or heading, no description.
    dlg.add_Text_Zeile("Heizung");
    EXPECT_EQ(dlg.build_Layout(), 0);
}

TEST(Mypaste_template, RowsStandByKindAndHeadingsAreRed)
{
    Mypaste_template dlg(nullptr);
    dlg.add_Ueberschrift("Mischer");
    dlg.add_Auswahl_Zeile("Pumpe", Textliste({"a.dat - F1", "b.dat - F2"}));
    dlg.add_Text_Zeile("Heizung");
    dlg.add_Auswahl_Zeile("Temperatur", Textliste({"Wert 1"}));
    ASSERT_EQ(dlg.build_Layout(), 1);

    const auto& a = dlg.get_Auswahlzeilen();
    const auto& u = dlg.get_Ueberschriften();
    const auto& t = dlg.get_Textzeilen();
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(u.size(), 1u);
    ASSERT_EQ(t.size(), 1u);
    wxSizer* s = dlg.Bereichsizer;
    // Description group, instruction, then choices, headings and names.
    ASSERT_EQ(s->GetItemCount(), 6u);
    EXPECT_EQ(position(s, a[0].Zeilensizer), 2u);
    EXPECT_EQ(position(s, a[1].Zeilensizer), 3u);
    EXPECT_EQ(position(s, u[0].Zeilensizer), 4u);
    EXPECT_EQ(position(s, t[0].Raster), 5u);
    EXPECT_EQ(a[0].Bezeichnung->GetLabel(), "Pumpe");
    EXPECT_EQ(a[0].Auswahl->GetStrings(), Textliste({"a.dat - F1", "b.dat - F2"}));
    EXPECT_EQ(u[0].Auswahl, nullptr);
    EXPECT_EQ(u[0].Bezeichnung->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(t[0].get_Beschriftung(), "Heizung");
    EXPECT_EQ(t[0].Textfeld->GetValue(), "Heizung");
    EXPECT_EQ(dlg.get_Auswahl(0), 0);
    EXPECT_EQ(dlg.get_Auswahl(1), 0);
    // The instruction stands above choices; without a description its group is hidden.
    EXPECT_TRUE(dlg.text_Anleitung->IsShown());
    EXPECT_FALSE(dlg.feld_Beschreibung->IsShown());
    EXPECT_FALSE(dlg.text_Beschreibung->IsShown());
    t[0].Textfeld->ChangeValue("");
    wxArrayString texte;
    dlg.get_Texte(texte);
    EXPECT_EQ(texte, Textliste({""}));
}

TEST(Mypaste_template, ADescriptionAloneIsShownWithoutTheInstruction)
{
    Mypaste_template dlg(nullptr);
    dlg.feld_Beschreibung->ChangeValue("Zwei Seiten");
    ASSERT_EQ(dlg.build_Layout(), 1);
    EXPECT_FALSE(dlg.text_Anleitung->IsShown());
    EXPECT_TRUE(dlg.feld_Beschreibung->IsShown());
    EXPECT_EQ(dlg.feld_Beschreibung->GetMinSize(), wxSize(400, 150));
    EXPECT_GE(dlg.feld_Beschreibung->GetSize().x, 400);
}

TEST(Mypaste_template, OkWritesTheAnswersBackCancelDoesNot)
{
    Vorlagenzuordnung z;
    z.Beschreibung = "eins\nzwei";
    z.add_Auswahl_Zeile("Pumpe", Textliste({"a.dat - F1", "b.dat - F2"}));
    z.add_Text_Zeile("Heizung");
    antworte(
        [](Mypaste_template& d) {
            EXPECT_EQ(d.feld_Beschreibung->GetValue().Freq('\n'), 1u);
            d.get_Auswahlzeilen()[0].Auswahl->SetSelection(1);
            d.get_Textzeilen()[0].Textfeld->ChangeValue("Kessel");
        },
        wxID_CANCEL);
    EXPECT_FALSE(zeige_Vorlagenzuordnung(nullptr, z));
    EXPECT_EQ(z.get_Auswahl(0), 0);
    EXPECT_EQ(z.get_Textzeilen()[0].Text, "Heizung");

    antworte(
        [](Mypaste_template& d) {
            d.get_Auswahlzeilen()[0].Auswahl->SetSelection(1);
            d.get_Textzeilen()[0].Textfeld->ChangeValue("Kessel");
        },
        wxID_OK);
    EXPECT_TRUE(zeige_Vorlagenzuordnung(nullptr, z));
    EXPECT_EQ(z.get_Auswahl(0), 1);
    EXPECT_EQ(z.get_Textzeilen()[0].Text, "Kessel");
    hvtest::pump_events();
}

// A name with "&" (a value "Pumpe & Mischer") is shown whole, in the red
// heading of a value without a match, above a choice and above a page's name
// field alike.
TEST(Mypaste_template, NamesAreShownWhole)
{
    Vorlagenzuordnung z;
    z.add_Auswahl_Zeile("Vorlauf & Ruecklauf", Textliste({"a.dat - F1"}));
    z.add_Ueberschrift("Pumpe & Mischer");
    z.add_Text_Zeile("Heizung & Solar");
    antworte(
        [](Mypaste_template& d) {
            EXPECT_EQ(d.get_Textzeilen()[0].Beschriftung->GetLabelText(), wxString("Heizung & Solar"));
            EXPECT_EQ(d.get_Auswahlzeilen()[0].Bezeichnung->GetLabelText(), wxString("Vorlauf & Ruecklauf"));
            EXPECT_EQ(d.get_Ueberschriften()[0].Bezeichnung->GetLabelText(), wxString("Pumpe & Mischer"));
        },
        wxID_CANCEL);
    EXPECT_FALSE(zeige_Vorlagenzuordnung(nullptr, z));
    hvtest::pump_events();
}

TEST(Mypaste_template, NothingToShowAnswersAtOnce)
{
    Vorlagenzuordnung z;
    z.add_Text_Zeile("Heizung");
    EXPECT_TRUE(zeige_Vorlagenzuordnung(nullptr, z));
    EXPECT_EQ(z.get_Textzeilen()[0].Text, "Heizung");
}

}  // namespace Mypaste_template_guitest
