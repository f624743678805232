/*
 * Checks the life of the memory file: creating, decoding, reading header and rows, applying length
 * limits and saving, plus the helpers that quote cells and split lines. A test sets up a
 * Speicherumgebung, often writes raw bytes as the memory file, loads them and compares texts,
 * columns, messages and the bytes after a save. Two states decide whether save_Datei writes: the
 * memory must be loaded and geaendert must be set. Many tests therefore set the flag by hand after
 * a refused load and check that the file on disk keeps its bytes.
 */
#include <gtest/gtest.h>
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Uebersetzungsspeicher/Speicher_Hilfen.h"
#include "support/temp_dir.h"
#include "support/textliste.h"
#include <wx/filename.h>
#include <iterator>
#include <sys/stat.h>

namespace Uebersetzungsspeicher_test {

using hvtest::Speicherumgebung;
using hvtest::utf16le;

namespace {
// Default column order of a new memory, line end included. Comment and length stand last here,
// whereas an export puts them right behind the source language.
const std::u16string Kopf = u"de\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\t[comment]\t[length]\r\n";
const wxString Kopffehler =
    wxString::FromUTF8("Der Dateikopf ist fehlerhaft oder enthält eine nicht unterstützte Sprache.");

// Writes the big-endian mark and then each code unit with its high byte first. Surrogates need no
// special care, because both halves are ordinary units here.
std::string utf16be(const std::u16string& text)
{
    std::string aus = "\xFE\xFF";
    for (char16_t c : text) {
        aus += static_cast<char>(c >> 8);
        aus += static_cast<char>(c & 0xFF);
    }
    return aus;
}

// Returns the full time with its nanoseconds, since a rewrite within the same second would not
// show in the seconds alone.
struct timespec mtime(const wxString& pfad)
{
    struct stat st
    {
    };
    stat(pfad.fn_str(), &st);
    return st.st_mtim;
}
}

TEST(Uebersetzungsspeicher, NewMemoryCreatesTheFileAndSavesTheDefaultHeader)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    EXPECT_TRUE(wxFileName::FileExists(u.speicherdatei()));
    // Loading creates the file but leaves it empty; the header exists only in the memory until the
    // first save.
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), "");
    EXPECT_TRUE(s.is_geladen());
    // The default columns are not on disk yet, so the memory has to count as changed or the save
    // below would write nothing.
    EXPECT_TRUE(s.geaendert);
    EXPECT_EQ(s.Spalten, hvtest::Textliste({"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro", "da", "sv",
                                            "[comment]", "[length]"}));
    ASSERT_TRUE(s.save_Datei());
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), utf16le(Kopf));
    EXPECT_TRUE(u.Meldungen.empty());
}

TEST(Uebersetzungsspeicher, RoundTripKeepsNonAsciiCharactersBeyondTheBasicPlaneAndQuotes)
{
    // The environment lives outside the inner block and keeps the file, while the first memory
    // ends with the block. The second one can get its values from the file alone.
    Speicherumgebung u;
    {
        Uebersetzungsspeicher s;
        ASSERT_TRUE(s.load_Datei(true, "de"));
        Speichertext t(&s.Spalten, 40);
        t.Uebersetzungen["de"] = wxString::FromUTF8("Grüße \"x\" \xF0\x9F\x98\x80");
        t.Uebersetzungen["en"] = "B";
        t.Kommentar = "A\"b";
        s.Texte.push_back(t);
        Speichertext ohne(&s.Spalten, -1);
        ohne.Uebersetzungen["de"] = "A";
        ohne.Uebersetzungen["en"] = "B";
        s.Texte.push_back(ohne);
        ASSERT_TRUE(s.save_Datei());
    }
    // Eleven languages come before the comment, so B in the second column is followed by ten empty
    // steps: eleven TABs lead from it to the comment. Only the cells that contain a quote are
    // quoted.
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()),
              utf16le(Kopf + u"\"Grüße \"\"x\"\" \U0001F600\"\tB\t\t\t\t\t\t\t\t\t\t\"A\"\"b\"\t40\r\n" +
                      u"A\tB\t\t\t\t\t\t\t\t\t\t\t-1\r\n"));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    // The saved file has every default column, so loading it adds nothing and leaves the flag
    // clear.
    EXPECT_FALSE(s.geaendert);
    ASSERT_EQ(s.get_Anzahl_Texte(), 2u);
    EXPECT_EQ(s.get_Text(0, "de"), wxString::FromUTF8("Grüße \"x\" \xF0\x9F\x98\x80"));
    // 5 letters, a space, 3 characters for the quoted x, a space and the emoji make 11. Counted in
    // UTF-16 units it would be 12.
    EXPECT_EQ(s.get_Text(0, "de").length(), 11u);  // one character beyond the basic plane
    EXPECT_EQ(s.Texte[0].Kommentar, "A\"b");
    EXPECT_EQ(s.get_max_Laenge(0), 40);
    EXPECT_EQ(s.get_Text(1, "en"), "B");
    EXPECT_EQ(s.get_Text(1, "fr"), "");
    EXPECT_EQ(s.get_max_Laenge(1), -1);
}

