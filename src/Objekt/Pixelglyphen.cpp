/*
 * Routes glyph and font-size requests: pixelschrift() checks aktuelle_quelle on every call, so
 * set_Pixelschriftquelle takes effect with the next call, while a reference fetched earlier still
 * names the old source.
 */
#include "Objekt/Pixelglyphen.h"

#include "font/GlyphCache.h"

namespace {

class Geraeteschriften : public Pixelschriftquelle
{
public:
    Pixelglyphe get_Glyphe(Glyphenspeicher speicher, uint16_t zeichen, int font_nr) override
    {
        Pixelglyphe g;
        GlyphCache* cache = &glyph_cache_drawing();
        if (speicher == Glyphenspeicher::Touch_Metrik)
            cache = &glyph_cache_touch_metrics();
        else if (speicher == Glyphenspeicher::Controller_Metrik)
            cache = &glyph_cache_controller_metrics();
        // Resetting all three fields makes a failed lookup report width 0 and a null pixel
        // pointer, whatever the cache wrote.
        if (!cache->get_Buchstabe(zeichen, font_nr, &g.breite, &g.hoehe, &g.pixel))
            g = Pixelglyphe();
        return g;
    }

    void get_font_pixel_size(int font_nr, int* hoehe, bool* fett) override
    {
        ::get_font_pixel_size(font_nr, hoehe, fett);
    }
};

Geraeteschriften geraeteschriften;
Pixelschriftquelle* aktuelle_quelle = nullptr;

}

Pixelschriftquelle& pixelschrift()
{
    return aktuelle_quelle ? *aktuelle_quelle : geraeteschriften;
}

void set_Pixelschriftquelle(Pixelschriftquelle* quelle)
{
    aktuelle_quelle = quelle;
}
