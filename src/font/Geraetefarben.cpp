// Device colour conversions (see Geraetefarben.h).
#include "font/Geraetefarben.h"

// Masking after the shift keeps each field inside its five bits: pure red 0xF800 becomes 0x001F.
// The transparent value survives because its red and blue fields are both 31.
uint16_t rgb565_zu_Geraetefarbe(uint16_t c)
{
    return (uint16_t)(((c >> 11) & 0x1F) | ((c << 11) & 0xF800) | (c & 0x7E0));
}

uint16_t Geraetefarbe_zu_rgb565(uint16_t v) { return rgb565_zu_Geraetefarbe(v); }

Farbe8 Geraetefarbe_dekodieren(uint16_t v)
{
    return {(uint8_t)((v & 0x1F) << 3), (uint8_t)(((v >> 5) & 0x3F) << 2),
            (uint8_t)(((v >> 11) & 0x1F) << 3)};
}

Farbe8 rgb565_aufweiten(uint16_t c)
{
    return {(uint8_t)(((c >> 11) & 0x1F) * 8), (uint8_t)(((c >> 5) & 0x3F) * 4),
            (uint8_t)((c & 0x1F) * 8)};
}

wxColour rgb565_zu_wxColour(uint16_t c)
{
    const Farbe8 f = rgb565_aufweiten(c);
    return wxColour(f.r, f.g, f.b);
}

// The low bits are cut, not rounded. Red and blue from 248 and green from 204 to 207 therefore
// give 0xFE7F, the transparent value.
uint16_t rgb565_verengen(uint8_t r, uint8_t g, uint8_t b)
{
    return (uint16_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

uint16_t wxColour_zu_rgb565(const wxColour& c)
{
    // An unset colour has no channels to read and becomes black.
    if (!c.IsOk())
        return 0;
    return rgb565_verengen(c.Red(), c.Green(), c.Blue());
}

// Scales to the full range, unlike `rgb565_aufweiten`: 31 gives 255 instead of 248, and 16 gives
// 131 instead of 128.
uint32_t rgb565_zu_Recordfarbe(uint16_t c)
{
    const uint32_t r = ((c >> 11) & 0x1F) * 255u / 31u;
    const uint32_t g = ((c >> 5) & 0x3F) * 255u / 63u;
    const uint32_t b = (c & 0x1F) * 255u / 31u;
    return r | g << 8 | b << 16;
}

uint32_t rgb_zu_Recordfarbe(uint8_t r, uint8_t g, uint8_t b)
{
    return (uint32_t)r | (uint32_t)g << 8 | (uint32_t)b << 16;
}

uint32_t rgb565_zu_RGB_Wort(uint16_t c)
{
    const Farbe8 f = rgb565_aufweiten(c);
    return (uint32_t)f.r | (uint32_t)f.g << 8 | (uint32_t)f.b << 16;
}

uint16_t RGB_Wort_zu_rgb565(uint32_t w)
{
    // Bits 24 to 31 of the word are ignored.
    return rgb565_verengen(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}
