#pragma once
// The arithmetic of the zoom bar, in percent (10 .. 400 on the slider).
#include <wx/string.h>

namespace Zoomrechnung {
constexpr int MINIMUM = 10;
constexpr int MAXIMUM = 400;

// One step out or in through the multiples of 10: 93 -> 90 -> 80, 93 -> 100 -> 110.
int schritt_aus(int wert);
int schritt_ein(int wert);
// A slider value strictly between 90 and 110 snaps to 100.
int einrasten(int wert);
// The typed zoom text: false when it is no number; above 400 it becomes 400 and
// begrenzt is set.
bool text_wert(const wxString& text, double& wert, bool& begrenzt);
// Factor (1.0 = 100 %) that fits a page of seite_b x seite_h plus a 10 pixel
// margin into a canvas of flaeche_b x flaeche_h; 0 when the canvas or the page
// has no area, which the caller must refuse.
double einpassen(int flaeche_b, int flaeche_h, int seite_b, int seite_h);
}
