// The translation memory dialog: its controls, the language rows with their
// shares, the count, the note on new texts or an undefined project language,
// taking the new texts over, and the main window's command that opens it.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherExpDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherImpDlg.h"
#include "Basis/Dateiwahl.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherTakeOverDlg.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "../Objekt/dialog_hook.h"
#include "speicher_testhilfen.h"
#include "Speicher_Hilfen.h"
#include "LirvoApp.h"
#include "registry/Registry.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <map>
#include <memory>

namespace {

using hvtest::fuelle_Speicher;

class SpeicherDialog : public hvtest::ProjektTest
{
protected:
    // Maps each language name to its share, because the rows are sorted by share and their
    // positions change with the contents. Tests about the order read the list itself.
    std::map<wxString, wxString> zeilen(UebersSpeicherDlg& dlg)
    {
        std::map<wxString, wxString> r;
        for (int i = 0; i < dlg.list_Sprachen->GetItemCount(); ++i)
            r[dlg.list_Sprachen->GetItemText(i, 0)] = dlg.list_Sprachen->GetItemText(i, 1);
        return r;
    }
};

TEST_F(SpeicherDialog, ControlsAndTheirIds)
{
    UebersSpeicherDlg dlg(rahmen);
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Texte übersetzen"));
    EXPECT_EQ(dlg.GetId(), 10006);
    EXPECT_EQ(dlg.GetEscapeId(), wxID_CLOSE);
    EXPECT_EQ(dlg.choice_Projektsprache->GetId(), 10007);
    // The 11 languages and "undefiniert" in front of them, so a language's entry here is one
    // higher than its place in the language table.
    ASSERT_EQ(dlg.choice_Projektsprache->GetCount(), 12u);
    EXPECT_EQ(dlg.choice_Projektsprache->GetString(0), "undefiniert");
    EXPECT_EQ(dlg.choice_Projektsprache->GetString(11), "Schwedisch");
    EXPECT_EQ(dlg.button_Export->GetLabel(), "Exportieren...");
    EXPECT_EQ(dlg.button_Import->GetLabel(), "Importieren...");
    EXPECT_EQ(dlg.button_Uebernehmen->GetId(), 10005);
    // Without a project the source language is that of the interface, German in this test.
    EXPECT_EQ(dlg.Quellsprache, "de");
    // Gives the entry in the project language choice: "none" is the undefined one at 0, German 1,
    // English 2. An unknown code gives -1, which is also what a wxChoice takes for no selection.
    EXPECT_EQ(UebersSpeicherDlg::Eintrag_von("none"), 0);
    EXPECT_EQ(UebersSpeicherDlg::Eintrag_von("en"), 2);
    EXPECT_EQ(UebersSpeicherDlg::Eintrag_von("xx"), -1);
}

TEST_F(SpeicherDialog, WithoutAProjectTheListAndCountShowTheMemory)
{
    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {});
    dlg.set_Projekt(nullptr);
    EXPECT_FALSE(dlg.sizer_Projekt->GetStaticBox()->IsShown());
    EXPECT_FALSE(dlg.panel_Hinweis->IsShown());
    EXPECT_EQ(dlg.text_Quellsprache->GetLabel(), "Deutsch");
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 0 Texte )");
    // Ten rows: the source language, comment and length are none.
    const auto z = zeilen(dlg);
    EXPECT_EQ(z.size(), 10u);
    EXPECT_EQ(z.count("Deutsch"), 0u);
    // With no texts there is no total to divide by, so the rows show a dash instead of a
    // percentage.
    for (const auto& [sprache, anteil] : z)
        EXPECT_EQ(anteil, "-") << sprache;
}

