/*
 * Pictures blended into a larger image are compared, pixel by pixel, with a mixing formula kept in
 * the test, including positions partly or wholly outside the target. A second test rebuilds the
 * built-in watermark from its geometry and checks that changing one returned picture leaves the
 * others as they were.
 */
#include "Basis/Displaybilder.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>

namespace Displaybilder_test {

namespace {

// Source over, one channel, as the display has always mixed it.
unsigned char gemischt(unsigned q, unsigned z, unsigned a)
{
    // Adding 127 rounds to the nearest value: q = 200, z = 0, a = 1 gives 327 / 255 = 1, where
    // plain division would give 0. Alpha 0 returns z exactly and 255 returns q.
    return (unsigned char)((q * a + z * (255u - a) + 127u) / 255u);
}

TEST(Displaybilder, BlendingMixesEachPixelByItsAlpha)
{
    // Every alpha the mix has a special case for, its neighbours, and a
    // picture without alpha; placed inside, across the edges and beyond.
    const unsigned alphas[] = {0, 1, 127, 128, 254, 255};
    wxImage quelle(6, 3);
    quelle.InitAlpha();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            quelle.SetRGB(x, y, (unsigned char)(200 - 30 * x), (unsigned char)(17 * y), (unsigned char)(90 + x + y));
            quelle.SetAlpha(x, y, (unsigned char)alphas[x]);
        }
    wxImage ohne_alpha = quelle.Copy();
    ohne_alpha.ClearAlpha();
    struct Fall
    {
        const char* was;
        const wxImage* bild;
        int x, y;
    };
    // At 2,1 the whole picture fits; at -3,-1 only its columns 3 to 5 and rows 1 to 2 land, at 0,0
    // onwards; at 6,4 four columns and two rows remain.
    const Fall faelle[] = {
        {"inside", &quelle, 2, 1},   {"over the left and top edges", &quelle, -3, -1},
        {"over the right edge", &quelle, 6, 4}, {"beyond", &quelle, 20, 20},
        {"far off", &quelle, INT32_MIN, INT32_MAX}, {"without alpha", &ohne_alpha, 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        wxImage ziel(10, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                ziel.SetRGB(x, y, (unsigned char)(25 * x), (unsigned char)(255 - 40 * y), (unsigned char)(x * y));
        const wxImage vorher = ziel.Copy();
        displaybilder::blende(ziel, *f.bild, f.x, f.y);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) {
                // Computed in long long because x - INT32_MIN does not fit an int.
                const long long qx = (long long)x - f.x, qy = (long long)y - f.y;
                const bool getroffen = qx >= 0 && qy >= 0 && qx < 6 && qy < 3;
                // A pixel the picture misses gets alpha 0, so the formula yields its old colour;
                // the source index 0,0 used for it is just a valid place to read.
                const unsigned a = !getroffen ? 0 : f.bild->HasAlpha() ? f.bild->GetAlpha(int(qx), int(qy)) : 255;
                const int ix = getroffen ? int(qx) : 0, iy = getroffen ? int(qy) : 0;
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                EXPECT_EQ(ziel.GetRed(x, y), gemischt(f.bild->GetRed(ix, iy), vorher.GetRed(x, y), a));
                EXPECT_EQ(ziel.GetGreen(x, y), gemischt(f.bild->GetGreen(ix, iy), vorher.GetGreen(x, y), a));
                EXPECT_EQ(ziel.GetBlue(x, y), gemischt(f.bild->GetBlue(ix, iy), vorher.GetBlue(x, y), a));
            }
    }
}

// White, with a light ring and transparent around it.
bool ist_der_Ring(const wxImage& wm)
{
    if (wm.GetSize() != wxSize(QZ_Hoehe, QZ_Hoehe) || !wm.HasAlpha())
        return false;
    // The centre lies between pixels when the edge is even: an edge of 100 gives 49.5, and the
    // ring then covers radii between 30 and 42, both excluded.
    const double m = (QZ_Hoehe - 1) / 2.0;
    for (int y = 0; y < QZ_Hoehe; ++y)
        for (int x = 0; x < QZ_Hoehe; ++x) {
            const double r = std::hypot(x - m, y - m);
            const int erwartet = (r > QZ_Hoehe * 0.30 && r < QZ_Hoehe * 0.42) ? 60 : 0;
            if (wm.GetAlpha(x, y) != erwartet || wm.GetRed(x, y) != 255 || wm.GetGreen(x, y) != 255 ||
                wm.GetBlue(x, y) != 255)
                return false;
        }
    return true;
}

TEST(Displaybilder, TheBuiltInWatermarkIsTheRingAndEveryCallerGetsItsOwn)
{
    const wxImage wm = displaybilder::eingebautes_Wasserzeichen();
    EXPECT_TRUE(ist_der_Ring(wm));
    // What one caller does to its picture neither an earlier nor a later one sees.
    wxImage geaendert = displaybilder::eingebautes_Wasserzeichen();
    // These writes go through raw pointers, which bypass wxImage's copy on write, so pixel data
    // shared between callers would show up in wm.
    std::memset(geaendert.GetAlpha(), 7, size_t(QZ_Hoehe) * QZ_Hoehe);
    geaendert.GetData()[0] = 1;
    EXPECT_TRUE(ist_der_Ring(wm));
    EXPECT_TRUE(ist_der_Ring(displaybilder::eingebautes_Wasserzeichen()));
}

}  // namespace

}  // namespace Displaybilder_test
