/*
 * Checks the export and import dialogs of the translation memory on their own, then the whole way
 * of an imported file. The dialog tests set controls directly, send the radio event by hand where
 * a handler must react, and read the result through get_Auswahl. The import tests go through
 * Importlauf, which writes a file, answers the dialog with a hook and counts the two callbacks of
 * Speicherimport_Datei. What the file's header line says decides which choices the dialog shows
 * and whether it appears at all.
 */
#include <gtest/gtest.h>
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherExpDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherImpDlg.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Uebersetzungsspeicher/Speicher_Hilfen.h"
#include "Objekt/dialog_hook.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace UebersSpeicherDialoge_guitest {

namespace {
// Setting a radio button by code sends no event in wxWidgets, so the event is sent separately;
// without it the dialog would not grey or enable its controls.
void klicke(wxDialog& dlg, wxRadioButton* knopf)
{
    knopf->SetValue(true);
    wxCommandEvent ev(wxEVT_RADIOBUTTON, knopf->GetId());
    ev.SetEventObject(knopf);
    dlg.GetEventHandler()->ProcessEvent(ev);
}
}

TEST(UebersSpeicherExpDlg, OffersTheOtherLanguagesAndGreysThemOutForTheWholeMemory)
{
    UebersSpeicherExpDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Exportieren");
    EXPECT_EQ(dlg.GetId(), 10006);
    EXPECT_TRUE(dlg.radio_einzelneSprache->GetValue());
    EXPECT_FALSE(dlg.check_inklUebersetzte->GetValue());

    // "xx" is no known language, so nothing is left out and all 11 are offered. With "de" German
    // drops out and English moves up to the first place.
    dlg.set_Sprachen("xx");
    ASSERT_EQ(dlg.choice_Sprache->GetCount(), 11u);
    EXPECT_EQ(dlg.choice_Sprache->GetString(0), "Deutsch");
    dlg.set_Sprachen("de");
    ASSERT_EQ(dlg.choice_Sprache->GetCount(), 10u);
    EXPECT_EQ(dlg.choice_Sprache->GetString(0), "Englisch");
    EXPECT_EQ(dlg.choice_Sprache->GetSelection(), 0);

    dlg.choice_Sprache->SetSelection(1);  // "Französisch"
    dlg.check_inklUebersetzte->SetValue(true);
    bool einzeln = false, inkl = false;
    Sprachtabelle tabelle;
    dlg.get_Auswahl(einzeln, tabelle, inkl);
    EXPECT_TRUE(einzeln);
    EXPECT_TRUE(inkl);
    // Auswahl counts in the full table, not in the shortened list: without German, French is entry
    // 1, but in the table it comes after German and English and is 2.
    EXPECT_EQ(tabelle.Auswahl, 2);
    EXPECT_EQ(tabelle.get_Code(tabelle.Auswahl), "fr");

    klicke(dlg, dlg.radio_gesamterSpeicher);
    EXPECT_FALSE(dlg.text_Sprache->IsEnabled());
    EXPECT_FALSE(dlg.choice_Sprache->IsEnabled());
    EXPECT_FALSE(dlg.check_inklUebersetzte->IsEnabled());
    dlg.get_Auswahl(einzeln, tabelle, inkl);
    EXPECT_FALSE(einzeln);
    klicke(dlg, dlg.radio_einzelneSprache);
    EXPECT_TRUE(dlg.choice_Sprache->IsEnabled());
    EXPECT_TRUE(dlg.check_inklUebersetzte->IsEnabled());
    // Greying out only disables the controls; the chosen language and the tick survive the change
    // to the whole memory and back.
    EXPECT_EQ(dlg.choice_Sprache->GetSelection(), 1);
    EXPECT_TRUE(dlg.check_inklUebersetzte->GetValue());
}