TEST_F(SpeicherDialog, SharesAreTruncatedButOneTranslationShowsAtLeastOnePercent)
{
    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {});
    for (int i = 0; i < 300; ++i) {
        // The text is built on the columns of the memory it is going into, as every text added
        // here.
        Speichertext t(&dlg.Speicher.Spalten, 10);
        t.Uebersetzungen["de"] = wxString::Format("t%d", i);
        if (i == 0)
            t.Uebersetzungen["fr"] = "f";
        if (i < 299)
            t.Uebersetzungen["en"] = "e";
        if (i < 200)
            t.Uebersetzungen["it"] = "i";
        if (i < 159)
            t.Uebersetzungen["nl"] = "n";
        dlg.Speicher.Texte.push_back(t);
    }
    // A text without a source text counts nowhere.
    Speichertext ohne(&dlg.Speicher.Spalten, 10);
    // Has Spanish but no German text. If it counted, Spanish would show 1% and the number of texts
    // would be 301.
    ohne.Uebersetzungen["es"] = "x";
    dlg.Speicher.Texte.push_back(ohne);
    dlg.set_Projekt(nullptr);
    const auto z = zeilen(dlg);
    // 299 of 300 is 99.67 and 200 of 300 is 66.67, both cut off and not rounded. 159 of 300 is
    // exactly 53 and must not slip to 52. One French text is 0.33, which is raised to 1 so that it
    // does not look like none.
    EXPECT_EQ(z.at("Englisch"), "99%");
    EXPECT_EQ(z.at("Italienisch"), "66%");
    EXPECT_EQ(z.at(wxString::FromUTF8("Niederländisch")), "53%");
    EXPECT_EQ(z.at(wxString::FromUTF8("Französisch")), "1%");
    EXPECT_EQ(z.at("Spanisch"), "0%");
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 300 Texte )");
    // Highest share first.
    EXPECT_EQ(dlg.list_Sprachen->GetItemText(0, 0), "Englisch");
    EXPECT_EQ(dlg.list_Sprachen->GetItemText(1, 0), "Italienisch");
    // Showing the same contents again must not change the column width.
    const int breite = dlg.Spaltenbreite_Sprache;
    dlg.update_Anzeige();
    EXPECT_EQ(dlg.Spaltenbreite_Sprache, breite);
}

TEST_F(SpeicherDialog, TheNoteNamesNewTextsOrTheUndefinedLanguage)
{
    // The project gets a folder of its own in the test's temporary directory, which has to exist
    // before the project is built on it.
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(2, 800, 600, false, *wxWHITE, p.get_GlobaleEinstellungen()));
    // The page name is a translatable text of the project. The memory below holds "Start" with
    // length 255, so at first the project has nothing new to offer.
    sv->get_Seite(0)->set_Name("Start");

    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {{255, {{"de", "Start"}}}, {33, {{"de", "x"}}}});
    p.get_GlobaleEinstellungen()->set_Projektsprache("none");
    dlg.set_Projekt(&p);
    EXPECT_EQ(dlg.choice_Projektsprache->GetSelection(), 0);
    EXPECT_TRUE(dlg.panel_Hinweis->IsShown());
    // Without a project language the texts could not be put into any column, so the note explains
    // this and the button is hidden.
    EXPECT_FALSE(dlg.button_Uebernehmen->IsShown());
    EXPECT_EQ(dlg.text_Hinweis->GetLabel(),
              wxString::FromUTF8("Die Sprache der Texte in der Zeichnung ist undefiniert.\nDie Übernahme von "
                                 "übersetzbaren Texten in den Übersetzungsspeicher ist erst möglich, wenn die "
                                 "Sprache oben festgelegt wurde."));
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 2 Texte )");

    p.get_GlobaleEinstellungen()->set_Projektsprache("de");
    sv->get_Seite(0)->set_Name("Neu");
    // The dialog collects the project's texts in set_Projekt, so it is called again after the
    // language and the page name have changed.
    dlg.set_Projekt(&p);
    EXPECT_EQ(dlg.choice_Projektsprache->GetSelection(), 1);
    EXPECT_TRUE(dlg.panel_Hinweis->IsShown());
    EXPECT_TRUE(dlg.button_Uebernehmen->IsShown());
    EXPECT_EQ(dlg.text_Hinweis->GetLabel(),
              wxString::FromUTF8("1 übersetzbarer Text wurde noch nicht in den Übersetzungsspeicher aufgenommen."));

    // Taking it over empties the list and hides the note.
    wxCommandEvent e(wxEVT_BUTTON, 10005);
    // on_Button goes by the event's id, so an event with the id of button_Uebernehmen is enough.
    // "Neu" has no entry of the same wording, so no question appears and no hook is needed.
    dlg.on_Button(e);
    EXPECT_TRUE(dlg.neue_Texte.empty());
    EXPECT_FALSE(dlg.panel_Hinweis->IsShown());
    ASSERT_EQ(dlg.Speicher.Texte.size(), 3u);
    // A text taken over goes to the front of the memory.
    EXPECT_EQ(dlg.Speicher.Texte[0].get("de"), "Neu");
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 3 Texte )");
    EXPECT_TRUE(boxen.empty());
    // Nothing is written for the test's filled memory.
    dlg.Speicher.geaendert = false;
}

