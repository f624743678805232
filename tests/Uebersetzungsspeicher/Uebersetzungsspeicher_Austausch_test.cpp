/*
 * Checks how a translation memory is exchanged with other files: whole-memory export, translator
 * files out and back in, merging and replacing. A test first sets up a Speicherumgebung, which
 * provides the home folder, records messages and supplies answers to questions, and only then
 * loads a memory from it. Texts come from fuelle or from bytes written to disk; the exchange runs,
 * and files are compared byte by byte, along with texts, messages and the geaendert flag.
 * Uebernahme stands in for the take-over question through a global handler, so it has to live
 * across the import it answers.
 */
#include <gtest/gtest.h>
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Uebersetzungsspeicher/Speicher_Hilfen.h"
#include "support/temp_dir.h"
#include <wx/filename.h>

namespace Uebersetzungsspeicher_Austausch_test {

using hvtest::Speicherumgebung;
using hvtest::utf16le;

namespace {
// Second line of the expected refusal messages of an import; the line break in front belongs to
// the text. FromUTF8 is needed because of the non-ASCII ö.
const wxString Nicht_moeglich = wxString::FromUTF8("\nImport nicht möglich!");

// A loaded memory with the default columns and the given texts (de, en, comment, length).
struct Text
{
    // An empty de or en gives the text no entry for that language at all, since fuelle looks at
    // the first character. For the same reason neither pointer may be null.
    const char16_t* de;
    const char16_t* en;
    const char16_t* kommentar;
    // Limit in characters; -1 means that the text has none.
    int laenge;
};

// Goes through UTF-16LE bytes so that a surrogate pair is decoded as one unit of text. The byte
// count is passed along, so the conversion does not depend on a terminating zero.
wxString w(const char16_t* s)
{
    const std::string bytes = utf16le(s, false);
    return wxString(bytes.data(), wxMBConvUTF16LE(), bytes.size());
}

// Loads a memory and appends the texts in the given order, so the index in the list is the index
// in Texte. The assertion leaves only this helper, not the calling test, and it requires the void
// return type.
void fuelle(Uebersetzungsspeicher& s, std::initializer_list<Text> texte)
{
    ASSERT_TRUE(s.load_Datei(true, "de"));
    for (const Text& t : texte) {
        // The text keeps the address of the columns, so it is built after loading and s must stay
        // in place while its texts are in use.
        Speichertext neu(&s.Spalten, t.laenge);
        if (*t.de)
            neu.Uebersetzungen["de"] = w(t.de);
        if (*t.en)
            neu.Uebersetzungen["en"] = w(t.en);
        neu.Kommentar = w(t.kommentar);
        s.Texte.push_back(neu);
    }
    // Loading a newly created memory file already marks the memory as changed. Clearing the flag
    // here lets a test attribute a later true to the exchange it runs.
    s.geaendert = false;
}

// What a translator does to an exported file: one UTF-16LE text replaced.
void ersetze(std::string& datei, const std::u16string& alt, const std::u16string& neu)
{
    // The search runs over raw bytes and takes the first hit, so alt has to be specific enough to
    // meet the intended row. Both texts are encoded without the byte order mark, which occurs only
    // at the start of the file.
    const std::string a = utf16le(alt, false);
    const size_t pos = datei.find(a);
    ASSERT_NE(pos, std::string::npos);
    datei.replace(pos, a.size(), utf16le(neu, false));
}

// Answers the take-over question with a fixed answer and counts the questions.
struct Uebernahme
{
    // Installs the handler at once. The answers are captured by value, but the counters are
    // reached through this, so the object must neither be copied nor end before the import is
    // done.
    Uebernahme(int antwort, bool ueberschreiben, bool ok = true)
    {
        set_Uebernahmefrage([=](int modus, int& a, bool& u) {
            ++fragen;
            letzter_modus = modus;
            a = antwort;
            u = ueberschreiben;
            // Passing false for ok plays a cancelled question: the answers are still filled in,
            // but the caller is told not to go on.
            return ok;
        });
    }
    // Takes the handler out again, as it would otherwise point to counters that no longer exist
    // when the next import asks.
    ~Uebernahme() { set_Uebernahmefrage(nullptr); }
    int fragen = 0;
    // Stays -1 until a question was asked. The tests expect 1 when only translations are imported
    // and 3 when comments are imported too.
    int letzter_modus = -1;
};
}

TEST(Speicheraustausch, CsvEndingIsAppendedCaseSensitively)
{
    EXPECT_EQ(mit_csv_Endung("/a/texte"), "/a/texte.csv");
    // Upper case does not count as the ending, so a second one is appended.
    EXPECT_EQ(mit_csv_Endung("/a/texte.CSV"), "/a/texte.CSV.csv");
    // The dot in the folder name must not be mistaken for the start of an ending.
    EXPECT_EQ(mit_csv_Endung("/a.b/texte"), "/a.b/texte.csv");
    EXPECT_EQ(mit_csv_Endung("/a/texte.csv"), "/a/texte.csv");
}

TEST(Speicheraustausch, WholeMemoryExportPutsTheSourceLanguageFirst)
{
    Speicherumgebung u;
    // The columns are deliberately not in export order, and the second row has no English text.
    // The export has to carry values by column name: B moves from the first place to the fourth.
    u.schreibe_Speicher(utf16le(u"en\t[length]\tde\t[comment]\r\nB\t7\tA\t\"K\"\"\"\r\n\t-1\tC\t\r\n"));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    s.geaendert = false;
    const wxString pfad = u.home.file("alles");
    // Starts at a value the export cannot leave by accident, so the 0 below shows that the count
    // is written even when nothing was left out.
    size_t ausgelassen = 99;
    ASSERT_TRUE(s.export_Speicher_nach(pfad, &ausgelassen));
    EXPECT_EQ(ausgelassen, 0u);
    // The path was given without an ending, so the file is found under the name with .csv.
    // Languages absent from the loaded file appear as empty columns.
    EXPECT_EQ(hvtest::read_file(pfad + ".csv"),
              utf16le(u"de\t[comment]\t[length]\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\r\n"
                      u"A\t\"K\"\"\"\t7\tB\t\t\t\t\t\t\t\t\t\r\n"
                      u"C\t\t-1\t\t\t\t\t\t\t\t\t\t\r\n"));
    // An export only reads the memory, so it must not cause a later save.
    EXPECT_FALSE(s.geaendert);
    EXPECT_TRUE(u.Meldungen.empty());
}

TEST(Speicheraustausch, MemoryInSourceFirstOrderExportsItsOwnBytes)
{
    Speicherumgebung u;
    // Columns already stand in export order and all languages are present, so nothing has to be
    // moved or completed. A character beyond the basic plane is included to show that decoding and
    // encoding cancel out.
    const std::string bytes = utf16le(u"de\t[comment]\t[length]\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\r\n"
                                      u"Grüße \U0001F600\t\t12\tHi\t\t\t\t\t\t\t\t\t\r\n");
    u.schreibe_Speicher(bytes);
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    const wxString pfad = u.home.file("kopie.csv");
    ASSERT_TRUE(s.export_Speicher_nach(pfad));
    EXPECT_EQ(hvtest::read_file(pfad), bytes);
}

TEST(Speicheraustausch, TranslatorFileHasItsHeaderAndOneRowPerOpenTextAllEndingInCrLf)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    // One text for each path: open with a quote in its comment, already translated, without source
    // text, with a TAB that a cell cannot carry, and open with a character beyond the basic plane.
    fuelle(s, {{u"Eins", u"", u"A\"b", 20},
               {u"Zwei", u"Two", u"", -1},
               {u"", u"Nichts", u"", -1},
               {u"Mit\tTab", u"", u"", -1},
               {u"Drei \U0001F600", u"", u"", 5}});
    const wxString pfad = u.home.file("fuer_en.csv");
    size_t ausgelassen = 0;
    ASSERT_TRUE(s.export_Uebersetzertexte_nach(pfad, "de", "en", false, &ausgelassen));
    // Only the text with the TAB counts as left out. Zwei is skipped because it is translated and
    // Nichts because it has no German text, and neither is reported as a loss.
    EXPECT_EQ(ausgelassen, 1u);
    EXPECT_EQ(hvtest::read_file(pfad), utf16le(u"de\tKommentar\tmax. Länge\ten\r\n"
                                               u"Eins\t\"A\"\"b\"\t20\t\r\n"
                                               u"Drei \U0001F600\t\t5\t\r\n"));
    // With true, translated texts are written as well, in memory order, so Zwei appears between
    // the two open ones. The text without German stays out even then.
    ASSERT_TRUE(s.export_Uebersetzertexte_nach(pfad, "de", "en", true));
    EXPECT_EQ(hvtest::read_file(pfad), utf16le(u"de\tKommentar\tmax. Länge\ten\r\n"
                                               u"Eins\t\"A\"\"b\"\t20\t\r\n"
                                               u"Zwei\t\t-1\tTwo\r\n"
                                               u"Drei \U0001F600\t\t5\t\r\n"));
    // An empty memory: the header alone.
    Uebersetzungsspeicher leer;
    fuelle(leer, {});
    ASSERT_TRUE(leer.export_Uebersetzertexte_nach(pfad, "de", "fr", false));
    EXPECT_EQ(hvtest::read_file(pfad), utf16le(u"de\tKommentar\tmax. Länge\tfr\r\n"));
}

