#pragma once
#include "Vantrel/Vantrel_FKT.h"

// The timer, function number 49 (only for program numbers below 800): link, outputs,
// run time and pause time; the evaluation offers run time and pause time.
class Vantrel_P_FKT_Timer : public Vantrel_P_FKT
{
public:
    Vantrel_P_FKT_Timer(ReglerModell* owner, int nummer);
    bool evaluate_parameter() override;

    static constexpr int PARAMETERANZAHL = 4;
    static constexpr int BLOCKGROESSE = 8;
};
