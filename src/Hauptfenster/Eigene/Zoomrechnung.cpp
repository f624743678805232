/*
 * Works out zoom values from its arguments alone, in per cent for the slider and the text and as a
 * factor for fitting a page.
 */
#include "Hauptfenster/Eigene/Zoomrechnung.h"
#include <algorithm>

namespace Zoomrechnung {
int schritt_aus(int wert)
{
    const int rest = wert % 10;
    // From 15 the step gives 10; from 10 it would give 0 and is held at 10.
    return std::max(rest != 0 ? wert - rest : wert - 10, MINIMUM);
}

int schritt_ein(int wert)
{
    const int rest = wert % 10;
    return std::min(rest != 0 ? wert + (10 - rest) : wert + 10, MAXIMUM);
}

int einrasten(int wert)
{
    return (wert > 90 && wert < 110) ? 100 : wert;
}

bool text_wert(const wxString& text, double& wert, bool& begrenzt)
{
    begrenzt = false;
    double v = 0;
    if (!text.ToCDouble(&v))
        return false;
    if (v > MAXIMUM) {
        v = MAXIMUM;
        begrenzt = true;
    }
    wert = v;
    return true;
}

double einpassen(int flaeche_b, int flaeche_h, int seite_b, int seite_h)
{
    if (flaeche_b <= 0 || flaeche_h <= 0 || seite_b < 0 || seite_h < 0)
        return 0;
    double f = double(flaeche_b) / (seite_b + 10);
    // Canvas 800 x 600, page 790 x 1190: the width gives 1.0, the height 1200 then exceeds 600, so
    // the height decides with 0.5.
    if (f * (seite_h + 10) > flaeche_h)
        f = double(flaeche_h) / (seite_h + 10);
    return f;
}
}
