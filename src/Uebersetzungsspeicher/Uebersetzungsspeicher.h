#pragma once
// The translation memory: page texts with their translations into the eleven
// languages, a comment and a maximum length each, kept per user in
// "TranslationMemory.csv" (UTF-16LE with byte-order mark, one TAB-separated
// header line of language codes, "[comment]" and "[length]", one line per text).
// The store reads the whole file when loaded and writes it whole when changed.
#include "Uebersetzungsspeicher/HVTextFile.h"
#include <wx/arrstr.h>
#include <wx/hashmap.h>
#include <cstddef>
#include <functional>
#include <vector>

// Shows a message of the translation memory (caption "Nerrowa", no parent) and
// returns the answer.
int zeige_Speichermeldung(const wxString& text, long stil);

// True for one of the eleven language codes (exact, case-sensitive).
bool is_Sprachcode(const wxString& code);
// The field rule: a value holding a double quote is enclosed in double quotes
// with each of its double quotes doubled. A value that begins with "=", "+",
// "-", "@", a TAB, a CR or an apostrophe is enclosed so too, behind an
// apostrophe that keeps a spreadsheet from taking it for a formula. Any other
// value stays as it is.
wxString quote_Wert(const wxString& wert);
// The reading side of the field rule: a value that begins and ends with a
// double quote loses both, then each pair of double quotes becomes one, then
// the apostrophe in front of a value the writer marks is taken off again. Any
// other value, an unterminated quote among them, stays as it is.
wxString unquote_Wert(const wxString& wert);
// The values of a line in one pass, split at each TAB; one TAB after the last
// value ends the line and gives none. False when the line holds more than
// `hoechstens` values; `werte` then holds the first `hoechstens`.
bool teile_Zeile(const wxString& zeile, size_t hoechstens, std::vector<wxString>& werte);
// The file form has no way to carry a TAB, CR or LF inside a value.
bool is_darstellbar(const wxString& wert);

// The eleven languages in their fixed order, with their names in the user's language.
class Sprachtabelle
{
public:
    Sprachtabelle();
    wxString get_Code(unsigned index) const { return Sprachkuerzel[index]; }
    wxString get_Name(unsigned index) const { return Sprachnamen[index]; }

    wxArrayString Sprachkuerzel;
    wxArrayString Sprachnamen;
    int Auswahl = 0;
};

// One text of the memory: its value per column (language code), a comment and
// a maximum length (-1: none; compared as unsigned, so -1 never limits).
class Speichertext
{
public:
    Speichertext(const wxArrayString* spalten, int max_laenge);

    // The value under a language code, empty when there is none.
    wxString get(const wxString& code) const;
    // False when a value or the comment holds a TAB, CR or LF.
    bool is_darstellbar() const;
    // Reads the buffer's next line: 0 read, 1 no further (or an empty) line,
    // 2 the line had more values than columns and the user chose not to go on.
    int Read(wxTextFile& datei);
    // Appends the text as one line ending in CR LF, in column order or with the
    // source text, comment and length first.
    void Write(wxTextFile& datei, const wxString& quellsprache, bool quelle_zuerst) const;

    const wxArrayString* Spalten;
    wxStringToStringHashMap Uebersetzungen;
    wxString Kommentar;
    int max_Laenge;
};

// The take-over question of an import (mode 1 translations, 2 comments, 3 both):
// fills the answer (0 take nothing, 1 prefer the longest fitting text, 2 prefer
// the closest length) and the overwrite flag; false when it was cancelled. It is
// the take-over dialog unless another question is registered (tests answer it
// without a window).
using Uebernahmefrage = std::function<bool(int modus, int& antwort, bool& ueberschreiben)>;
void set_Uebernahmefrage(Uebernahmefrage frage);
bool stelle_Uebernahmefrage(int modus, int& antwort, bool& ueberschreiben);

// A chosen export file name ends in ".csv" (case-sensitive); otherwise it is appended.
wxString mit_csv_Endung(const wxString& pfad);

// A whole decimal number in the range of an int (leading blanks and a sign
// allowed), or with `ganzes_Feld` false the number the field begins with.
bool lies_ganze_Zahl(const wxString& feld, int& zahl, bool ganzes_Feld = true);
class Uebersetzungsspeicher;
// The matching step of a merge: fills and replaces values in a working copy of
// the memory's texts from the imported memory (replacing differing values
// without asking when `ohne_Rueckfrage`).
using Abgleich = std::function<void(const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                                    bool ohne_Rueckfrage, std::vector<Speichertext>& kopie)>;

// Is a maximum length exceeded by a text? Compared as unsigned, so -1 never limits.
bool ist_zu_lang(const wxString& text, int max_laenge);

