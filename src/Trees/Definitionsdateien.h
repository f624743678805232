#pragma once
// Readers of the description files of the older devices: the bus-object
// definition file ("Can_Objekte2_<lang>": one bus value per line, its item
// code anywhere in the line, the object index in columns 7 to 10, the lock
// flag in column 60, the text from column 70) and the function-name file
// ("Fkt_Bez_<lang>": designation and count lines found by their code). The
// first line of both is a header that is never matched. The touch tree's
// loaders and the logger tree read the same files.
#include "Verschlusselung/CryptTextFile.h"
#include <wx/string.h>
#include <vector>

// Hex helpers of the description-file readers (also declared with the trees):
// false (value unchanged) for a character that is no hex digit, or a text
// shorter than two characters.
bool parse_hex_digit(wxUniChar c, int* wert);
bool parse_hex_byte(const wxString& text, int* wert);

struct Busobjektzeile
{
    int index = 0;   // high byte x 256 + low byte
    int sperre = 0;  // lock flag: 0 or 1
    wxString text;
};

// The columns of a bus-object definition line. False for a line shorter than
// its fixed columns or whose index or lock flag are no hex digits; a lock
// flag other than 0 counts as 1.
bool lies_Busobjektzeile(const wxString& zeile, Busobjektzeile& ziel);
// The designation text of a function-name line holding `code`: the
// characters from two behind the code's length up to the line's last
// character, counted from the line's start wherever the code stands. False
// when the line is too short for it.
bool lies_Bezeichnungstext(const wxString& zeile, const wxString& code, wxString& text);
// One hex digit in column `spalte` of a count line; false when the line ends
// before it or the character is no hex digit.
bool lies_Anzahlziffer(const wxString& zeile, size_t spalte, int& anzahl);

// Every line of a description file from its first on: `verzeichnis` (ending
// with "/") + `stamm` + ".cry" read with the description-file password, or
// + ".txt" when that password is empty. Throws the reader's "File not found".
std::vector<wxString> lies_Definitionsdatei(const wxString& verzeichnis, const wxString& stamm);

// The language part of the description files' names: each of the program's
// nine languages reads its own files, any other code the German ones.
wxString Sprachcode();

// The two description files of one load, both opened before anything else.
class Definitionsdateien
{
public:
    // Opens the function-name file, then the bus-object file, in `verzeichnis`
    // (ending with "/") under their stems: the ".cry" forms with the
    // description-file password, the ".txt" forms when that password is
    // empty. Throws the reader's "File not found".
    void open(const wxString& verzeichnis, const wxString& fkt_bez, const wxString& can_objekte);

    // Every line after the header that contains `code`, in file order, with
    // its columns; damaged lines are skipped.
    std::vector<Busobjektzeile> suche(const wxString& code);
    // The first line after the header of the function-name file that
    // contains `code`; false when none does.
    bool finde_Namenszeile(const wxString& code, wxString& zeile);

private:
    std::vector<wxString> namen;    // function-name file, header first
    std::vector<wxString> objekte;  // bus-object definition file, header first
};