// A translator file opened in a spreadsheet runs no formula: such cells are
// written with the apostrophe mark, and the file read back changes no text.
TEST(Speicheraustausch, TranslatorFileMarksFormulaCellsAndReadsThemBack)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"=HYPERLINK(\"http://x\")", u"", u"@K", 20}, {u"'tis", u"", u"-", -1}});
    const wxString pfad = u.home.file("fuer_en.csv");
    ASSERT_TRUE(s.export_Uebersetzertexte_nach(pfad, "de", "en", false));
    std::string datei = hvtest::read_file(pfad);
    // The length -1 starts with a minus but is written bare, because the mark applies to texts and
    // comments only. The text 'tis gets a second apostrophe, so that reading can take one off and
    // still leave its own.
    EXPECT_EQ(datei, utf16le(u"de\tKommentar\tmax. Länge\ten\r\n"
                             u"\"'=HYPERLINK(\"\"http://x\"\")\"\t\"'@K\"\t20\t\r\n"
                             u"\"''tis\"\t\"'-\"\t-1\t\r\n"));
    // The translator fills the last column, once marked, once as a spreadsheet
    // may write a text cell: unquoted, its apostrophe kept.
    ersetze(datei, u"20\t\r\n", u"20\t\"'+cmd|' /C calc'!A0\"\r\n");
    // Unquoted, the apostrophe counts as part of the text. The memory therefore holds '=1
    // afterwards, and the next export writes it with one more apostrophe inside quotes.
    ersetze(datei, u"-1\t\r\n", u"-1\t'=1\r\n");
    u.home.write("fuer_en.csv", datei);
    ASSERT_TRUE(s.import_Uebersetzerdatei(pfad, true, true));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(s.get_Text(0, "de"), "=HYPERLINK(\"http://x\")");
    EXPECT_EQ(s.get_Text(0, "en"), "+cmd|' /C calc'!A0");
    EXPECT_EQ(s.Texte[0].Kommentar, "@K");
    EXPECT_EQ(s.get_Text(1, "de"), "'tis");
    EXPECT_EQ(s.get_Text(1, "en"), "'=1");
    EXPECT_EQ(s.Texte[1].Kommentar, "-");
    // The whole-memory export carries the same marks and reads back the same.
    const wxString alles = u.home.file("alles.csv");
    ASSERT_TRUE(s.export_Speicher_nach(alles));
    EXPECT_EQ(hvtest::read_file(alles),
              utf16le(u"de\t[comment]\t[length]\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\r\n"
                      u"\"'=HYPERLINK(\"\"http://x\"\")\"\t\"'@K\"\t20\t\"'+cmd|' /C calc'!A0\"\t\t\t\t\t\t\t\t\t\r\n"
                      u"\"''tis\"\t\"'-\"\t-1\t\"''=1\"\t\t\t\t\t\t\t\t\t\r\n"));
    Uebersetzungsspeicher wieder;
    // Read into a second memory, so the comparison below tests what the file carries and not what
    // s still holds.
    ASSERT_TRUE(wieder.load_Datei(false, "de", alles));
    // Has to stop the test on a mismatch, because the loop and the comment checks index both
    // texts.
    ASSERT_EQ(wieder.get_Anzahl_Texte(), 2u);
    for (size_t i = 0; i < 2; ++i)
        for (const char* code : {"de", "en"})
            EXPECT_EQ(wieder.get_Text(i, code), s.get_Text(i, code)) << i << code;
    EXPECT_EQ(wieder.Texte[0].Kommentar, "@K");
    EXPECT_EQ(wieder.Texte[1].Kommentar, "-");
}

