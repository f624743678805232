#pragma once
// Constants shared by many parts of the program: the product name, the symbol-set and
// symbol names as the object trees show them, the languages with their German names,
// and the file name and column markers of the translation memory.
// All are compile-time literals, so they are usable from any static initialiser.
#include <wx/string.h>
#include <wx/translation.h>
#include <cstddef>

// Product name (version label of the start panel) and product title (main window
// title and message captions); the two are the same text.
inline constexpr const wchar_t Produktname[] = L"HV-Vazarizi";
inline constexpr const wchar_t* Produkttitel = Produktname;
// The program version that project files and templates carry.
inline constexpr const char Programmversion[] = "1.31.0";
// The day this version was released (year-month-day): the AppStream entry's release
// and the package's changelog name it; the build reads both from here.
inline constexpr const char Veroeffentlichungsdatum[] = "2026-12-28";

// Translation memory: file name in the user configuration folder and the two CSV
// column markers besides the language codes.
inline constexpr const wchar_t Uebersetzungsspeicher_Datei[] = L"TranslationMemory.csv";
inline constexpr const wchar_t CSV_Kommentar[] = L"[comment]";
inline constexpr const wchar_t CSV_Laenge[] = L"[length]";

// Marker for "no value", e.g. a project whose text language is not defined.
inline constexpr const wchar_t Kein_Wert[] = L"none";

// A language: its code and its German name (translated where it is shown).
struct Sprachpaar
{
    const char* code;
    const wchar_t* name;
};

inline constexpr Sprachpaar Sprachpaare[] = {
    {"de", wxTRANSLATE(L"Deutsch")},
    {"en", wxTRANSLATE(L"Englisch")},
    {"fr", wxTRANSLATE(L"Französisch")},
    {"it", wxTRANSLATE(L"Italienisch")},
    {"es", wxTRANSLATE(L"Spanisch")},
    {"nl", wxTRANSLATE(L"Niederländisch")},
    {"cs", wxTRANSLATE(L"Tschechisch")},
    {"hu", wxTRANSLATE(L"Ungarisch")},
    {"ro", wxTRANSLATE(L"Rumänisch")},
    {"da", wxTRANSLATE(L"Dänisch")},
    {"sv", wxTRANSLATE(L"Schwedisch")},
};
inline constexpr std::size_t Sprachpaare_Anzahl = sizeof(Sprachpaare) / sizeof(Sprachpaare[0]);

// A symbol set (folder under "Symbols") or a symbol or template name (picture name
// without extension), with the German text shown for it (translated when shown).
struct Symbolname
{
    const wchar_t* name;
    const wchar_t* text;
};

