/*
 * Keeps the translation memory in a text file of TAB-separated values whose first line names the
 * columns. load_Datei reads that line into Spalten before any text, because each Speichertext uses
 * the shared list to know which value belongs to which column; save_Datei writes header and texts
 * back in the same order. Quoting, splitting and number parsing are free functions beneath both
 * directions. geaendert marks content that has to be written, and saving does nothing while it is
 * false. Problems are reported in message boxes, and the user may choose to read on past an
 * overlong line.
 */
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include "Basis/Konstanten.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>

namespace {
// The caption of the translation memory's messages is the same in every language.
constexpr const char Speichermeldung_Titel[] = "Nerrowa";
}

int zeige_Speichermeldung(const wxString& text, long stil)
{
    return zeige_Meldung(text, Speichermeldung_Titel, stil);
}

bool is_Sprachcode(const wxString& code)
{
    for (const auto& paar : Sprachpaare)
        if (code == paar.code)
            return true;
    return false;
}

namespace {
// A value that a spreadsheet would run as a formula (some drop a leading TAB
// or CR first), and one that begins with the mark itself, so that taking the
// mark off on reading never takes a text's own apostrophe.
bool braucht_Marke(const wxString& wert)
{
    return !wert.empty() && wxString("=+-@\t\r'").Find(wert[0]) != wxNOT_FOUND;
}
}

wxString quote_Wert(const wxString& wert)
{
    const bool marke = braucht_Marke(wert);
    if (!marke && wert.Find('"') == wxNOT_FOUND)
        return wert;
    // The value =A1 is stored as "'=A1" and a"b as "a""b"; the mark goes inside the quotes, where
    // unquote_Wert looks for it.
    wxString aus = wert;
    aus.Replace("\"", "\"\"");
    return (marke ? "\"'" : "\"") + aus + "\"";
}

wxString unquote_Wert(const wxString& wert)
{
    // With fewer than two characters a lone quote would serve as both the opening and the closing
    // one.
    if (wert.length() < 2 || !wert.StartsWith("\"") || !wert.EndsWith("\""))
        return wert;
    wxString aus = wert.Mid(1, wert.length() - 2);
    aus.Replace("\"\"", "\"");
    // The mark comes off only where quote_Wert would have set it: '=A1 becomes =A1, while a quoted
    // 'abc keeps its apostrophe.
    if (aus.StartsWith("'") && braucht_Marke(aus.Mid(1)))
        aus.Remove(0, 1);
    return aus;
}

bool teile_Zeile(const wxString& zeile, size_t hoechstens, std::vector<wxString>& werte)
{
    werte.clear();
    size_t anfang = 0;
    for (;;) {
        // Checked before the next value is taken: with a limit of 2, three values give the first
        // two and false.
        if (werte.size() == hoechstens)
            return false;
        const size_t tab = zeile.find('\t', anfang);
        werte.push_back(zeile.substr(anfang, tab == wxString::npos ? wxString::npos : tab - anfang));
        // A TAB at the very end closes the last value and opens no empty one, so two values with a
        // trailing TAB still give two.
        if (tab == wxString::npos || tab + 1 == zeile.length())
            return true;
        anfang = tab + 1;
    }
}

bool is_darstellbar(const wxString& wert)
{
    // TAB separates values and CR or LF ends a line; teile_Zeile splits without regard to quotes,
    // so quoting cannot carry them.
    return wert.find_first_of(L"\t\r\n") == wxString::npos;
}

bool lies_ganze_Zahl(const wxString& feld, int& zahl, bool ganzes_Feld)
{
    const std::wstring w = feld.ToStdWstring();
    wchar_t* ende = nullptr;
    errno = 0;
    const long l = std::wcstol(w.c_str(), &ende, 10);
    // Nothing converted, a leftover after the number (only with ganzes_Feld), overflow of long and
    // values outside int all fail and leave zahl untouched; "12 x" gives 12 without ganzes_Feld.
    if (ende == w.c_str() || (ganzes_Feld && *ende != L'\0') || errno == ERANGE || l < INT_MIN || l > INT_MAX)
        return false;
    zahl = static_cast<int>(l);
    return true;
}

