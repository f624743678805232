// The record tables of the fixed functions 16 to 34 and their registration.
// Parameter record i has the object index 0x2810 + i, result record k 0x2D01 + 2k;
// the records lie in the function's EEPROM record end to end in table order.
#include "Vantrel/Vantrel_S_FKT_Fest.h"
#include "Vantrel/ReglerModell.h"

namespace S_FKT {
namespace {

// Rules of the evaluation.
constexpr Regel ZEIGEN{Aktion::ZEIGEN};
constexpr Regel ZEIGEN_V{Aktion::ZEIGEN, Satzwahl::VOLL};
constexpr Regel VERBERGEN{Aktion::VERBERGEN};
constexpr Regel VERBERGEN_V{Aktion::VERBERGEN, Satzwahl::VOLL};
constexpr Regel NUR_LESEN_VERBERGEN_V{Aktion::VERBERGEN, Satzwahl::VOLL, true};
constexpr Regel WERT_ZEIGEN{Aktion::ZEIGEN, Satzwahl::IMMER, true};       // offered as a read-only value
constexpr Regel WERT_VERBERGEN{Aktion::VERBERGEN, Satzwahl::IMMER, true};
constexpr Regel zeigen_wenn(Bedingung a, Bedingung b = {}, Bedingung c = {})
{
    return Regel{Aktion::ZEIGEN, Satzwahl::IMMER, false, {a, b, c}};
}
constexpr Regel zeigen_V_wenn(Bedingung a, Bedingung b = {})
{
    return Regel{Aktion::ZEIGEN, Satzwahl::VOLL, false, {a, b, {}}};
}
constexpr Bedingung ungleich_0(int8_t i) { return {i, Vergleich::UNGLEICH_0}; }
constexpr Bedingung gleich_0(int8_t i) { return {i, Vergleich::GLEICH_0}; }
constexpr Bedingung gleich_1(int8_t i) { return {i, Vergleich::GLEICH_1}; }
constexpr Bedingung zwei_oder_drei(int8_t i) { return {i, Vergleich::ZWEI_ODER_DREI}; }

template <size_t P>
constexpr Beschreibung tabelle(const char* titel, int groesse, const Zeile (&p)[P])
{
    return {titel, groesse, p, P, nullptr, 0, nullptr, 0};
}
template <size_t P, size_t E>
constexpr Beschreibung tabelle(const char* titel, int groesse, const Zeile (&p)[P], const Zeile (&e)[E])
{
    return {titel, groesse, p, P, e, E, nullptr, 0};
}
template <size_t P, size_t E, size_t R>
constexpr Beschreibung tabelle(const char* titel, int groesse, const Zeile (&p)[P], const Zeile (&e)[E],
                               const int (&reduziert)[R])
{
    return {titel, groesse, p, P, e, E, reduziert, R};
}

// Over-temperature limitation and frost protection differ in the signedness of
// their thresholds.
const Zeile UEBERTEMP_BEGR_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Kollektorsensor", nullptr, 0x4C},
    {0x2812, "Betroffene Ausgänge", nullptr, 0x100C},
    {0x2813, "Einschaltschwelle", nullptr, 0xA},
    {0x2814, "Abschaltschwelle", nullptr, 0xA},
};

const Zeile FROSTSCHUTZ_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Kollektorsensor", nullptr, 0x4C},
    {0x2812, "Betroffene Ausgänge", nullptr, 0x100C},
    {0x2813, "Einschaltschwelle", nullptr, 0x2},
    {0x2814, "Abschaltschwelle", nullptr, 0x2},
};

const Zeile KUEHLFUNKTION_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Überwachter Sensor", nullptr, 0x4C},
    {0x2812, "Maximalwert", nullptr, 0xA},
    {0x2813, "Beginn", nullptr, 0xA},
    {0x2814, "Ende", nullptr, 0xA},
    {0x2815, "Betroffene Ausgänge", nullptr, 0x100C},
    {0x2816, "Drehzahlstufe", nullptr, 0xA},
};

