// The PNG encoder writes the toolkit writer's bytes for plain pictures, with and
// without alpha, with the library's defaults and with a filter and level set.
#include <gtest/gtest.h>
#include "Basis/PNG_Kodierer.h"
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/imagpng.h>
#include <string>

namespace PNG_Kodierer_test {

namespace {

wxImage Muster(int w, int h, bool alpha)
{
    wxImage b(w, h, false);
    if (alpha)
        b.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Plain areas and noise, so that the filters and zlib have work of both kinds.
            const bool flach = (x / 16 + y / 16) % 2 == 0;
            const unsigned v = flach ? 200u : (x * 37u + y * 91u + x * y) & 0xFF;
            b.SetRGB(x, y, static_cast<unsigned char>(v), static_cast<unsigned char>(255 - v),
                     static_cast<unsigned char>(x + y));
            if (alpha)
                b.SetAlpha(x, y, static_cast<unsigned char>(flach ? 0 : v));
        }
    return b;
}

std::string vom_Toolkit(wxImage b, const PNG_Kodierer::Einstellungen& e)
{
    if (e.filter >= 0)
        b.SetOption(wxIMAGE_OPTION_PNG_FILTER, e.filter);
    if (e.stufe >= 0)
        b.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, e.stufe);
    wxPNGHandler png;
    wxMemoryOutputStream aus;
    EXPECT_TRUE(png.SaveFile(&b, aus, false));
    std::string r(aus.GetLength(), '\0');
    aus.CopyTo(r.data(), r.size());
    return r;
}

class Zeilen : public PNG_Kodierer::Zeilenquelle
{
public:
    explicit Zeilen(const wxImage& b) : bild(b) {}
    const uint8_t* zeile(int y, uint8_t* puffer) override
    {
        const int w = bild.GetWidth();
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = bild.GetData() + 3 * (size_t(y) * w + x);
            uint8_t* z = puffer + (bild.HasAlpha() ? 4 : 3) * x;
            z[0] = p[0], z[1] = p[1], z[2] = p[2];
            if (bild.HasAlpha())
                z[3] = bild.GetAlpha()[size_t(y) * w + x];
        }
        return puffer;
    }

private:
    const wxImage& bild;
};

}  // namespace

TEST(PNG_Kodierer, TheToolkitWritersBytes)
{
    struct Fall
    {
        int w, h;
        bool alpha;
        PNG_Kodierer::Einstellungen e;
    };
    const Fall faelle[] = {
        {1, 1, false, {}},           {1, 1, true, {}},
        {97, 61, false, {}},         {97, 61, true, {}},
        {300, 200, true, {0x10, 3}}, {300, 200, false, {0x10, 3}},
        {64, 700, true, {0x08, 9}},  {513, 3, true, {0xF8, 0}},
        // The filter of the exports on larger pictures, every level, odd row
        // lengths and a page picture's size.
        {1001, 97, true, {0x10, 0}}, {1001, 97, false, {0x10, 1}},
        {333, 257, true, {0x10, 2}}, {333, 257, false, {0x10, 5}},
        {640, 120, true, {0x10, 6}}, {640, 120, true, {0x10, 7}},
        {257, 300, false, {0x10, 9}}, {1024, 768, true, {0x10, 3}},
        // Either side of the size below which small pictures stay with the library.
        {64, 64, true, {0x10, 3}},   {64, 128, true, {0x10, 3}},
        // Its stream fills the last chunk exactly (see below).
        {125, 222, true, {0x10, 3}},
    };
    PNG_Kodierer k;  // one encoder for all: its buffer is reused
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << " alpha " << f.alpha << " filter " << f.e.filter
                                        << " level " << f.e.stufe);
        const wxImage b = Muster(f.w, f.h, f.alpha);
        Zeilen z(b);
        ASSERT_TRUE(k.kodiere(f.w, f.h, f.alpha, f.e, z));
        EXPECT_EQ(std::string(k.bytes().begin(), k.bytes().end()), vom_Toolkit(b, f.e));
    }
}

TEST(PNG_Kodierer, AnEmptyPictureFails)
{
    PNG_Kodierer k;
    wxImage b = Muster(4, 4, false);
    Zeilen z(b);
    EXPECT_FALSE(k.kodiere(0, 4, false, {}, z));
    EXPECT_FALSE(k.kodiere(4, 0, true, {}, z));
    EXPECT_TRUE(k.bytes().empty());
}

TEST(PNG_Kodierer, AStreamThatFillsTheLastChunkEndsThere)
{
    // As the library does it: no IDAT of nothing after the full one.
    PNG_Kodierer k;
    const wxImage b = Muster(125, 222, true);
    Zeilen z(b);
    ASSERT_TRUE(k.kodiere(125, 222, true, {0x10, 3}, z));
    const std::vector<uint8_t>& v = k.bytes();
    ASSERT_GT(v.size(), 12u + 12u + 8192u);
    EXPECT_EQ(std::string(v.end() - 12, v.end()), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    EXPECT_EQ(std::string(v.end() - 12 - 12 - 8192, v.end() - 12 - 4 - 8192), std::string("\0\0\x20\0IDAT", 8));
}

}  // namespace PNG_Kodierer_test