TEST(Speicheraustausch, ExportThatCannotBeWrittenSaysSoAndReturnsFalse)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"Eins", u"", u"", -1}});
    // The folder fehlt does not exist. The export must fail and report it, not create the folder.
    const wxString pfad = u.home.file("fehlt/datei");
    EXPECT_FALSE(s.export_Speicher_nach(pfad));
    EXPECT_FALSE(s.export_Uebersetzertexte_nach(pfad, "de", "en", false));
    // Each failed export reports once. The first message names the path with its ending, which
    // shows that the ending is added before the write is tried.
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0], "Die Datei " + pfad + ".csv konnte nicht gespeichert werden.");
    EXPECT_EQ(u.Titel[0], "Nerrowa");
    EXPECT_FALSE(wxFileName::DirExists(u.home.file("fehlt")));
}

TEST(Speicheraustausch, ImportFilesAreRecognisedByTheirFirstLine)
{
    struct Fall
    {
        std::string bytes;
        bool speicher, uebersetzer;
    };
    // An empty file, with or without a mark, passes as a memory file. A translator header needs
    // the exact German words, two supported codes and nothing behind the target: one trailing TAB
    // is already too much, while source and target may be the same.
    const Fall faelle[] = {
        {utf16le(u"de\ten\t[comment]\r\nA\tB\tC\r\n"), true, false},
        {"", true, false},
        {utf16le(u""), true, false},
        {utf16le(u"de\tKommentar\tmax. Länge\tfr\nA\t\t3\tB\r\n"), false, true},
        {"de\tKommentar\tmax. L\xC3\xA4nge\tde\n", false, true},  // UTF-8, same codes
        {utf16le(u"de\tComment\tmax. length\tfr\n"), false, false},
        {utf16le(u"de\tKommentar\tmax. Länge\tpl\n"), false, false},
        {utf16le(u"xx\tKommentar\tmax. Länge\tfr\n"), false, false},
        {utf16le(u"de\tKommentar\tmax. Länge\tfr\t\n"), false, false},
        {utf16le(u"de\tKommentar\tmax. Länge\tfr\ten\n"), false, false},
        {utf16le(u"Hallo\n"), false, false},
    };
    for (const Fall& f : faelle) {
        Speicherumgebung u;
        const wxString pfad = u.home.write("import.csv", f.bytes);
        Uebersetzungsspeicher s;
        bool speicher = false, uebersetzer = false;
        // Recognition stays silent for a file that is merely of neither kind; only a file that
        // cannot be decoded, as below, brings up a message.
        s.check_Importdatei(pfad, speicher, uebersetzer);
        EXPECT_EQ(speicher, f.speicher) << f.bytes;
        EXPECT_EQ(uebersetzer, f.uebersetzer) << f.bytes;
        EXPECT_TRUE(u.Meldungen.empty());
    }
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    bool speicher = false, uebersetzer = false;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the d and e would become part of \xBF.
    const wxString kaputt = u.home.write("kaputt.csv", "\xEF\xBB\xBF"
                                                       "de\xFF\n");
    s.check_Importdatei(kaputt, speicher, uebersetzer);
    EXPECT_FALSE(speicher || uebersetzer);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0], "Die Datei " + kaputt + wxString::FromUTF8(" konnte nicht geöffnet werden!"));
}

