#pragma once
// Where the object code gets the glyphs and sizes of the device bitmap fonts.
// By default they come from the device font files through the three
// process-wide glyph stores; a test or a tool may put another source in place.
#include <cstdint>

enum class Glyphenspeicher
{
    Touch_Metrik,       // measuring touch-display texts
    Controller_Metrik,  // measuring controller and text-page texts
    Zeichnen            // drawing
};

struct Pixelglyphe
{
    uint16_t breite = 0;             // 0 when the glyph is missing
    uint16_t hoehe = 0;
    const uint8_t* pixel = nullptr;  // breite x hoehe coverage bytes, 0..255
};

class Pixelschriftquelle
{
public:
    virtual ~Pixelschriftquelle() = default;
    virtual Pixelglyphe get_Glyphe(Glyphenspeicher speicher, uint16_t zeichen, int font_nr) = 0;
    // Fixed pixel height and bold flag of a font number; either pointer may be null.
    virtual void get_font_pixel_size(int font_nr, int* hoehe, bool* fett) = 0;
};

// The source in use; never null.
Pixelschriftquelle& pixelschrift();
// Puts a source in place (not owned); null returns to the device fonts.
void set_Pixelschriftquelle(Pixelschriftquelle* quelle);
