#pragma once
#include <wx/string.h>
#include <cstdint>
#include <vector>

// Line reader of the description files of the device trees. It holds the whole
// (deciphered) text; lines end with CR LF and are decoded from UTF-8.
class CryptTextFile
{
public:
    CryptTextFile();
    ~CryptTextFile();

    // Reads the whole file (mode 0: read; there is no other mode). With a non-empty
    // password the content is an encrypted packet that is opened with it; a packet
    // shorter than 46 bytes or one that fails its check leaves no text (no lines, no
    // error). Throws the C string "File not found" when the file cannot be opened;
    // the reader then holds nothing.
    void open(const wxString& pfad, const wxString& passwort, int modus = 0);
    // The same for content already in memory (the file's bytes).
    void open_Puffer(const uint8_t* daten, size_t laenge, const wxString& passwort);

    // 0 for an empty text, else 1 + the number of CR bytes.
    int get_line_count() const { return zeilen; }
    // The first line without its line end; the read position moves behind it.
    wxString get_first_line();
    // The line at the read position up to the next CR (or the end); the position moves
    // past the CR and the LF behind it. Empty at or past the end.
    wxString get_next_line();

    const std::vector<uint8_t>& get_Inhalt() const { return inhalt; }

private:
    std::vector<uint8_t> inhalt;
    int zeilen = 0;
    size_t position = 0;
};

// One description line split at its first TAB; the link chains the records of one list.
struct Tabzeile
{
    explicit Tabzeile(const wxString& zeile);
    wxString schluessel;  // text before the first TAB, empty without a TAB
    wxString zeile;
    Tabzeile* next = nullptr;
};

// One description line; the link chains the records of one list.
struct Textzeile
{
    explicit Textzeile(const wxString& z) : zeile(z) {}
    wxString zeile;
    Textzeile* next = nullptr;
};

// UTF-8 bytes as a wide string; bytes that are no valid UTF-8 are taken as Latin-1.
wxString utf8_oder_latin1(const uint8_t* daten, size_t laenge);