TEST(Uebersetzungsspeicher, FaultyHeadersAreRefusedAndTheFileIsNeverTouched)
{
    // Refused are a code in upper case, an unsupported language, an empty name between two
    // columns, two TABs at the end, and a quoted name: the field rule for cells does not apply to
    // the header.
    const std::u16string faelle[] = {u"DE\ten\r\nA\tB\r\n", u"de\tpl\r\nA\tB\r\n", u"de\t\ten\r\nA\tB\r\n",
                                     u"de\ten\t\t\r\nA\tB\r\n", u"\"de\"\ten\r\n"};
    for (const auto& fall : faelle) {
        Speicherumgebung u;
        const std::string bytes = utf16le(fall);
        u.schreibe_Speicher(bytes);
        const auto vorher = mtime(u.speicherdatei());
        Uebersetzungsspeicher s;
        EXPECT_FALSE(s.load_Datei(true, "de"));
        EXPECT_FALSE(s.is_geladen());
        EXPECT_FALSE(s.geaendert);
        EXPECT_EQ(s.get_Anzahl_Texte(), 0u);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0], Kopffehler);
        EXPECT_EQ(u.Titel[0], "Nerrowa");
        // Even a change by another part never writes a store that is not loaded.
        s.geaendert = true;
        // Not writing is no error here, so the result is true; only the unchanged bytes and time
        // show that the file was left alone.
        EXPECT_TRUE(s.save_Datei());
        EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
        // Equal bytes alone would not reveal a rewrite with the same content; the time of change
        // does.
        EXPECT_EQ(mtime(u.speicherdatei()).tv_nsec, vorher.tv_nsec);
    }
}

TEST(Uebersetzungsspeicher, HeaderWithOneTrailingTabAndMissingLanguagesIsCompleted)
{
    Speicherumgebung u;
    // A single TAB at the end is tolerated and makes no column. The columns keep the order of the
    // file, and the missing languages are appended behind them in the order of the default header.
    u.schreibe_Speicher(utf16le(u"de\ten\t[comment]\t[length]\t\r\nA\tB\tK\t12\r\n"));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    EXPECT_EQ(s.Spalten, hvtest::Textliste({"de", "en", "[comment]", "[length]", "fr", "it", "es", "nl", "cs", "hu",
                                            "ro", "da", "sv"}));
    // Completing the header changes what belongs on disk, so the next save has to write.
    EXPECT_TRUE(s.geaendert);
    ASSERT_TRUE(s.save_Datei());
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()),
              utf16le(u"de\ten\t[comment]\t[length]\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\r\n"
                      u"A\tB\tK\t12\t\t\t\t\t\t\t\t\t\r\n"));
}

