// write_image_pixels: exact bytes of the pixel formats 8, 27 and 16; write_words_rgb565 as format 8.
#include <gtest/gtest.h>
#include "font/GlyphCache.h"
#include <wx/image.h>
#include <cstring>
#include <vector>

namespace Pixelschreiber_test {

namespace {
wxImage bild(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage i(w, h);
    i.SetRGB(wxRect(0, 0, w, h), r, g, b);
    return i;
}

std::vector<uint8_t> schreiben(const wxImage& i, int format, int w, int h, size_t offset = 0)
{
    std::vector<uint8_t> buf(offset + 4 * (size_t)w * h + 4, 0xAA);
    const size_t n = write_image_pixels(buf.data(), i, format, offset, w, h);
    const size_t bpp = format == 8 ? 2 : format == 27 ? 3 : 4;
    EXPECT_EQ(n, bpp * w * h);
    for (size_t k = 0; k < offset; ++k)
        EXPECT_EQ(buf[k], 0xAA) << "byte before the offset changed";
    EXPECT_EQ(buf[offset + n], 0xAA) << "byte behind the pixels changed";
    return std::vector<uint8_t>(buf.begin() + offset, buf.begin() + offset + n);
}

std::vector<uint8_t> wiederhole(std::vector<uint8_t> muster, int n)
{
    std::vector<uint8_t> v;
    for (int i = 0; i < n; ++i)
        v.insert(v.end(), muster.begin(), muster.end());
    return v;
}
}  // namespace

TEST(Format8, WhiteBlackAndPrimaries)
{
    // Every dither position of an 8 x 8 block: pure colours stay pure.
    EXPECT_EQ(schreiben(bild(8, 8, 255, 255, 255), 8, 8, 8), wiederhole({0xFF, 0xFF}, 64));
    EXPECT_EQ(schreiben(bild(8, 8, 0, 0, 0), 8, 8, 8), wiederhole({0x00, 0x00}, 64));
    // Red in bits 0-4, green 5-10, blue 11-15, low byte first.
    EXPECT_EQ(schreiben(bild(8, 8, 255, 0, 0), 8, 8, 8), wiederhole({0x1F, 0x00}, 64));
    EXPECT_EQ(schreiben(bild(8, 8, 0, 255, 0), 8, 8, 8), wiederhole({0xE0, 0x07}, 64));
    EXPECT_EQ(schreiben(bild(8, 8, 0, 0, 255), 8, 8, 8), wiederhole({0x00, 0xF8}, 64));
}

TEST(Format8, DitherTable)
{
    // Grey 124: red and blue 15.5 steps, green exactly 31 steps.
    // (0,0) adds 0: 15/31/15 = 0x7BEF; (1,0) adds 4: 16/31/16 = 0x83F0.
    const std::vector<uint8_t> b = schreiben(bild(2, 1, 124, 124, 124), 8, 2, 1);
    EXPECT_EQ(b, (std::vector<uint8_t>{0xEF, 0x7B, 0xF0, 0x83}));
    // Over an 8 x 8 block the dither is unbiased: mean red = 124 / 8.
    const std::vector<uint8_t> blk = schreiben(bild(8, 8, 124, 124, 124), 8, 8, 8);
    int rot = 0;
    for (size_t i = 0; i < blk.size(); i += 2)
        rot += blk[i] & 0x1F;
    EXPECT_EQ(rot * 8, 124 * 64);
    // Values just below white: 254 reaches 31 where the table adds 1 or more.
    const std::vector<uint8_t> fast = schreiben(bild(8, 8, 249, 254, 249), 8, 8, 8);
    for (size_t i = 0; i < fast.size(); i += 2) {
        const unsigned w = fast[i] | fast[i + 1] << 8;
        EXPECT_EQ(w & 0x1F, 31u);
    }
}

TEST(Format27, AlphaByteThenWordHighByteFirst)
{
    wxImage i(3, 1);
    i.SetRGB(0, 0, 255, 0, 0);
    i.SetRGB(1, 0, 255, 255, 255);
    i.SetRGB(2, 0, 0, 0, 0);
    i.InitAlpha();
    i.SetAlpha(0, 0, 255);
    i.SetAlpha(1, 0, 0);
    i.SetAlpha(2, 0, 128);
    EXPECT_EQ(schreiben(i, 27, 3, 1),
              (std::vector<uint8_t>{0, 0x00, 0x1F, 255, 0xFF, 0xFF, 127, 0x00, 0x00}));
}

TEST(Format27, WithoutAlphaTheFirstByteIs0)
{
    EXPECT_EQ(schreiben(bild(2, 2, 255, 255, 255), 27, 2, 2), wiederhole({0, 0xFF, 0xFF}, 4));
    EXPECT_EQ(schreiben(bild(2, 2, 0, 0, 0), 27, 2, 2), wiederhole({0, 0, 0}, 4));
    EXPECT_EQ(schreiben(bild(1, 1, 0, 0, 255), 27, 1, 1), (std::vector<uint8_t>{0, 0xF8, 0x00}));
}

TEST(Format16, RedGreenBlueAndInvertedAlpha)
{
    wxImage i(2, 1);
    i.SetRGB(0, 0, 255, 0, 0);
    i.SetRGB(1, 0, 10, 20, 30);
    i.InitAlpha();
    i.SetAlpha(0, 0, 255);
    i.SetAlpha(1, 0, 200);
    EXPECT_EQ(schreiben(i, 16, 2, 1), (std::vector<uint8_t>{255, 0, 0, 0, 10, 20, 30, 55}));
    EXPECT_EQ(schreiben(bild(2, 1, 255, 255, 255), 16, 2, 1), wiederhole({255, 255, 255, 0}, 2));
    EXPECT_EQ(schreiben(bild(1, 1, 0, 0, 0), 16, 1, 1), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(WriteImagePixels, RowsTopToBottomAtTheOffset)
{
    wxImage i(2, 2);
    i.SetRGB(0, 0, 255, 0, 0);     // red
    i.SetRGB(1, 0, 0, 255, 0);     // green
    i.SetRGB(0, 1, 0, 0, 255);     // blue
    i.SetRGB(1, 1, 255, 255, 255); // white
    EXPECT_EQ(schreiben(i, 8, 2, 2, 7),
              (std::vector<uint8_t>{0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF}));
    // A part of the picture: the top-left 1 x 2 pixels, no padding.
    EXPECT_EQ(schreiben(i, 8, 1, 2), (std::vector<uint8_t>{0x1F, 0x00, 0x00, 0xF8}));
}

TEST(WriteImagePixels, OutsideThePictureOpaqueBlack)
{
    EXPECT_EQ(schreiben(bild(1, 1, 255, 255, 255), 8, 2, 1),
              (std::vector<uint8_t>{0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(schreiben(wxImage(), 27, 1, 1), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(WriteImagePixels, UnknownFormatOrNoBufferWritesNothing)
{
    std::vector<uint8_t> buf(16, 0xAA);
    EXPECT_EQ(write_image_pixels(buf.data(), bild(2, 2, 1, 2, 3), 24, 0, 2, 2), 0u);
    EXPECT_EQ(write_image_pixels(buf.data(), bild(2, 2, 1, 2, 3), 0, 0, 2, 2), 0u);
    EXPECT_EQ(write_image_pixels(nullptr, bild(2, 2, 1, 2, 3), 8, 0, 2, 2), 0u);
    EXPECT_EQ(write_image_pixels(buf.data(), bild(2, 2, 1, 2, 3), 8, 0, 0, 2), 0u);
    EXPECT_EQ(buf, std::vector<uint8_t>(16, 0xAA));
}

TEST(Format8, SurfaceWordsGiveTheBytesOfThePicture)
{
    // A picture of many colours over every dither position, once as an image
    // and once as surface words with a stray top byte and padded rows. Some
    // rows hold eight white pixels in a row (white as a whole), or all but one.
    const int w = 19, h = 11;
    const size_t schritt = 4 * 24;
    wxImage i(w, h);
    std::vector<uint8_t> worte(schritt * h, 0x55);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned r = (x * 37 + y * 11) & 0xFF, g = (x * 5 + y * 71 + 3) & 0xFF, b = (255 - x * 13 - y) & 0xFF;
            if (y % 3 != 2 && x >= 8 && x < 16)
                r = g = b = 255;
            if (y % 3 == 1 && x == 12)
                g = 200;
            i.SetRGB(x, y, r, g, b);
            const uint32_t wort = 0xA5000000u | r << 16 | g << 8 | b;
            std::memcpy(worte.data() + schritt * y + 4 * x, &wort, 4);
        }
    const std::vector<uint8_t> erwartet = schreiben(i, 8, w, h);
    std::vector<uint8_t> buf(2 * w * h + 2, 0xAA);
    write_words_rgb565(buf.data(), worte.data(), schritt, w, h);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 2 * w * h), erwartet);
    EXPECT_EQ(buf[2 * w * h], 0xAA) << "byte behind the pixels changed";
}

}  // namespace Pixelschreiber_test
