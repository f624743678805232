// Exchanging the translation memory with translators and other users: the
// whole-memory and translator CSV files, their recognition and their import.
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Basis/Dateizugang.h"
#include "Basis/Konstanten.h"
#include "Basis/SichereDatei.h"
#include "Basis/uebersetzt.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherTakeOverDlg.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace {
// Holds the one registered question in a function-local static, built on first use. It is returned
// by reference, so set_Uebernahmefrage assigns to the same object that stelle_Uebernahmefrage
// calls.
Uebernahmefrage& uebernahmefrage()
{
    static Uebernahmefrage frage;
    return frage;
}

wxString Importfehler(const wxString& grund)
{
    return grund + "\n" + uebersetzt("Import nicht möglich!");
}

void melde(const wxString& text)
{
    zeige_Speichermeldung(text, wxOK | wxICON_EXCLAMATION);
}

// The two middle titles of a translator header, in the language the program runs in at the moment
// of the call. Export writes them and read_Uebersetzer_Kopfzeile compares against them, so both
// must go on using this function; a file written under another program language is not recognised
// when these words differ.
wxString Uebersetzerkopf_Mitte()
{
    return uebersetzt("Kommentar") + "\t" + uebersetzt("max. Länge");
}

// The save dialog of both exports; empty when cancelled.
wxString waehle_Exportdatei(const wxString& titel)
{
    wxFileDialog dlg(nullptr, titel, wxString(), wxString(),
                     uebersetzt("CSV Unicode (Tabulator-getrennt)") + " (*.csv)|*.csv",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dlg.ShowModal() == wxID_OK ? dlg.GetPath() : wxString();
}

// Writes the finished buffer in one step; the message when that failed.
bool schreibe_Export(HVTextFile& datei)
{
    bool ok;
    {
        // Silences the library's own log messages for this block alone, so that a failed write
        // shows one message, the one below.
        wxLogNull still;
        ok = datei.Write(wxTextFileType_None, wxFONTENCODING_UTF16LE);
    }
    const wxString pfad = datei.GetName();
    datei.Close();
    if (!ok)
        zeige_Speichermeldung(wxString::Format(uebersetzt("Die Datei %s konnte nicht gespeichert werden."), pfad),
                              wxOK | wxICON_WARNING);
    return ok;
}

// The number a field begins with; -1 when it begins with none or one out of range.
int lies_Zahlanfang(const wxString& feld)
{
    // For example "20 characters" gives 20 and "abc" gives -1. The result is used only on success,
    // so whatever the call leaves in the variable on failure does not matter.
    int zahl = -1;
    return lies_ganze_Zahl(feld, zahl, false) ? zahl : -1;
}

// One row of a translator file, its fields taken by position.
struct Uebersetzerzeile
{
    wxString Quelle, Kommentar, Laenge, Uebersetzung;
};

// Finds the fields from both ends of the line: source first, comment second, length last but one,
// translation last. In "Hallo TAB Gruß TAB 20 TAB Hello" the TABs stand at 5, 10 and 13, which
// gives the comment substr(6, 4) and the length substr(11, 2), "20". Further fields between
// comment and length are passed over. The length stays text here, because the import reads it
// strictly in one place and leniently in another.
Uebersetzerzeile zerlege(const wxString& zeile)
{
    Uebersetzerzeile z;
    const size_t erster = zeile.find('\t');
    if (erster == wxString::npos) {
        z.Quelle = z.Uebersetzung = unquote_Wert(zeile);
        return z;
    }
    const size_t letzter = zeile.rfind('\t');
    const size_t zweiter = zeile.find('\t', erster + 1);
    z.Quelle = unquote_Wert(zeile.substr(0, erster));
    z.Kommentar = unquote_Wert(zweiter == wxString::npos ? zeile.substr(erster + 1)
                                                         : zeile.substr(erster + 1, zweiter - erster - 1));
    if (erster == letzter) {
        z.Laenge = zeile.substr(0, erster);
    } else {
        // The search starts just before the last TAB. As the first and last TAB differ here, it
        // finds at least the first one, so the result cannot be npos. Two adjacent TABs give an
        // empty length.
        const size_t vorletzter = zeile.rfind('\t', letzter - 1);
        z.Laenge = zeile.substr(vorletzter + 1, letzter - vorletzter - 1);
    }
    z.Uebersetzung = unquote_Wert(zeile.substr(letzter + 1));
    return z;
}

// The difference of two lengths without a sign, 3 for lengths 5 and 8 in either order. The smaller
// is taken from the larger because the unsigned subtraction would otherwise wrap to a huge value.
size_t abstand(const wxString& text, const wxString& quelle)
{
    const size_t a = text.length(), b = quelle.length();
    return a > b ? a - b : b - a;
}
}

