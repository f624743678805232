#pragma once
// Whether a shown dialog holds its controls: every shown control lies inside
// its parent's client area with a margin, and is at least as wide as it needs
// for what it shows; a property grid's rows fit their value column.
#include <string>
#include <vector>

class wxWindow;

namespace hvtest {

// The controls below `fenster` that stand less than `rand` pixels from an edge
// of its client area (a text other than a button's: twice that) or beyond an
// edge of their parent's (a scrolled area's rows may run on downwards), or
// that show a text and are narrower than their best width,
// and the grid rows whose value or choice entry is wider than the value
// column, each as "<class> \"<label>\": <what>". Empty when everything fits.
std::vector<std::string> ragt_heraus(wxWindow& fenster, int rand);

}  // namespace hvtest
