#include "Vantrel/Vantrel_P_FKT_Zuordn__freier_Ausg_.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"
#include "Basis/uebersetzt.h"

namespace {
const char* const NAME = "Zuordn. freier Ausg.";
// The parameter area of the third P record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER_Zuordn__freier_Ausg_[] = {
    {0x2810, NAME, "Ausgang 1", 0x29},         {0x2811, NAME, "Ausgang 2", 0x29},
    {0x2812, NAME, "Ausgang 3", 0x29},         {0x2813, NAME, "Ausgang 4", 0x29},
    {0x2814, NAME, "Ausgang 5", 0x29},         {0x2815, NAME, "Ausgang 6", 0x29},
    {0x2816, NAME, "Ausgang 7", 0x29},         {0x2817, NAME, "A1 verknüpft mit", 0x184},
    {0x2818, NAME, "A2 verknüpft mit", 0x184}, {0x2819, NAME, "A3 verknüpft mit", 0x184},
    {0x281A, NAME, "A4 verknüpft mit", 0x184}, {0x281B, NAME, "A5 verknüpft mit", 0x184},
    {0x281C, NAME, "A6 verknüpft mit", 0x184}, {0x281D, NAME, "A7 verknüpft mit", 0x184},
};

FKT_Registrierung<Vantrel_P_FKT_Zuordn__freier_Ausg_> registrierung_Zuordn__freier_Ausg_(FKT_Klassen::FUNKTION, {50});
}

Vantrel_P_FKT_Zuordn__freier_Ausg_::Vantrel_P_FKT_Zuordn__freier_Ausg_(ReglerModell* o, int n) : Vantrel_P_FKT(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER_Zuordn__freier_Ausg_);
}

bool Vantrel_P_FKT_Zuordn__freier_Ausg_::evaluate_parameter()
{
    name = tr8(NAME, "vantrel");
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    return check_parametersize(BLOCKGROESSE);
}
