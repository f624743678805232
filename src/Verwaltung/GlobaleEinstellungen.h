#pragma once
#include "Basis/XmlKnoten.h"
// The settings record of one project: the touch display's own settings and its 32
// alarm messages, the controller display's page format, background and watermark,
// the global background colour of the interface-device pages, the network
// addresses and the language of the project's texts.
#include "Dialoge/Meldungswerte.h"
#include "Dialoge/Projekteinstellungen_Werte.h"
#include <wx/string.h>
#include <cstdint>

class wxXmlNode;

class GlobaleEinstellungen
{
public:
    int CAN_Knoten = 15;             // bus node minus one (0..61)
    int Backlight_Timeout = 2;       // (value + 1) x 30 s
    int Backlight_Brightness = 80;   // percent minus 10
    uint32_t IP_Address = 3232235771u;  // 192.168.0.251
    uint32_t IP_Subnet = 4294918080u;   // 0xFFFF3FC0, kept as older files have it
    uint32_t IP_Gateway = 3232235521u;  // 192.168.0.1
    uint32_t IP_DNS = 151587081u;       // 9.9.9.9
    uint32_t IP_DNS2 = 151587082u;      // 9.9.9.10
    int Sensorkorrektur = 0;         // tenths, signed
    int Sprache_Lirvo = 1;           // 1-based, never 0
    int Colour_Wochentagszuordnung = 0xF81F;  // RGB565
    wxString Default_Startpage;
    // Controller display: read and written directly by the settings dialog driver,
    // the background holder and the controller exports.
    wxString qz_background;
    wxString qz_wm;
    float qz_wm_scaling = 1.0f;
    int qz_wm_alpha = 100;
    int qz_wm_xpos = 104;
    int qz_wm_ypos = 0;
    int qz_wm_select = 0;            // 1 none, 2 own watermark, else the built-in one
    int format_FO = 0;               // non-zero: 480 x 272, else 430 x 242
    bool use_lokal_host = false;
    int lokal_host_knoten = 0;
    uint16_t Meldung_AD[ANZAHL_MELDUNGEN];
    uint16_t Meldung_Knoten[ANZAHL_MELDUNGEN];
    uint16_t Meldung_NWAusgang[ANZAHL_MELDUNGEN];
    uint16_t Meldung_Bed[ANZAHL_MELDUNGEN];
    uint16_t Meldung_Bed_Wert[ANZAHL_MELDUNGEN];
    uint16_t Meldung_Aktion[ANZAHL_MELDUNGEN];
    uint16_t Meldung_Einheit[ANZAHL_MELDUNGEN];
    uint16_t Meldung_UID[ANZAHL_MELDUNGEN];
    wxString Meldung_Seitenname[ANZAHL_MELDUNGEN];
    wxString Pontor_Hintergr_Farbe = "#FFFFFF";
    wxString Projektsprache;         // from the setting "lang"; "none" for files naming none

    // Defaults; the text language is the program's interface language ("lang").
    GlobaleEinstellungen();
    ~GlobaleEinstellungen();

    // Adds the 19 settings attributes to the element, in their fixed order. A
    // sensor correction of exactly 128 is taken as unset and becomes 0 first.
    void save_xml(wxXmlNode* element);
    // Reads the attributes; missing or unreadable numbers keep the field (with the
    // exceptions of Sensorkorrektur, Sprache_Lirvo, the picture paths and
    // Projektsprache, which have their own fallbacks).
    void load_xml(XmlKnoten element);

    // The values of the project settings dialog, taken out and put back whole.
    Projekteinstellungen_Werte get_Projekteinstellungen() const;
    void set_Projekteinstellungen(const Projekteinstellungen_Werte& w);

