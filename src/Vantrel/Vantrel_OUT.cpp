#include "Vantrel/Vantrel_OUT.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"

namespace {
// The parameter area of an output record (record offset 64), in record order.
const Vantrel_IO_Zeile PARAMETER_OUT[] = {
    {0x2090, "Modus", nullptr, 0xC9},
    {0x2091, "Wert Handbetrieb", nullptr, 0x8A},
    {0x2092, "Betriebsstunden", nullptr, 0x0C},
    {0x2093, "Impulse", nullptr, 0x0C},
    {0x2094, "Betriebsstunden", nullptr, 0x0C},
    {0x2095, "Impulse", nullptr, 0x0C},
    {0x2096, "Betriebsstunden", nullptr, 0x0C},
    {0x2097, "Impulse", nullptr, 0x0C},
    {0x2098, "Zählstand seit", nullptr, 0x0C},
    {0x2099, "Zählstand seit", nullptr, 0x0A},
    {0x209A, "Letzte Auschaltzeit", nullptr, 0x0C},
};
// Run-time values, then the designation last.
const Vantrel_IO_Zeile WERTE_OUT[] = {
    {0x20D0, "Ausgangsstatus", nullptr, 0},  {0x20D1, "Drehzahlstufe", nullptr, 0},
    {0x20D2, "Betriebsstunden", nullptr, 0}, {0x20D3, "Betriebsstunden", nullptr, 0},
    {0x20D4, "Betriebsstunden", nullptr, 0}, {0x20D5, "Betriebsstunden", nullptr, 0},
    {0x20D6, "Betriebsstunden", nullptr, 0}, {0x20D7, "Impulse", nullptr, 0},
    {0x20D8, "Impulse", nullptr, 0},         {0x20D9, "Impulse", nullptr, 0},
    {0x2083, "Bezeichnung", nullptr, 0},
};

bool mit_Drehzahlstufe(int flag) { return flag != 0; }

using R = Vantrel_IO_Regel;
constexpr auto P_OUT = &Vantrel_FKT::parameter;
constexpr auto W_OUT = &Vantrel_FKT::werte;
// Applied in order; the deciding value is the speed-step flag.
const Vantrel_IO_Regel REGELN_OUT[] = {
    {P_OUT, 0, nullptr, R::SETZEN, R::BLEIBT, nullptr},      // Modus
    {P_OUT, 1, nullptr, R::LOESCHEN, R::BLEIBT, nullptr},    // Wert Handbetrieb
    {P_OUT, 8, nullptr, R::LOESCHEN, R::BLEIBT, nullptr},    // Zählstand seit
    {P_OUT, 10, nullptr, R::LOESCHEN, R::BLEIBT, nullptr},   // Letzte Auschaltzeit
    {P_OUT, 2, nullptr, R::LOESCHEN, R::LOESCHEN, nullptr},  // Betriebsstunden
    {P_OUT, 4, nullptr, R::LOESCHEN, R::LOESCHEN, "heute"},
    {P_OUT, 6, nullptr, R::LOESCHEN, R::LOESCHEN, "Vortag"},
    {P_OUT, 3, nullptr, R::LOESCHEN, R::LOESCHEN, nullptr},  // Impulse
    {P_OUT, 5, nullptr, R::LOESCHEN, R::LOESCHEN, "heute"},
    {P_OUT, 7, nullptr, R::LOESCHEN, R::LOESCHEN, "Vortag"},
    {W_OUT, 10, nullptr, R::SETZEN, R::LOESCHEN, nullptr},         // Bezeichnung
    {W_OUT, 0, nullptr, R::SETZEN, R::LOESCHEN, nullptr},          // Ausgangsstatus
    {W_OUT, 1, mit_Drehzahlstufe, R::SETZEN, R::SETZEN, nullptr},  // Drehzahlstufe
    {W_OUT, 2, nullptr, R::SETZEN, R::LOESCHEN, nullptr},          // Betriebsstunden
    {W_OUT, 4, nullptr, R::SETZEN, R::LOESCHEN, "heute"},
    {W_OUT, 3, nullptr, R::SETZEN, R::LOESCHEN, "Vortag"},
    {W_OUT, 7, nullptr, R::SETZEN, R::LOESCHEN, nullptr},  // Impulse
    {W_OUT, 9, nullptr, R::SETZEN, R::LOESCHEN, "heute"},
    {W_OUT, 8, nullptr, R::SETZEN, R::LOESCHEN, "Vortag"},
};

Vantrel_OUT_Basis* erzeuge(ReglerModell* o, int n) { return new Vantrel_OUT(o, n); }
struct Registrierung
{
    Registrierung() { FKT_Klassen::registriere_Ausgang(&erzeuge); }
} registrierung_OUT;
}

Vantrel_OUT::Vantrel_OUT(ReglerModell* o, int n) : Vantrel_OUT_Basis(o, n)
{
    fuege_Zeilen_an(parameter, PARAMETER_OUT);
    fuege_Zeilen_an(werte, WERTE_OUT);
}

bool Vantrel_OUT::evaluate_parameter_Ausgang(bool drehzahlstufe)
{
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    wende_Regeln_an(*this, REGELN_OUT, drehzahlstufe ? 1 : 0);
    return true;
}