TEST_F(SpeicherDialog, TakingOverReportsTextsTheMemoryCannotCarry)
{
    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {});
    dlg.Projektsprache = "de";
    // Filled in directly, so no project is needed; the language above has to be set as well, since
    // it names the column the texts go into.
    dlg.neue_Texte = {{"Eins\nZwei", "", 50}, {"Drei", "", 50}, {"A\tB", "", 50}};
    wxCommandEvent e(wxEVT_BUTTON, 10005);
    dlg.on_Button(e);
    EXPECT_EQ(dlg.Speicher.Texte.size(), 1u);
    // Both texts with a tab or line break are reported in one message after the run; "Drei"
    // between them is still taken over.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "Nerrowa");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("2 Texte enthalten einen Tabulator oder Zeilenumbruch und wurden "
                                                "nicht in den Übersetzungsspeicher aufgenommen."));
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING);
    dlg.Speicher.geaendert = false;
}

TEST_F(SpeicherDialog, ExportOpensTheExportDialog)
{
    UebersSpeicherDlg dlg(rahmen);
    bool export_dialog = false;
    // Notes the type of the dialog and cancels it, so no export follows.
    objtest::DialogHook hook([&export_dialog](wxDialog* d) {
        export_dialog = dynamic_cast<UebersSpeicherExpDlg*>(d) != nullptr;
        return int(wxID_CANCEL);
    });
    wxCommandEvent e(wxEVT_BUTTON, 10001);
    dlg.on_Button(e);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_TRUE(export_dialog);
}

}  // namespace

// English interface, German project: the texts taken over go into the memory's
// German column, and the memory box then counts them under the project's
// language; each language row is named in the interface language.
TEST_F(SpeicherDialog, TakingOverShowsTheProjectLanguageAndItsTexts)
{
    // The locale is kept in a variable declared before the dialogs, so the English texts stay
    // loaded until they have been destroyed.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    // The dialog takes its first source language from this setting, so it must be written before
    // the dialog is built.
    Registry().write_string("lang", "en");
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(2, 800, 600, false, *wxWHITE, p.get_GlobaleEinstellungen()));
    ASSERT_TRUE(sv->create_Seite(2, 800, 600, false, *wxWHITE, p.get_GlobaleEinstellungen()));
    // Two pages with different names make two new texts.
    sv->get_Seite(0)->set_Name("Start");
    sv->get_Seite(1)->set_Name("Heizung");
    p.get_GlobaleEinstellungen()->set_Projektsprache("de");

    UebersSpeicherDlg dlg(rahmen);
    EXPECT_EQ(dlg.Quellsprache, "en");
    fuelle_Speicher(dlg.Speicher, {{255, {{"en", "Stop"}, {"fr", "Arrêt"}}}});
    dlg.set_Projekt(&p);
    EXPECT_EQ(dlg.text_Quellsprache->GetLabel(), "German");
    // The memory's one text has no German wording, so it does not count under the project's
    // language.
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 0 texts )");
    ASSERT_TRUE(dlg.button_Uebernehmen->IsShown());

    wxCommandEvent klick(wxEVT_BUTTON, dlg.button_Uebernehmen->GetId());
    klick.SetEventObject(dlg.button_Uebernehmen);
    // Sent through the button's own event handler, so the event travels up to the dialog as a real
    // click does; this also checks that the button is connected.
    dlg.button_Uebernehmen->GetEventHandler()->ProcessEvent(klick);
    // "Start" and "Heizung" join "Stop", but the count below shows 2, since "Stop" has no German
    // text.
    ASSERT_EQ(dlg.Speicher.Texte.size(), 3u);
    EXPECT_EQ(dlg.text_Quellsprache->GetLabel(), "German");
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 2 texts )");
    const auto z = zeilen(dlg);
    EXPECT_EQ(z.count("German"), 0u);
    // Neither German text has an English translation, and "Stop" does not count, which makes 0 of
    // 2.
    EXPECT_EQ(z.at("English"), "0%");
    EXPECT_TRUE(boxen.empty());
    dlg.Speicher.geaendert = false;

    // Without a project the box counts the memory's own source texts; the German
    // column is a row named in English.
    UebersSpeicherDlg ohne(rahmen);
    fuelle_Speicher(ohne.Speicher, {{255, {{"en", "Stop"}, {"de", "Halt"}}}});
    ohne.set_Projekt(nullptr);
    EXPECT_EQ(ohne.text_Quellsprache->GetLabel(), "English");
    EXPECT_EQ(ohne.text_Anzahl->GetLabel(), "( 1 text )");
    // The single English text has a German translation, which makes 1 of 1.
    EXPECT_EQ(zeilen(ohne).at("German"), "100%");
    ohne.Speicher.geaendert = false;
}