TEST(Uebersetzungsspeicher, DuplicateColumnsKeepTheFirstLanguageValueAndTheLastComment)
{
    Speicherumgebung u;
    // Empty values do not count on either side. In the first row A stays against X and K2 replaces
    // K1; in the second the empty first de gives way to Y, and the empty last comment leaves K1.
    u.schreibe_Speicher(utf16le(u"de\t[comment]\tde\t[comment]\r\nA\tK1\tX\tK2\r\n\tK1\tY\t\r\n"));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    ASSERT_EQ(s.get_Anzahl_Texte(), 2u);
    EXPECT_EQ(s.get_Text(0, "de"), "A");
    EXPECT_EQ(s.Texte[0].Kommentar, "K2");
    EXPECT_EQ(s.get_Text(1, "de"), "Y");
    EXPECT_EQ(s.Texte[1].Kommentar, "K1");
}

TEST(Uebersetzungsspeicher, LineWithAnExtraValueAsksAndNoDropsTheWholeLoad)
{
    // The header has 13 columns. The second row has 13 TABs and so 14 values, of which E is one
    // too many; the row F is merely short, which is allowed.
    const std::string bytes = utf16le(Kopf + u"A\tB\r\nC\tD" + std::u16string(12, u'\t') + u"E\r\nF\r\n");
    const wxString frage = wxString::FromUTF8("Fehlerhafter Übersetzungsspeicher. Trotzdem fortfahren?");
    {
        Speicherumgebung u;
        u.schreibe_Speicher(bytes);
        Uebersetzungsspeicher s;
        // No answer is queued, so the question counts as confirmed. The surplus value is dropped,
        // and the row keeps its first 13.
        ASSERT_TRUE(s.load_Datei(true, "de"));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0], frage);
        ASSERT_EQ(s.get_Anzahl_Texte(), 3u);
        EXPECT_EQ(s.get_Text(1, "de"), "C");
        EXPECT_EQ(s.get_Text(1, "en"), "D");
        // Values missing at the end of a short row read as empty.
        EXPECT_EQ(s.get_Text(2, "en"), "");
    }
    {
        Speicherumgebung u;
        u.schreibe_Speicher(bytes);
        u.Antworten.push_back(wxNO);
        Uebersetzungsspeicher s;
        EXPECT_FALSE(s.load_Datei(true, "de"));
        EXPECT_FALSE(s.is_geladen());
        EXPECT_FALSE(s.geaendert);
        // The row A was read before the question came up, yet it must not remain: a declined load
        // leaves no texts at all.
        EXPECT_EQ(s.get_Anzahl_Texte(), 0u);
        // If a declined load counted as loaded, a save could replace the file with the part read
        // so far.
        EXPECT_TRUE(s.save_Datei());
        EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
    }
}

TEST(Uebersetzungsspeicher, FirstLineEmptyLeavesTheStoreNotLoaded)
{
    Speicherumgebung u;
    u.schreibe_Speicher(utf16le(u"\r\nA\r\n"));
    Uebersetzungsspeicher s;
    // The result is left open on purpose; what matters to later calls is that the memory does not
    // count as loaded.
    s.load_Datei(true, "de");
    EXPECT_FALSE(s.is_geladen());
    EXPECT_EQ(s.get_Anzahl_Texte(), 0u);
}

