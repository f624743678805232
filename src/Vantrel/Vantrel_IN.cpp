/*
 * Describes a controller input and decides by its stored sensor type which of its parameters are
 * offered. The constructor fills the parameter and value arrays from two tables;
 * evaluate_parameter reads the type from the first parameter and passes it to the rule table. The
 * row order of the parameter table fixes both the storage addresses and the indices used by the
 * rules.
 */
#include "Vantrel/Vantrel_IN.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"

namespace {
// The parameter area of an input record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER_IN[] = {
    {0x2010, "Sensor", nullptr, 0xC9},
    {0x2011, "Sensorcheck", nullptr, 0x29},
    {0x2012, "Mittelwert", nullptr, 0x0C},
    {0x2013, "Sensorkorrektur", nullptr, 0x82},
    {0x2014, "Quotient", nullptr, 0x8C},
    {0x2015, "Fixwert", nullptr, 0x04},
    {0x2016, "Sensorzuordnung", nullptr, 0x4C},
    {0x2017, "R25", nullptr, 0x0A},
    {0x2018, "Beta", nullptr, 0x0A},
    {0x2019, "R25", nullptr, 0x0A},
    {0x201A, "Alpha (x10^-3)", nullptr, 0x0C},
    {0x201B, "Beta (x10^-6)", nullptr, 0x0C},
};
// These rows go into the separate value array and so do not shift any parameter address.
const Vantrel_IO_Zeile WERTE_IN[] = {
    {0x2003, "Bezeichnung", nullptr, 0},
    {0x2050, "Wert", nullptr, 0},
};

bool ist_6(int s) { return s == 6; }
bool ist_7(int s) { return s == 7; }
bool ist_9_oder_10(int s) { return s == 9 || s == 10; }
bool nicht_6_7_8(int s) { return s < 6 || s > 8; }

using R_IN = Vantrel_IO_Regel;
// The number after this array in each rule is a row index of PARAMETER_IN. Type 6 meets only the
// Fixwert condition, type 8 none, type 9 the last four.
constexpr auto P_IN = &Vantrel_FKT::parameter;
// Applied in order to the sensor type (not 0).
const Vantrel_IO_Regel REGELN_IN[] = {
    {P_IN, 5, ist_6, R_IN::SETZEN, R_IN::BLEIBT, nullptr},            // Fixwert
    {P_IN, 6, ist_7, R_IN::LOESCHEN, R_IN::BLEIBT, nullptr},          // Sensorzuordnung
    {P_IN, 4, ist_9_oder_10, R_IN::LOESCHEN, R_IN::BLEIBT, nullptr},  // Quotient
    {P_IN, 3, nicht_6_7_8, R_IN::SETZEN, R_IN::BLEIBT, nullptr},      // Sensorkorrektur
    {P_IN, 2, nicht_6_7_8, R_IN::LOESCHEN, R_IN::BLEIBT, nullptr},    // Mittelwert
    {P_IN, 1, nicht_6_7_8, R_IN::LOESCHEN, R_IN::BLEIBT, nullptr},    // Sensorcheck
};

FKT_Registrierung<Vantrel_IN> registrierung_IN(FKT_Klassen::EINGANG, {0});
}

Vantrel_IN::Vantrel_IN(ReglerModell* o, int n) : Vantrel_IN_Basis(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER_IN);
    fuege_Zeilen_an(werte, WERTE_IN);
}

bool Vantrel_IN::evaluate_parameter()
{
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    // Clearing the flag hides the sensor type but does not prevent reading it on the next line.
    parameter[0].aktiv = false;
    const int sensor = get_parameter_from_dat(0);
    // Without a sensor neither the rules nor the value activation run.
    if (sensor == 0)
        return true;
    wende_Regeln_an(*this, REGELN_IN, sensor);
    aktiviere_Werte(werte);
    return true;
}
