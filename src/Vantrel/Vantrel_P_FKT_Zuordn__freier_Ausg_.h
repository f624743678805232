#pragma once
#include "Vantrel/Vantrel_FKT.h"

// The free-output assignment, function number 50: per output 1 to 7 a one-byte setting
// and a four-byte link. Every record carries the name "Zuordn. freier Ausg." and the
// output as its text; none is offered, so the function shows nothing in the trees,
// but its values stay readable.
class Vantrel_P_FKT_Zuordn__freier_Ausg_ : public Vantrel_P_FKT
{
public:
    Vantrel_P_FKT_Zuordn__freier_Ausg_(ReglerModell* owner, int nummer);
    bool evaluate_parameter() override;

    static constexpr int PARAMETERANZAHL = 14;
    static constexpr int BLOCKGROESSE = 36;
};
