// write_image_pixels: pictures into the devices' pixel formats (docs/font-format.md).
#include "font/GlyphCache.h"
#include <wx/image.h>
#include <algorithm>

namespace {
// 8 x 8 Bayer matrix (0..63) shifted right by 3: each value 0..7 eight times.
// Red and blue add the entry (one 5-bit step is 8), green adds half of it
// (one 6-bit step is 4); 255 stays 255 (capped) and 0 stays below one step,
// so pure white gives 0xFFFF and pure black 0x0000.
const uint8_t DITHER[8][8] = {
    {0, 4, 1, 5, 0, 4, 1, 5},
    {6, 2, 7, 3, 6, 2, 7, 3},
    {1, 5, 0, 4, 1, 5, 0, 4},
    {7, 3, 6, 2, 7, 3, 6, 2},
    {0, 4, 1, 5, 0, 4, 1, 5},
    {6, 2, 7, 3, 6, 2, 7, 3},
    {1, 5, 0, 4, 1, 5, 0, 4},
    {7, 3, 6, 2, 7, 3, 6, 2},
};

inline uint16_t geraetewort(unsigned r, unsigned g, unsigned b, int x, int y)
{
    const unsigned d = DITHER[y & 7][x & 7];
    r = std::min(255u, r + d) >> 3;
    g = std::min(255u, g + (d >> 1)) >> 2;
    b = std::min(255u, b + d) >> 3;
    return (uint16_t)(r | g << 5 | b << 11);
}
}  // namespace

namespace {
// One format for the whole picture: the format is chosen once, not per pixel.
template <int FORMAT>
void schreibe_Pixel(uint8_t* p, const wxImage& image, int width, int height)
{
    constexpr size_t bpp = FORMAT == PIXEL_FORMAT_RGB565 ? 2 : FORMAT == PIXEL_FORMAT_RGB565_ALPHA ? 3 : 4;
    const bool ok = image.IsOk();
    const int iw = ok ? image.GetWidth() : 0, ih = ok ? image.GetHeight() : 0;
    const unsigned char* rgb = ok ? image.GetData() : nullptr;
    const unsigned char* alpha = ok && image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += bpp) {
            unsigned r = 0, g = 0, b = 0, a = 255;  // outside the image: opaque black
            if (x < iw && y < ih) {
                const size_t i = (size_t)y * iw + x;
                r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
                if (alpha)
                    a = alpha[i];
            }
            if (FORMAT == PIXEL_FORMAT_RGB565) {
                const uint16_t w = geraetewort(r, g, b, x, y);
                p[0] = w & 0xFF;
                p[1] = w >> 8;
            } else if (FORMAT == PIXEL_FORMAT_RGB565_ALPHA) {
                const uint16_t w = geraetewort(r, g, b, x, y);
                p[0] = (uint8_t)(255 - a);
                p[1] = w >> 8;
                p[2] = w & 0xFF;
            } else {
                p[0] = (uint8_t)r, p[1] = (uint8_t)g, p[2] = (uint8_t)b, p[3] = (uint8_t)(255 - a);
            }
        }
}
}  // namespace

size_t write_image_pixels(uint8_t* buffer, const wxImage& image, int format, size_t offset, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return 0;
    size_t bpp;
    switch (format) {
    case PIXEL_FORMAT_RGB565:
        bpp = 2;
        schreibe_Pixel<PIXEL_FORMAT_RGB565>(buffer + offset, image, width, height);
        break;
    case PIXEL_FORMAT_RGB565_ALPHA:
        bpp = 3;
        schreibe_Pixel<PIXEL_FORMAT_RGB565_ALPHA>(buffer + offset, image, width, height);
        break;
    case PIXEL_FORMAT_RGBA_BYTES:
        bpp = 4;
        schreibe_Pixel<PIXEL_FORMAT_RGBA_BYTES>(buffer + offset, image, width, height);
        break;
    default: return 0;
    }
    return bpp * (size_t)width * height;
}
