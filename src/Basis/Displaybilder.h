#pragma once
// The pictures of the controller display that the project's background holder
// and the project settings preview share: the built-in background and
// watermark, decoding of a background file's bytes, the watermark's drawn size
// and blending a picture onto the display picture.
#include <wx/image.h>
#include <cstdint>
#include <vector>

constexpr int QZ_Breite = 480;
constexpr int QZ_Hoehe = 272;

namespace displaybilder {
wxImage eingebauter_Hintergrund();
wxImage eingebautes_Wasserzeichen();
// Any raster format the toolkit reads, else an SVG rendered at 480 x 272.
bool dekodiere(const std::vector<uint8_t>& bytes, wxImage& bild);
// The longest side a scaled watermark gets (four times the display's width:
// the display shows less than a quarter of such a picture).
constexpr int Wasserzeichen_max = 4 * QZ_Breite;
// The watermark's drawn size: the picture's size times the scaling, each side
// truncated; (0, 0) for a scaling that is not a positive number, and never
// longer than Wasserzeichen_max on either side.
wxSize Wasserzeichen_Groesse(const wxSize& bild, float skalierung);
// Source over: the picture with its alpha onto the opaque target at (x, y).
void blende(wxImage& ziel, const wxImage& quelle, int x_pos, int y_pos);
}
