/*
 * Pins the fixed names, the language table and the symbol table to exact values, then checks
 * get_Symbol_Anzeigename first without and then with a translation catalog. The last test installs
 * a process-wide wxTranslations object and takes it away again at its end.
 */
#include <gtest/gtest.h>
#include "Basis/Konstanten.h"
#include "support/test_catalog.h"
#include "support/temp_dir.h"
#include <wx/translation.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

TEST(Konstanten, ProduktUndUebersetzungsspeicher)
{
    EXPECT_EQ(wxString(Produktname), "HV-Vazarizi");
    EXPECT_EQ(wxString(Produkttitel), wxString(Produktname));
    EXPECT_EQ(wxString(Uebersetzungsspeicher_Datei), "TranslationMemory.csv");
    EXPECT_EQ(wxString(CSV_Kommentar), "[comment]");
    EXPECT_EQ(wxString(CSV_Laenge), "[length]");
    EXPECT_EQ(wxString(Kein_Wert), "none");
}

TEST(Konstanten, Sprachtabelle)
{
    const char* codes[] = {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro", "da", "sv"};
    const wchar_t* names[] = {L"Deutsch",   L"Englisch", L"Französisch", L"Italienisch",
                              L"Spanisch",  L"Niederländisch", L"Tschechisch", L"Ungarisch",
                              L"Rumänisch", L"Dänisch", L"Schwedisch"};
    // Stops the test on another count, because the loop indexes the two local arrays, which have
    // 11 entries each.
    ASSERT_EQ(Sprachpaare_Anzahl, 11u);
    for (size_t i = 0; i < Sprachpaare_Anzahl; ++i) {
        EXPECT_STREQ(Sprachpaare[i].code, codes[i]) << i;
        EXPECT_EQ(wxString(Sprachpaare[i].name), wxString(names[i])) << i;
    }
}

TEST(Konstanten, Symboltabelle)
{
    // The rows below read up to index 186, the last one of 187, so a shorter table must end the
    // test here.
    ASSERT_EQ(Symbol_Namen_Anzahl, 187u);
    const std::map<size_t, const wchar_t*> rows = {
        {0, L"Symbolset"},
        {1, L"Schaltflächen"},
        {2, L"Symbolset_2017"},
        {3, L"Schaltflächen_2017"},
        {4, L"Absperrventil"},
        {13, L"Kessel_2"},
        {8, L"Heizkurve - Steilheit"},
        {77, L"Zeitprogramm 1 + 2"},
        {104, L"Haus_Kollektor_zweifärbig_sonne"},
        {106, L"heizkoerper"},
        {126, L"waermepumpe"},
        {161, L"schornsteinfeger"},
        {186, L"Zurück"},
    };
    for (const auto& [i, name] : rows)
        EXPECT_EQ(wxString(Symbol_Namen[i].name), wxString(name)) << i;
    // A multiset keeps duplicates, so count() tells in how many rows a name stands: "Zurück" gives
    // 2, where a set would give 1.
    std::multiset<wxString> names;
    for (const Symbolname& r : Symbol_Namen) {
        EXPECT_EQ(wxString(r.name), wxString(r.text));
        names.insert(r.name);
    }
    // A name stands once per set that holds it.
    EXPECT_EQ(names.count(L"Kalender"), 4u);
    EXPECT_EQ(names.count(L"Kessel_2"), 1u);
    EXPECT_EQ(names.count(L"Zurück"), 2u);
    EXPECT_EQ(names.count(L"Schaltflächen_2017"), 1u);
}

TEST(Konstanten, AnzeigenameOhneUebersetzung)
{
    EXPECT_EQ(get_Symbol_Anzeigename("Kessel_2"), "Kessel_2");
    EXPECT_EQ(get_Symbol_Anzeigename(L"Schaltflächen_2017"), L"Schaltflächen_2017");
    // A name without a row, and the empty name, come back unchanged.
    EXPECT_EQ(get_Symbol_Anzeigename("Unbekannt_7"), "Unbekannt_7");
    EXPECT_EQ(get_Symbol_Anzeigename(""), "");
}

TEST(Konstanten, AnzeigenameWirdUebersetzt)
{
    hvtest::TempDir dir;
    // The catalog lies in a folder named after the language, where the loader looks below the
    // prefix. "kessel_2" has a translation here but no row in the table: "falsch" would appear if
    // the lookup asked the catalog without finding the name in the table first.
    dir.write("fr/hvtest_symbole.mo", hvtest::make_mo({{"Kessel_2", "Chaudière 2"},
                                                       {"Schaltflächen_2017", "Boutons 2017"},
                                                       {"kessel_2", "falsch"}}));
    // The prefix must be known before AddCatalog, which searches it for the file.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir.path());
    auto* tr = new wxTranslations;
    tr->SetLanguage("fr");
    // Set() takes ownership of the object, so the test does not delete it.
    wxTranslations::Set(tr);
    ASSERT_TRUE(tr->AddCatalog("hvtest_symbole"));

    EXPECT_EQ(get_Symbol_Anzeigename("Kessel_2"), wxString::FromUTF8("Chaudière 2"));
    EXPECT_EQ(get_Symbol_Anzeigename(L"Schaltflächen_2017"), "Boutons 2017");
    EXPECT_EQ(get_Symbol_Anzeigename("kessel_2"), "kessel_2");  // case matters, no row
    EXPECT_EQ(get_Symbol_Anzeigename("Kessel"), "Kessel");      // row, but no translation

    // Deletes the French translations, so that later tests in the same process get untranslated
    // names again.
    wxTranslations::Set(nullptr);
}
