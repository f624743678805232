// Sample sheet of the device fonts.
#include "font/Schriftprobe.h"
#include "font/GlyphCache.h"
#include <algorithm>

namespace {
// UTF-8 literals, so they have to go through wxString::FromUTF8. Entry 0 is also the text of the
// enlarged sample in render_font_sheet.
const char* const PROBEN[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789",
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ 21,5 °C 45 % 1,2 m³/h 3 m² 10 µA ±0,5",
    "ÄÖÜäöüß àéèêëïîôùûç ñ ÅØÆåøæ áčďěňřšťůýž őű ăâîșț ąęłńśźż",
    "ΑΒΓΔΘΛΞΠΣΦΨΩ αβγδεθλμπστφψω  ← → ↑ ↓ ↔ ⇒ ≤ ≥ ≠ ≈ ∞ √ € ° ² ³ µ ⌀ ▲ ▼ ● ■ … – —",
};

// Unscaled width; callers multiply by their scale. A glyph that cannot be had leaves gw at 0 and
// adds nothing, which matches draw_device_text skipping it.
int text_breite(GlyphCache& cache, int font_nr, const wxString& text)
{
    int w = 0;
    for (wxUniChar c : text) {
        uint16_t gw = 0;
        cache.get_Buchstabe((uint16_t)c.GetValue(), font_nr, &gw, nullptr, nullptr);
        w += gw;
    }
    return w;
}

// Splits a text at blanks into lines no wider than max_width (a single word may be wider).
std::vector<wxString> umbrechen(GlyphCache& cache, int font_nr, const wxString& text, int max_width)
{
    std::vector<wxString> zeilen;
    wxString zeile;
    // The escape character '\0' switches off wxSplit's default backslash, which would otherwise
    // glue two words together when it stands before a blank.
    for (const wxString& wort : wxSplit(text, ' ', '\0')) {
        const wxString versuch = zeile.empty() ? wort : zeile + " " + wort;
        // The test for an empty line lets an over-wide word stand alone instead of pushing an
        // empty line first. With max_width 100, a 60 px word, a 5 px blank and a 50 px word make
        // 115, so the second word opens a new line.
        if (!zeile.empty() && text_breite(cache, font_nr, versuch) > max_width) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else
            zeile = versuch;
    }
    if (!zeile.empty())
        zeilen.push_back(zeile);
    return zeilen;
}
}  // namespace

int draw_device_text(wxImage& image, GlyphCache& cache, int font_nr, const wxString& text, int x,
                     int y, const wxColour& colour, int scale)
{
    // x runs along as the pen position. Clipped pixels still count towards the returned advance.
    const int x0 = x;
    const int iw = image.GetWidth(), ih = image.GetHeight();
    unsigned char* rgb = image.GetData();
    for (wxUniChar c : text) {
        uint16_t w = 0, h = 0;
        const uint8_t* px = nullptr;
        if (!cache.get_Buchstabe((uint16_t)c.GetValue(), font_nr, &w, &h, &px))
            continue;
        for (int gy = 0; gy < h * scale; ++gy)
            for (int gx = 0; gx < w * scale; ++gx) {
                const int ix = x + gx, iy = y + gy;
                // Clipping is per pixel, so text may start at negative coordinates or run off the
                // image.
                if (ix < 0 || iy < 0 || ix >= iw || iy >= ih)
                    continue;
                // Integer division repeats each coverage byte scale times in both directions: at
                // scale 3 and w 10, gx 7 and gy 4 read column 2 of row 1, byte 12.
                const unsigned a = px[(gy / scale) * w + gx / scale];
                unsigned char* p = rgb + 3 * ((size_t)iy * iw + ix);
                // Coverage 0 keeps the pixel and 255 gives the pure colour; black at 128 over
                // white gives 255 * 127 / 255 = 127.
                p[0] = (unsigned char)((p[0] * (255 - a) + colour.Red() * a) / 255);
                p[1] = (unsigned char)((p[1] * (255 - a) + colour.Green() * a) / 255);
                p[2] = (unsigned char)((p[2] * (255 - a) + colour.Blue() * a) / 255);
            }
        x += w * scale;
    }
    return x - x0;
}

wxImage render_font_sheet(GlyphCache& cache, int max_width, const std::vector<int>& fonts)
{
    struct Zeile
    {
        int font, scale;
        wxString text;
        wxColour farbe;
    };
    // Lines are collected first because the image size depends on all of them.
    std::vector<Zeile> zeilen;
    const int rand = 8;
    const int label_font = 5;
    std::vector<int> liste = fonts;
    if (liste.empty())
        for (int nr = 0; nr < GLYPH_FONT_COUNT; ++nr)
            liste.push_back(nr);
    // The numbers index the name tables unchecked, so they must lie in 0 to 24.
    for (int nr : liste) {
        int hoehe = 0;
        bool fett = false;
        get_font_pixel_size(nr, &hoehe, &fett);
        zeilen.push_back({label_font, 1,
                          wxString::Format("Font %d  \"%s\"  %s  %d px%s", nr, cache.folder_name[nr],
                                           cache.display_name[nr], hoehe, fett ? " bold" : ""),
                          wxColour(0, 0, 160)});
        for (const char* probe : PROBEN)
            for (const wxString& z : umbrechen(cache, nr, wxString::FromUTF8(probe), max_width))
                zeilen.push_back({nr, 1, z, *wxBLACK});
        if (hoehe <= 16) {
            const int scale = 3;
            // umbrechen measures unscaled, hence the division: 1400 / 3 = 466, and 466 * 3 = 1398
            // still fits.
            for (const wxString& z : umbrechen(cache, nr, wxString::FromUTF8(PROBEN[0]),
                                               max_width / scale))
                zeilen.push_back({nr, scale, z, *wxBLACK});
        }
    }
    int breite = 0, hoehe = rand;
    // This pass must add up the same line heights as the drawing loop below, or lines would fall
    // off the bottom. Label lines are not wrapped and can make the sheet wider than max_width.
    for (const Zeile& z : zeilen) {
        int h = 0;
        get_font_pixel_size(z.font, &h, nullptr);
        breite = std::max(breite, text_breite(cache, z.font, z.text) * z.scale);
        hoehe += h * z.scale + 2;
    }
    wxImage bild(breite + 2 * rand, hoehe + rand);
    bild.SetRGB(wxRect(0, 0, bild.GetWidth(), bild.GetHeight()), 255, 255, 255);
    int y = rand;
    for (const Zeile& z : zeilen) {
        int h = 0;
        get_font_pixel_size(z.font, &h, nullptr);
        // A light band shows the glyph cell.
        bild.SetRGB(wxRect(rand, y, std::max(1, text_breite(cache, z.font, z.text) * z.scale),
                           h * z.scale),
                    238, 242, 255);
        // Drawn after the band, which overwrites its pixels, while glyph edges blend with what is
        // already there.
        draw_device_text(bild, cache, z.font, z.text, rand, y, z.farbe, z.scale);
        y += h * z.scale + 2;
    }
    return bild;
}
