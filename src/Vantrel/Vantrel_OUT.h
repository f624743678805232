#pragma once
#include "Vantrel/Vantrel_FKT.h"

// One output of a controller (five for device type 142, seven for 146); the function
// number is the output index (the bus sub-index). Parameters from 0x2090, run-time
// values from 0x20D0 and the designation 0x2083. It is evaluated through
// evaluate_parameter_Ausgang with the speed-step flag and reads nothing for that.
class Vantrel_OUT : public Vantrel_OUT_Basis
{
public:
    Vantrel_OUT(ReglerModell* owner, int nummer);
    // drehzahlstufe: the output has a speed step (the last two outputs of a controller).
    bool evaluate_parameter_Ausgang(bool drehzahlstufe) override;

    static constexpr int PARAMETERANZAHL = 11;
    static constexpr int BLOCKGROESSE = 40;
};
