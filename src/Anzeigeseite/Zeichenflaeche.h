#pragma once
// Drawing a page picture straight on the cairo surface of a bitmap, without
// the toolkit's conversions from a picture to the surface and back: the
// exports fill the surface with the page's start, draw the objects through
// the toolkit and read the surface's words themselves.
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <functional>

class wxBitmap;
class wxDC;
class wxMemoryDC;

// The image surface a memory DC draws on when the toolkit draws with cairo,
// of the format and size asked for; null otherwise.
cairo_surface_t* Bildflaeche(wxMemoryDC& dc, cairo_format_t format, int w, int h);

// The surface's rows after drawing: `schritt` bytes apart, valid while the
// bitmap lives and nobody draws on it.
struct Flaechenzeilen
{
    const uint8_t* daten = nullptr;
    size_t schritt = 0;
};

// Draws on the bitmap's own surface: `fuelle` writes every row of it
// (`schritt` bytes apart), then `zeichne` draws through the DC. False,
// nothing drawn, when the toolkit draws on the bitmap without an image
// surface of that format and of the bitmap's size.
bool zeichne_auf_Flaeche(wxBitmap& bmp, cairo_format_t format, const std::function<void(uint8_t*, size_t)>& fuelle,
                         const std::function<void(wxDC&)>& zeichne, Flaechenzeilen& zeilen);