TEST(Speicheraustausch, TranslatorHeaderMessages)
{
    struct Fall
    {
        std::u16string kopf;
        const char* meldung;
    };
    // In contrast to the silent check of the file kind, the import names the reason. Codes are
    // compared case-sensitively, so FR is refused although fr is supported.
    const Fall faelle[] = {
        {u"de\tComment\tmax. Länge\tfr", "Dateikopf fehlerhaft oder nicht in der Sprache, in der das Programm derzeit "
                                         "ausgeführt wird."},
        {u"pl\tKommentar\tmax. Länge\tfr", "Die Ausgangssprachen \"pl\" wird nicht unterstützt."},
        {u"de\tKommentar\tmax. Länge\tFR", "Die Zielsprache \"FR\" wird nicht unterstützt."},
    };
    for (const Fall& f : faelle) {
        Speicherumgebung u;
        const wxString pfad = u.home.write("t.csv", utf16le(f.kopf + u"\n"));
        Uebersetzungsspeicher s;
        // A faulty header makes the import return false. Faulty rows are reported too, but there
        // the expected result is true.
        EXPECT_FALSE(s.import_Uebersetzerdatei(pfad, true, true));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8(f.meldung) + Nicht_moeglich);
    }
}

TEST(Speicheraustausch, TranslatorFileRoundTripFillsTheTranslations)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    // Drei is already translated, so the exported file has no row for it. Its translation must
    // still be there after the import.
    fuelle(s, {{u"Eins", u"", u"K1", 20}, {u"Zwei \"x\"", u"", u"", -1}, {u"Drei", u"Three", u"", 10}});
    const wxString pfad = u.home.file("fuer_en.csv");
    ASSERT_TRUE(s.export_Uebersetzertexte_nach(pfad, "de", "en", false));
    // The translator fills the last column.
    std::string datei = hvtest::read_file(pfad);
    // The length in front makes the pattern unique: 20 occurs only in the row of Eins and -1 only
    // in that of Zwei. The second value is written quoted, with its inner quotes doubled.
    ersetze(datei, u"20\t\r\n", u"20\tOne \U0001F600\r\n");
    ersetze(datei, u"-1\t\r\n", u"-1\t\"Two \"\"x\"\"\"\r\n");
    u.home.write("fuer_en.csv", datei);

    bool speicher = false, uebersetzer = false;
    // Checking the kind of file needs no loaded memory.
    Uebersetzungsspeicher pruefer;
    pruefer.check_Importdatei(pfad, speicher, uebersetzer);
    ASSERT_TRUE(uebersetzer);
    // Takes translations but not comments. Both rows match a text and its limit exactly, so no
    // take-over question is needed.
    ASSERT_TRUE(s.import_Uebersetzerdatei(pfad, true, false));
    EXPECT_TRUE(s.geaendert);
    EXPECT_EQ(s.get_Text(0, "en"), wxString::FromUTF8("One \xF0\x9F\x98\x80"));
    EXPECT_EQ(s.Texte[0].Kommentar, "K1");
    EXPECT_EQ(s.get_Text(1, "en"), "Two \"x\"");
    EXPECT_EQ(s.get_Text(2, "en"), "Three");
    EXPECT_TRUE(u.Meldungen.empty());
    // And through the memory file back again.
    ASSERT_TRUE(s.save_Datei());
    Uebersetzungsspeicher wieder;
    ASSERT_TRUE(wieder.load_Datei(true, "de"));
    EXPECT_EQ(wieder.get_Text(1, "en"), "Two \"x\"");
    EXPECT_EQ(wieder.get_Text(0, "en"), wxString::FromUTF8("One \xF0\x9F\x98\x80"));
}

