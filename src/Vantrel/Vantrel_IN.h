#pragma once
#include "Vantrel/Vantrel_FKT.h"

// One of the six sensor inputs of a controller of device type 142 or 146; the
// function number is the input index 0 to 5 (the bus sub-index). Parameters from
// 0x2010 (the layout of the record's parameter area), values "Bezeichnung" (0x2003)
// and "Wert" (0x2050). The evaluation offers entries by the configured sensor type.
class Vantrel_IN : public Vantrel_IN_Basis
{
public:
    Vantrel_IN(ReglerModell* owner, int nummer);
    bool evaluate_parameter() override;

    static constexpr int PARAMETERANZAHL = 12;
    static constexpr int BLOCKGROESSE = 40;
};