bool ist_zu_lang(const wxString& text, int max_laenge)
{
    // The value -1 becomes 4294967295 and so acts as no limit; a text exactly as long as the limit
    // is not too long.
    return text.length() > static_cast<size_t>(static_cast<unsigned>(max_laenge));
}

Sprachtabelle::Sprachtabelle()
{
    // Both arrays are filled in step, so an index means the same language in either.
    for (const auto& paar : Sprachpaare) {
        Sprachkuerzel.Add(paar.code);
        Sprachnamen.Add(wxGetTranslation(paar.name));
    }
}

namespace {
bool is_Sonderspalte(const wxString& spalte)
{
    return spalte == CSV_Kommentar || spalte == CSV_Laenge;
}

wxString Laengentext(int laenge)
{
    return wxString::Format("%d", laenge);
}

// Joins values with TABs and appends them as one CR LF line.
void haenge_Zeile_an(wxTextFile& datei, const wxArrayString& werte)
{
    wxString zeile;
    for (size_t i = 0; i < werte.size(); ++i)
        zeile += (i ? "\t" : "") + werte[i];
    datei.AddLine(zeile, wxTextFileType_Dos);
}
}

// Keeps the pointer, not a copy: the column list must outlive the text.
Speichertext::Speichertext(const wxArrayString* spalten, int max_laenge) : Spalten(spalten), max_Laenge(max_laenge)
{
}

wxString Speichertext::get(const wxString& code) const
{
    const auto it = Uebersetzungen.find(code);
    return it == Uebersetzungen.end() ? wxString() : it->second;
}

bool Speichertext::is_darstellbar() const
{
    if (!::is_darstellbar(Kommentar))
        return false;
    for (const auto& eintrag : Uebersetzungen)
        if (!::is_darstellbar(eintrag.second))
            return false;
    return true;
}

