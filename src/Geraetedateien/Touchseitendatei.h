#pragma once
// The touch display's page file ("%d.raw", docs/lirvo-export.md): an 836-byte
// header, the picture layer of 1024 x 768 device colour words, 64 value
// records, 32 link records, 64 button records and a zero tail. The records are
// filled from plain descriptions of the objects, so the byte layout stands on
// its own; Anzeigeseite/Lirvo_Klassen.cpp reads the page objects into them.
#include <wx/colour.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace touchdatei {

constexpr int BREITE = 1024;
constexpr int HOEHE = 768;
constexpr size_t KOPF = 836;
constexpr size_t EBENE = size_t(BREITE) * HOEHE * 2;      // 1,572,864
constexpr size_t WERTRECORD = 160, LINKRECORD = 24, BUTTONRECORD = 192;
constexpr int MAX_WERTE = 64, MAX_LINKS = 32, MAX_BUTTONS = 64;
constexpr size_t WERTE = KOPF + EBENE;                     // 1,573,700
constexpr size_t LINKS = WERTE + MAX_WERTE * WERTRECORD;  // 1,583,940
constexpr size_t BUTTONS = LINKS + MAX_LINKS * LINKRECORD;  // 1,584,708
constexpr size_t REST = BUTTONS + MAX_BUTTONS * BUTTONRECORD;  // 1,596,996
constexpr size_t SCHWANZ = 123068;
constexpr size_t GROESSE = REST + SCHWANZ;                 // 1,720,064

// Header texts by special type, in the order of their records.
constexpr int KOPFTEXT_TYPEN[5] = {1, 2, 3, 4, 7};

// The text part that the three record kinds share.
struct Touchtext
{
    int x_l = 0, y_o = 0, x_r = 0, y_u = 0;
    uint32_t font = 0;  // pixel-font number, 0 for a font description
    uint32_t font_colour = 0, font_colour_a = 0, back_colour = 0, back_colour_a = 0;  // RGB565
    uint32_t align = 0;
    int32_t einheit_zeigen = 0;
    wxString Text, VorText, NachText;
};

struct Touchwert
{
    Touchtext text;
    int can_knoten = -1, can_subindex = -1, can_index = -1;
    int Sperre = 0, dev_id = -1, show_unit = 1, numb_comma = -1;
};

struct Touchbutton
{
    Touchtext text;
    int can_knoten = -1, can_subindex = -1, can_index = -1;
    int Sperre = 0, dev_id = -1;
    int m_typ = 0, m_farbschema = 1;
    uint32_t font_colour_aktiv = 0, font_aktiv = 0, align_aktiv = 0, auto_text = 0;
    wxString Text2;
    wxColour farben[4];  // own gradient colours; scheme 1 writes the fixed ones
};

// A link area with its target already turned into the device's page number.
struct Touchlink
{
    int x_l = 0, y_o = 0, x_r = 0, y_u = 0;
    bool leer = false;        // a link area of another special type: 24 zero bytes
    uint16_t ziel = 0;        // page number, 0xFFFF forward, 0xFFFE back
    wxString passwort;        // of the target page
};

struct Punkt
{
    int x, y;
};
struct Flaeche
{
    int x_l, y_o, x_r, y_u;
};

// Everything of one page file but the picture layer.
struct Seiteninhalt
{
    int nummer = 0;                           // N
    uint16_t kunde = 0xFFFF;
    std::optional<Touchtext> kopftexte[5];    // time, date, temperature, humidity, dew point
    std::optional<Punkt> meldung, pfeil_auf, pfeil_ab;
    std::optional<Flaeche> einstellungen;
    std::vector<Touchwert> werte;             // at most 64 are written
    std::vector<Touchlink> links;             // at most 32
    std::vector<Touchbutton> buttons;         // at most 64
};

// The device colour word of an RGB565 object colour (red and blue exchanged).
uint16_t Farbwort(uint32_t rgb565);
// Text field of m 16-bit units: at most m - 1 characters, zero units behind.
void put_Text(uint8_t* p, const wxString& text, int m);

void write_Textrecord(uint8_t* p, const Touchtext* t);
void write_Wertrecord(uint8_t* p, const Touchwert* w);
void write_Linkrecord(uint8_t* p, const Touchlink* l);
void write_Buttonrecord(uint8_t* p, const Touchbutton* b);
// Header bit of the header texts that are present.
uint32_t Kopfflags(const Seiteninhalt& s);

// The whole file; `ebene` holds the 1,572,864 layer bytes (null: all white).
std::vector<uint8_t> build_Seitendatei(const Seiteninhalt& s, const uint8_t* ebene);
// The same into `d`, whose memory is reused (an export writes many pages).
void build_Seitendatei(const Seiteninhalt& s, const uint8_t* ebene, std::vector<uint8_t>& d);

// The number after the last ";" of the first line of the customer file, low 16
// bits; 0xFFFF when the file is missing, opens to nothing or holds no number.
uint16_t parse_Kundennummer(const wxString& erste_zeile);
// Reads "Spez_Kunde.cry" of the folder with the definition-file password
// ("Spez_Kunde.txt" as plain text when that password is empty).
uint16_t read_Kundennummer(const wxString& datenordner);

}  // namespace touchdatei