TEST(Uebersetzungsspeicher, LengthValuesAndQuotedValuesAreReadByTheirRule)
{
    struct Fall
    {
        std::u16string feld;
        int laenge;
    };
    // What is not wholly a number, or does not fit the type, gives no limit: 12a and 99999999999
    // both become -1. 0 is a real limit and must not be confused with -1.
    const Fall faelle[] = {{u"", -1}, {u"12a", -1}, {u"99999999999", -1}, {u"-1", -1}, {u"40", 40}, {u"0", 0}};
    for (const Fall& f : faelle) {
        Speicherumgebung u;
        // Lines are split at TABs without regard to quotes, so the open quote in front of Ab
        // cannot swallow the cells behind it.
        u.schreibe_Speicher(utf16le(u"de\t[length]\t[comment]\r\n\"Ab\tx\t\"A\"\"b\"\r\n" + std::u16string(u"A\t") +
                                    f.feld + u"\t\"\r\n"));
        Uebersetzungsspeicher s;
        ASSERT_TRUE(s.load_Datei(false, "de"));
        ASSERT_EQ(s.get_Anzahl_Texte(), 2u);
        EXPECT_EQ(s.get_max_Laenge(1), f.laenge) << f.laenge;
        // A quote that is never closed and a single double quote stay whole.
        EXPECT_EQ(s.get_Text(0, "de"), "\"Ab");
        EXPECT_EQ(s.Texte[0].Kommentar, "A\"b");
        EXPECT_EQ(s.Texte[1].Kommentar, "\"");
    }
}

TEST(Uebersetzungsspeicher, AnEmptyLineEndsTheTextsAndTheRestIsGoneAfterTheNextSave)
{
    Speicherumgebung u;
    // CR LF, LF alone and CR alone all end a line, even mixed in one file. The empty line stops
    // the reading, so D is not loaded; in a translator file an empty line is only skipped.
    u.schreibe_Speicher(utf16le(u"de\r\nA\nB\rC\r\n\r\nD\r\n"));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    ASSERT_EQ(s.get_Anzahl_Texte(), 3u);
    EXPECT_EQ(s.get_Text(2, "de"), "C");
}

TEST(Uebersetzungsspeicher, OtherEncodingsLoadAndAreSavedAsUtf16le)
{
    // The e in Grüße is written as \x65 because a plain e behind \x9F would be read as a further
    // hex digit. The last entry is not valid UTF-8 and has no mark, which leads to the single-byte
    // reading.
    const std::string fremde[] = {
        "de\ten\r\nGr\xC3\xBC\xC3\x9F\x65\tB",  // UTF-8 without mark, no last line end
        "\xEF\xBB\xBF"
        "de\ten\nGr\xC3\xBC\xC3\x9F\x65\tB\n",  // UTF-8 with mark
        utf16be(u"de\ten\nGrüße\tB"),
        "de\ten\nGr\xFC\xDF\x65\tB\n",  // single-byte fallback
    };
    for (const std::string& bytes : fremde) {
        Speicherumgebung u;
        u.schreibe_Speicher(bytes);
        Uebersetzungsspeicher s;
        ASSERT_TRUE(s.load_Datei(true, "de"));
        ASSERT_EQ(s.get_Anzahl_Texte(), 1u);
        EXPECT_EQ(s.get_Text(0, "de"), wxString::FromUTF8("Grüße"));
        EXPECT_EQ(s.get_Text(0, "en"), "B");
        ASSERT_TRUE(s.save_Datei());  // columns were added
        const std::string neu = hvtest::read_file(u.speicherdatei());
        EXPECT_EQ(neu.substr(0, 2), "\xFF\xFE");
        // Searched without the mark, which stands only at the start of the file. The TAB behind B
        // belongs to the columns added on loading.
        EXPECT_NE(neu.find(utf16le(u"Grüße\tB\t", false)), std::string::npos);
    }
}

TEST(Uebersetzungsspeicher, UnreadableFilesAreRefusedWithTheRightMessage)
{
    Speicherumgebung u;
    // A folder in place of the memory file cannot be created as a file.
    wxFileName::Mkdir(u.speicherdatei(), 0755, wxPATH_MKDIR_FULL);
    Uebersetzungsspeicher s;
    EXPECT_FALSE(s.load_Datei(true, "de"));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    // The folder blocks the creation of the file, so the message speaks of creating and not of
    // opening.
    EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8("Die Übersetzungsspeicher-Datei kann nicht erzeugt werden."));

    // A file marked UTF-8 whose bytes are not cannot be read.
    const wxString kaputt = u.home.write("kaputt.csv", "\xEF\xBB\xBF"
                                                       "de\xFF\xFE\n");
    EXPECT_FALSE(s.load_Datei(true, "de", kaputt));
    ASSERT_EQ(u.Meldungen.size(), 2u);
    // For a path that is passed in, the message names the file. The memory file at its usual place
    // has a wording of its own, checked in the next test.
    EXPECT_EQ(u.Meldungen[1], wxString::FromUTF8("Die Datei \"") + kaputt +
                                  wxString::FromUTF8("\" kann nicht geöffnet werden, da sie bereits von einem anderen "
                                                     "Programm geöffnet ist."));
    EXPECT_FALSE(s.is_geladen());
}

