/*
 * Describes an external input through tables: parameter rows, value rows and rules that depend on
 * the source in parameter 0. The constructor appends the rows, and evaluate_parameter checks the
 * record, reads the source and applies the rules to them.
 */
#include "Vantrel/Vantrel_EXT_IN.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"

namespace {
// The parameter area of an external-input record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER[] = {
    {0x2110, "Quelle", nullptr, 0x29},
    {0x2111, "Trell-Bus Adresse", nullptr, 0x09},
    {0x2112, "Trell-Bus Index", nullptr, 0x09},
    {0x2113, "Knotennummer", nullptr, 0x09},
    {0x2114, "Ausgangsnummer", nullptr, 0x09},
    {0x2115, "Sensorkorrektur", nullptr, 0x84},
    {0x2116, "CAN-Bus Timeout", nullptr, 0x0A},
    {0x2117, "Sensorcheck", nullptr, 0x29},
};
const Vantrel_IO_Zeile WERTE[] = {
    {0x2103, "Bezeichnung", nullptr, 0},
    {0x2150, "Wert", nullptr, 0},
};

bool ist_1(int q) { return q == 1; }
bool ist_2(int q) { return q == 2; }
bool ist_2_oder_3(int q) { return q == 2 || q == 3; }

using R_EXT_IN = Vantrel_IO_Regel;
// The number that follows it in a rule is the row's index in PARAMETER, from 0, so moving a row
// there means renumbering the rules.
constexpr auto P_EXT_IN = &Vantrel_FKT::parameter;
// Applied in order to the source.
const Vantrel_IO_Regel REGELN[] = {
    {P_EXT_IN, 1, ist_1, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},         // Trell-Bus Adresse
    {P_EXT_IN, 2, ist_1, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},         // Trell-Bus Index
    {P_EXT_IN, 5, ist_1, R_EXT_IN::SETZEN, R_EXT_IN::BLEIBT, nullptr},           // Sensorkorrektur
    {P_EXT_IN, 7, ist_1, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},         // Sensorcheck
    {P_EXT_IN, 3, ist_2_oder_3, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},  // Knotennummer
    {P_EXT_IN, 4, ist_2_oder_3, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},  // Ausgangsnummer
    {P_EXT_IN, 7, ist_2, R_EXT_IN::LOESCHEN, R_EXT_IN::BLEIBT, nullptr},         // Sensorcheck
};

// Key 0 is the one load_Modell looks up.
FKT_Registrierung<Vantrel_EXT_IN> registrierung_EXT_IN(FKT_Klassen::EXT_EINGANG, {0});
}

Vantrel_EXT_IN::Vantrel_EXT_IN(ReglerModell* o, int n) : Vantrel_EXT_IN_Basis(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER);
    fuege_Zeilen_an(werte, WERTE);
}

bool Vantrel_EXT_IN::evaluate_parameter()
{
    // load_Modell ignores a false result, so a rejected input still stays in the model.
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    const int quelle = get_parameter_from_dat(0);
    parameter[0].aktiv = false;
    // Source 1 matches the rules for rows 1, 2, 5 and 7, source 2 those for 3, 4 and 7, source 3
    // those for 3 and 4.
    wende_Regeln_an(*this, REGELN, quelle);
    // Another source, such as 0, matches no rule and is no error; the values are just not
    // activated.
    if (quelle < 1 || quelle > 3)
        return true;
    aktiviere_Werte(werte);
    return true;
}