const Zeile BLOCKIERSCHUTZ_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Intervallzeit", nullptr, 0x9},
    {0x2812, "Startzeit", nullptr, 0xA},
    {0x2813, "Pumpenlaufzeit", nullptr, 0x9},
    {0x2814, "Betroffene Ausgänge", nullptr, 0x100C},
    {0x2815, "Zeitstempel", nullptr, 0xC},
};

const Zeile STARTFUNKTION_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Kollektorsensor", nullptr, 0x4C},
    {0x2812, "Strahlungssensor", nullptr, 0x4C},
    {0x2813, "Strahlungsschwelle", nullptr, 0xA},
    {0x2814, "Aktivierungs- Gradient", nullptr, 0xA},
    {0x2815, "Überwachte Ausgänge", nullptr, 0x100C},
    {0x2816, "Spülausgänge", nullptr, 0x100C},
    {0x2817, "Pumpenlaufzeit", nullptr, 0xA},
    {0x2818, "Intervallzeit", nullptr, 0xA},
    {0x2819, "Zähler Startversuche", nullptr, 0xC},
};

const Zeile SOLARVORRANG_SAETZE[] = {
    {0x2810, "Strahlungssensor", nullptr, 0x4C},
    {0x2811, "Strahlungsschwelle", nullptr, 0xA},
    {0x2812, "Spülausgänge", nullptr, 0x100C},
    {0x2813, "Wartezeit", nullptr, 0xA},
    {0x2814, "Pumpenlaufzeit", nullptr, 0xA},
    {0x2815, "Spülzeit", nullptr, 0xA},
};

const Zeile NACHLAUFZEIT_SAETZE[] = {
    {0x2810, "Nachlaufzeit Ausgang 1", nullptr, 0xA},
    {0x2811, "Nachlaufzeit Ausgang 2", nullptr, 0xA},
    {0x2812, "Nachlaufzeit Ausgang 3", nullptr, 0xA},
    {0x2813, "Nachlaufzeit Ausgang 4", nullptr, 0xA},
    {0x2814, "Nachlaufzeit Ausgang 5", nullptr, 0xA},
    {0x2815, "Nachlaufzeit Ausgang 6", nullptr, 0xA},
    {0x2816, "Nachlaufzeit Ausgang 7", nullptr, 0xA},
    {0x2817, "Blockadezeit Ausgang 1", nullptr, 0xA},
    {0x2818, "Blockadezeit Ausgang 2", nullptr, 0xA},
    {0x2819, "Blockadezeit Ausgang 3", nullptr, 0xA},
    {0x281A, "Blockadezeit Ausgang 4", nullptr, 0xA},
    {0x281B, "Blockadezeit Ausgang 5", nullptr, 0xA},
    {0x281C, "Blockadezeit Ausgang 6", nullptr, 0xA},
    {0x281D, "Blockadezeit Ausgang 7", nullptr, 0xA},
};