TEST(Speicheraustausch, TranslatorRowsThatDoNotFitRefuseTheWholeFile)
{
    struct Fall
    {
        std::u16string zeilen;
        const char* meldung;
    };
    // Each case starts with a row that would fit, to show that nothing is entered before all rows
    // are checked. The limit that counts is the one in the row: Xyz has 3 characters against 2,
    // although the text B in the memory allows 12.
    const Fall faelle[] = {
        {u"A\t\t3\tAbc\r\nB\t\t2\tXyz\r\n", "Eine oder mehrere Texte sind länger als die maximal erlaubten 2 Zeichen."},
        {u"A\t\t3\tAbc\r\nB\t\t12a\tX\r\n", "Maximale Länge von Text \"B\" nicht lesbar."},
        {u"A\t\t3\tAbc\r\nEinTab\tX\r\n", "Maximale Länge von Text \"EinTab\" nicht lesbar."},
    };
    for (const Fall& f : faelle) {
        Speicherumgebung u;
        Uebersetzungsspeicher s;
        fuelle(s, {{u"A", u"", u"", 3}, {u"B", u"", u"", 12}});
        const wxString pfad = u.home.write("t.csv", utf16le(u"de\tKommentar\tmax. Länge\ten\n" + f.zeilen));
        // True does not mean that anything was imported, so a caller cannot tell a refused file by
        // this value.
        EXPECT_TRUE(s.import_Uebersetzerdatei(pfad, true, true));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8(f.meldung) + Nicht_moeglich);
        EXPECT_EQ(s.get_Text(0, "en"), "");
        EXPECT_FALSE(s.geaendert);
    }
    // Comments alone do not read the lengths as a whole: 12a matches the text of length 12.
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"B", u"", u"", 12}});
    const wxString pfad = u.home.write("t.csv", utf16le(u"de\tKommentar\tmax. Länge\ten\nB\tKB\t12a\tX\r\n"));
    EXPECT_TRUE(s.import_Uebersetzerdatei(pfad, false, true));
    EXPECT_EQ(s.Texte[0].Kommentar, "KB");
    EXPECT_EQ(s.get_Text(0, "en"), "");
}