void set_Uebernahmefrage(Uebernahmefrage frage)
{
    // An empty function registered here brings the dialog back, since stelle_Uebernahmefrage tests
    // for a callable target first.
    uebernahmefrage() = std::move(frage);
}

bool stelle_Uebernahmefrage(int modus, int& antwort, bool& ueberschreiben)
{
    if (uebernahmefrage())
        return uebernahmefrage()(modus, antwort, ueberschreiben);
    UebersSpeicherTakeOverDlg dlg(nullptr, modus);
    // On cancel both output values stay as the caller set them; they are filled only after OK.
    if (dlg.ShowModal() != wxID_OK)
        return false;
    dlg.get_Auswahl(antwort, ueberschreiben);
    return true;
}

wxString mit_csv_Endung(const wxString& pfad)
{
    // "liste.txt" becomes "liste.txt.csv", and because case counts, "liste.CSV" becomes
    // "liste.CSV.csv".
    return pfad.AfterLast('.') == "csv" ? pfad : pfad + ".csv";
}

bool Uebersetzungsspeicher::export_Speicher()
{
    const wxString pfad = waehle_Exportdatei(uebersetzt("Übersetzungsspeicher speichern unter"));
    // An empty path means the dialog was cancelled; the short-circuit then returns false before
    // any file is touched.
    return !pfad.empty() && export_Speicher_nach(pfad);
}

bool Uebersetzungsspeicher::export_Uebersetzertexte(const wxString& quellsprache, const wxString& zielsprache,
                                                    bool inkl_uebersetzte)
{
    const wxString pfad = waehle_Exportdatei(uebersetzt("Texte für Übersetzer speichern unter"));
    return !pfad.empty() && export_Uebersetzertexte_nach(pfad, quellsprache, zielsprache, inkl_uebersetzte);
}

bool Uebersetzungsspeicher::export_Speicher_nach(const wxString& pfad, size_t* ausgelassen)
{
    HVTextFile datei;
    datei.Neu(mit_csv_Endung(pfad));
    write_Kopfzeile(true, &datei);
    // The count is handed to the caller before the buffer is written, so it is set even when the
    // export then fails.
    const size_t weg = write_Texte(true, &datei);
    if (ausgelassen)
        *ausgelassen = weg;
    return schreibe_Export(datei);
}

bool Uebersetzungsspeicher::export_Uebersetzertexte_nach(const wxString& pfad, const wxString& quellsprache,
                                                         const wxString& zielsprache, bool inkl_uebersetzte,
                                                         size_t* ausgelassen)
{
    HVTextFile datei;
    datei.Neu(mit_csv_Endung(pfad));
    // The header ends in CR LF as the rows and the memory file do: one line
    // end throughout the file.
    datei.AddLine(quellsprache + "\t" + Uebersetzerkopf_Mitte() + "\t" + zielsprache, wxTextFileType_Dos);
    const size_t weg = add_Uebersetzerzeilen(quellsprache, zielsprache, inkl_uebersetzte, datei);
    if (ausgelassen)
        *ausgelassen = weg;
    return schreibe_Export(datei);
}

// Texts without a source, and already translated ones unless they are wanted, are passed over
// without being counted. The return value covers only texts that belonged in the file but hold a
// TAB, CR or LF. The tests for empty can use the quoted values because quoting leaves an empty
// value empty.
size_t Uebersetzungsspeicher::add_Uebersetzerzeilen(const wxString& quellsprache, const wxString& zielsprache,
                                                    bool inkl_uebersetzte, HVTextFile& datei)
{
    size_t ausgelassen = 0;
    for (const Speichertext& text : Texte) {
        const wxString q = quote_Wert(text.get(quellsprache));
        const wxString z = quote_Wert(text.get(zielsprache));
        if (q.empty() || (!z.empty() && !inkl_uebersetzte))
            continue;
        if (!is_darstellbar(q) || !is_darstellbar(z) || !is_darstellbar(text.Kommentar)) {
            ++ausgelassen;
            continue;
        }
        // The field order must match what zerlege takes apart: source, comment, length,
        // translation. The length is written as a bare number, -1 for a text without a limit,
        // which the import reads back as the same value.
        datei.AddLine(q + "\t" + quote_Wert(text.Kommentar) + "\t" + wxString::Format("%d", text.max_Laenge) + "\t" + z,
                      wxTextFileType_Dos);
    }
    return ausgelassen;
}

