#pragma once
#include "Vantrel/Vantrel_FKT.h"
#include <cstddef>
#include <cstdint>

// The nineteen fixed functions of the controller (function numbers 16 to 34). Each is
// described by a table: its parameter records in the order of its EEPROM record, its
// result records, and per record the rule by which the evaluation offers it in the
// device trees. One class reads the tables; the named classes below only pick their
// table and their title suffix.
namespace S_FKT {

// What the evaluation does with a record.
enum class Aktion : uint8_t
{
    KEINE,      // leaves the active flag as it is
    ZEIGEN,     // sets it when every condition holds
    VERBERGEN,  // clears it
};

// When the record's rule applies. Only the mixer knows program classes with a
// reduced rule set; for every other function the full set always applies.
enum class Satzwahl : uint8_t
{
    IMMER,
    VOLL,  // only with the full rule set
};

// A test of a stored parameter value, read through get_parameter_from_dat.
enum class Vergleich : uint8_t
{
    GLEICH_0,
    UNGLEICH_0,
    GLEICH_1,
    ZWEI_ODER_DREI,
};

struct Bedingung
{
    int8_t index = -1;  // parameter index; -1: no condition
    Vergleich vergleich = Vergleich::UNGLEICH_0;
};

struct Regel
{
    Aktion aktion = Aktion::KEINE;
    Satzwahl wann = Satzwahl::IMMER;
    bool nur_lesen = false;  // the evaluation clears the settable flag (when the rule applies)
    // Tested in order; a failed test ends the row, so later values are not read.
    Bedingung bedingungen[3] = {};
};

struct Zeile
{
    uint32_t id;       // bus object index
    const char* name;  // German source text, catalogue "vantrel"
    const char* text;  // German sub-label, or null
    uint32_t typ;
    Regel regel = {};
};

struct Beschreibung
{
    const char* titel;         // German source text of the title
    int groesse;               // byte count handed to the size check
    const Zeile* parameter;
    size_t parameter_anzahl;   // also the count that the evaluation checks
    const Zeile* ergebnisse;
    size_t ergebnis_anzahl;
    const int* reduziert;      // program numbers (rounded to 16) with the reduced rule set
    size_t reduziert_anzahl;
};

// The tables, one per kind of fixed function (twins share theirs).
extern const Beschreibung UEBERTEMP_BEGR;
extern const Beschreibung FROSTSCHUTZ;
extern const Beschreibung KUEHLFUNKTION;
extern const Beschreibung BLOCKIERSCHUTZ;
extern const Beschreibung STARTFUNKTION;
extern const Beschreibung SOLARVORRANG;
extern const Beschreibung NACHLAUFZEIT;
extern const Beschreibung STEUERAUSGANG;
extern const Beschreibung FKT_KONTROLLE;
extern const Beschreibung WAERMEMENGENZ;
extern const Beschreibung LEGIONELLENSCH;
extern const Beschreibung DRAIN_BACK;
extern const Beschreibung MISCHER;
}

// A fixed function built from its table.
class Vantrel_S_FKT_Tabelle : public Vantrel_S_FKT
{
public:
    // suffix: the digit behind the title (" 1"), 0 for none.
    Vantrel_S_FKT_Tabelle(ReglerModell* owner, int nummer, const S_FKT::Beschreibung& beschreibung, int suffix);

    // Checks the parameter count, names the function and applies the table's rules.
    bool evaluate_parameter() override;

    const S_FKT::Beschreibung& get_Beschreibung() const { return beschreibung; }
    // False when the owner's program number, rounded toward zero to 16, is one of the
    // table's program classes with the reduced rule set.
    bool voller_Regelsatz() const;

private:
    void wende_Regeln_an(FKT_ParameterArray& saetze, const S_FKT::Zeile* zeilen, size_t anzahl, bool voll);
    bool bedingungen_erfuellt(const S_FKT::Regel& regel);

    const S_FKT::Beschreibung& beschreibung;
    int suffix;
};

template <const S_FKT::Beschreibung& TABELLE, int SUFFIX>
class Vantrel_S_FKT_Fest : public Vantrel_S_FKT_Tabelle
{
public:
    Vantrel_S_FKT_Fest(ReglerModell* owner, int nummer) : Vantrel_S_FKT_Tabelle(owner, nummer, TABELLE, SUFFIX) {}
};

// The classes by function number (the model passes the number given here).
using Vantrel_S_FKT_Uebertemp___Begr__1 = Vantrel_S_FKT_Fest<S_FKT::UEBERTEMP_BEGR, 1>;  // 16
using Vantrel_S_FKT_Uebertemp___Begr__2 = Vantrel_S_FKT_Fest<S_FKT::UEBERTEMP_BEGR, 2>;  // 17
using Vantrel_S_FKT_Frostschutz_1 = Vantrel_S_FKT_Fest<S_FKT::FROSTSCHUTZ, 1>;           // 18
using Vantrel_S_FKT_Frostschutz_2 = Vantrel_S_FKT_Fest<S_FKT::FROSTSCHUTZ, 2>;           // 19
using Vantrel_S_FKT_Kuehlfunktion = Vantrel_S_FKT_Fest<S_FKT::KUEHLFUNKTION, 0>;         // 20
using Vantrel_S_FKT_Blockierschutz = Vantrel_S_FKT_Fest<S_FKT::BLOCKIERSCHUTZ, 0>;       // 21
using Vantrel_S_FKT_Startfunktion_1 = Vantrel_S_FKT_Fest<S_FKT::STARTFUNKTION, 1>;       // 22
using Vantrel_S_FKT_Startfunktion_2 = Vantrel_S_FKT_Fest<S_FKT::STARTFUNKTION, 2>;       // 23
using Vantrel_S_FKT_Solarvorrang = Vantrel_S_FKT_Fest<S_FKT::SOLARVORRANG, 0>;           // 24
using Vantrel_S_FKT_Nachlaufzeit = Vantrel_S_FKT_Fest<S_FKT::NACHLAUFZEIT, 0>;           // 25
using Vantrel_S_FKT_Steuerausgang_1 = Vantrel_S_FKT_Fest<S_FKT::STEUERAUSGANG, 1>;       // 26
using Vantrel_S_FKT_Steuerausgang_2 = Vantrel_S_FKT_Fest<S_FKT::STEUERAUSGANG, 2>;       // 27
using Vantrel_S_FKT_Fkt_Kontrolle = Vantrel_S_FKT_Fest<S_FKT::FKT_KONTROLLE, 0>;         // 28
using Vantrel_S_FKT_Waermemengenz__1 = Vantrel_S_FKT_Fest<S_FKT::WAERMEMENGENZ, 1>;      // 29
using Vantrel_S_FKT_Waermemengenz__2 = Vantrel_S_FKT_Fest<S_FKT::WAERMEMENGENZ, 2>;      // 30
using Vantrel_S_FKT_Waermemengenz__3 = Vantrel_S_FKT_Fest<S_FKT::WAERMEMENGENZ, 3>;      // 31
using Vantrel_S_FKT_Legionellensch_ = Vantrel_S_FKT_Fest<S_FKT::LEGIONELLENSCH, 0>;      // 32
using Vantrel_S_FKT_Drain_Back = Vantrel_S_FKT_Fest<S_FKT::DRAIN_BACK, 0>;               // 33
using Vantrel_S_FKT_Mischer = Vantrel_S_FKT_Fest<S_FKT::MISCHER, 0>;                     // 34
