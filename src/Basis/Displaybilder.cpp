#include "Basis/Displaybilder.h"
#include <wx/bmpbndl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace displaybilder {

// Any raster format the toolkit reads, else an SVG rendered at 480 x 272.
bool dekodiere(const std::vector<uint8_t>& bytes, wxImage& bild)
{
    if (bytes.empty())
        return false;
    wxLogNull still;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage b;
    if (b.LoadFile(in, wxBITMAP_TYPE_ANY) && b.IsOk()) {
        bild = b;
        return true;
    }
    wxBitmapBundle svg = wxBitmapBundle::FromSVG(bytes.data(), bytes.size(), wxSize(QZ_Breite, QZ_Hoehe));
    if (!svg.IsOk())
        return false;
    const wxBitmap bm = svg.GetBitmap(wxSize(QZ_Breite, QZ_Hoehe));
    if (!bm.IsOk())
        return false;
    bild = bm.ConvertToImage();
    return bild.IsOk();
}

// Source over: the image with its alpha onto the opaque target at (x, y).
// Positions come from the project file: anything beyond the target draws
// nothing, so they are first brought into a range where the sums cannot
// overflow.
void blende(wxImage& ziel, const wxImage& quelle, int x_pos, int y_pos)
{
    if (!quelle.IsOk() || !ziel.IsOk())
        return;
    constexpr int weit = 1 << 20;
    const int x0 = std::clamp(x_pos, -weit, weit);
    const int y0 = std::clamp(y_pos, -weit, weit);
    const int zb = ziel.GetWidth(), zh = ziel.GetHeight();
    const int qb = quelle.GetWidth(), qh = quelle.GetHeight();
    // The part of the picture that lies on the target, in the picture's pixels.
    const int x_von = std::max(0, -x0), x_bis = std::min(qb, zb - x0);
    const int y_von = std::max(0, -y0), y_bis = std::min(qh, zh - y0);
    if (x_von >= x_bis || y_von >= y_bis)
        return;
    const size_t n = size_t(x_bis - x_von);
    const unsigned char* q = quelle.GetData();
    const unsigned char* qa = quelle.HasAlpha() ? quelle.GetAlpha() : nullptr;
    unsigned char* z = ziel.GetData();
    for (int y = y_von; y < y_bis; ++y) {
        const size_t qi = size_t(y) * size_t(qb) + size_t(x_von);
        const size_t zi = size_t(y + y0) * size_t(zb) + size_t(x_von + x0);
        const unsigned char* qz = q + qi * 3;
        unsigned char* zz = z + zi * 3;
        if (!qa) {
            std::memcpy(zz, qz, n * 3);
            continue;
        }
        const unsigned char* az = qa + qi;
        for (size_t i = 0; i < n; ++i, qz += 3, zz += 3) {
            const unsigned a = az[i];
            // The sum below gives the source itself at full alpha and the
            // target itself at none: those pixels are copied or left.
            if (a == 0)
                continue;
            if (a == 255) {
                zz[0] = qz[0];
                zz[1] = qz[1];
                zz[2] = qz[2];
                continue;
            }
            for (int k = 0; k < 3; ++k)
                zz[k] = (unsigned char)((qz[k] * a + zz[k] * (255u - a) + 127u) / 255u);
        }
    }
}

wxImage eingebauter_Hintergrund()
{
    // A quiet blue-grey gradient, opaque.
    wxImage b(QZ_Breite, QZ_Hoehe, false);  // every pixel written below
    unsigned char* d = b.GetData();
    for (int y = 0; y < QZ_Hoehe; ++y)
        for (int x = 0; x < QZ_Breite; ++x, d += 3) {
            d[0] = (unsigned char)(40 + y * 40 / QZ_Hoehe);
            d[1] = (unsigned char)(60 + y * 50 / QZ_Hoehe);
            d[2] = (unsigned char)(90 + y * 70 / QZ_Hoehe);
        }
    return b;
}

namespace {
wxImage mache_Wasserzeichen()
{
    // A light ring, transparent around it.
    const int n = QZ_Hoehe;
    wxImage b(n, n);
    b.InitAlpha();
    unsigned char* d = b.GetData();
    unsigned char* a = b.GetAlpha();
    // The distance from the middle compared squared: the middle lies on a half
    // pixel, so each square is a multiple of a quarter and exact, and no pixel
    // of the ring lies near enough a bound for the root to round it across.
    const double m = (n - 1) / 2.0;
    const double innen = (n * 0.30) * (n * 0.30), aussen = (n * 0.42) * (n * 0.42);
    std::memset(d, 255, size_t(n) * size_t(n) * 3);
    for (int y = 0; y < n; ++y) {
        const double dy2 = (y - m) * (y - m);
        for (int x = 0; x < n; ++x, ++a) {
            const double r2 = (x - m) * (x - m) + dy2;
            *a = (r2 > innen && r2 < aussen) ? 60 : 0;
        }
    }
    return b;
}
}  // namespace

wxImage eingebautes_Wasserzeichen()
{
    // Made once (every project and every drawing of the display asks for it);
    // each caller gets its own copy, which it may change.
    static const wxImage einmal = mache_Wasserzeichen();
    return einmal.Copy();
}

wxSize Wasserzeichen_Groesse(const wxSize& bild, float skalierung)
{
    // Each side times the factor, truncated; a factor that is no number or
    // not above zero scales the picture away.
    const double f = double(skalierung);
    if (!std::isfinite(f) || f <= 0 || bild.x <= 0 || bild.y <= 0)
        return wxSize(0, 0);
    double b = double(bild.x) * f, h = double(bild.y) * f;
    const double laengste = std::max(b, h);
    if (laengste > Wasserzeichen_max) {
        // Beyond this the display shows only a corner of the picture: the
        // factor is lowered until the longer side fits, keeping the shape.
        b = b * Wasserzeichen_max / laengste;
        h = h * Wasserzeichen_max / laengste;
    }
    return wxSize(int(b), int(h));
}
}