// Tries the whole-memory header first and opens the file a second time as a translator file only
// when that fails. An unreadable file gives a message; a readable one of neither kind gives none
// and leaves both flags as they were, so the caller has to report that case.
void Uebersetzungsspeicher::check_Importdatei(const wxString& pfad, bool& speicherdatei, bool& uebersetzerdatei)
{
    wxLogNull still;
    const wxString nicht_lesbar = wxString::Format(uebersetzt("Die Datei %s konnte nicht geöffnet werden!"), pfad);
    if (!Datei.Lesen(pfad)) {
        Datei.Close();
        melde(nicht_lesbar);
        return;
    }
    speicherdatei = read_Kopfzeile(true);
    Datei.Close();
    // Empty columns make is_geladen return false. A store that was loaded before this call
    // therefore no longer counts as loaded afterwards, although its texts are still there.
    Spalten.Clear();
    geaendert = false;
    if (speicherdatei)
        return;
    HVTextFile datei;
    if (!datei.Lesen(pfad)) {
        melde(nicht_lesbar);
        return;
    }
    wxString quelle, ziel;
    uebersetzerdatei = read_Uebersetzer_Kopfzeile(datei, quelle, ziel, true);
}

bool Uebersetzungsspeicher::read_Uebersetzer_Kopfzeile(HVTextFile& datei, wxString& quellsprache, wxString& zielsprache,
                                                       bool leise)
{
    // An empty file has no first line to ask for; the empty string used instead fails the TAB test
    // below.
    const wxString zeile = datei.GetLineCount() ? datei.GetFirstLine() : wxString();
    const size_t erster = zeile.find('\t');
    const size_t letzter = zeile.rfind('\t');
    // The part between the first and the last TAB must equal the two titles joined by their TAB,
    // so a valid header has exactly four fields, such as "de", the two titles and "en". No TAB, or
    // only one, is refused before the substring is taken.
    if (erster == wxString::npos || erster == letzter ||
        zeile.substr(erster + 1, letzter - erster - 1) != Uebersetzerkopf_Mitte()) {
        if (!leise)
            melde(Importfehler(uebersetzt("Dateikopf fehlerhaft oder nicht in der Sprache, in der das Programm "
                                          "derzeit ausgeführt wird.")));
        return false;
    }
    // Assigned before it is checked, so after a false return the output may hold an unsupported
    // code and must not be used.
    quellsprache = zeile.substr(0, erster);
    if (!is_Sprachcode(quellsprache)) {
        if (!leise)
            melde(Importfehler(
                wxString::Format(uebersetzt("Die Ausgangssprachen \"%s\" wird nicht unterstützt."), quellsprache)));
        return false;
    }
    zielsprache = zeile.substr(letzter + 1);
    if (!is_Sprachcode(zielsprache)) {
        if (!leise)
            melde(Importfehler(
                wxString::Format(uebersetzt("Die Zielsprache \"%s\" wird nicht unterstützt."), zielsprache)));
        return false;
    }
    return true;
}

void Uebersetzungsspeicher::merge_Speicher(const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                                           bool nur_Uebersetzungen, const Abgleich& abgleich)
{
    // All work is done on a copy, so one value that is too long rejects the whole merge and leaves
    // the texts as they were. The matching step runs before the missing texts are added, and so
    // sees only texts the memory already had. An empty matching step is allowed and skipped.
    std::vector<Speichertext> kopie = Texte;
    if (abgleich)
        abgleich(importiert, quellsprache, nur_Uebersetzungen, kopie);
    add_fehlende_Texte(importiert, quellsprache, nur_Uebersetzungen, kopie);
    if (check_max_Laengen(&kopie, false))
        Texte = std::move(kopie);
}

void Uebersetzungsspeicher::add_fehlende_Texte(const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                                               bool nur_Uebersetzungen, std::vector<Speichertext>& kopie)
{
    if (nur_Uebersetzungen)
        return;
    for (const Speichertext& imp : importiert.Texte) {
        const wxString quelle = imp.get(quellsprache);
        if (quelle.empty())
            continue;
        bool vorhanden = false;
        // A text is the same only when source and maximum length both agree: "OK" with 10 and "OK"
        // with 20 are two texts. The search runs over the growing copy, so a pair that occurs
        // twice in the import is added once.
        for (const Speichertext& t : kopie)
            vorhanden = vorhanden || (t.get(quellsprache) == quelle && t.max_Laenge == imp.max_Laenge);
        if (vorhanden)
            continue;
        // Bound to this store's columns and not to those of the imported store, because the text
        // keeps a pointer and must outlive the import. Values under columns this store does not
        // have are dropped.
        Speichertext neu(&Spalten, -1);
        for (const wxString& spalte : Spalten)
            if (importiert.Spalten.Index(spalte) != wxNOT_FOUND && !imp.get(spalte).empty())
                neu.Uebersetzungen[spalte] = imp.get(spalte);
        neu.Kommentar = imp.Kommentar;
        neu.max_Laenge = imp.max_Laenge;
        kopie.push_back(neu);
        geaendert = true;
    }
}