// Control output: with "Funktion" 2 or 3, the setpoints of the kinds of control
// whose mode is switched on (absolute-value control: the setpoint selection, when
// it is 0).
const Zeile STEUERAUSGANG_SAETZE[] = {
    {0x2810, "Funktion", nullptr, 0x4C},
    {0x2811, "Ausgänge für Freigabe", nullptr, 0x100C},
    {0x2812, "Absolutwertregelung", "Modus", 0x29},
    {0x2813, "Absolutwertregelung", "Sensoreingang", 0x4C},
    {0x2814, "Absolutwertregelung", "Sollwertauswahl", 0x29, zeigen_wenn(zwei_oder_drei(0), ungleich_0(2), gleich_0(4))},
    {0x2815, "Absolutwertregelung", "Sollwert", 0xA},
    {0x2816, "Absolutwertregelung", "Offset VL-Solltemp", 0x2},
    {0x2817, "Differenzregelung", "Modus", 0x29},
    {0x2818, "Differenzregelung", "Sensoreingang (+)", 0x4C},
    {0x2819, "Differenzregelung", "Sensoreingang (-)", 0x4C},
    {0x281A, "Differenzregelung", "Sollwert Diff.", 0xA, zeigen_wenn(zwei_oder_drei(0), ungleich_0(7))},
    {0x281B, "Ereignisregelung", "Modus", 0x29},
    {0x281C, "Ereignisregelung", "Aktivierungssensor", 0x4C},
    {0x281D, "Ereignisregelung", "Regelsensor", 0x4C},
    {0x281E, "Ereignisregelung", "Sollwert Ereignis", 0xA, zeigen_wenn(zwei_oder_drei(0), ungleich_0(11))},
    {0x281F, "Ereignisregelung", "Sollwert Regelung", 0xA, zeigen_wenn(zwei_oder_drei(0), ungleich_0(11))},
    {0x2820, "Proportionalteil", nullptr, 0xA},
    {0x2821, "Integralteil", nullptr, 0xA},
    {0x2822, "Differenzialteil", nullptr, 0xA},
    {0x2823, "Ausgabemodus", nullptr, 0x29},
    {0x2824, "Minimale Stellgröße", nullptr, 0xA},
    {0x2825, "Maximale Stellgröße", nullptr, 0xA},
    {0x2826, "Regelverzögerung", nullptr, 0xA},
    {0x2827, "Mindestabschaltzeit", nullptr, 0xA},
    {0x2828, "Test-Stellgröße", nullptr, 0x20A},
    {0x2829, "Zeitstempel", nullptr, 0xC},
};

// Function check: the results are live values kept out of the trees.
const Zeile FKT_KONTROLLE_SAETZE[] = {
    {0x2810, "Funktionskontrolle", nullptr, 0x29},
    {0x2811, "Zirkulationskontr.", nullptr, 0x29},
    {0x2812, "Zirkulationsk. 1", nullptr, 0x100C},
    {0x2813, "Sensoreingang (+)", nullptr, 0x4C},
    {0x2814, "Sensoreingang (-)", nullptr, 0x4C},
    {0x2815, "Zirkulationsk. 2", nullptr, 0x100C},
    {0x2816, "Sensoreingang (+)", nullptr, 0x4C},
    {0x2817, "Sensoreingang (-)", nullptr, 0x4C},
    {0x2818, "Zirkulationsk. 3", nullptr, 0x100C},
    {0x2819, "Sensoreingang (+)", nullptr, 0x4C},
    {0x281A, "Sensoreingang (-)", nullptr, 0x4C},
    {0x281B, "Knoten 1-31", nullptr, 0x100C},
    {0x281C, "Knoten 32-62", nullptr, 0x100C},
};
const Zeile FKT_KONTROLLE_ERGEBNISSE[] = {
    {0x2D01, "S1", nullptr, 0, WERT_VERBERGEN},
    {0x2D03, "S2", nullptr, 0, WERT_VERBERGEN},
    {0x2D05, "S3", nullptr, 0, WERT_VERBERGEN},
    {0x2D07, "S4", nullptr, 0, WERT_VERBERGEN},
    {0x2D09, "S5", nullptr, 0, WERT_VERBERGEN},
    {0x2D0B, "S6", nullptr, 0, WERT_VERBERGEN},
    {0x2D0D, "Ext. 1", nullptr, 0, WERT_VERBERGEN},
    {0x2D0F, "Ext. 2", nullptr, 0, WERT_VERBERGEN},
    {0x2D11, "Ext. 3", nullptr, 0, WERT_VERBERGEN},
    {0x2D13, "Ext. 4", nullptr, 0, WERT_VERBERGEN},
    {0x2D15, "Ext. 5", nullptr, 0, WERT_VERBERGEN},
    {0x2D17, "Ext. 6", nullptr, 0, WERT_VERBERGEN},
    {0x2D19, "Ext. 7", nullptr, 0, WERT_VERBERGEN},
    {0x2D1B, "Ext. 8", nullptr, 0, WERT_VERBERGEN},
    {0x2D1D, "Ext. 9", nullptr, 0, WERT_VERBERGEN},
    {0x2D1F, "Zirkulation 1", nullptr, 0, WERT_VERBERGEN},
    {0x2D21, "Zirkulation 2", nullptr, 0, WERT_VERBERGEN},
    {0x2D23, "Zirkulation 3", nullptr, 0, WERT_VERBERGEN},
    {0x2D25, "Übert.-Absch. 1", nullptr, 0, WERT_VERBERGEN},
    {0x2D27, "Übert.-Absch. 2", nullptr, 0, WERT_VERBERGEN},
    {0x2D29, "Legionellensch.", nullptr, 0, WERT_VERBERGEN},
    {0x2D2B, "Drain-Back Err.", nullptr, 0, WERT_VERBERGEN},
    {0x2D2D, "Fehler", nullptr, 0, WERT_VERBERGEN},
};