// English interface, German project: the box names German, and so do the exported
// memory (German its first column) and an import (its texts are matched on German).
TEST_F(SpeicherDialog, ExportAndImportTakeTheLanguageTheBoxNames)
{
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    Registry().write_string("lang", "en");
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    p.get_GlobaleEinstellungen()->set_Projektsprache("de");

    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {{255, {{"de", "Heizung"}, {"en", "Heating"}}}, {255, {{"de", "Pumpe"}}}});
    // Changes the source language from the interface's English to the project's German; the export
    // and import below depend on it.
    dlg.set_Projekt(&p);
    ASSERT_EQ(dlg.text_Quellsprache->GetLabel(), "German");

    // The export offers every language but its source language.
    wxArrayString angeboten;
    {
        // The offered languages are copied while the dialog still exists, then it is cancelled.
        objtest::DialogHook hook([&](wxDialog* d) {
            if (auto* e = dynamic_cast<UebersSpeicherExpDlg*>(d))
                angeboten = e->choice_Sprache->GetStrings();
            return int(wxID_CANCEL);
        });
        wxCommandEvent e(wxEVT_BUTTON, 10001);
        dlg.on_Button(e);
        EXPECT_EQ(hook.calls, 1);
    }
    EXPECT_EQ(angeboten.Index("German"), wxNOT_FOUND);
    EXPECT_NE(angeboten.Index("English"), wxNOT_FOUND);
    // The whole memory written for that language puts German first.
    const wxString ziel = tmp.file("alles");
    // The path is given without an ending; the export adds ".csv".
    ASSERT_TRUE(dlg.Speicher.export_Speicher_nach(ziel));
    // UTF-16 with tabs between 13 columns: source language, comment, length, then the other ten
    // languages. Empty fields keep their tabs, so "Heizung" ends with nine after "Heating" and
    // "Pumpe" with ten after 255.
    EXPECT_EQ(hvtest::read_file(ziel + ".csv"),
              hvtest::utf16le(u"de\t[comment]\t[length]\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\r\n"
                              u"Heizung\t\t255\tHeating\t\t\t\t\t\t\t\t\t\r\n"
                              u"Pumpe\t\t255\t\t\t\t\t\t\t\t\t\t\r\n"));

    // A whole memory merged in: its "Pumpe" is the memory's own German text, which
    // gets the English translation instead of standing twice.
    const wxString imp = tmp.write("speicher.csv", hvtest::utf16le(u"de\ten\t[comment]\t[length]\r\n"
                                                                   u"Pumpe\tPump\t\t255\r\n"));
    // Stands in for the file selection: it hands over the prepared file, and true means that a
    // file was chosen.
    set_Dateiwahl([&](const Dateiwahl_Frage&, wxString& pfad) {
        pfad = imp;
        return true;
    });
    // Runs the first function, answers the import dialog it opens with the second and returns how
    // often that dialog appeared.
    const int gezeigt = objtest::beantworte<UebersSpeicherImpDlg>(
        [&] {
            wxCommandEvent e(wxEVT_BUTTON, 10002);
            dlg.on_Button(e);
        },
        [](UebersSpeicherImpDlg& d) {
            d.radio_Zusammenfuehren->SetValue(true);
            return int(wxID_OK);
        });
    // The replacement refers to a local of this test, so it is removed before that goes out of
    // scope.
    set_Dateiwahl({});
    EXPECT_EQ(gezeigt, 1);
    // "Pumpe" with length 255 is in both, so the import fills its English column and the number of
    // texts stays at two.
    ASSERT_EQ(dlg.Speicher.Texte.size(), 2u);
    EXPECT_EQ(dlg.Speicher.Texte[1].get("en"), "Pump");
    EXPECT_EQ(dlg.text_Anzahl->GetLabel(), "( 2 texts )");
    dlg.Speicher.geaendert = false;
}
