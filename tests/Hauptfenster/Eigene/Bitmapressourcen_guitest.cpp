#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "support/wx_asserts.h"

TEST(Bitmapressourcen, MissingPictureGivesEmptyBitmapAndReport)
{
    hvtest::ExpectAssert erwartet;
    const wxBitmap bmp = GetBitmapResource("gibt_es_nicht_xyz");
    EXPECT_FALSE(bmp.IsOk());
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_TRUE(erwartet.last_message().Contains("Bitmap resource \"gibt_es_nicht_xyz\" could not be loaded."))
        << erwartet.last_message();
}