// Reads the line after the current one, which is the header at first. Returns 0 for a text, 1 at
// the end and 2 when the user declines to go on.
int Speichertext::Read(wxTextFile& datei)
{
    const size_t n = datei.GetCurrentLine() + 1;
    if (n >= datei.GetLineCount())
        return 1;
    datei.GoToLine(n);
    const wxString zeile = datei.GetLine(n);
    // An empty line counts as the end; what follows it is not read.
    if (zeile.empty())
        return 1;
    std::vector<wxString> werte;
    // Even for an overlong line werte holds no more values than there are columns, so the index
    // below stays in range.
    const bool vollstaendig = teile_Zeile(zeile, Spalten->size(), werte);
    for (size_t i = 0; i < werte.size(); ++i) {
        const wxString& spalte = (*Spalten)[i];
        const wxString wert = unquote_Wert(werte[i]);
        if (wert.empty())
            continue;
        if (spalte == CSV_Kommentar) {
            Kommentar = wert;
        } else if (spalte == CSV_Laenge) {
            // An unreadable number leaves max_Laenge as it was.
            lies_ganze_Zahl(wert, max_Laenge);
        } else if (get(spalte).empty()) {
            Uebersetzungen[spalte] = wert;
        } else {
            wxLogDebug("translation memory: second value for %s ignored", spalte);
        }
    }
    if (vollstaendig)
        return 0;
    const int antwort = zeige_Speichermeldung(uebersetzt("Fehlerhafter Übersetzungsspeicher.") + " " +
                                                  uebersetzt("Trotzdem fortfahren?"),
                                              wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
    return antwort == wxYES ? 0 : 2;
}

void Speichertext::Write(wxTextFile& datei, const wxString& quellsprache, bool quelle_zuerst) const
{
    wxArrayString werte;
    // The order must be that of write_Kopfzeile with the same flag, or values land under the wrong
    // column.
    if (quelle_zuerst) {
        werte.Add(quote_Wert(get(quellsprache)));
        werte.Add(quote_Wert(Kommentar));
        werte.Add(Laengentext(max_Laenge));
    }
    for (const wxString& spalte : *Spalten) {
        if (quelle_zuerst && (spalte == quellsprache || is_Sonderspalte(spalte)))
            continue;
        if (spalte == CSV_Kommentar)
            werte.Add(quote_Wert(Kommentar));
        else if (spalte == CSV_Laenge)
            werte.Add(Laengentext(max_Laenge));
        else
            werte.Add(quote_Wert(get(spalte)));
    }
    haenge_Zeile_an(datei, werte);
}

wxString Uebersetzungsspeicher::get_Speicherdatei()
{
    return get_Konfigurationsverzeichnis() + "/" + Uebersetzungsspeicher_Datei;
}

bool Uebersetzungsspeicher::load_Datei(bool laengen_pruefen, const wxString& quellsprache, const wxString& pfad)
{
    geaendert = false;
    Texte.clear();
    Quellsprache = quellsprache;
    const wxString name = pfad.empty() ? get_Speicherdatei() : pfad;
    // A missing file is created empty and then read like any other; read_Kopfzeile supplies the
    // columns when there are no lines.
    if (!wxFileName::FileExists(name)) {
        wxFile neu;
        bool ok;
        {
            // Silences the library's own message, since the one below reports the failure; the
            // scope ends before that one is shown.
            wxLogNull still;
            ok = neu.Create(name, false);
        }
        if (!ok) {
            zeige_Speichermeldung(uebersetzt("Die Übersetzungsspeicher-Datei kann nicht erzeugt werden."),
                                  wxOK | wxICON_EXCLAMATION);
            return false;
        }
    }
    wxLogNull still;
    if (!wxFileName::IsFileWritable(name) || !Datei.Lesen(name)) {
        Datei.Close();
        if (pfad.empty())
            zeige_Speichermeldung(uebersetzt("Die Übersetzungsspeicher-Datei kann nicht geöffnet werden, da sie "
                                             "bereits von einem anderen Programm geöffnet ist."),
                                  wxOK | wxICON_EXCLAMATION);
        else
            zeige_Speichermeldung(wxString::Format(uebersetzt("Die Datei \"%s\" kann nicht geöffnet werden, da sie "
                                                              "bereits von einem anderen Programm geöffnet ist."),
                                                   pfad),
                                  wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // The header must come first, as reading a text needs the columns; a refused header skips the
    // texts.
    bool ok = read_Kopfzeile(false) && read_Texte();
    if (ok && laengen_pruefen)
        check_max_Laengen(nullptr, true);
    Datei.Close();
    // A file whose header line is empty gives no usable memory, whatever its lines hold.
    if (!is_geladen())
        Texte.clear();
    return ok;
}

bool Uebersetzungsspeicher::read_Kopfzeile(bool leise)
{
    Spalten.Clear();
    if (!Datei.IsOpened())
        return false;
    if (Datei.GetLineCount() == 0) {
        for (const auto& paar : Sprachpaare)
            Spalten.Add(paar.code);
        Spalten.Add(CSV_Kommentar);
        Spalten.Add(CSV_Laenge);
        // Marks the memory changed so that the next save writes the header.
        geaendert = true;
        return true;
    }
    const wxString zeile = Datei.GetFirstLine();
    if (zeile.empty())
        return true;
    std::vector<wxString> kopf;
    if (!teile_Zeile(zeile, max_Spalten, kopf)) {
        if (!leise)
            zeige_Speichermeldung(
                wxString::Format(uebersetzt("Der Dateikopf hat mehr als %d Spalten. Die Datei wird nicht gelesen."),
                                 int(max_Spalten)),
                wxOK | wxICON_EXCLAMATION);
        return false;
    }
    for (const wxString& spalte : kopf) {
        if (!is_Sprachcode(spalte) && !is_Sonderspalte(spalte)) {
            if (!leise)
                zeige_Speichermeldung(
                    uebersetzt("Der Dateikopf ist fehlerhaft oder enthält eine nicht unterstützte Sprache."),
                    wxOK | wxICON_EXCLAMATION);
            Spalten.Clear();
            return false;
        }
        Spalten.Add(spalte);
    }
    // Missing languages go behind the columns of the file, so the positions of the existing values
    // stay right; teile_Zeile accepts lines with fewer values than columns.
    for (const auto& paar : Sprachpaare) {
        if (Spalten.Index(paar.code) == wxNOT_FOUND) {
            Spalten.Add(paar.code);
            geaendert = true;
        }
    }
    return true;
}

bool Uebersetzungsspeicher::read_Texte()
{
    while (Datei.GetCurrentLine() != Datei.GetLineCount()) {
        // The length stays -1 until a length column supplies one.
        Speichertext text(&Spalten, -1);
        const int ergebnis = text.Read(Datei);
        if (ergebnis == 1)
            return true;
        if (ergebnis == 2) {
            // A declined file leaves no texts or columns, and clearing geaendert keeps save_Datei
            // from writing over it.
            Texte.clear();
            Spalten.Clear();
            geaendert = false;
            return false;
        }
        Texte.push_back(text);
    }
    return true;
}

bool Uebersetzungsspeicher::write_Kopfzeile(bool quelle_zuerst, wxTextFile* ziel)
{
    wxArrayString werte;
    // These three move to the front, and the loop below then skips them.
    if (quelle_zuerst) {
        werte.Add(Quellsprache);
        werte.Add(CSV_Kommentar);
        werte.Add(CSV_Laenge);
    }
    for (const wxString& spalte : Spalten)
        if (!quelle_zuerst || (spalte != Quellsprache && !is_Sonderspalte(spalte)))
            werte.Add(spalte);
    haenge_Zeile_an(ziel ? *ziel : Datei, werte);
    return true;
}

size_t Uebersetzungsspeicher::write_Texte(bool quelle_zuerst, wxTextFile* ziel)
{
    size_t ausgelassen = 0;
    for (const Speichertext& text : Texte) {
        // A TAB or line break in a value would shift the columns or split the line, so such a text
        // is counted instead of written.
        if (text.is_darstellbar())
            text.Write(ziel ? *ziel : Datei, Quellsprache, quelle_zuerst);
        else
            ++ausgelassen;
    }
    return ausgelassen;
}

bool Uebersetzungsspeicher::save_Datei()
{
    // A store that is not loaded holds nothing of the file: writing it would lose the file.
    if (!geaendert || !is_geladen())
        return true;
    // Fills a fresh buffer; the file itself is not touched before Datei.Write.
    Datei.Neu(get_Speicherdatei());
    write_Kopfzeile(false);
    write_Texte(false);
    bool ok;
    {
        wxLogNull still;
        ok = Datei.Write(wxTextFileType_None, wxFONTENCODING_UTF16LE);
    }
    Datei.Close();
    if (!ok) {
        zeige_Speichermeldung(uebersetzt("Die Übersetzungsspeicher-Datei kann nicht erzeugt werden."),
                              wxOK | wxICON_EXCLAMATION);
        return false;
    }
    return true;
}

bool Uebersetzungsspeicher::check_max_Laengen(std::vector<Speichertext>* liste, bool kuerzen)
{
    for (Speichertext& text : liste ? *liste : Texte) {
        for (const wxString& spalte : *text.Spalten) {
            if (is_Sonderspalte(spalte))
                continue;
            const auto it = text.Uebersetzungen.find(spalte);
            if (it == text.Uebersetzungen.end() || !ist_zu_lang(it->second, text.max_Laenge))
                continue;
            if (!kuerzen) {
                zeige_Speichermeldung(
                    wxString::Format(uebersetzt("Eine oder mehrere Texte sind länger als die maximal erlaubten %i "
                                                "Zeichen."),
                                     text.max_Laenge) +
                        "\n" + uebersetzt("Import nicht möglich!"),
                    wxOK | wxICON_EXCLAMATION);
                return false;
            }
            // Reached only with a limit that is not negative, since ist_zu_lang treats -1 as no
            // limit; a limit of 5 turns "Schalter" into "Schal".
            it->second.Truncate(static_cast<size_t>(text.max_Laenge));
            geaendert = true;
        }
    }
    return true;
}

size_t Uebersetzungsspeicher::entferne_nicht_darstellbare(std::vector<Speichertext>& liste)
{
    const size_t vorher = liste.size();
    // remove_if moves the kept texts forward in their order and erase cuts off the remainder; the
    // difference in size is the number removed.
    liste.erase(std::remove_if(liste.begin(), liste.end(), [](const Speichertext& t) { return !t.is_darstellbar(); }),
                liste.end());
    return vorher - liste.size();
}