// Heat meter: energy, power and flow are always offered, read-only.
const Zeile WAERMEMENGENZ_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Sensor Vorlauf", nullptr, 0x4C},
    {0x2812, "Sensor Rücklauf", nullptr, 0x4C},
    {0x2813, "Volumenstromsensor", nullptr, 0x4C},
    {0x2814, "Volumenstrom fix", nullptr, 0xA},
    {0x2815, "Zugeordnete Ausgänge", nullptr, 0x100C},
    {0x2816, "Frostschutzanteil", nullptr, 0xA},
    {0x2817, "Kalibrierwert", nullptr, 0x2},
    {0x2818, "Kilowattstunden", nullptr, 0x4, WERT_ZEIGEN},
    {0x2819, "Leistung", nullptr, 0x4, WERT_ZEIGEN},
    {0x281A, "Durchfluss", nullptr, 0x4, WERT_ZEIGEN},
    {0x281B, "Differenz inkl. Kalibrierung", nullptr, 0x4},
};

const Zeile LEGIONELLENSCH_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Intervallzeit", nullptr, 0x9},
    {0x2812, "Überwachter Sensor", nullptr, 0x4C},
    {0x2813, "Temperaturschwelle", nullptr, 0xA},
    {0x2814, "Betroffene Ausgänge", nullptr, 0x100C},
    {0x2815, "Haltezeit", nullptr, 0x9},
    {0x2816, "Startzeit", nullptr, 0xA},
    {0x2817, "Zeitstempel", nullptr, 0xC},
    {0x2818, "Anforderung Erzeuger", nullptr, 0x29},
    {0x2819, "Sensor Erzeuger", nullptr, 0x4C},
    {0x281A, "Ausgänge Erzeuger", nullptr, 0x100C},
    {0x281B, "Erzeuger Max", "Ein", 0x2},
    {0x281C, "Erzeuger Max", "Aus", 0x2},
};

const Zeile DRAIN_BACK_SAETZE[] = {
    {0x2810, "Freigabe", nullptr, 0x29},
    {0x2811, "Strahlungssensor", nullptr, 0x4C},
    {0x2812, "Strahlungsschwelle", nullptr, 0xA},
    {0x2813, "Ausgang Füllung", nullptr, 0x100C},
    {0x2814, "Füllzeit", nullptr, 0xA},
    {0x2815, "Stabilisierungsz.", nullptr, 0xA},
    {0x2816, "Blockierzeit", nullptr, 0xA},
    {0x2817, "Sensor Wassermangel", nullptr, 0x4C},
    {0x2818, "Mindestdurchfluss Wassermangel", nullptr, 0xA},
    {0x2819, "Startversuche", nullptr, 0xC},
};

