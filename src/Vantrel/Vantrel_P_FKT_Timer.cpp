#include "Vantrel/Vantrel_P_FKT_Timer.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"
#include "Basis/uebersetzt.h"

namespace {
// The parameter area of the second P record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER[] = {
    {0x2810, "Verknüpfung", nullptr, 0x29},
    {0x2811, "Ausgänge", nullptr, 0x1009},
    {0x2812, "Laufzeit", nullptr, 0x0A},
    {0x2813, "Pausenzeit", nullptr, 0x0A},
};

using R = Vantrel_IO_Regel;
constexpr auto P = &Vantrel_FKT::parameter;
const Vantrel_IO_Regel REGELN[] = {
    {P, 0, nullptr, R::LOESCHEN, R::BLEIBT, nullptr},
    {P, 1, nullptr, R::LOESCHEN, R::BLEIBT, nullptr},
    {P, 2, nullptr, R::SETZEN, R::BLEIBT, nullptr},
    {P, 3, nullptr, R::SETZEN, R::BLEIBT, nullptr},
};

FKT_Registrierung<Vantrel_P_FKT_Timer> registrierung(FKT_Klassen::FUNKTION, {49});
}

Vantrel_P_FKT_Timer::Vantrel_P_FKT_Timer(ReglerModell* o, int n) : Vantrel_P_FKT(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER);
}

bool Vantrel_P_FKT_Timer::evaluate_parameter()
{
    name = tr8("Timer", "vantrel");
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    wende_Regeln_an(*this, REGELN, 0);
    return true;
}
