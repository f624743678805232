// The page's background picture holder: whatever it was given, it answers as
// the toolkit's bitmap of it would, with or without having made the bitmap.
#include <gtest/gtest.h>
#include "Anzeigeseite/Seitenbild.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "seite_testhilfen.h"
#include <wx/mstream.h>
#include <functional>
#include <string>

namespace Seitenbild_test {

using seitentest::png_Bytes;

namespace {

// A picture whose every pixel differs from its neighbours.
wxImage Muster(int w, int h)
{
    wxImage b(w, h, false);
    unsigned char* d = b.GetData();
    for (int i = 0; i < w * h * 3; ++i)
        d[i] = (unsigned char)(i * 37 + i / 7);
    return b;
}

wxImage aus_PNG(const std::string& png)
{
    wxMemoryInputStream ein(png.data(), png.size());
    wxImage b;
    EXPECT_TRUE(b.LoadFile(ein, wxBITMAP_TYPE_PNG));
    return b;
}

void erwarte_gleich(const wxImage& a, const wxImage& b, const char* was)
{
    ASSERT_EQ(a.GetSize(), b.GetSize()) << was;
    EXPECT_EQ(a.HasAlpha(), b.HasAlpha()) << was;
    EXPECT_EQ(a.HasMask(), b.HasMask()) << was;
    const size_t n = size_t(a.GetWidth()) * size_t(a.GetHeight());
    EXPECT_EQ(std::string((const char*)a.GetData(), n * 3), std::string((const char*)b.GetData(), n * 3)) << was;
    if (a.HasAlpha() && b.HasAlpha()) {
        EXPECT_EQ(std::string((const char*)a.GetAlpha(), n), std::string((const char*)b.GetAlpha(), n)) << was;
    }
    // Written as PNG it gives the same bytes (no option of the file's reader goes along).
    EXPECT_EQ(png_Bytes(a), png_Bytes(b)) << was;
}

}  // namespace

// Plain colours, with alpha, with a mask colour, and a PNG read with a
// resolution: the picture as the holder gives it, before and after the bitmap
// is made, is the bitmap's.
TEST(Seitenbild, GivesThePictureAsTheToolkitsBitmapOfItWould)
{
    struct Fall
    {
        const char* was;
        std::function<wxImage()> bild;
    };
    const std::vector<Fall> faelle = {
        {"plain colours", [] { return Muster(61, 40); }},
        {"with alpha",
         [] {
             wxImage b = Muster(30, 20);
             b.InitAlpha();
             for (int i = 0; i < 30 * 20; ++i)
                 b.GetAlpha()[i] = (unsigned char)(i * 11);
             return b;
         }},
        {"with a mask colour",
         [] {
             wxImage b = Muster(30, 20);
             b.SetRGB(wxRect(3, 3, 9, 9), 255, 0, 255);
             b.SetMaskColour(255, 0, 255);
             return b;
         }},
        {"read from a PNG with a resolution",
         [] {
             wxImage b = Muster(40, 30);
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONX, 300);
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONY, 300);
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
             return aus_PNG(png_Bytes(b));
         }},
    };
    for (const Fall& f : faelle) {
        const wxImage bild = f.bild();
        const wxImage erwartet = wxBitmap(bild).ConvertToImage();
        Seitenbild s;
        s.setze(bild, std::make_shared<const std::string>("datei"));
        ASSERT_TRUE(s.IsOk()) << f.was;
        EXPECT_EQ(s.GetSize(), bild.GetSize()) << f.was;
        erwarte_gleich(s.ConvertToImage(), erwartet, f.was);
        const wxBitmap& b = s;
        EXPECT_EQ(b.GetSize(), bild.GetSize()) << f.was;
        erwarte_gleich(b.ConvertToImage(), erwartet, f.was);
        erwarte_gleich(s.ConvertToImage(), erwartet, f.was);
        ASSERT_NE(s.Dateibytes(), nullptr) << f.was;
        EXPECT_EQ(*s.Dateibytes(), "datei") << f.was;
    }
}

// Every assignment is a new state; a bitmap given to it has no file bytes.
TEST(Seitenbild, EveryAssignmentIsANewStateAndABitmapHasNoFile)
{
    Seitenbild s;
    EXPECT_FALSE(s.IsOk());
    const uint64_t leer = s.Stand();
    EXPECT_NE(leer, 0u);
    s.setze(Muster(8, 6), std::make_shared<const std::string>("x"));
    const uint64_t gesetzt = s.Stand();
    EXPECT_NE(gesetzt, leer);
    (void)s.bitmap();
    EXPECT_EQ(s.Stand(), gesetzt);  // making the bitmap changes nothing
    ASSERT_NE(s.Dateibytes(), nullptr);
    s = wxBitmap(Muster(5, 4));
    EXPECT_NE(s.Stand(), gesetzt);
    EXPECT_EQ(s.Dateibytes(), nullptr);
    EXPECT_EQ(s.GetSize(), wxSize(5, 4));
    erwarte_gleich(s.ConvertToImage(), wxBitmap(Muster(5, 4)).ConvertToImage(), "a bitmap");
}

// A page's plain background answers for its size before its bitmap is made,
// and its bitmap is the maker's, made once; the white sheet answers as the
// shared sheet; whatever is assigned after it replaces it.
TEST(Seitenbild, APlainBackgroundIsMadeWhenItsBitmapIsFirstAskedFor)
{
    int gemacht = 0;
    Seitenbild s;
    s.setze(8, 6, [&gemacht] {
        ++gemacht;
        return wxBitmap(Muster(8, 6));
    });
    EXPECT_TRUE(s.IsOk());
    EXPECT_EQ(s.GetSize(), wxSize(8, 6));
    EXPECT_TRUE(s.ist_aufgeschoben());
    EXPECT_FALSE(s.ist_weiss());
    EXPECT_EQ(gemacht, 0);
    erwarte_gleich(s.ConvertToImage(), wxBitmap(Muster(8, 6)).ConvertToImage(), "the maker's bitmap");
    (void)s.bitmap();
    EXPECT_EQ(gemacht, 1);
    EXPECT_FALSE(s.ist_aufgeschoben());

    s.setze(1024, 768, [] { return Anzeigeseite::get_weisses_Blatt(1024, 768); }, true);
    EXPECT_TRUE(Anzeigeseite::ist_weisses_Blatt(s));
    EXPECT_TRUE(s.ist_aufgeschoben());
    EXPECT_TRUE(s.bitmap().IsSameAs(Anzeigeseite::get_weisses_Blatt(1024, 768)));
    s = wxBitmap(Muster(5, 4));
    EXPECT_FALSE(s.ist_aufgeschoben());
    EXPECT_FALSE(s.ist_weiss());
    EXPECT_EQ(s.GetSize(), wxSize(5, 4));
    EXPECT_FALSE(Anzeigeseite::ist_weisses_Blatt(s));
    erwarte_gleich(s.ConvertToImage(), wxBitmap(Muster(5, 4)).ConvertToImage(), "a bitmap after the sheet");
}

}  // namespace Seitenbild_test
