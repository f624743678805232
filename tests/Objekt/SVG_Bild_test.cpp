/*
 * Checks that SVG bytes yield their own size and render to a requested pixel size, and that broken
 * or absent input is refused. Both functions take a raw pointer and a length, and report failure
 * through their return value.
 */
#include <gtest/gtest.h>
#include "Objekt/SVG_Bild.h"
#include <string>

namespace {
const unsigned char* b(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The right half is blue at half opacity, so colour and alpha can be checked separately.
const std::string ROT_BLAU = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
                             "<rect x='0' y='0' width='2' height='2' fill='#ff0000'/>"
                             "<rect x='2' y='0' width='2' height='2' fill='#0000ff' fill-opacity='0.5'/></svg>";
}

// The library is opened with the first picture: size, stretching and alpha as the program draws them.
TEST(SVG_Bild, TheFirstPictureOpensTheLibraryAndIsDrawnStretched)
{
    double w = 0, h = 0;
    ASSERT_TRUE(svg_intrinsic_size(b(ROT_BLAU), ROT_BLAU.size(), w, h));
    EXPECT_EQ(w, 4.0);
    EXPECT_EQ(h, 2.0);
    wxImage bild;
    ASSERT_TRUE(svg_render(b(ROT_BLAU), ROT_BLAU.size(), 8, 4, bild));
    ASSERT_EQ(bild.GetWidth(), 8);
    ASSERT_EQ(bild.GetHeight(), 4);
    ASSERT_TRUE(bild.HasAlpha());
    EXPECT_EQ(bild.GetRed(1, 1), 255);
    EXPECT_EQ(bild.GetGreen(1, 1), 0);
    EXPECT_EQ(bild.GetBlue(1, 1), 0);
    EXPECT_EQ(bild.GetAlpha(1, 1), 255);
    EXPECT_EQ(bild.GetRed(6, 2), 0);
    EXPECT_EQ(bild.GetBlue(6, 2), 255);
    // Half of 255 is 127.5, so rounding either way is accepted. The blue value above stays 255:
    // colours are not multiplied by alpha.
    EXPECT_NEAR(bild.GetAlpha(6, 2), 128, 1);
}

TEST(SVG_Bild, BytesThatAreNoPictureAreRefused)
{
    // The text breaks off inside the opening tag, so there is no complete element to read.
    const std::string kaputt = "<svg xmlns='http://www.w3.org/2000/svg' width='4'";
    double w = 0, h = 0;
    wxImage bild;
    EXPECT_FALSE(svg_intrinsic_size(b(kaputt), kaputt.size(), w, h));
    EXPECT_FALSE(svg_render(b(kaputt), kaputt.size(), 8, 4, bild));
    EXPECT_FALSE(svg_render(nullptr, 0, 8, 4, bild));
}