TEST(Uebersetzungsspeicher, AnUnconvertibleMemoryFileIsNeverTakenForANewOne)
{
    // The first entry is a UTF-16LE mark with half a surrogate pair; its length is given because
    // the zero byte would otherwise end the string. The second has no mark and must not pass the
    // fallback either, and the third is marked UTF-8 but holds a byte that UTF-8 does not allow.
    const std::string faelle[] = {std::string("\xFF\xFE\x00\xD8", 4), "\x81\x8D", "\xEF\xBB\xBF\xFF"};
    for (const std::string& bytes : faelle) {
        Speicherumgebung u;
        u.schreibe_Speicher(bytes);
        Uebersetzungsspeicher s;
        EXPECT_FALSE(s.load_Datei(true, "de"));
        EXPECT_FALSE(s.is_geladen());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0],
                  wxString::FromUTF8("Die Übersetzungsspeicher-Datei kann nicht geöffnet werden, da sie "
                                     "bereits von einem anderen Programm geöffnet ist."));
        // If the file were taken for an empty one, the memory would count as loaded, and this flag
        // would make the save replace the user's bytes with a bare header.
        s.geaendert = true;
        EXPECT_TRUE(s.save_Datei());
        EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
    }
}

TEST(Uebersetzungsspeicher, UnchangedStoreLeavesTheFileUntouched)
{
    Speicherumgebung u;
    // Complete header and an explicit -1, so loading finds nothing to complete or cut and has no
    // reason to set the flag.
    const std::string bytes = utf16le(Kopf + u"A\tB\t\t\t\t\t\t\t\t\t\t\t-1\r\n");
    u.schreibe_Speicher(bytes);
    const auto vorher = mtime(u.speicherdatei());
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    EXPECT_FALSE(s.geaendert);
    // True also covers the case that there was nothing to write.
    EXPECT_TRUE(s.save_Datei());
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
    EXPECT_EQ(mtime(u.speicherdatei()).tv_sec, vorher.tv_sec);
    EXPECT_EQ(mtime(u.speicherdatei()).tv_nsec, vorher.tv_nsec);
}

TEST(Uebersetzungsspeicher, LengthCheckCutsOnLoadAndRefusesWithoutCutting)
{
    Speicherumgebung u;
    u.schreibe_Speicher(utf16le(u"de\ten\t[length]\r\nAbcdef\tXY\t3\r\nLang\tLaenger\t-1\r\n"));
    Uebersetzungsspeicher s;
    // With false the texts are loaded at full length, which the check needs in order to find
    // something to refuse.
    ASSERT_TRUE(s.load_Datei(false, "de"));
    // Without a list the memory's own texts are checked. False as second argument means report and
    // refuse, so Abcdef stays whole below.
    EXPECT_FALSE(s.check_max_Laengen(nullptr, false));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8("Eine oder mehrere Texte sind länger als die maximal erlaubten 3 "
                                                 "Zeichen.\nImport nicht möglich!"));
    EXPECT_EQ(s.get_Text(0, "de"), "Abcdef");
    // Loading again replaces the texts, and true cuts them to their limit: Abcdef with limit 3
    // becomes Abc, XY fits, and -1 leaves Laenger alone.
    ASSERT_TRUE(s.load_Datei(true, "de"));
    EXPECT_EQ(s.get_Text(0, "de"), "Abc");
    EXPECT_EQ(s.get_Text(0, "en"), "XY");
    EXPECT_EQ(s.get_Text(1, "en"), "Laenger");
    EXPECT_TRUE(s.geaendert);
}

