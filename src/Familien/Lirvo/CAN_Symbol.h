#pragma once
#include "Familien/Lirvo/Zugang.h"
// A 50 x 50 placeholder of touch-display pages: kept so older pages load; it
// carries nothing but its rectangle and draws a crossed frame.
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class CAN_Symbol : public Objekt
{
public:
    CAN_Symbol();
    CAN_Symbol(const CAN_Symbol&) = default;
    ~CAN_Symbol() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;

    // The Objekt part alone, which is also what the own scatter and gather
    // carry; at top level "Objekt_Typ" "CAN_Symbol".
    ZUSAMMENSETZUNG_KLASSE(CAN_Symbol);
};
