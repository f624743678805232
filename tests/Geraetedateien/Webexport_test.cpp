// The lines of the web pages: a text without a UTF-8 form empties its line.
#include "Geraetedateien/Webexport.h"
#include <gtest/gtest.h>

namespace Webexport_test {

TEST(Webexport, AStyleRuleWhoseFontHasNoUtf8FormIsLeftEmpty)
{
    Webstil s;
    s.schrift = "Sans";
    s.punkt = 10;
    s.font_colour = 0x0000FF;
    s.x = 12;
    s.y = -3;
    EXPECT_EQ(Stilregel(s, 7, 480),
              "#pos7{position:absolute; font-family: Sans; font-size: 10pt; color: rgb(255,0,0); "
              "font-style: normal; font-weight: normal; text-align: left; top:-3px; left:12px; }");
    std::wstring jenseits(1, wchar_t(0x110000));
    s.schrift += wxString(jenseits);
    EXPECT_EQ(Stilregel(s, 7, 480), "");
}

}  // namespace Webexport_test