class Uebersetzungsspeicher
{
public:
    Uebersetzungsspeicher() = default;
    Uebersetzungsspeicher(const Uebersetzungsspeicher&) = delete;
    Uebersetzungsspeicher& operator=(const Uebersetzungsspeicher&) = delete;

    // "TranslationMemory.csv" in the user configuration folder.
    static wxString get_Speicherdatei();
    // The columns a header may have: a memory has thirteen, and a file with
    // repeated ones stays far below this; a longer header is refused before
    // every line is split by it.
    static constexpr size_t max_Spalten = 256;

    // Reads the file (empty path: the memory file, created empty when missing).
    // A damaged or foreign file is refused with a message and leaves the store
    // not loaded, so nothing of it is ever written back.
    bool load_Datei(bool laengen_pruefen, const wxString& quellsprache, const wxString& pfad = wxString());
    // Writes the memory file when the store is loaded and changed; false (after a
    // message) when it could not be written, the old file then staying as it was.
    bool save_Datei();

    bool read_Kopfzeile(bool leise);
    bool read_Texte();
    // Append the header / one line per text to the buffer (the store's own when
    // none is given). Texts that the file form cannot carry are left out;
    // write_Texte returns how many.
    bool write_Kopfzeile(bool quelle_zuerst, wxTextFile* ziel = nullptr);
    size_t write_Texte(bool quelle_zuerst, wxTextFile* ziel = nullptr);

    wxString get_Text(size_t index, const wxString& code) const { return Texte[index].get(code); }
    size_t get_Anzahl_Texte() const { return Texte.size(); }
    int get_max_Laenge(size_t index) const { return Texte[index].max_Laenge; }
    bool is_geladen() const { return !Spalten.IsEmpty(); }
    void clear_neue_Texte() { neue_Texte.clear(); }

    // Every language value longer than its text's maximum length: cut (and the
    // store marked changed), or refused with a message at the first one.
    bool check_max_Laengen(std::vector<Speichertext>* liste, bool kuerzen);
    // Removes the texts the file form cannot carry; returns how many.
    static size_t entferne_nicht_darstellbare(std::vector<Speichertext>& liste);

    // Export: the file dialog, then the file. False when cancelled or not written.
    bool export_Speicher();
    bool export_Uebersetzertexte(const wxString& quellsprache, const wxString& zielsprache, bool inkl_uebersetzte);
    // The same to a chosen path (".csv" appended by its rule); `ausgelassen`
    // receives how many texts the file form could not carry.
    bool export_Speicher_nach(const wxString& pfad, size_t* ausgelassen = nullptr);
    bool export_Uebersetzertexte_nach(const wxString& pfad, const wxString& quellsprache, const wxString& zielsprache,
                                      bool inkl_uebersetzte, size_t* ausgelassen = nullptr);
    // Appends the rows of a translator file; returns how many texts were left out.
    size_t add_Uebersetzerzeilen(const wxString& quellsprache, const wxString& zielsprache, bool inkl_uebersetzte,
                                 HVTextFile& datei);

    // Import: which kind of file is it (both flags false on entry, at most one set)?
    void check_Importdatei(const wxString& pfad, bool& speicherdatei, bool& uebersetzerdatei);
    bool read_Uebersetzer_Kopfzeile(HVTextFile& datei, wxString& quellsprache, wxString& zielsprache, bool leise);
    // Takes a loaded whole-memory file in: `abgleich` is the matching step that
    // fills and replaces values in the working copy, then the missing texts are
    // added, and the copy replaces the texts when every length fits.
    void merge_Speicher(const Uebersetzungsspeicher& importiert, const wxString& quellsprache, bool nur_Uebersetzungen,
                        const Abgleich& abgleich);
    void add_fehlende_Texte(const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                            bool nur_Uebersetzungen, std::vector<Speichertext>& kopie);
    // Replaces the memory file by a whole-memory file after asking, and loads it;
    // false when asked no, or the file was refused (memory and file unchanged).
    bool ersetze_Speicher(const wxString& pfad);
    // Inserts the translations and/or comments of a translator file.
    bool import_Uebersetzerdatei(const wxString& pfad, bool uebersetzungen, bool kommentare);
    bool import_Uebersetzungen(const wxString& quellsprache, const wxString& zielsprache, HVTextFile& datei,
                               bool uebersetzungen, bool kommentare);

    wxArrayString Spalten;
    bool geaendert = false;
    wxString Quellsprache;
    HVTextFile Datei;
    std::vector<Speichertext> Texte;
    std::vector<Speichertext> neue_Texte;
};
