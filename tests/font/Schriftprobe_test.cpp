// The sample sheet of the device fonts (tools/hv_fontsheet writes it as PNG).
#include <gtest/gtest.h>
#include "font/GlyphCache.h"
#include "font/Schriftprobe.h"
#include "support/temp_dir.h"
#include <wx/image.h>

TEST(Schriftprobe, SheetOfEveryFontAsPng)
{
    GlyphCache cache(HV_DATA_DIR "/font");
    const wxImage bild = render_font_sheet(cache);
    ASSERT_TRUE(bild.IsOk());
    EXPECT_GT(bild.GetWidth(), 800);
    EXPECT_GT(bild.GetHeight(), 3000);  // 25 fonts, up to 102 px high
    // Dark text pixels on the white sheet.
    long dunkel = 0;
    const unsigned char* p = bild.GetData();
    for (long i = 0; i < (long)bild.GetWidth() * bild.GetHeight(); ++i)
        dunkel += p[3 * i] < 64 && p[3 * i + 1] < 64 && p[3 * i + 2] < 64;
    EXPECT_GT(dunkel, 100000);

    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    hvtest::TempDir d;
    ASSERT_TRUE(bild.SaveFile(d.file("fonts.png"), wxBITMAP_TYPE_PNG));
    wxImage zurueck(d.file("fonts.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(zurueck.IsOk());
    EXPECT_EQ(zurueck.GetSize(), bild.GetSize());
}

TEST(Schriftprobe, DeviceTextAdvance)
{
    GlyphCache cache(HV_DATA_DIR "/font");
    wxImage bild(200, 20);
    bild.SetRGB(wxRect(0, 0, 200, 20), 255, 255, 255);
    EXPECT_EQ(draw_device_text(bild, cache, 23, "ABC", 0, 0, *wxBLACK), 18);  // 3 cells of 6
    EXPECT_EQ(draw_device_text(bild, cache, 23, wxString(wxUniChar(0x4E00)), 0, 0, *wxBLACK), 0);
    // Only the text's cells are drawn: the right part stays white.
    EXPECT_EQ(bild.GetRed(150, 5), 255);
}