// Mixer. The reduced rule set (program classes below) offers only the flow limits,
// the heating curve and the fixed-value setpoints; the full set also the control
// type, room influence, mode, room setpoints, dates and the switch-off groups.
const Zeile MISCHER_SAETZE[] = {
    {0x2810, "Regelungsart", nullptr, 0x29, ZEIGEN_V},
    {0x2811, "Raumeinfluss", nullptr, 0xA, ZEIGEN_V},
    {0x2812, "Einschalt- Überhöhung", nullptr, 0xA, VERBERGEN_V},
    {0x2813, "Mischerlaufzeit", nullptr, 0xA, VERBERGEN},
    {0x2814, "MW-Zeit Außentemp.", nullptr, 0xA},
    {0x2815, "Akt. MW Außentemp.", nullptr, 0x2, NUR_LESEN_VERBERGEN_V},
    {0x2816, "Modus HK-Regler", nullptr, 0xCC, ZEIGEN_V},
    {0x2817, "Modus HK-Regler", nullptr, 0x4C},
    {0x2818, "Raumtemperatur Normalbetrieb", nullptr, 0x4, ZEIGEN_V},
    {0x2819, "Raumtemperatur Absenkbetrieb", nullptr, 0x4, ZEIGEN_V},
    {0x281A, "Party bis", nullptr, 0xA, ZEIGEN_V},
    {0x281B, "Urlaub/Feiertag bis", nullptr, 0xC, ZEIGEN_V},
    {0x281C, "Frostschutzbed.", "T.Außen Frost.", 0x2},
    {0x281D, "Frostschutzbed.", "T.Vorlauf Ist <", 0x2},
    {0x281E, "Frostschutzbed.", "T.Raum Frost.", 0x2},
    {0x281F, "Vorlauftemperatur", "T.Vorlauf Min", 0x2, ZEIGEN},
    {0x2820, "Vorlauftemperatur", "T.Vorlauf Max", 0x2, ZEIGEN},
    {0x2821, "Regelgeschw.", nullptr, 0xA, VERBERGEN},
    {0x2822, "Zeitprog. Sollwerte", nullptr, 0x29},
    {0x2823, "Heizkurve", nullptr, 0x29},
    {0x2824, "VL-Solltemp. bei +10°C", nullptr, 0x2, ZEIGEN},
    {0x2825, "VL-Solltemp. bei -20°C", nullptr, 0x2, ZEIGEN},
    {0x2826, "Steilheit", nullptr, 0x2, ZEIGEN},
    {0x2827, "Fixwertregelung", "Vorlauftemp. Absenkb.", 0x2, ZEIGEN},
    {0x2828, "Fixwertregelung", "Vorlauftemp. Normalb.", 0x2, ZEIGEN},
    {0x2829, "Raumsensor vorh.", nullptr, 0x29},
    {0x282A, "Außensensor vorh.", nullptr, 0x29},
    {0x282B, "Mindestlaufz. Kessel", nullptr, 0x2},
    {0x282C, "Frostschutz Kessel", "Aus", 0x2},
    {0x282D, "Frostschutz Kessel", "Ein", 0x2},
    {0x282E, "Raumtemp. Abschaltung", "Freigabe", 0x29, zeigen_V_wenn(gleich_1(25))},
    {0x282F, "Raumtemp. Abschaltung", "Diff. Aus", 0x2, zeigen_V_wenn(gleich_1(25), ungleich_0(30))},
    {0x2830, "Raumtemp. Abschaltung", "Diff. Ein", 0x2, zeigen_V_wenn(gleich_1(25), ungleich_0(30))},
    {0x2831, "VL-Solltemp. Abschaltung", "Freigabe", 0x29, ZEIGEN_V},
    {0x2832, "VL-Solltemp. Abschaltung", "Diff. Aus", 0x2, zeigen_V_wenn(ungleich_0(33))},
    {0x2833, "VL-Solltemp. Abschaltung", "Diff. Ein", 0x2, zeigen_V_wenn(ungleich_0(33))},
    {0x2834, "AT Abschaltung", "Freigabe", 0x29, ZEIGEN_V},
    {0x2835, "AT Abschaltung", "Aus", 0x2, zeigen_V_wenn(ungleich_0(36))},
    {0x2836, "AT Abschaltung", "Ein", 0x2, zeigen_V_wenn(ungleich_0(36))},
    {0x2837, "AT Abschaltung Absenkbetrieb", "Freigabe", 0x29, ZEIGEN_V},
    {0x2838, "AT Abschaltung Absenkbetrieb", "Aus", 0x2, zeigen_V_wenn(ungleich_0(39))},
    {0x2839, "AT Abschaltung Absenkbetrieb", "Ein", 0x2, zeigen_V_wenn(ungleich_0(39))},
    {0x283A, "Übertemperatur- Funktion", "Freigabe", 0x4C, VERBERGEN_V},
    {0x283B, "Übertemperatur- Funktion", "Aus", 0x2, VERBERGEN_V},
    {0x283C, "Übertemperatur- Funktion", "Ein", 0x2, VERBERGEN_V},
    {0x283D, "Mischerverhalten", nullptr, 0x29, VERBERGEN},
};
const Zeile MISCHER_ERGEBNISSE[] = {
    {0x2D01, "VL-Solltemp.", nullptr, 0, WERT_ZEIGEN},
    {0x2D03, "Anf. Solltemp.", nullptr, 0, WERT_ZEIGEN},
    {0x2D05, "Mindestemperatur HK-Pumpenfreigabe", nullptr, 0, WERT_VERBERGEN},
    {0x2D07, "T.Raum < Soll", nullptr, 0, WERT_ZEIGEN},
    {0x2D09, "T.Raum < Soll (Absenk)", nullptr, 0, WERT_ZEIGEN},
    {0x2D0B, "T.Vorlauf Soll > Min", nullptr, 0, WERT_ZEIGEN},
    {0x2D0D, "T.Außen < Max", nullptr, 0, WERT_ZEIGEN},
    {0x2D0F, "T.Außen < Max (Absenk)", nullptr, 0, WERT_ZEIGEN},
    {0x2D11, "Restlaufzeitzähler", nullptr, 0, WERT_VERBERGEN},
    {0x2D13, "T.Vorlauf Min wirksam", nullptr, 0, WERT_VERBERGEN},
    {0x2D15, "T.Vorlauf Max wirksam", nullptr, 0, WERT_VERBERGEN},
    {0x2D17, "Übertemperatur- Funktion wirksam", nullptr, 0, WERT_ZEIGEN},
    {0x2D19, "Frostschutz", nullptr, 0, WERT_ZEIGEN},
    {0x2D1B, "Status HK-Regler", nullptr, 0, WERT_ZEIGEN},
    {0x2D1D, "Anforderung Warmwasser", nullptr, 0, WERT_ZEIGEN},
    {0x2D1F, "Effektive Raumsolltemperatur", nullptr, 0, WERT_ZEIGEN},
};
const int MISCHER_REDUZIERT[] = {816, 976};

}  // namespace

