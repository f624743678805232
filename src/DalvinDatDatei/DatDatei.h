#pragma once
#include <wx/string.h>
#include <wx/arrstr.h>
#include <cstdint>
#include <vector>

// Function data files (.dat) of the controllers: a 32-byte header and a data part
// that holds the EEPROM image plainly, compressed, encrypted with a data key, or
// both. docs/dat-format.md describes the container.

// A message for the user: caption ("HV-Vazarizi Message 1.055") and text.
struct DatMeldung
{
    wxString titel;
    wxString text;
};

// Shows a message; the window layer installs one that opens a message box. Without
// one, messages are only collected (tests, command line).
using DatMeldungsanzeige = void (*)(const DatMeldung&);
void set_DatMeldungsanzeige(DatMeldungsanzeige anzeige);
DatMeldungsanzeige get_DatMeldungsanzeige();
// DatMeldungsanzeige through the program's message function (zeige_Meldung);
// it lives with the application that installs it (LirvoApp.cpp), outside this
// library.
void zeige_DatMeldung_Box(const DatMeldung& m);

// The text of message 1.054: the file (named by its path) could not be loaded,
// one line per problem.
wxString Ladefehler_Text(const wxString& pfad, const wxArrayString& probleme);

class DatHeader
{
public:
    static constexpr size_t GROESSE = 32;
    static constexpr uint16_t FORMATVERSION = 1;
    enum Flags : uint8_t { KOMPRIMIERT = 1, VERSCHLUESSELT = 2 };

    // Parses and checks the header bytes; problems go into the list.
    bool lesen(const uint8_t* daten, size_t laenge, wxArrayString& probleme);
    // The 32 header bytes, with the header check value computed.
    std::vector<uint8_t> schreiben() const;

    uint16_t formatversion = FORMATVERSION;
    uint16_t device = 0;
    uint8_t model = 0;
    uint8_t flags = 0;
    uint32_t abbildgroesse = 0;  // size of the plain EEPROM image
    uint32_t datengroesse = 0;   // bytes of the data part in the file
    uint32_t abbild_crc = 0;     // calc_CRC32 of the plain image
    uint32_t schluesselpruefung = 0;  // encrypted files: lock word of the data key
};

class DatEeprom
{
public:
    // Read types of GetEepromData.
    enum { S8 = 0, U8 = 1, S16 = 2, U16 = 3, S32 = 4, U32 = 5 };

    // Inflates the data after the 16-byte block head into the image size and clears
    // the compressed flag; checks the image's CRC. On damaged data it puts
    // "Komprimierte Daten fehlerhaft." into the error list and returns false.
    bool decompress();
    // True when the lock word (4 bytes at offset 34) is not zero.
    bool is_locked() const;
    uint32_t get_Sperrwort() const;
    // The layout version word (unsigned 16 bits at 0x20).
    unsigned get_Layoutversion() const;
    // Image bytes 32 x (zeile - 1) to 32 x zeile - 1 as 64 upper-case hex digits;
    // a line outside the image gives its bytes inside it (none: empty).
    wxString get_hex_line(int zeile) const;
    // Little-endian value at an offset. Outside the image: 0 and a problem in the
    // error list. Another read type: an assertion and 0.
    int GetEepromData(int adresse, int typ) const;
    // Pointer into the image at the offset; null outside it.
    const uint8_t* get_Eeprom_ptr(int adresse) const;
    // Bytes available behind get_Eeprom_ptr(adresse) (0 outside).
    size_t get_Rest(int adresse) const;

    size_t get_Groesse() const { return daten.size(); }
    const std::vector<uint8_t>& get_Daten() const { return daten; }
    std::vector<uint8_t>& get_Daten() { return daten; }
    const wxArrayString& get_Fehler() const { return fehler; }
    void add_Fehler(const wxString& f) const { fehler.Add(f); }

    bool verschluesselt = false;
    bool komprimiert = false;
    uint32_t abbildgroesse = 0;  // allocated image size from the header
    uint32_t abbild_crc = 0;

private:
    friend class DatDatei;
    std::vector<uint8_t> daten;
    mutable wxArrayString fehler;
};

class DatDatei
{
public:
    DatDatei();
    ~DatDatei();

    // Reads, detects the form of and checks a file. On failure the message (caption
    // "HV-Vazarizi Message 1.054") names the file and lists the problems; it is
    // shown through the installed DatMeldungsanzeige when `anzeigen` is true, and
    // always kept in get_Meldungen(). `innerhalb` not empty: the file is read
    // only when it lies inside that folder with no symbolic link on the way
    // (a project's own copy).
    bool load_dat_File(const wxString& pfad, bool anzeigen = true, const wxString& innerhalb = wxString());
    // The same for bytes in memory (pfad only names the file in messages).
    bool load_dat_Puffer(const uint8_t* daten, size_t laenge, const wxString& pfad, bool anzeigen = false);

    int get_Device() const { return header.device; }
    int get_Model() const { return header.model; }
    const wxString& get_Pfad() const { return pfad; }
    DatHeader& get_Header() { return header; }
    DatEeprom& get_Eeprom() { return eeprom; }
    const DatEeprom& get_Eeprom() const { return eeprom; }

    // Messages produced by this file's operations, oldest first.
    const std::vector<DatMeldung>& get_Meldungen() const { return meldungen; }
    // Records a message and shows it when `anzeigen` is true.
    void melden(const wxString& nummer, const wxString& text, bool anzeigen);

    DatHeader header;
    DatEeprom eeprom;

private:
    bool fehlschlag(const wxArrayString& probleme, bool anzeigen);
    wxString pfad;
    std::vector<DatMeldung> meldungen;
};
