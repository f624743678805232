// write_image_pixels: pictures into the devices' pixel formats (docs/font-format.md).
#include "font/GlyphCache.h"
#include <wx/image.h>
#include <algorithm>
#include <cstring>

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

// Each channel's bits of the device word for every dither value and channel
// value, computed once: a picture's pixels then take three look-ups each.
struct Wortteile
{
    uint16_t r[8][256], g[8][256], b[8][256];
    Wortteile()
    {
        for (unsigned d = 0; d < 8; ++d)
            for (unsigned c = 0; c < 256; ++c) {
                r[d][c] = uint16_t(std::min(255u, c + d) >> 3);
                g[d][c] = uint16_t((std::min(255u, c + (d >> 1)) >> 2) << 5);
                b[d][c] = uint16_t((std::min(255u, c + d) >> 3) << 11);
            }
    }
};

const Wortteile& wortteile()
{
    static const Wortteile t;
    return t;
}

inline uint16_t geraetewort(const Wortteile& t, unsigned r, unsigned g, unsigned b, int x, int y)
{
    const unsigned d = DITHER[y & 7][x & 7];
    return uint16_t(t.r[d][r] | t.g[d][g] | t.b[d][b]);
}
}  // namespace

namespace {
// One format for the whole picture: the format is chosen once, not per pixel.
template <int FORMAT>
void schreibe_Pixel(uint8_t* p, const wxImage& image, int width, int height)
{
    constexpr size_t bpp = FORMAT == PIXEL_FORMAT_RGB565 ? 2 : FORMAT == PIXEL_FORMAT_RGB565_ALPHA ? 3 : 4;
    const Wortteile& t = wortteile();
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
                const uint16_t w = geraetewort(t, r, g, b, x, y);
                p[0] = w & 0xFF;
                p[1] = w >> 8;
            } else if (FORMAT == PIXEL_FORMAT_RGB565_ALPHA) {
                const uint16_t w = geraetewort(t, r, g, b, x, y);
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

void write_words_rgb565(uint8_t* buffer, const uint8_t* words, size_t stride, int width, int height)
{
    const Wortteile& t = wortteile();
    uint8_t* p = buffer;
    for (int y = 0; y < height; ++y) {
        const uint8_t* z = words + stride * size_t(y);
        for (int x = 0; x < width; ++x, p += 2) {
            // Mostly white: white stays 0xFFFF whatever the dither adds,
            // eight pixels at once.
            if (x % 8 == 0 && x + 8 <= width) {
                uint32_t acht[8];
                std::memcpy(acht, z + 4 * size_t(x), sizeof acht);
                uint32_t und = 0xFFFFFF;
                for (uint32_t w : acht)
                    und &= w;
                if (und == 0xFFFFFF) {
                    std::memset(p, 0xFF, 16);
                    p += 14;
                    x += 7;
                    continue;
                }
            }
            uint32_t w;
            std::memcpy(&w, z + 4 * size_t(x), 4);
            const uint16_t g = geraetewort(t, (w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF, x, y);
            p[0] = g & 0xFF;
            p[1] = g >> 8;
        }
    }
}
