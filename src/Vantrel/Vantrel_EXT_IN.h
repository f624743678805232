#pragma once
#include "Vantrel/Vantrel_FKT.h"

// One of the nine external inputs of a controller of device type 142 or 146 (values
// taken over a bus); the function number is the index 0 to 8. Parameters from 0x2110,
// values "Bezeichnung" (0x2103) and "Wert" (0x2150). The evaluation offers entries by
// the configured source.
class Vantrel_EXT_IN : public Vantrel_EXT_IN_Basis
{
public:
    Vantrel_EXT_IN(ReglerModell* owner, int nummer);
    bool evaluate_parameter() override;

    static constexpr int PARAMETERANZAHL = 8;
    static constexpr int BLOCKGROESSE = 16;
};
