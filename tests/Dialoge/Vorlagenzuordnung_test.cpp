// What the assignment dialog of a pasted template holds apart from its
// windows: the rows of each kind, the answers, whether there is anything to
// show, the visible height of a kind, and the names a page is given.
#include <gtest/gtest.h>
#include "support/textliste.h"
#include "Dialoge/Vorlagenzuordnung.h"

namespace Vorlagenzuordnung_test {

using hvtest::Textliste;

TEST(Vorlagenzuordnung, ChoiceRowsAreCountedApartFromHeadings)
{
    Vorlagenzuordnung z;
    z.add_Auswahl_Zeile("Pumpe", Textliste({"a.dat - F1", "b.dat - F2"}));
    z.add_Ueberschrift("Mischer");
    z.add_Auswahl_Zeile("Temperatur", Textliste({"Wert 1"}));
    // An untouched choice reports its first entry.
    EXPECT_EQ(z.get_Auswahl(0), 0);
    EXPECT_EQ(z.get_Auswahl(1), 0);
    EXPECT_TRUE(z.set_Auswahl(0, 1));
    EXPECT_EQ(z.get_Auswahl(0), 1);
    // Outside the entries or the rows nothing changes.
    EXPECT_FALSE(z.set_Auswahl(1, 1));
    EXPECT_FALSE(z.set_Auswahl(1, -1));
    EXPECT_FALSE(z.set_Auswahl(2, 0));
    EXPECT_EQ(z.get_Auswahl(1), 0);
    EXPECT_EQ(z.get_Auswahl(2), -1);
    // A row built without entries reports -1.
    z.add_Auswahl_Zeile("leer", wxArrayString());
    EXPECT_EQ(z.get_Auswahl(2), -1);
    EXPECT_EQ(z.get_Ueberschriften(), Textliste({"Mischer"}));
}

TEST(Vorlagenzuordnung, TextsAreAppendedInRowOrder)
{
    Vorlagenzuordnung z;
    z.add_Text_Zeile("Heizung");
    z.add_Text_Zeile("Solar");
    EXPECT_TRUE(z.set_Text(1, ""));
    EXPECT_FALSE(z.set_Text(2, "x"));
    wxArrayString t = Textliste({"vorher"});
    z.get_Texte(t);
    EXPECT_EQ(t, Textliste({"vorher", "Heizung", ""}));
    EXPECT_EQ(z.get_Textzeilen()[1].Name, "Solar");
}

TEST(Vorlagenzuordnung, SomethingToShow)
{
    struct Fall
    {
        const char* was;
        bool auswahl, ueberschrift, text;
        const char* beschreibung;
        bool inhalt, anleitung;
    };
    const Fall faelle[] = {
        {"nothing", false, false, false, "", false, false},
        {"page names only", false, false, true, "", false, false},
        {"a description", false, false, true, "Zwei Seiten", true, false},
        {"a heading", false, true, false, "", true, false},
        {"a choice", true, false, false, "", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Vorlagenzuordnung z;
        z.Beschreibung = wxString::FromUTF8(f.beschreibung);
        if (f.auswahl)
            z.add_Auswahl_Zeile("a", Textliste({"1"}));
        if (f.ueberschrift)
            z.add_Ueberschrift("u");
        if (f.text)
            z.add_Text_Zeile("t");
        EXPECT_EQ(z.hat_Inhalt(), f.inhalt);
        EXPECT_EQ(z.mit_Anleitung(), f.anleitung);
    }
}

TEST(Vorlagenzuordnung, AtMostFourRowsOfAKindAreVisible)
{
    const struct
    {
        size_t n;
        int hoehe;
        bool scrollt;
    } faelle[] = {{0, 0, false}, {1, 30, false}, {4, 120, false}, {5, 120, true}, {9, 120, true}};
    for (const auto& f : faelle) {
        bool scrollt = false;
        EXPECT_EQ(Vorlagenzuordnung::sichtbare_Hoehe(f.n, 30, scrollt), f.hoehe) << f.n;
        EXPECT_EQ(scrollt, f.scrollt) << f.n;
    }
}

TEST(Vorlagenzuordnung, AShortNameListKeepsThePagesOwnNames)
{
    const wxArrayString namen = Textliste({"Heizung", ""});
    EXPECT_EQ(Vorlagen_Seitenname(namen, 0, "alt"), "Heizung");
    EXPECT_EQ(Vorlagen_Seitenname(namen, 1, "alt"), "");
    EXPECT_EQ(Vorlagen_Seitenname(namen, 2, "alt"), "alt");
}

}  // namespace Vorlagenzuordnung_test