bool Uebersetzungsspeicher::ersetze_Speicher(const wxString& pfad)
{
    if (zeige_Speichermeldung(uebersetzt("Alle Texte und Übersetzungen, die nicht in der importierten Datei enthalten "
                                         "sind, gehen verloren.") +
                                  " " + uebersetzt("Trotzdem fortfahren?"),
                              wxYES_NO | wxICON_EXCLAMATION) != wxYES)
        return false;
    // The new file is tried in a store of its own first. If it cannot be loaded or holds a value
    // that is too long, the function ends before the present memory or its file is touched.
    Uebersetzungsspeicher neu;
    if (!neu.load_Datei(false, Quellsprache, pfad) || !neu.check_max_Laengen(nullptr, false))
        return false;
    // Unsaved changes go to the memory file first. The reload below reads that file again, so if
    // the replacement fails, it can bring back these changes too and not just the last saved
    // state.
    save_Datei();
    std::string bytes;
    const bool kopiert = lies_Datei(pfad, bytes);
    // The copy replaces the memory file in one step, so a failure keeps the old memory.
    if (!kopiert || !schreibe_Datei_sicher(get_Speicherdatei(), std::vector<uint8_t>(bytes.begin(), bytes.end())))
        wxLogError(uebersetzt("Die Datei %s konnte nicht gespeichert werden."), get_Speicherdatei());
    load_Datei(true, Quellsprache);
    return true;
}

bool Uebersetzungsspeicher::import_Uebersetzerdatei(const wxString& pfad, bool uebersetzungen, bool kommentare)
{
    HVTextFile datei;
    bool gelesen;
    {
        wxLogNull still;
        gelesen = datei.Lesen(pfad);
    }
    if (!gelesen) {
        melde(wxString::Format(uebersetzt("Die Datei %s konnte nicht geöffnet werden!"), pfad));
        return false;
    }
    wxString quelle, ziel;
    if (!read_Uebersetzer_Kopfzeile(datei, quelle, ziel, false))
        return false;
    import_Uebersetzungen(quelle, ziel, datei, uebersetzungen, kommentare);
    return true;
}

