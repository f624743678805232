#include "Basis/Displaybilder.h"
#include <wx/bmpbndl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <algorithm>
#include <cmath>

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
    const unsigned char* q = quelle.GetData();
    const unsigned char* qa = quelle.HasAlpha() ? quelle.GetAlpha() : nullptr;
    unsigned char* z = ziel.GetData();
    for (int y = std::max(0, -y0); y < quelle.GetHeight() && y + y0 < zh; ++y) {
        for (int x = std::max(0, -x0); x < quelle.GetWidth() && x + x0 < zb; ++x) {
            const size_t qi = size_t(y) * size_t(quelle.GetWidth()) + size_t(x);
            const size_t zi = size_t(y + y0) * size_t(zb) + size_t(x + x0);
            const unsigned a = qa ? qa[qi] : 255u;
            // The sum below gives the source itself at full alpha and the
            // target itself at none: those pixels are copied or left.
            if (a == 0)
                continue;
            if (a == 255) {
                z[zi * 3] = q[qi * 3];
                z[zi * 3 + 1] = q[qi * 3 + 1];
                z[zi * 3 + 2] = q[qi * 3 + 2];
                continue;
            }
            for (int k = 0; k < 3; ++k)
                z[zi * 3 + k] = (unsigned char)((q[qi * 3 + k] * a + z[zi * 3 + k] * (255u - a) + 127u) / 255u);
        }
    }
}

wxImage eingebauter_Hintergrund()
{
    // A quiet blue-grey gradient, opaque.
    wxImage b(QZ_Breite, QZ_Hoehe);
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
    const double m = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x, d += 3, ++a) {
            d[0] = d[1] = d[2] = 255;
            const double r = std::hypot(x - m, y - m);
            *a = (r > n * 0.30 && r < n * 0.42) ? 60 : 0;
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
