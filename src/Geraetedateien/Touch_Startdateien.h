#pragma once
// The touch display's start files in the folder "LIRVO" (docs/lirvo-export.md):
// the start page "1.raw", the user-defined start page "2.raw", the device
// settings "settings.ct" and the alarm messages "messages.ct". Each is built in
// memory here from plain records, which the project side fills from its
// settings (Verwaltung/Touch_Einstellungen.h);
// Seitenverwaltung::export_Touch_Dateien writes them.
#include <wx/image.h>
#include <wx/string.h>
#include <cstdint>
#include <vector>

namespace touchstart {

constexpr size_t STARTSEITE_INTERN = 1707776;
constexpr size_t STARTSEITE_BENUTZER = 1707768;
constexpr size_t SETTINGS = 1960;
constexpr size_t MESSAGES = 1024;

// The built-in start page with the customer number and word 824 (31 without a
// user-defined start page, 4 with one).
std::vector<uint8_t> build_Startseite_intern(uint16_t kunde, uint16_t wort824);
// The user-defined start page of a 1024 x 768 picture; `kots` puts it in the
// place of the built-in page ("1.raw").
std::vector<uint8_t> build_Startseite_benutzer(uint16_t kunde, const wxImage& bild, bool kots);
// The picture as the start page shows it: stretched to 1024 x 768, transparent
// parts white.
wxImage compose_Startbild(const wxImage& bild);
// Start-picture pixels: (red >> 3) | (green >> 2) << 5 | (blue >> 3) << 11, rows top to bottom.
void write_Startbild_pixels(uint8_t* p, const wxImage& bild);

// The touch display's own settings that "settings.ct" holds.
struct Geraeteeinstellungen
{
    int CAN_Knoten = 15;                      // bus node minus one (0..61)
    int Backlight_Timeout = 2;                // (value + 1) x 30 s
    int Backlight_Brightness = 80;            // percent minus 10
    int Sensorkorrektur = 0;                  // tenths, signed
    int Sprache_Lirvo = 1;                    // 1-based, never 0
    int Colour_Wochentagszuordnung = 0xF81F;  // RGB565
};

std::vector<uint8_t> build_settings_ct(const Geraeteeinstellungen& e);

// One alarm message of the project, as "messages.ct" takes it; a message
// with UID 0 is not set.
struct Meldung
{
    uint16_t AD = 0, Knoten = 0, NWAusgang = 0, Bed = 0, Bed_Wert = 0, Aktion = 0, Einheit = 0, UID = 0;
};
// The file has room for 32 messages, one record of 32 bytes each.
constexpr size_t MAX_MELDUNGEN = MESSAGES / 32;

// A touch page as the alarm messages see it.
struct Meldungsziel
{
    int uid;
    int seiten_nr;
};
// `startbild`: a user-defined start page is in effect (page files from 3).
// Message i is record i (the first 32 messages).
std::vector<uint8_t> build_messages_ct(const std::vector<Meldung>& meldungen, const std::vector<Meldungsziel>& seiten,
                                       bool startbild);

}  // namespace touchstart