TEST(Speicheraustausch, ExactMatchesWinAndCandidatesFollowTheTakeOverAnswer)
{
    // A row belongs to a text when source text and limit both agree, and of two such rows the
    // later wins: Exact with K2 replaces Erst with K1. The empty line does not end the file, and
    // the last line without a TAB is passed over without a message.
    const std::u16string datei = u"de\tKommentar\tmax. Länge\ten\n"
                                 u"Genau\tK1\t10\tErst\r\n"
                                 u"\r\n"
                                 u"Genau\tK2\t10\tExact\r\n"
                                 u"Genau\tKX\t99\tIgnored\r\n"
                                 u"Ohne\t\t-1\tNo row\r\n"
                                 u"Lang\tKa\t6\tTwo\r\n"
                                 u"Lang\tKb\t7\tLonger\r\n"
                                 u"Lang\tKc\t8\tFour\r\n"
                                 u"Hat\tKh\t9\tNeu\r\n"
                                 u"Zeile ohne Tab\r\n";
    struct Fall
    {
        // 0 takes no candidate, even with overwriting on. With 1 and 2 the text Lang ends up with
        // Four, but its comment tells them apart: Kc comes from the same row as Four, Ka from the
        // first candidate.
        int antwort;
        // Matters only where a translation exists already: Al stays or becomes Neu. The empty
        // comment of Hat is filled with Kh in both cases.
        bool ueberschreiben;
        const char* lang_en;  // "Lang": 4 characters, limit 5, nothing yet
        const char* lang_kommentar;
        const char* hat_en;  // "Hat": 3 characters, limit 5, translated "Al"
        const char* hat_kommentar;
    };
    const Fall faelle[] = {
        {0, true, "", "", "Al", ""},
        {1, false, "Four", "Kc", "Al", "Kh"},  // "Longer" exceeds the limit
        {1, true, "Four", "Kc", "Neu", "Kh"},
        {2, false, "Four", "Ka", "Al", "Kh"},  // the first fills, a nearer one replaces the translation
        {2, true, "Four", "Ka", "Neu", "Kh"},
    };
    for (const Fall& f : faelle) {
        Speicherumgebung u;
        Uebersetzungsspeicher s;
        fuelle(s, {{u"Genau", u"", u"", 10},
                   {u"Lang", u"", u"", 5},
                   {u"Ohne", u"", u"", -1},
                   {u"Genau", u"", u"", 11},
                   {u"Hat", u"Al", u"", 5}});
        const wxString pfad = u.home.write("t.csv", utf16le(datei));
        // Declared inside the loop, so the handler is removed before the next round installs its
        // own.
        Uebernahme frage(f.antwort, f.ueberschreiben);
        EXPECT_TRUE(s.import_Uebersetzerdatei(pfad, true, true));
        // One question covers the whole file, however many texts have candidates.
        EXPECT_EQ(frage.fragen, 1);
        EXPECT_EQ(frage.letzter_modus, 3);
        EXPECT_EQ(s.get_Text(0, "en"), "Exact");
        EXPECT_EQ(s.Texte[0].Kommentar, "K2");
        EXPECT_EQ(s.get_Text(2, "en"), "No row");
        SCOPED_TRACE(testing::Message() << "answer " << f.antwort << " overwrite " << f.ueberschreiben);
        EXPECT_EQ(s.get_Text(1, "en"), f.lang_en);
        EXPECT_EQ(s.Texte[1].Kommentar, wxString(f.lang_kommentar));
        EXPECT_EQ(s.get_Text(4, "en"), f.hat_en);
        EXPECT_EQ(s.Texte[4].Kommentar, wxString(f.hat_kommentar));
        EXPECT_TRUE(s.geaendert);
        EXPECT_TRUE(u.Meldungen.empty());
    }
}

