#pragma once
// Device colour conversions in one place (subsystem 8). Every other module
// converts object colours through these functions.
//
// Object colour: RGB565 with red in bits 11-15, green 5-10, blue 0-4;
// 0xFE7F (65151) means transparent.
// Device colour word (touch page files, pixel format 8): red in bits 0-4,
// green 5-10, blue 11-15.
#include <cstdint>
#include <wx/colour.h>

constexpr uint16_t FARBE_TRANSPARENT = 0xFE7F;

struct Farbe8
{
    uint8_t r, g, b;
};

// Touch export: red and blue bit fields exchanged, green unchanged
// ((c >> 11 & 0x1F) | (c << 11 & 0xF800) | (c & 0x7E0)); 0xFE7F stays 0xFE7F.
uint16_t rgb565_zu_Geraetefarbe(uint16_t c);
// The inverse (the same exchange).
uint16_t Geraetefarbe_zu_rgb565(uint16_t v);

// Legacy decode of a device word (touch page picture layer): red = (v & 0x1F) << 3,
// green = ((v >> 5) & 0x3F) << 2, blue = ((v >> 11) & 0x1F) << 3 (0xFFFF -> 248, 252, 248).
Farbe8 Geraetefarbe_dekodieren(uint16_t v);

// Widen an object colour for drawing: red x 8, green x 4, blue x 8, no bit
// replication (0xFE7F -> 248, 204, 248; 0xFFFF -> 248, 252, 248).
Farbe8 rgb565_aufweiten(uint16_t c);
wxColour rgb565_zu_wxColour(uint16_t c);
// Narrow 8-bit channels to an object colour: (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3).
uint16_t rgb565_verengen(uint8_t r, uint8_t g, uint8_t b);
uint16_t wxColour_zu_rgb565(const wxColour& c);

// Record colour of the controller page encoder: R | G << 8 | B << 16 with
// R = floor(red5 * 255 / 31), G = floor(green6 * 255 / 63), B = floor(blue5 * 255 / 31).
uint32_t rgb565_zu_Recordfarbe(uint16_t c);
// 8-bit channels packed the same way: r | g << 8 | b << 16.
uint32_t rgb_zu_Recordfarbe(uint8_t r, uint8_t g, uint8_t b);

// Object colour to the 24-bit word of the interface-device family
// (red bits 0-7, green 8-15, blue 16-23), widened x 8 / x 4 / x 8.
uint32_t rgb565_zu_RGB_Wort(uint16_t c);
// 24-bit word (red bits 0-7, green 8-15, blue 16-23) narrowed to an object colour.
uint16_t RGB_Wort_zu_rgb565(uint32_t w);