// The four symbol sets first, then the names of each set in turn; a name stands once
// per set that holds it, so some names repeat.
inline constexpr Symbolname Symbol_Namen[] = {
    {L"Symbolset", wxTRANSLATE(L"Symbolset")},
    {L"Schaltflächen", wxTRANSLATE(L"Schaltflächen")},
    {L"Symbolset_2017", wxTRANSLATE(L"Symbolset_2017")},
    {L"Schaltflächen_2017", wxTRANSLATE(L"Schaltflächen_2017")},
    {L"Absperrventil", wxTRANSLATE(L"Absperrventil")},
    {L"Dreiwegeventil", wxTRANSLATE(L"Dreiwegeventil")},
    {L"Heizkörper", wxTRANSLATE(L"Heizkörper")},
    {L"Heizkörper_2", wxTRANSLATE(L"Heizkörper_2")},
    {L"Heizkurve - Steilheit", wxTRANSLATE(L"Heizkurve - Steilheit")},
    {L"Heizkurve - Temperatur", wxTRANSLATE(L"Heizkurve - Temperatur")},
    {L"Kalender", wxTRANSLATE(L"Kalender")},
    {L"Kennlinie", wxTRANSLATE(L"Kennlinie")},
    {L"Kessel", wxTRANSLATE(L"Kessel")},
    {L"Kessel_2", wxTRANSLATE(L"Kessel_2")},
    {L"Kollektor", wxTRANSLATE(L"Kollektor")},
    {L"Kollektor_2", wxTRANSLATE(L"Kollektor_2")},
    {L"Mauer", wxTRANSLATE(L"Mauer")},
    {L"Mischer", wxTRANSLATE(L"Mischer")},
    {L"Puffer", wxTRANSLATE(L"Puffer")},
    {L"Pumpe", wxTRANSLATE(L"Pumpe")},
    {L"Rückschlagklappe", wxTRANSLATE(L"Rückschlagklappe")},
    {L"Schaltuhr", wxTRANSLATE(L"Schaltuhr")},
    {L"Schwimmbecken", wxTRANSLATE(L"Schwimmbecken")},
    {L"Schwimmbecken_2", wxTRANSLATE(L"Schwimmbecken_2")},
    {L"Sensor", wxTRANSLATE(L"Sensor")},
    {L"Solar - einfach", wxTRANSLATE(L"Solar - einfach")},
    {L"Solar", wxTRANSLATE(L"Solar")},
    {L"Sonne", wxTRANSLATE(L"Sonne")},
    {L"Sonne_2", wxTRANSLATE(L"Sonne_2")},
    {L"Speicher", wxTRANSLATE(L"Speicher")},
    {L"Speicher_2", wxTRANSLATE(L"Speicher_2")},
    {L"Strömungsschalter", wxTRANSLATE(L"Strömungsschalter")},
    {L"Ventil", wxTRANSLATE(L"Ventil")},
    {L"Wärmetauscher", wxTRANSLATE(L"Wärmetauscher")},
    {L"Wolke", wxTRANSLATE(L"Wolke")},
    {L"Zahnrad", wxTRANSLATE(L"Zahnrad")},
    {L"Zonenventil", wxTRANSLATE(L"Zonenventil")},
    {L"Beleuchtung", wxTRANSLATE(L"Beleuchtung")},
    {L"Dachfenster", wxTRANSLATE(L"Dachfenster")},
    {L"Einstellungen", wxTRANSLATE(L"Einstellungen")},
    {L"Heizkreis", wxTRANSLATE(L"Heizkreis")},
    {L"Info", wxTRANSLATE(L"Info")},
    {L"Jalousie", wxTRANSLATE(L"Jalousie")},
    {L"Kalender", wxTRANSLATE(L"Kalender")},
    {L"Kennlinie", wxTRANSLATE(L"Kennlinie")},
    {L"Kühlung", wxTRANSLATE(L"Kühlung")},
    {L"Lüftung", wxTRANSLATE(L"Lüftung")},
    {L"Markise", wxTRANSLATE(L"Markise")},
    {L"Minus", wxTRANSLATE(L"Minus")},
    {L"Pfeil ab", wxTRANSLATE(L"Pfeil ab")},
    {L"Pfeil auf", wxTRANSLATE(L"Pfeil auf")},
    {L"Pfeil links", wxTRANSLATE(L"Pfeil links")},
    {L"Pfeil rechts", wxTRANSLATE(L"Pfeil rechts")},
    {L"Plus", wxTRANSLATE(L"Plus")},
    {L"Rollladen", wxTRANSLATE(L"Rollladen")},
    {L"Schaltuhr", wxTRANSLATE(L"Schaltuhr")},
    {L"Schwimmbecken", wxTRANSLATE(L"Schwimmbecken")},
    {L"Solar", wxTRANSLATE(L"Solar")},
    {L"Speicher", wxTRANSLATE(L"Speicher")},
    {L"Startseite", wxTRANSLATE(L"Startseite")},
    {L"Stopp - horizontal", wxTRANSLATE(L"Stopp - horizontal")},
    {L"Stopp - vertikal", wxTRANSLATE(L"Stopp - vertikal")},
    {L"Stopp", wxTRANSLATE(L"Stopp")},
    {L"Systemeinstellungen", wxTRANSLATE(L"Systemeinstellungen")},
    {L"Warmwasser", wxTRANSLATE(L"Warmwasser")},
    {L"Wartung", wxTRANSLATE(L"Wartung")},
    {L"Wasser", wxTRANSLATE(L"Wasser")},
    {L"X", wxTRANSLATE(L"X")},
    {L"Zurück", wxTRANSLATE(L"Zurück")},
    {L"Einstellungen", wxTRANSLATE(L"Einstellungen")},
    {L"Heizkreis", wxTRANSLATE(L"Heizkreis")},
    {L"Heizkurve - Steilheit", wxTRANSLATE(L"Heizkurve - Steilheit")},
    {L"Heizkurve - Temperatur", wxTRANSLATE(L"Heizkurve - Temperatur")},
    {L"Anforderung Heizung", wxTRANSLATE(L"Anforderung Heizung")},
    {L"Anforderung Warmwasser", wxTRANSLATE(L"Anforderung Warmwasser")},
    {L"Solarregelung", wxTRANSLATE(L"Solarregelung")},
    {L"Wartungsfunktion", wxTRANSLATE(L"Wartungsfunktion")},
    {L"Zeitprogramm 1 + 2", wxTRANSLATE(L"Zeitprogramm 1 + 2")},
    {L"Zeitprogramm 1", wxTRANSLATE(L"Zeitprogramm 1")},
    {L"Zeitprogramm 2", wxTRANSLATE(L"Zeitprogramm 2")},
    {L"Zeitprogramm 3", wxTRANSLATE(L"Zeitprogramm 3")},
    {L"Zeitprogramm 4", wxTRANSLATE(L"Zeitprogramm 4")},
    {L"Zeitprogramm 5", wxTRANSLATE(L"Zeitprogramm 5")},
    {L"Zeitprogramm 6", wxTRANSLATE(L"Zeitprogramm 6")},
    {L"Zeitprogramm 7", wxTRANSLATE(L"Zeitprogramm 7")},
    {L"Datumsfenster 1", wxTRANSLATE(L"Datumsfenster 1")},
    {L"Datumsfenster 2", wxTRANSLATE(L"Datumsfenster 2")},
    {L"Datumsfenster 3", wxTRANSLATE(L"Datumsfenster 3")},
    {L"Datumsfenster 4", wxTRANSLATE(L"Datumsfenster 4")},
    {L"Datumsfenster 5", wxTRANSLATE(L"Datumsfenster 5")},
    {L"Datumsfenster 6", wxTRANSLATE(L"Datumsfenster 6")},
    {L"Datumsfenster 7", wxTRANSLATE(L"Datumsfenster 7")},
    {L"Datumsfenster 8", wxTRANSLATE(L"Datumsfenster 8")},
    {L"Datumsfenster 9", wxTRANSLATE(L"Datumsfenster 9")},
    {L"Datumsfenster 10", wxTRANSLATE(L"Datumsfenster 10")},
    {L"Kühlkreisregelung", wxTRANSLATE(L"Kühlkreisregelung")},
    {L"Anforderung Kühlung", wxTRANSLATE(L"Anforderung Kühlung")},
    {L"Einzelraumregelung", wxTRANSLATE(L"Einzelraumregelung")},
    {L"Jalousiesteuerung", wxTRANSLATE(L"Jalousiesteuerung")},
    {L"Boiler", wxTRANSLATE(L"Boiler")},
    {L"Haus", wxTRANSLATE(L"Haus")},
    {L"Haus_Kollektor", wxTRANSLATE(L"Haus_Kollektor")},
    {L"Haus_Kollektor_weiss", wxTRANSLATE(L"Haus_Kollektor_weiss")},
    {L"Haus_Kollektor_zweifärbig", wxTRANSLATE(L"Haus_Kollektor_zweifärbig")},
    {L"Haus_Kollektor_zweifärbig_sonne", wxTRANSLATE(L"Haus_Kollektor_zweifärbig_sonne")},
    {L"Haus_weiss", wxTRANSLATE(L"Haus_weiss")},
    {L"heizkoerper", wxTRANSLATE(L"heizkoerper")},
    {L"Heizkurve_Steilheit", wxTRANSLATE(L"Heizkurve_Steilheit")},
    {L"Heizkurve_Temperatur", wxTRANSLATE(L"Heizkurve_Temperatur")},
    {L"Kalender", wxTRANSLATE(L"Kalender")},
    {L"Kennlinie", wxTRANSLATE(L"Kennlinie")},
    {L"Kessel", wxTRANSLATE(L"Kessel")},
    {L"Kollektor", wxTRANSLATE(L"Kollektor")},
    {L"Puffer", wxTRANSLATE(L"Puffer")},
    {L"Register", wxTRANSLATE(L"Register")},
    {L"Schaltuhr", wxTRANSLATE(L"Schaltuhr")},
    {L"Schwimmbecken", wxTRANSLATE(L"Schwimmbecken")},
    {L"Schwimmbecken2", wxTRANSLATE(L"Schwimmbecken2")},
    {L"Sensor", wxTRANSLATE(L"Sensor")},
    {L"Sensor_gruen", wxTRANSLATE(L"Sensor_gruen")},
    {L"Sensor_rot", wxTRANSLATE(L"Sensor_rot")},
    {L"Sensor2_grau", wxTRANSLATE(L"Sensor2_grau")},
    {L"Sonne", wxTRANSLATE(L"Sonne")},
    {L"Speicher", wxTRANSLATE(L"Speicher")},
    {L"Speicher_Register", wxTRANSLATE(L"Speicher_Register")},
    {L"Speicher2", wxTRANSLATE(L"Speicher2")},
    {L"waermepumpe", wxTRANSLATE(L"waermepumpe")},
    {L"Wasser", wxTRANSLATE(L"Wasser")},
    {L"Wasser2", wxTRANSLATE(L"Wasser2")},
    {L"Wolke", wxTRANSLATE(L"Wolke")},
    {L"Zahnrad", wxTRANSLATE(L"Zahnrad")},
    {L"Absperrventil", wxTRANSLATE(L"Absperrventil")},
    {L"Absperrventil2", wxTRANSLATE(L"Absperrventil2")},
    {L"Badezimmer", wxTRANSLATE(L"Badezimmer")},
    {L"Beleuchtung", wxTRANSLATE(L"Beleuchtung")},
    {L"Dachfenster", wxTRANSLATE(L"Dachfenster")},
    {L"Dreiwegeventil", wxTRANSLATE(L"Dreiwegeventil")},
    {L"Dreiwegeventil2", wxTRANSLATE(L"Dreiwegeventil2")},
    {L"Einstellungen", wxTRANSLATE(L"Einstellungen")},
    {L"Flaechenheizung", wxTRANSLATE(L"Flaechenheizung")},
    {L"Flaechenheizung2", wxTRANSLATE(L"Flaechenheizung2")},
    {L"Fragezeichen", wxTRANSLATE(L"Fragezeichen")},
    {L"Heizkreis", wxTRANSLATE(L"Heizkreis")},
    {L"Information", wxTRANSLATE(L"Information")},
    {L"Kalender", wxTRANSLATE(L"Kalender")},
    {L"Kennlinie", wxTRANSLATE(L"Kennlinie")},
    {L"Kühlung", wxTRANSLATE(L"Kühlung")},
    {L"Lüftung", wxTRANSLATE(L"Lüftung")},
    {L"Markise", wxTRANSLATE(L"Markise")},
    {L"Menü", wxTRANSLATE(L"Menü")},
    {L"Minus", wxTRANSLATE(L"Minus")},
    {L"Mischer", wxTRANSLATE(L"Mischer")},
    {L"Pfeil_ab", wxTRANSLATE(L"Pfeil_ab")},
    {L"Pfeil_auf", wxTRANSLATE(L"Pfeil_auf")},
    {L"Pfeil_links", wxTRANSLATE(L"Pfeil_links")},
    {L"Pfeil_rechts", wxTRANSLATE(L"Pfeil_rechts")},
    {L"Plus", wxTRANSLATE(L"Plus")},
    {L"Pumpe", wxTRANSLATE(L"Pumpe")},
    {L"Rollladen", wxTRANSLATE(L"Rollladen")},
    {L"Rückschlagklappe", wxTRANSLATE(L"Rückschlagklappe")},
    {L"Schaltuhr", wxTRANSLATE(L"Schaltuhr")},
    {L"schornsteinfeger", wxTRANSLATE(L"schornsteinfeger")},
    {L"Schwimmbecken", wxTRANSLATE(L"Schwimmbecken")},
    {L"Schwimmbecken2", wxTRANSLATE(L"Schwimmbecken2")},
    {L"Solar", wxTRANSLATE(L"Solar")},
    {L"Speicher", wxTRANSLATE(L"Speicher")},
    {L"Startseite", wxTRANSLATE(L"Startseite")},
    {L"Strömungsschalter", wxTRANSLATE(L"Strömungsschalter")},
    {L"Systemeinstellungen", wxTRANSLATE(L"Systemeinstellungen")},
    {L"Timer", wxTRANSLATE(L"Timer")},
    {L"Timer_auto", wxTRANSLATE(L"Timer_auto")},
    {L"Ventil", wxTRANSLATE(L"Ventil")},
    {L"Vorraum", wxTRANSLATE(L"Vorraum")},
    {L"Warmwasser_färbig", wxTRANSLATE(L"Warmwasser_färbig")},
    {L"Warmwasser_färbig2", wxTRANSLATE(L"Warmwasser_färbig2")},
    {L"Wärmetauscher", wxTRANSLATE(L"Wärmetauscher")},
    {L"Wärmetauscher2", wxTRANSLATE(L"Wärmetauscher2")},
    {L"Warmwasser", wxTRANSLATE(L"Warmwasser")},
    {L"Wartung", wxTRANSLATE(L"Wartung")},
    {L"Wert_aus", wxTRANSLATE(L"Wert_aus")},
    {L"Wert_ein", wxTRANSLATE(L"Wert_ein")},
    {L"Wohnzimmer", wxTRANSLATE(L"Wohnzimmer")},
    {L"X", wxTRANSLATE(L"X")},
    {L"Zirkulation", wxTRANSLATE(L"Zirkulation")},
    {L"Zirkulation2", wxTRANSLATE(L"Zirkulation2")},
    {L"Zonenventil", wxTRANSLATE(L"Zonenventil")},
    {L"Zurück", wxTRANSLATE(L"Zurück")},
};
inline constexpr std::size_t Symbol_Namen_Anzahl = sizeof(Symbol_Namen) / sizeof(Symbol_Namen[0]);

// The text shown for a symbol set or symbol name: the translated text of the first row
// whose name equals it exactly (case-sensitive), else the name itself.
wxString get_Symbol_Anzeigename(const wxString& name);
