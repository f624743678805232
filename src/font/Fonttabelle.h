#pragma once
// The fixed table of the 25 device fonts, shared by the glyph store and the
// font generator (tools/fontgen). Plain C++, no toolkit.
#include <cstdint>

namespace fonttabelle {

constexpr int ANZAHL = 25;

struct Eintrag
{
    const char* ordner;  // folder below "font" (the font-name table's folder name)
    int hoehe;           // pixel height of get_font_pixel_size (the glyph cell height)
    bool fett;           // bold flag of get_font_pixel_size
};

constexpr Eintrag SCHRIFTEN[ANZAHL] = {
    {"font0", 28, false}, {"font1", 19, false}, {"font2", 38, false}, {"font3", 16, false},
    {"font4", 55, false}, {"15", 15, false},    {"15B", 15, true},    {"15M", 15, false},
    {"18", 18, false},    {"20B", 20, true},    {"24", 24, false},    {"24B", 24, true},
    {"31", 31, false},    {"31B", 31, true},    {"40", 40, false},    {"40B", 40, true},
    {"50", 50, false},    {"50B", 50, true},    {"70", 70, false},    {"70B", 70, true},
    {"102B", 102, true},  {"18B", 18, true},    {"20", 20, false},    {"6x8", 8, false},
    {"8x8", 8, false},
};

// Height and bold flag of any other font number.
constexpr int HOEHE_SONST = 22;

}  // namespace fonttabelle