TEST(Speicheraustausch, CancelledTakeOverKeepsTheExactMatchesMarkedChanged)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"A", u"", u"", 3}, {u"B", u"", u"", 3}});
    // A agrees in text and limit and is an exact match. B has limit 4 in the file and 3 in the
    // memory, so it is a candidate and leads to the question.
    const wxString pfad = u.home.write("t.csv", utf16le(u"de\tKommentar\tmax. Länge\ten\nA\t\t3\tX\r\nB\t\t4\tY\r\n"));
    Uebernahme frage(1, false, false);
    // Cancelling is not a failure: the exact match entered before the question stays, and the
    // memory must be marked as changed so that it is saved.
    EXPECT_TRUE(s.import_Uebersetzerdatei(pfad, true, false));
    EXPECT_EQ(frage.fragen, 1);
    EXPECT_EQ(frage.letzter_modus, 1);
    EXPECT_EQ(s.get_Text(0, "en"), "X");
    EXPECT_EQ(s.get_Text(1, "en"), "");
    EXPECT_TRUE(s.geaendert);
}

TEST(Speicheraustausch, MergingAddsMissingTextsOnlyWhenAllFit)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"A", u"a", u"", 3}});
    // The rows stand for: present with the same limit, present with another limit, without source
    // text, new, and new again. Only the second and the fourth are added, which makes 1 + 2 = 3
    // texts.
    const wxString pfad = u.home.write("m.csv", utf16le(u"en\tde\t[length]\t[comment]\r\n"
                                                        u"a2\tA\t3\tK\r\n"
                                                        u"a3\tA\t7\tK7\r\n"
                                                        u"x\t\t-1\t\r\n"
                                                        u"b\tB\t-1\t\r\n"
                                                        u"b\tB\t-1\t\r\n"));
    Uebersetzungsspeicher imp;
    ASSERT_TRUE(imp.load_Datei(false, "de", pfad));
    bool abgeglichen = false;
    // With translations only, the work is handed to the callback. It gets the imported memory
    // itself, compared here by address, and a list with the memory's single text.
    s.merge_Speicher(
        imp, "de", true,
        [&](const Uebersetzungsspeicher& i, const wxString& q, bool ohne_Rueckfrage, std::vector<Speichertext>& kopie) {
            abgeglichen = &i == &imp && q == "de" && ohne_Rueckfrage && kopie.size() == 1;
        });
    EXPECT_TRUE(abgeglichen);
    EXPECT_EQ(s.get_Anzahl_Texte(), 1u);  // translations only adds nothing
    // Adding texts does not go through the callback, so none is given.
    s.merge_Speicher(imp, "de", false, nullptr);
    ASSERT_EQ(s.get_Anzahl_Texte(), 3u);
    EXPECT_EQ(s.get_Text(0, "en"), "a");
    EXPECT_EQ(s.get_Text(1, "en"), "a3");
    EXPECT_EQ(s.Texte[1].Kommentar, "K7");
    EXPECT_EQ(s.get_max_Laenge(1), 7);
    EXPECT_EQ(s.get_Text(2, "de"), "B");
    // An added text must refer to the columns of the memory it now lives in. With those of imp it
    // would depend on an object that may end earlier.
    EXPECT_EQ(s.Texte[2].Spalten, &s.Spalten);
    EXPECT_TRUE(s.geaendert);

    // A copy that no longer fits its limits is dropped.
    const wxString zu_lang = u.home.write("l.csv", utf16le(u"de\ten\t[length]\r\nNeu\tViel zu lang\t3\r\n"));
    Uebersetzungsspeicher imp2;
    // False keeps over-long texts whole on loading; with true they are cut to their limit, and the
    // merge would have nothing to refuse. The text here has 12 characters against a limit of 3.
    ASSERT_TRUE(imp2.load_Datei(false, "de", zu_lang));
    s.merge_Speicher(imp2, "de", false, nullptr);
    EXPECT_EQ(s.get_Anzahl_Texte(), 3u);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0],
              wxString::FromUTF8("Eine oder mehrere Texte sind länger als die maximal erlaubten 3 Zeichen.") +
                  Nicht_moeglich);
}