// Works in three stages: check all rows, take over exact matches at once while collecting near
// ones, then settle the near ones by a single question. A row matches a text exactly when source
// and maximum length agree; with the same source but another length it is only a candidate.
bool Uebersetzungsspeicher::import_Uebersetzungen(const wxString& quellsprache, const wxString& zielsprache,
                                                  HVTextFile& datei, bool uebersetzungen, bool kommentare)
{
    // A file whose target is its source would write translations over the source texts.
    if (quellsprache == zielsprache)
        uebersetzungen = false;
    std::vector<Uebersetzerzeile> zeilen;
    for (size_t i = 1; i < datei.GetLineCount(); ++i)
        if (!datei.GetLine(i).empty())
            zeilen.push_back(zerlege(datei.GetLine(i)));

    // This pass comes before any change, so one bad row refuses the whole file with no text
    // altered. It is skipped when only comments are imported, as the maximum length limits
    // translations and not comments.
    if (uebersetzungen) {
        for (const Uebersetzerzeile& z : zeilen) {
            if (z.Laenge.empty())
                continue;
            int n = 0;
            if (!lies_ganze_Zahl(z.Laenge, n)) {
                melde(Importfehler(
                    wxString::Format(uebersetzt("Maximale Länge von Text \"%s\" nicht lesbar."), z.Quelle)));
                return false;
            }
            // Measured against the length given in the row itself: with 10, a translation of 12
            // characters is refused, one of exactly 10 is not.
            if (ist_zu_lang(z.Uebersetzung, n)) {
                melde(Importfehler(wxString::Format(
                    uebersetzt("Eine oder mehrere Texte sind länger als die maximal erlaubten %i Zeichen."), n)));
                return false;
            }
        }
    }

    // Both lists run parallel to the texts by index, so no text may be added or removed until the
    // function ends.
    std::vector<bool> genau(Texte.size(), false);
    std::vector<std::vector<Speichertext>> kandidaten(Texte.size());
    for (const Uebersetzerzeile& z : zeilen) {
        if (z.Quelle.empty())
            continue;
        // An empty length counts as no limit. The lenient reading matters when only comments are
        // imported, since the strict check above has not run then.
        const int n = z.Laenge.empty() ? -1 : lies_Zahlanfang(z.Laenge);
        for (size_t i = 0; i < Texte.size(); ++i) {
            Speichertext& text = Texte[i];
            if (text.get(quellsprache) != z.Quelle)
                continue;
            // For a text "OK" with 10, a row "OK" with 10 is taken over without asking, even over
            // an existing value, while a row "OK" with 20 becomes a candidate. An exact row
            // discards candidates collected earlier and blocks later ones, so the order of rows
            // does not matter here. Among several exact rows the last one wins.
            if (text.max_Laenge == n) {
                if (uebersetzungen)
                    text.Uebersetzungen[zielsprache] = z.Uebersetzung;
                if (kommentare)
                    text.Kommentar = z.Kommentar;
                geaendert = geaendert || uebersetzungen || kommentare;
                genau[i] = true;
                kandidaten[i].clear();
            } else if (!genau[i]) {
                Speichertext k(&Spalten, n);
                k.Kommentar = z.Kommentar;
                k.Uebersetzungen[quellsprache] = z.Quelle;
                k.Uebersetzungen[zielsprache] = z.Uebersetzung;
                kandidaten[i].push_back(k);
            }
        }
    }
    if (!uebersetzungen && !kommentare)
        return true;

    const int modus = uebersetzungen && kommentare ? 3 : uebersetzungen ? 1 : 2;
    bool gefragt = false;
    int antwort = 0;
    bool ueberschreiben = false;
    for (size_t i = 0; i < Texte.size(); ++i) {
        if (kandidaten[i].empty() || genau[i])
            continue;
        Speichertext& text = Texte[i];
        // Both flags are taken before the candidates are tried. Without overwriting, they protect
        // only values the text had beforehand; a value filled in by an earlier candidate may still
        // give way to a better one.
        const bool hatte_U = !text.get(zielsprache).empty();
        const bool hatte_K = !text.Kommentar.empty();
        // The question is put once, at the first text that needs it, and the answer holds for all
        // that follow. A file with exact matches only asks nothing.
        if (!gefragt) {
            gefragt = true;
            if (!stelle_Uebernahmefrage(modus, antwort, ueberschreiben))
                return false;  // the exact matches stay, and the store says so
        }
        const wxString quelle = text.get(quellsprache);
        for (const Speichertext& k : kandidaten[i]) {
            const wxString ku = k.get(zielsprache);
            // Answer 0 matches neither branch, so the candidates change nothing.
            if (antwort == 1) {
                const wxString jetzt = text.get(zielsprache);
                // Only a strictly longer translation goes on, so the earlier of two equally long
                // ones stays. With nothing there before and a sufficient limit, candidates of 4, 7
                // and 5 characters leave the one of 7.
                if (ku.length() <= jetzt.length() || ist_zu_lang(ku, text.max_Laenge))
                    continue;
                if (uebersetzungen && (!hatte_U || ueberschreiben)) {
                    text.Uebersetzungen[zielsprache] = ku;
                    geaendert = true;
                }
                if (kommentare && (!hatte_K || ueberschreiben)) {
                    text.Kommentar = k.Kommentar;
                    geaendert = true;
                }
            } else if (antwort == 2) {
                if (uebersetzungen) {
                    const wxString jetzt = text.get(zielsprache);
                    // An empty translation takes the first candidate; after that only a strictly
                    // smaller distance to the source length counts. For a source of 10 characters,
                    // a candidate of 9 (distance 1) beats a present value of 4 (distance 6), but
                    // replaces one that existed before the import only with the overwrite flag.
                    if (jetzt.empty() ||
                        (abstand(ku, quelle) < abstand(jetzt, quelle) && (!hatte_U || ueberschreiben))) {
                        text.Uebersetzungen[zielsprache] = ku;
                        geaendert = true;
                    }
                }
                if (kommentare &&
                    (text.Kommentar.empty() ||
                     (abstand(ku, quelle) < abstand(text.get(zielsprache), quelle) && (!hatte_K || ueberschreiben)))) {
                    text.Kommentar = k.Kommentar;
                    geaendert = true;
                }
            }
        }
    }
    return true;
}