TEST(UebersSpeicherImpDlg, ShowsOnlyTheChoicesOfTheKindOfFile)
{
    {
        UebersSpeicherImpDlg dlg(nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Importieren");
        EXPECT_TRUE(dlg.radio_Zusammenfuehren->GetValue());
        // A whole memory file: the radio buttons apply and the two checkboxes are hidden.
        dlg.set_Dateityp(true, false);
        EXPECT_FALSE(dlg.check_Uebersetzungen->IsShown());
        EXPECT_FALSE(dlg.check_Kommentare->IsShown());
        bool a[5] = {false, false, false, false, false};
        // The first three results follow the radio buttons: replace, merge, translations only. The
        // last two belong to the checkboxes and stay false for this kind of file.
        dlg.get_Auswahl(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_FALSE(a[0]);
        EXPECT_TRUE(a[1]);
        EXPECT_FALSE(a[2] || a[3] || a[4]);
        dlg.radio_Ersetzen->SetValue(true);
        bool b[5] = {false, false, false, false, false};
        dlg.get_Auswahl(b[0], b[1], b[2], b[3], b[4]);
        EXPECT_TRUE(b[0]);
        EXPECT_FALSE(b[1] || b[2] || b[3] || b[4]);
        dlg.radio_nurUebersetzungen->SetValue(true);
        bool c[5] = {false, false, false, false, false};
        dlg.get_Auswahl(c[0], c[1], c[2], c[3], c[4]);
        EXPECT_TRUE(c[2]);
        EXPECT_FALSE(c[0] || c[1] || c[3] || c[4]);
    }
    {
        UebersSpeicherImpDlg dlg(nullptr);
        // A translator's file: now the checkboxes apply and the radio buttons are hidden.
        dlg.set_Dateityp(false, true);
        EXPECT_TRUE(dlg.check_Uebersetzungen->GetValue());
        EXPECT_FALSE(dlg.radio_Zusammenfuehren->IsShown());
        EXPECT_FALSE(dlg.radio_Ersetzen->IsShown());
        dlg.check_Kommentare->SetValue(true);
        bool a[5] = {false, false, false, false, false};
        dlg.get_Auswahl(a[0], a[1], a[2], a[3], a[4]);
        // Merge is preselected when the dialog is built, but as it is hidden here it must not be
        // reported.
        EXPECT_FALSE(a[0] || a[1] || a[2]);
        EXPECT_TRUE(a[3]);
        EXPECT_TRUE(a[4]);
    }
}

namespace {
struct Importlauf
{
    // Declared first, so the test environment is set up before the memory loads its file and is
    // torn down after it.
    hvtest::Speicherumgebung u;
    Uebersetzungsspeicher speicher;
    int abgleiche = 0, aktualisiert = 0;

    Importlauf()
    {
        EXPECT_TRUE(speicher.load_Datei(true, "de"));
        Speichertext t(&speicher.Spalten, 10);
        t.Uebersetzungen["de"] = "Eins";
        speicher.Texte.push_back(t);
        // Cleared so that a set flag later can only come from the import.
        speicher.geaendert = false;
    }
    // Runs the import of the file, answering the import dialog with `antwort`.
    int starte(const std::u16string& inhalt, const std::function<int(UebersSpeicherImpDlg*)>& antwort)
    {
        const wxString pfad = u.home.write("import.csv", hvtest::utf16le(inhalt));
        objtest::DialogHook hook([&](wxDialog* d) {
            auto* dlg = dynamic_cast<UebersSpeicherImpDlg*>(d);
            EXPECT_NE(dlg, nullptr);
            return dlg ? antwort(dlg) : wxID_CANCEL;
        });
        Speicherimport_Datei(
            nullptr, speicher, "de", pfad,
            [&](const Uebersetzungsspeicher& i, const wxString&, bool ohne_Rueckfrage, std::vector<Speichertext>&) {
                // A call with the two imported texts and with questions allowed counts 1, any
                // other counts 100. A total of 1 therefore proves both a single call and the right
                // arguments.
                abgleiche += i.get_Anzahl_Texte() == 2 && !ohne_Rueckfrage ? 1 : 100;
            },
            [&] { ++aktualisiert; });
        return hook.calls;
    }
};
}

TEST(Importweg, AFileOfNeitherKindIsRefusedWithoutTheDialog)
{
    Importlauf lauf;
    // The first line holds no column names the import knows, so it stops before asking anything
    // and the update callback does not run.
    EXPECT_EQ(lauf.starte(u"Hallo\tWelt\n", [](UebersSpeicherImpDlg*) { return wxID_OK; }), 0);
    ASSERT_EQ(lauf.u.Meldungen.size(), 1u);
    EXPECT_EQ(lauf.u.Meldungen[0],
              wxString::FromUTF8("Das Dateiformat wird nicht unterstützt.\nImport nicht möglich!"));
    EXPECT_EQ(lauf.u.Titel[0], "Nerrowa");
    EXPECT_EQ(lauf.aktualisiert, 0);
}

TEST(Importweg, TranslatorFileInsertsWhatTheDialogChose)
{
    Importlauf lauf;
    const int dialoge =
        lauf.starte(u"de\tKommentar\tmax. Länge\ten\nEins\tK\t10\tOne\r\n", [](UebersSpeicherImpDlg* d) {
            EXPECT_FALSE(d->radio_Ersetzen->IsShown());
            // With translations unticked, "One" must not reach the memory, while the comment does.
            // The line finds its text because "Eins" with length 10 is what Importlauf put there.
            d->check_Uebersetzungen->SetValue(false);
            d->check_Kommentare->SetValue(true);
            return wxID_OK;
        });
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(lauf.speicher.Texte[0].Kommentar, "K");
    EXPECT_EQ(lauf.speicher.get_Text(0, "en"), "");
    EXPECT_EQ(lauf.aktualisiert, 1);
    // A translator's file is inserted directly, without the merge callback.
    EXPECT_EQ(lauf.abgleiche, 0);
}

TEST(Importweg, WholeMemoryFileIsMergedOrReplaces)
{
    // "Eins" with length 10 is already in the memory and "Zwei" is new, so merging and replacing
    // both end with two texts.
    const std::u16string datei = u"de\ten\t[length]\r\nEins\tOne\t10\r\nZwei\tTwo\t-1\r\n";
    {
        Importlauf lauf;
        lauf.starte(datei, [](UebersSpeicherImpDlg* d) {
            EXPECT_FALSE(d->check_Kommentare->IsShown());
            return wxID_OK;  // merge, as preselected
        });
        EXPECT_EQ(lauf.abgleiche, 1);
        EXPECT_EQ(lauf.aktualisiert, 1);
        ASSERT_EQ(lauf.speicher.get_Anzahl_Texte(), 2u);
        // The callback of this test merges nothing, so the new text was added by
        // Speicherimport_Datei itself.
        EXPECT_EQ(lauf.speicher.get_Text(1, "en"), "Two");
        EXPECT_TRUE(lauf.speicher.geaendert);
    }
    {
        Importlauf lauf;
        lauf.starte(datei, [](UebersSpeicherImpDlg*) { return wxID_CANCEL; });
        EXPECT_EQ(lauf.speicher.get_Anzahl_Texte(), 1u);
        EXPECT_EQ(lauf.aktualisiert, 0);
    }
    {
        Importlauf lauf;
        lauf.starte(datei, [](UebersSpeicherImpDlg* d) {
            d->radio_Ersetzen->SetValue(true);
            return wxID_OK;
        });
        // Replacing makes the memory file on disk byte for byte the imported one, and the memory
        // then shows its contents.
        EXPECT_EQ(hvtest::read_file(lauf.u.speicherdatei()), hvtest::utf16le(datei));
        ASSERT_EQ(lauf.speicher.get_Anzahl_Texte(), 2u);
        EXPECT_EQ(lauf.speicher.get_Text(0, "en"), "One");
        EXPECT_EQ(lauf.abgleiche, 0);
        EXPECT_EQ(lauf.aktualisiert, 1);
    }
}

}  // namespace UebersSpeicherDialoge_guitest