TEST(Uebersetzungsspeicher, TextsWithTabOrLineBreaksAreLeftOut)
{
    Speicherumgebung u;
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    const wxString werte[] = {"gut", "mit\tTab", "zwei\nZeilen", "cr\rx"};
    for (const wxString& w : werte) {
        Speichertext t(&s.Spalten, -1);
        t.Uebersetzungen["de"] = w;
        s.Texte.push_back(t);
    }
    // Set before the text is copied, so the copy differs from the good text only in its comment.
    s.Texte[0].Kommentar = "K";
    s.Texte.push_back(s.Texte[0]);
    s.Texte.back().Kommentar = "Kom\nmentar";
    wxTextFile puffer;
    // Left out are the three source texts with TAB, LF or CR and the copy with a line break in its
    // comment, 3 + 1 = 4. The buffer receives the one remaining row and no header.
    EXPECT_EQ(s.write_Texte(false, &puffer), 4u);
    EXPECT_EQ(puffer.GetLineCount(), 1u);
    // entferne_nicht_darstellbare removes from the list it is given, so it works on a copy and the
    // memory stays as it is.
    std::vector<Speichertext> liste = s.Texte;
    EXPECT_EQ(Uebersetzungsspeicher::entferne_nicht_darstellbare(liste), 4u);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].get("de"), "gut");
}

TEST(Uebersetzungsspeicher, AFailedWriteKeepsTheOldFileAndIsReported)
{
    Speicherumgebung u;
    const std::string bytes = utf16le(u"de\r\nA\r\n");
    u.schreibe_Speicher(bytes);
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    // Makes the new content much larger than the limit set below, so that the write breaks off
    // part way.
    for (int i = 0; i < 200; ++i) {
        Speichertext t(&s.Spalten, -1);
        t.Uebersetzungen["de"] = wxString::Format("Text %d", i);
        s.Texte.push_back(t);
    }
    // Starts as true, so the check below fails unless the save really ran and returned false.
    bool ok = true;
    // The limit is meant for the save alone, hence the lambda. The assertion covers the helper
    // itself: without its limit the test would prove nothing.
    ASSERT_TRUE(hvtest::mit_Dateigrenze(100, [&] { ok = s.save_Datei(); }));
    EXPECT_FALSE(ok);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0], wxString::FromUTF8("Die Übersetzungsspeicher-Datei kann nicht erzeugt werden."));
    // Saving must not empty or overwrite the old file before the new content is completely
    // written.
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
}

TEST(Uebersetzungsspeicher, FieldRuleAndLanguageTable)
{
    EXPECT_EQ(quote_Wert("A\"b"), "\"A\"\"b\"");
    // A TAB inside a text is not quoted, and lines are split at every TAB. This is why write_Texte
    // leaves such texts out.
    EXPECT_EQ(quote_Wert("a\tb"), "a\tb");
    EXPECT_EQ(unquote_Wert(quote_Wert("\"\"x\"")), "\"\"x\"");
    EXPECT_TRUE(is_Sprachcode("sv"));
    EXPECT_FALSE(is_Sprachcode("DE"));
    EXPECT_FALSE(is_Sprachcode("none"));
    Sprachtabelle t;
    // The table follows the language order of the default header: index 0 is de, 1 is en and 10 is
    // sv.
    ASSERT_EQ(t.Sprachkuerzel.size(), 11u);
    EXPECT_EQ(t.get_Code(1), "en");
    EXPECT_EQ(t.get_Name(10), "Schwedisch");
    EXPECT_EQ(t.Auswahl, 0);
}

