#pragma once
// The page pictures' way into PNG bytes, shared by the exports of the
// touch display and the interface device: the pixels of a drawing surface read
// as the toolkit reads them, and the PNG writer of a picture. They came with
// the touch export and keep its namespace.
#include "Basis/Exportordner.h"
#include "Basis/PNG_Kodierer.h"
#include <wx/image.h>
#include <cstdint>

namespace touchexport {

// A pixel of a drawing surface with alpha (a premultiplied 0xAARRGGBB word)
// as the toolkit converts a bitmap to an image: red, green and blue into
// `rgb`, alpha 0 gives black, any other alpha each channel * 255 / alpha,
// rounded; returns the alpha.
inline uint8_t Flaechenpixel(uint32_t w, uint8_t* rgb)
{
    const uint32_t a = w >> 24;
    const uint32_t r = (w >> 16) & 0xFF, g = (w >> 8) & 0xFF, b = w & 0xFF;
    if (a == 255) {
        rgb[0] = uint8_t(r), rgb[1] = uint8_t(g), rgb[2] = uint8_t(b);
    } else if (a == 0) {
        rgb[0] = rgb[1] = rgb[2] = 0;
    } else {
        rgb[0] = uint8_t((r * 255 + a / 2) / a);
        rgb[1] = uint8_t((g * 255 + a / 2) / a);
        rgb[2] = uint8_t((b * 255 + a / 2) / a);
    }
    return uint8_t(a);
}

// Writes a picture as PNG (pictures of pages are mostly plain areas: one row
// filter and a quick level).
Exportordner::Schreiber PNG_Schreiber(const wxImage& bild);
// The same with the row filter and level given (-1: the toolkit's own): the
// bytes the toolkit's writer makes of the picture with those options. The
// writer shares the picture's data (its count is not guarded): a worker may
// call it only while no other thread uses the picture.
Exportordner::Schreiber PNG_Schreiber(const wxImage& bild, const PNG_Kodierer::Einstellungen& e);

}  // namespace touchexport
