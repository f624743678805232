#pragma once
// The pictures of the tree items, found by resource name in the data directory's
// "res" folder (.png, .svg, .bmp or .ico). A missing picture gives an empty one of
// the tree picture size, so the image numbers stay in place.
#include <wx/bitmap.h>
#include <vector>

constexpr int Baumbild_Groesse = 16;

wxBitmap lade_Baumbild(const char* name);
std::vector<wxBitmap> lade_Baumbilder(const char* const* namen, int anzahl);
