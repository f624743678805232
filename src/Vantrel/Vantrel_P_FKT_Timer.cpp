#include "Vantrel/Vantrel_P_FKT_Timer.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"
#include "Basis/uebersetzt.h"

namespace {
// The parameter area of the second P record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER_Timer[] = {
    {0x2810, "Verknüpfung", nullptr, 0x29},
    {0x2811, "Ausgänge", nullptr, 0x1009},
    {0x2812, "Laufzeit", nullptr, 0x0A},
    {0x2813, "Pausenzeit", nullptr, 0x0A},
};

using R_Timer = Vantrel_IO_Regel;
constexpr auto P_Timer = &Vantrel_FKT::parameter;
const Vantrel_IO_Regel REGELN_Timer[] = {
    {P_Timer, 0, nullptr, R_Timer::LOESCHEN, R_Timer::BLEIBT, nullptr},
    {P_Timer, 1, nullptr, R_Timer::LOESCHEN, R_Timer::BLEIBT, nullptr},
    {P_Timer, 2, nullptr, R_Timer::SETZEN, R_Timer::BLEIBT, nullptr},
    {P_Timer, 3, nullptr, R_Timer::SETZEN, R_Timer::BLEIBT, nullptr},
};

FKT_Registrierung<Vantrel_P_FKT_Timer> registrierung_Timer(FKT_Klassen::FUNKTION, {49});
}

Vantrel_P_FKT_Timer::Vantrel_P_FKT_Timer(ReglerModell* o, int n) : Vantrel_P_FKT(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER_Timer);
}

bool Vantrel_P_FKT_Timer::evaluate_parameter()
{
    name = tr8("Timer", "vantrel");
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    wende_Regeln_an(*this, REGELN_Timer, 0);
    return true;
}
