// Taking a project's new texts into the translation memory: texts already
// there, the longest and the closest translation of the same wording with
// other lengths, the one question of a run, its cancel, and texts the memory
// file cannot carry.
#include <gtest/gtest.h>
#include "Basis/Meldungsbox.h"
#include "Uebersetzungsspeicher/Textuebernahme.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherTakeOverDlg.h"
#include "../Objekt/dialog_hook.h"
#include "speicher_testhilfen.h"
#include "support/wx_asserts.h"
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace Textuebernahme_guitest {

namespace {

using hvtest::fuelle_Speicher;

// Answers every take-over question with the answer (0, 1, 2) or, for -1, cancels.
objtest::DialogHook antworte(int antwort)
{
    // The returned hook answers dialogs for as long as the caller keeps it in a local, and its
    // calls member lets the tests check how often a question came up.
    return objtest::DialogHook([antwort](wxDialog* d) {
        auto* frage = dynamic_cast<UebersSpeicherTakeOverDlg*>(d);
        EXPECT_TRUE(frage);
        // The null check comes before any use of frage, so a dialog of another type fails the test
        // and is cancelled instead of crashing it. Cancelling also skips the mode check below,
        // which lets a merge test use -1 although its dialog runs in mode 1.
        if (!frage || antwort < 0)
            return int(wxID_CANCEL);
        EXPECT_EQ(frage->Modus, 0);
        // The position in this array is the answer number: 0 no, 1 longest, 2 closest. It has to
        // match the numbers the take-over code reports back, and an answer above 2 would index
        // past the end.
        wxRadioButton* r[] = {frage->radio_Nein, frage->radio_maxLaenge, frage->radio_aehnlicheLaenge};
        r[antwort]->SetValue(true);
        return int(wxID_OK);
    });
}

// The same wording as the local string in fuelle_zwei_Laengen; texts are compared exactly, so both
// must stay equal.
const wxString W30(30, 'W');

// Two entries with the same German text and the maximum lengths 31 and 128. The French lengths, 20
// and 60, show which entry a translation came from, and English exists only in the longer one.
void fuelle_zwei_Laengen(Uebersetzungsspeicher& sp)
{
    const std::string w(30, 'W');
    const std::string f20(20, 'k');
    const std::string f60(60, 'l');
    fuelle_Speicher(sp, {{31, {{"de", w.c_str()}, {"fr", f20.c_str()}}},
                         {128, {{"de", w.c_str()}, {"fr", f60.c_str()}, {"en", "e"}}}});
}

TEST(Textuebernahme, LongestOrClosestTranslationOfTheSameWording)
{
    // With the bound 64, answer 1 takes the 60 letters, the longest French that fits. Answer 2
    // compares maximum lengths: 31 is 33 away and 128 is 64 away, so the 20 letters win. English
    // still arrives as "e" although the closer entry has none, so the choice is made per language.
    struct Fall
    {
        int antwort;
        size_t fr;
        const char* en;
    } faelle[] = {{1, 60, "e"}, {2, 20, "e"}, {0, 0, ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        Uebersetzungsspeicher sp;
        fuelle_zwei_Laengen(sp);
        auto hook = antworte(f.antwort);
        // -1 means not asked yet; the call writes the user's answer back here, so a later call
        // with the same variable need not ask again.
        int antwort = -1;
        ASSERT_TRUE(AddBezSchritt1(sp, W30, 64, "de", antwort));
        EXPECT_EQ(antwort, f.antwort);
        EXPECT_EQ(hook.calls, 1);
        ASSERT_EQ(sp.neue_Texte.size(), 1u);
        const Speichertext& t = sp.neue_Texte[0];
        EXPECT_EQ(t.max_Laenge, 64);
        EXPECT_EQ(t.get("de"), W30);
        EXPECT_EQ(t.get("fr").length(), f.fr);
        EXPECT_EQ(t.get("en"), f.en);
        EXPECT_EQ(t.Kommentar, "");
        // The new text waits in neue_Texte. The memory's own list and its changed flag stay
        // untouched until the commit.
        EXPECT_EQ(sp.Texte.size(), 2u);
        EXPECT_FALSE(sp.geaendert);
    }
}

TEST(Textuebernahme, ATranslationAsLongAsTheBoundDoesNotFit)
{
    // The French translation with 20 letters needs a bound of at least 21. The one with 60 letters
    // fits neither bound, so at 20 French stays empty while the one-letter English text is still
    // taken.
    for (int schranke : {20, 21}) {
        SCOPED_TRACE(schranke);
        Uebersetzungsspeicher sp;
        fuelle_zwei_Laengen(sp);
        // The answer is already given, so no dialog is expected and no hook is installed.
        int antwort = 1;
        ASSERT_TRUE(AddBezSchritt1(sp, W30, schranke, "de", antwort));
        EXPECT_EQ(sp.neue_Texte[0].get("fr").length(), schranke == 21 ? 20u : 0u);
        EXPECT_EQ(sp.neue_Texte[0].get("en"), "e");
    }
    // A negative bound means no limit; otherwise the length must be strictly below it, so three
    // letters need a bound of 4.
    EXPECT_TRUE(passt("abc", -1));
    EXPECT_FALSE(passt("abc", 3));
    EXPECT_TRUE(passt("abc", 4));
}

TEST(Textuebernahme, KnownTextsAndTextsWithoutTranslationsAskNothing)
{
    Uebersetzungsspeicher sp;
    // "Grad" is asked for with the length it already has, so nothing is added. "Anlage" is asked
    // for with 60 instead of 50, but its entry has no translation to offer, so it is added without
    // a question.
    fuelle_Speicher(sp, {{31, {{"de", "Grad"}, {"en", "deg"}}}, {50, {{"de", "Anlage"}}}});
    auto hook = antworte(1);
    int antwort = -1;
    EXPECT_TRUE(AddBezSchritt1(sp, "Grad", 31, "de", antwort));
    EXPECT_TRUE(sp.neue_Texte.empty());
    EXPECT_TRUE(AddBezSchritt1(sp, "Anlage", 60, "de", antwort));
    EXPECT_EQ(hook.calls, 0);
    // Still -1: without a question the answer stays open for the next text of a run.
    EXPECT_EQ(antwort, -1);
    ASSERT_EQ(sp.neue_Texte.size(), 1u);
    EXPECT_EQ(sp.neue_Texte[0].get("en"), "");
    // Comparisons are exact: no trimming, letter case counts.
    EXPECT_TRUE(AddBezSchritt1(sp, "grad", 31, "de", antwort));
    EXPECT_EQ(sp.neue_Texte.size(), 2u);

    // Has to exist before the call, since it catches and counts the assertion raised for a
    // language the memory has no column for. The call then returns false.
    hvtest::ExpectAssert erwartet;
    EXPECT_FALSE(AddBezSchritt1(sp, "x", 5, "xx", antwort));
    EXPECT_EQ(erwartet.seen(), 1);
}

TEST(Textuebernahme, ARunAsksOnceCommitsEachTextAndLeavesOutTabsAndLineBreaks)
{
    Uebersetzungsspeicher sp;
    fuelle_Speicher(sp, {{31, {{"de", "Ein"}, {"en", "On"}}}, {31, {{"de", "Aus"}, {"en", "Off"}}}});
    // Of these six, two are left out for a line break or a tab and the second "Ein" with 33 is a
    // double. Three remain, which with the two entries already there makes five.
    const std::vector<UebersetzbarerText> neu{{"Ein", "", 33},  {"Zeile 1\nZeile 2", "", 50},
                                              {"Aus", "", 33},  {"Ein", "", 33},
                                              {"A\tB", "", 50}, {"Ein", "", 128}};
    auto hook = antworte(0);
    const Uebernahmeergebnis r = uebernimm_neue_Texte(sp, neu, "de");
    EXPECT_TRUE(r.vollstaendig);
    EXPECT_EQ(r.ausgelassen, 2u);
    // "Ein" and "Aus" both have translations under another length, yet the first answer holds for
    // the whole run.
    EXPECT_EQ(hook.calls, 1);
    EXPECT_TRUE(sp.geaendert);
    EXPECT_TRUE(sp.neue_Texte.empty());
    // The last taken first; the double of "Ein" 33 found the first; no translations after "Nein".
    ASSERT_EQ(sp.Texte.size(), 5u);
    // The run follows the list and puts each committed text at the front: "Ein" 33, then "Aus",
    // then "Ein" 128, which therefore ends up first.
    EXPECT_EQ(sp.Texte[0].get("de"), "Ein");
    EXPECT_EQ(sp.Texte[0].max_Laenge, 128);
    EXPECT_EQ(sp.Texte[1].get("de"), "Aus");
    EXPECT_EQ(sp.Texte[2].get("de"), "Ein");
    EXPECT_EQ(sp.Texte[2].max_Laenge, 33);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sp.Texte[i].get("en"), "");
}

TEST(Textuebernahme, ACancelledQuestionKeepsWhatWasCommittedAndTheNextRunAddsTheRest)
{
    Uebersetzungsspeicher sp;
    fuelle_Speicher(sp, {{31, {{"de", "Drei"}, {"en", "Three"}}}});
    // "Eins" and "Zwei" have no entry of the same wording and go in silently. "Drei" is known with
    // length 31 and wanted with 33, so the question comes only at the third text, after two
    // commits.
    const std::vector<UebersetzbarerText> neu{{"Eins", "", 33}, {"Zwei", "", 33}, {"Drei", "", 33}};
    {
        auto hook = antworte(-1);
        const Uebernahmeergebnis r = uebernimm_neue_Texte(sp, neu, "de");
        EXPECT_FALSE(r.vollstaendig);
        EXPECT_EQ(hook.calls, 1);
    }
    ASSERT_EQ(sp.Texte.size(), 3u);
    EXPECT_EQ(sp.Texte[0].get("de"), "Zwei");
    EXPECT_EQ(sp.Texte[1].get("de"), "Eins");
    EXPECT_TRUE(sp.neue_Texte.empty());
    {
        // The first hook is gone with its block, so this one counts from zero. The two committed
        // texts are now known, which leaves "Drei" as the only one to ask about.
        auto hook = antworte(1);
        EXPECT_TRUE(uebernimm_neue_Texte(sp, neu, "de").vollstaendig);
        EXPECT_EQ(hook.calls, 1);
    }
    ASSERT_EQ(sp.Texte.size(), 4u);
    EXPECT_EQ(sp.Texte[0].get("de"), "Drei");
    EXPECT_EQ(sp.Texte[0].max_Laenge, 33);
    EXPECT_EQ(sp.Texte[0].get("en"), "Three");
}

TEST(Textuebernahme, CommitWithNothingAddedLeavesTheMemoryUnchanged)
{
    Uebersetzungsspeicher sp;
    fuelle_Speicher(sp, {});
    commit_neue_Texte(sp);
    EXPECT_FALSE(sp.geaendert);
}

// Answers the replace question of a merge and counts it.
struct Ersetzfrage
{
    explicit Ersetzfrage(int a) : antwort(a)
    {
        // The lambda holds this object's address, so the object must stay in place until its
        // destructor has run.
        set_Meldungsbox([this](const wxString& text, const wxString& caption, long) {
            ++fragen;
            EXPECT_EQ(caption, "Nerrowa");
            EXPECT_EQ(text,
                      wxString::FromUTF8("Möchten Sie bereits vorhandene Übersetzungen und Kommentare ersetzen?"));
            return antwort;
        });
    }
    // An empty function takes the replacement out again, so no later message box calls into a
    // destroyed object.
    ~Ersetzfrage() { set_Meldungsbox({}); }
    int antwort;
    int fragen = 0;
};

TEST(MergeTexte, AdditionsWithoutAQuestionAndConflictsByTheOneAnswer)
{
    for (int antwort : {wxNO, wxYES}) {
        SCOPED_TRACE(antwort);
        Uebersetzungsspeicher sp;
        // "Ein" only gains Italian and a comment, which needs no answer. "Aus" and "Auf" differ in
        // English, and the one question decides both.
        fuelle_Speicher(sp, {{10, {{"de", "Ein"}, {"en", "On"}}},
                             {10, {{"de", "Aus"}, {"en", "Off"}, {"fr", "arrêt"}}},
                             {10, {{"de", "Auf"}, {"en", "Open"}}}});
        Uebersetzungsspeicher im;
        fuelle_Speicher(im, {{10, {{"de", "Ein"}, {"en", "On"}, {"it", "acceso"}}, "k"},
                             {10, {{"de", "Aus"}, {"en", "Out"}, {"it", "spento"}}},
                             {10, {{"de", "Auf"}, {"en", "Up"}}}});
        std::vector<Speichertext> kopie = sp.Texte;
        Ersetzfrage frage(antwort);
        EXPECT_TRUE(merge_Texte(sp, im, "de", false, kopie));
        EXPECT_EQ(frage.fragen, 1);
        // Set after "No" as well, because the additions to "Ein" are made either way.
        EXPECT_TRUE(sp.geaendert);
        EXPECT_EQ(kopie[0].get("it"), "acceso");
        EXPECT_EQ(kopie[0].Kommentar, "k");
        if (antwort == wxNO) {
            EXPECT_EQ(kopie[1].get("en"), "Off");
            // After "No" a text in conflict is left as a whole: even the Italian word, which would
            // overwrite nothing, is not added.
            EXPECT_EQ(kopie[1].get("it"), "");
            EXPECT_EQ(kopie[1].get("fr"), wxString::FromUTF8("arrêt"));
            EXPECT_EQ(kopie[2].get("en"), "Open");
        } else {
            EXPECT_EQ(kopie[1].get("en"), "Out");
            EXPECT_EQ(kopie[1].get("it"), "spento");
            // After "Yes" the imported text replaces the old one as a whole, so French, which the
            // import lacks, is lost.
            EXPECT_EQ(kopie[1].get("fr"), "");
            EXPECT_EQ(kopie[2].get("en"), "Up");
        }
    }
}

TEST(MergeTexte, AnotherLengthTakesTheChosenTranslationAndCancelStops)
{
    Uebersetzungsspeicher sp;
    fuelle_Speicher(sp, {{64, {{"de", W30.utf8_str()}}}});
    Uebersetzungsspeicher im;
    fuelle_zwei_Laengen(im);
    im.Texte[0].Kommentar = "kurz";
    im.Texte[1].Kommentar = "lang";
    {
        std::vector<Speichertext> kopie = sp.Texte;
        // Written out here because antworte expects mode 0, while a merge asks in mode 1.
        auto hook = objtest::DialogHook([](wxDialog* d) {
            auto* frage = dynamic_cast<UebersSpeicherTakeOverDlg*>(d);
            EXPECT_EQ(frage->Modus, 1);
            frage->radio_aehnlicheLaenge->SetValue(true);
            return int(wxID_OK);
        });
        EXPECT_TRUE(merge_Texte(sp, im, "de", false, kopie));
        EXPECT_EQ(hook.calls, 1);
        // The import offers 31 and 128 for the bound 64, so 31 is closer. Its French and its
        // comment are taken; English comes from the other entry.
        EXPECT_EQ(kopie[0].get("fr").length(), 20u);
        EXPECT_EQ(kopie[0].get("en"), "e");
        EXPECT_EQ(kopie[0].Kommentar, "kurz");
        EXPECT_TRUE(sp.geaendert);
    }
    {
        // The merge above set the flag, so it is cleared to show that a cancelled one leaves it
        // alone. The new copy starts without French again, because the merge wrote into its copy
        // and not into sp.Texte.
        sp.geaendert = false;
        std::vector<Speichertext> kopie = sp.Texte;
        auto hook = antworte(-1);
        EXPECT_FALSE(merge_Texte(sp, im, "de", false, kopie));
        EXPECT_EQ(kopie[0].get("fr"), "");
        EXPECT_FALSE(sp.geaendert);
    }
}

TEST(UebersSpeicherTakeOverDlg, QuestionsAndTheOverwriteBoxByMode)
{
    // ende is compared with the end of the question only; a null haken means that the overwrite
    // box is hidden in this mode.
    struct Fall
    {
        int modus;
        const char* ende;
        const char* haken;
    } faelle[] = {
        {0, "Sollen passende Übersetzungen für neue Texte automatisch übernommen werden?", nullptr},
        {1, "Sollen passende Übersetzungen automatisch übernommen werden?", "Vorhandene Übersetzungen überschreiben"},
        {2, "Sollen Kommentare von passende Übersetzungen automatisch übernommen werden?",
         "Vorhandene Kommentare überschreiben"},
        {3, "Sollen passende Übersetzungen mit Kommentaren automatisch übernommen werden?",
         "Vorhandene Übersetzungen und Kommentare überschreiben"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        UebersSpeicherTakeOverDlg dlg(nullptr, f.modus);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Texte übernehmen"));
        EXPECT_EQ(dlg.GetId(), 10006);
        EXPECT_TRUE(dlg.text_Frage->GetLabel().EndsWith(wxString::FromUTF8(f.ende)));
        EXPECT_TRUE(dlg.radio_Nein->GetValue());
        EXPECT_EQ(dlg.check_Ueberschreiben->IsShown(), f.haken != nullptr);
        if (f.haken) {
            EXPECT_EQ(dlg.check_Ueberschreiben->GetLabel(), wxString::FromUTF8(f.haken));
        }
        EXPECT_FALSE(dlg.check_Ueberschreiben->IsEnabled());
        // Both start with values the dialog must not return, which proves that get_Auswahl writes
        // them.
        int antwort = 7;
        bool ueberschreiben = true;
        dlg.get_Auswahl(antwort, ueberschreiben);
        EXPECT_EQ(antwort, 0);
        EXPECT_FALSE(ueberschreiben);

        dlg.radio_aehnlicheLaenge->SetValue(true);
        // SetValue sends no event in wxWidgets, so the test sends one itself to reach the handler
        // that enables the box.
        wxCommandEvent e(wxEVT_RADIOBUTTON, 10012);
        dlg.ProcessWindowEvent(e);
        EXPECT_TRUE(dlg.check_Ueberschreiben->IsEnabled());
        dlg.check_Ueberschreiben->SetValue(true);
        // Holds in mode 0 too, where the box is hidden: get_Auswahl goes by the tick and not by
        // visibility.
        dlg.get_Auswahl(antwort, ueberschreiben);
        EXPECT_EQ(antwort, 2);
        EXPECT_TRUE(ueberschreiben);
    }
    // Finds the class by name in the wxWidgets runtime type information, which requires the dialog
    // to be declared with its macros.
    EXPECT_TRUE(wxClassInfo::FindClass("UebersSpeicherTakeOverDlg"));
}

}  // namespace

}  // namespace Textuebernahme_guitest