    int get_CAN_Knoten() const { return CAN_Knoten; }
    void set_CAN_Knoten(int v) { CAN_Knoten = v; }
    int get_Backlight_Timeout() const { return Backlight_Timeout; }
    void set_Backlight_Timeout(int v) { Backlight_Timeout = v; }
    int get_Backlight_Brightness() const { return Backlight_Brightness; }
    void set_Backlight_Brightness(int v) { Backlight_Brightness = v; }
    uint32_t get_IP_Address() const { return IP_Address; }
    void set_IP_Address(uint32_t v) { IP_Address = v; }
    uint32_t get_IP_Subnet() const { return IP_Subnet; }
    void set_IP_Subnet(uint32_t v) { IP_Subnet = v; }
    uint32_t get_IP_Gateway() const { return IP_Gateway; }
    void set_IP_Gateway(uint32_t v) { IP_Gateway = v; }
    uint32_t get_IP_DNS() const { return IP_DNS; }
    void set_IP_DNS(uint32_t v) { IP_DNS = v; }
    uint32_t get_IP_DNS2() const { return IP_DNS2; }
    void set_IP_DNS2(uint32_t v) { IP_DNS2 = v; }
    int get_Sensorkorrektur() const { return Sensorkorrektur; }
    void set_Sensorkorrektur(int v) { Sensorkorrektur = v; }
    int get_Sprache_Lirvo() const { return Sprache_Lirvo; }
    void set_Sprache_Lirvo(int v) { Sprache_Lirvo = v; }
    int get_Colour_Wochentagszuordnung() const { return Colour_Wochentagszuordnung; }
    void set_Colour_Wochentagszuordnung(int v) { Colour_Wochentagszuordnung = v; }
    wxString get_Default_Startpage() const { return Default_Startpage; }
    void set_Default_Startpage(const wxString& v) { Default_Startpage = v; }
    wxString get_Pontor_Hintergr_Farbe() const { return Pontor_Hintergr_Farbe; }
    void set_Pontor_Hintergr_Farbe(const wxString& v) { Pontor_Hintergr_Farbe = v; }
    wxString get_Projektsprache() const { return Projektsprache; }
    void set_Projektsprache(const wxString& v) { Projektsprache = v; }

    // Messages 0..31; setters take the value first and keep its low 16 bits.
    int get_Meldung_AD(int i) const { return Meldung_AD[i]; }
    void set_Meldung_AD(int v, int i) { Meldung_AD[i] = uint16_t(v); }
    int get_Meldung_Knoten(int i) const { return Meldung_Knoten[i]; }
    void set_Meldung_Knoten(int v, int i) { Meldung_Knoten[i] = uint16_t(v); }
    int get_Meldung_NWAusgang(int i) const { return Meldung_NWAusgang[i]; }
    void set_Meldung_NWAusgang(int v, int i) { Meldung_NWAusgang[i] = uint16_t(v); }
    int get_Meldung_Bed(int i) const { return Meldung_Bed[i]; }
    void set_Meldung_Bed(int v, int i) { Meldung_Bed[i] = uint16_t(v); }
    int get_Meldung_Bed_Wert(int i) const { return Meldung_Bed_Wert[i]; }
    void set_Meldung_Bed_Wert(int v, int i) { Meldung_Bed_Wert[i] = uint16_t(v); }
    int get_Meldung_Aktion(int i) const { return Meldung_Aktion[i]; }
    void set_Meldung_Aktion(int v, int i) { Meldung_Aktion[i] = uint16_t(v); }
    int get_Meldung_Einheit(int i) const { return Meldung_Einheit[i]; }
    void set_Meldung_Einheit(int v, int i) { Meldung_Einheit[i] = uint16_t(v); }
    int get_Meldung_UID(int i) const { return Meldung_UID[i]; }
    void set_Meldung_UID(int v, int i) { Meldung_UID[i] = uint16_t(v); }
    wxString get_Meldung_Seitenname(int i) const { return Meldung_Seitenname[i]; }
    void set_Meldung_Seitenname(const wxString& v, int i) { Meldung_Seitenname[i] = v; }
};