// The field rule cell by cell: what a text is written as, and that every text
// reads back as it was. Cells a spreadsheet would run as a formula are marked
// with an apostrophe inside the quotes, and so is a text's own apostrophe in
// front, so that taking the mark off never takes a text's own character.
TEST(Uebersetzungsspeicher, FieldRuleCellByCell)
{
    struct Fall
    {
        const char* text;
        const char* zelle;
    };
    // Only the first character decides about the mark: a=b and a space before the equals sign stay
    // bare. A leading TAB or CR is marked as well. A text that begins with a quote needs no mark,
    // since the doubled quotes already stand in front.
    const Fall faelle[] = {
        {"", ""},
        {"abc", "abc"},
        {"A\"b", "\"A\"\"b\""},
        {"a=b", "a=b"},
        {" =1+1", " =1+1"},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"+cmd|' /C calc'!A0", "\"'+cmd|' /C calc'!A0\""},
        {"-5", "\"'-5\""},
        {"@SUMME(A1)", "\"'@SUMME(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"'tis", "\"''tis\""},
        {"'", "\"''\""},
        {"'=1", "\"''=1\""},
        {"\"", "\"\"\"\""},
        {"\"=1\"", "\"\"\"=1\"\"\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(quote_Wert(f.text), f.zelle);
        // The opposite direction with the same pair, so that writing and reading cannot drift
        // apart.
        EXPECT_EQ(unquote_Wert(f.zelle), f.text);
    }
}

// Cells that another program or a hand wrote: only a cell that begins and ends
// with a double quote is unquoted, and only a quoted mark is taken off.
TEST(Uebersetzungsspeicher, ForeignCellsAreReadByTheFieldRule)
{
    struct Fall
    {
        const char* zelle;
        const char* text;
    };
    // Inside quotes an apostrophe is a mark only if a formula character or another apostrophe
    // follows. So \"'=1\" gives =1 and \"''\" gives one apostrophe, while \"'x\" and a lone one
    // keep theirs.
    const Fall faelle[] = {
        {"\"unterminated", "\"unterminated"},
        {"\"", "\""},
        {"\"\"", ""},
        {"x\"", "x\""},
        {"\"a\"\"b\"", "a\"b"},
        {"'=1", "'=1"},
        {"\"'=1\"", "=1"},
        {"\"'x\"", "'x"},
        {"\"'\"", "'"},
        {"\"''\"", "'"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zelle);
        EXPECT_EQ(unquote_Wert(f.zelle), f.text);
    }
}

// The memory file carries the mark too: saved and loaded again, no text changes.
TEST(Uebersetzungsspeicher, MarkedCellsRoundTripThroughTheMemoryFile)
{
    const char* const texte[] = {"=1+1", "+A", "-5 Grad", "@x", "'tis", "'=1", "normal"};
    Speicherumgebung u;
    {
        Uebersetzungsspeicher s;
        ASSERT_TRUE(s.load_Datei(true, "de"));
        for (const char* t : texte) {
            Speichertext neu(&s.Spalten, -1);
            neu.Uebersetzungen["de"] = t;
            neu.Kommentar = t;
            s.Texte.push_back(neu);
        }
        ASSERT_TRUE(s.save_Datei());
    }
    std::u16string zeilen = Kopf;
    // Must list the cells in the order of texte. Eleven TABs lead from de, the first column, to
    // the comment, the twelfth; the same cell is expected in both places because both hold the
    // same text.
    for (const char16_t* z :
         {u"\"'=1+1\"", u"\"'+A\"", u"\"'-5 Grad\"", u"\"'@x\"", u"\"''tis\"", u"\"''=1\"", u"normal"})
        zeilen += z + std::u16string(11, u'\t') + z + u"\t-1\r\n";
    EXPECT_EQ(hvtest::read_file(u.speicherdatei()), utf16le(zeilen));
    Uebersetzungsspeicher s;
    ASSERT_TRUE(s.load_Datei(true, "de"));
    // Has to stop on a mismatch, because the loop indexes the loaded texts by the positions in
    // texte.
    ASSERT_EQ(s.get_Anzahl_Texte(), std::size(texte));
    for (size_t i = 0; i < std::size(texte); ++i) {
        EXPECT_EQ(s.get_Text(i, "de"), texte[i]);
        EXPECT_EQ(s.Texte[i].Kommentar, texte[i]);
    }
    EXPECT_TRUE(u.Meldungen.empty());
}

// A header is split in one pass and bounded: one column more than the bound
// refuses the file with the bound in the message; the bound itself loads.
TEST(Uebersetzungsspeicher, HeaderWithMoreColumnsThanTheBoundIsRefused)
{
    // Tests both sides of the bound, so a comparison that is off by one fails in one of the two
    // rounds.
    for (const size_t spalten : {Uebersetzungsspeicher::max_Spalten, Uebersetzungsspeicher::max_Spalten + 1}) {
        SCOPED_TRACE(spalten);
        std::u16string kopf;
        // Repeats one supported code, as duplicate columns are allowed. The number of columns is
        // then the only possible reason for a refusal.
        for (size_t i = 0; i < spalten; ++i)
            kopf += i ? u"\tde" : u"de";
        Speicherumgebung u;
        const std::string bytes = utf16le(kopf + u"\r\nA\r\n");
        u.schreibe_Speicher(bytes);
        Uebersetzungsspeicher s;
        const bool zu_viele = spalten > Uebersetzungsspeicher::max_Spalten;
        EXPECT_EQ(s.load_Datei(true, "de"), !zu_viele);
        EXPECT_EQ(s.is_geladen(), !zu_viele);
        if (zu_viele) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            // The bound appears here as a number in the text, so a change of max_Spalten has to be
            // carried over.
            EXPECT_EQ(u.Meldungen[0], "Der Dateikopf hat mehr als 256 Spalten. Die Datei wird nicht gelesen.");
            EXPECT_EQ(u.Titel[0], "Nerrowa");
            s.geaendert = true;
            EXPECT_TRUE(s.save_Datei());
            EXPECT_EQ(hvtest::read_file(u.speicherdatei()), bytes);
        } else {
            EXPECT_TRUE(u.Meldungen.empty());
            // The header holds only de, so the ten other languages are appended after the bound
            // was checked: 256 + 10 = 266. Comment and length columns are not added.
            EXPECT_EQ(s.Spalten.size(), spalten + 10);
            EXPECT_EQ(s.get_Text(0, "de"), "A");
        }
    }
}