// Size-check byte counts: the parameter block with every value aligned to its width.
const Beschreibung UEBERTEMP_BEGR = tabelle("Übertemp.- Begr.", 16, UEBERTEMP_BEGR_SAETZE);
const Beschreibung FROSTSCHUTZ = tabelle("Frostschutz", 16, FROSTSCHUTZ_SAETZE);
const Beschreibung KUEHLFUNKTION = tabelle("Kühlfunktion", 24, KUEHLFUNKTION_SAETZE);
const Beschreibung BLOCKIERSCHUTZ = tabelle("Blockierschutz", 16, BLOCKIERSCHUTZ_SAETZE);
const Beschreibung STARTFUNKTION = tabelle("Startfunktion", 32, STARTFUNKTION_SAETZE);
const Beschreibung SOLARVORRANG = tabelle("Solarvorrang", 20, SOLARVORRANG_SAETZE);
const Beschreibung NACHLAUFZEIT = tabelle("Nachlaufzeit", 28, NACHLAUFZEIT_SAETZE);
const Beschreibung STEUERAUSGANG = tabelle("Steuerausgang", 72, STEUERAUSGANG_SAETZE);
const Beschreibung FKT_KONTROLLE = tabelle("Fkt-Kontrolle", 48, FKT_KONTROLLE_SAETZE, FKT_KONTROLLE_ERGEBNISSE);
const Beschreibung WAERMEMENGENZ = tabelle("Wärmemengenz.", 44, WAERMEMENGENZ_SAETZE);
const Beschreibung LEGIONELLENSCH = tabelle("Legionellensch.", 40, LEGIONELLENSCH_SAETZE);
const Beschreibung DRAIN_BACK = tabelle("Drain-Back", 36, DRAIN_BACK_SAETZE);
const Beschreibung MISCHER = tabelle("Mischer", 104, MISCHER_SAETZE, MISCHER_ERGEBNISSE, MISCHER_REDUZIERT);
}  // namespace S_FKT