TEST(Speicheraustausch, ReplacingTakesTheFileOrLeavesEverythingAsItWas)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    fuelle(s, {{u"Alt", u"", u"", -1}});
    // fuelle cleared the flag, and saving an unchanged memory writes nothing, so the file to
    // compare with would stay empty.
    s.geaendert = true;
    ASSERT_TRUE(s.save_Datei());
    const std::string alt = hvtest::read_file(u.speicherdatei());

    const wxString zu_lang = u.home.write("l.csv", utf16le(u"de\ten\t[length]\r\nNeu\tViel zu lang\t3\r\n"));
    // The length check has to come before anything is replaced: both the file on disk and the
    // loaded texts are as before.
    EXPECT_FALSE(s.ersetze_Speicher(zu_lang));
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), alt);
    EXPECT_EQ(s.get_Text(0, "de"), "Alt");

    // Answers the one question of the next attempt. When the list is used up, questions count as
    // confirmed, which the later call with the same file relies on.
    u.Antworten.push_back(wxNO);
    // All default columns are present in default order, so loading completes nothing and the
    // memory file can equal these bytes exactly.
    const std::string neu = utf16le(u"de\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\t[comment]\t[length]\r\nNeu\tNew"
                                    u"\t\t\t\t\t\t\t\t\t\t\t-1\r\n");
    const wxString datei = u.home.write("n.csv", neu);
    EXPECT_FALSE(s.ersetze_Speicher(datei));
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), alt);

    // Drops the messages of the two attempts before, so the count below covers the confirmed one
    // alone.
    u.Meldungen.clear();
    EXPECT_TRUE(s.ersetze_Speicher(datei));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8("Alle Texte und Übersetzungen, die nicht in der importierten Datei "
                                                 "enthalten sind, gehen verloren. Trotzdem fortfahren?"));
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), neu);
    ASSERT_EQ(s.get_Anzahl_Texte(), 1u);
    EXPECT_EQ(s.get_Text(0, "en"), "New");
    // File and memory agree after the replacement, so there is nothing left to save.
    EXPECT_FALSE(s.geaendert);
}

}  // namespace Uebersetzungsspeicher_Austausch_test