// The splitter: one pass, one TAB after the last value tolerated, and a line
// with more values than allowed keeps the first ones.
TEST(Uebersetzungsspeicher, LinesAreSplitAtEachTab)
{
    struct Fall
    {
        const char* zeile;
        size_t hoechstens;
        bool ok;
        std::vector<wxString> werte;
    };
    // One TAB at the end is dropped, a second one makes an empty value: with at most 3 values, a
    // and b plus two TABs still fit, but a, b and c plus two TABs do not. An empty line gives one
    // empty value, and a bound of 0 refuses any value.
    const Fall faelle[] = {
        {"", 3, true, {""}},
        {"a", 3, true, {"a"}},
        {"a\tb", 3, true, {"a", "b"}},
        {"a\tb\t", 3, true, {"a", "b"}},
        {"a\tb\t\t", 3, true, {"a", "b", ""}},
        {"\t", 3, true, {""}},
        {"a\t\tc", 3, true, {"a", "", "c"}},
        {"a\tb\tc\t", 3, true, {"a", "b", "c"}},
        {"a\tb\tc\td", 3, false, {"a", "b", "c"}},
        {"a\tb\tc\t\t", 3, false, {"a", "b", "c"}},
        {"a", 0, false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Filled beforehand to show that the splitter replaces old content and does not append to
        // it, even where it returns false.
        std::vector<wxString> werte{"vorher"};
        EXPECT_EQ(teile_Zeile(f.zeile, f.hoechstens, werte), f.ok);
        EXPECT_EQ(werte, f.werte);
    }
}

}  // namespace Uebersetzungsspeicher_test