// Registration by function number.
namespace {
using FK = FKT_Klassen::Sorte;
const FKT_Registrierung<Vantrel_S_FKT_Uebertemp___Begr__1> reg16(FK::FUNKTION, {16});
const FKT_Registrierung<Vantrel_S_FKT_Uebertemp___Begr__2> reg17(FK::FUNKTION, {17});
const FKT_Registrierung<Vantrel_S_FKT_Frostschutz_1> reg18(FK::FUNKTION, {18});
const FKT_Registrierung<Vantrel_S_FKT_Frostschutz_2> reg19(FK::FUNKTION, {19});
const FKT_Registrierung<Vantrel_S_FKT_Kuehlfunktion> reg20(FK::FUNKTION, {20});
const FKT_Registrierung<Vantrel_S_FKT_Blockierschutz> reg21(FK::FUNKTION, {21});
const FKT_Registrierung<Vantrel_S_FKT_Startfunktion_1> reg22(FK::FUNKTION, {22});
const FKT_Registrierung<Vantrel_S_FKT_Startfunktion_2> reg23(FK::FUNKTION, {23});
const FKT_Registrierung<Vantrel_S_FKT_Solarvorrang> reg24(FK::FUNKTION, {24});
const FKT_Registrierung<Vantrel_S_FKT_Nachlaufzeit> reg25(FK::FUNKTION, {25});
const FKT_Registrierung<Vantrel_S_FKT_Steuerausgang_1> reg26(FK::FUNKTION, {26});
const FKT_Registrierung<Vantrel_S_FKT_Steuerausgang_2> reg27(FK::FUNKTION, {27});
const FKT_Registrierung<Vantrel_S_FKT_Fkt_Kontrolle> reg28(FK::FUNKTION, {28});
const FKT_Registrierung<Vantrel_S_FKT_Waermemengenz__1> reg29(FK::FUNKTION, {29});
const FKT_Registrierung<Vantrel_S_FKT_Waermemengenz__2> reg30(FK::FUNKTION, {30});
const FKT_Registrierung<Vantrel_S_FKT_Waermemengenz__3> reg31(FK::FUNKTION, {31});
const FKT_Registrierung<Vantrel_S_FKT_Legionellensch_> reg32(FK::FUNKTION, {32});
const FKT_Registrierung<Vantrel_S_FKT_Drain_Back> reg33(FK::FUNKTION, {33});
const FKT_Registrierung<Vantrel_S_FKT_Mischer> reg34(FK::FUNKTION, {34});
}
