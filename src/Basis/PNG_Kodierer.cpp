#include "Basis/PNG_Kodierer.h"
#include <png.h>
#include <csetjmp>
#include <new>

namespace {

void schreibe_Bytes(png_structp p, png_bytep daten, png_size_t n)
{
    auto* aus = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
    bool ok = true;
    try {
        aus->insert(aus->end(), daten, daten + n);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        png_error(p, "out of memory");
}

void nichts_zu_leeren(png_structp)
{
}

// Failures come back as the result, quietly.
void fehler(png_structp p, png_const_charp)
{
    png_longjmp(p, 1);
}
void warnung(png_structp, png_const_charp)
{
}

// The library's calls, in the toolkit writer's order. The library's errors
// jump back here, so only plain data lives in this frame.
bool kodiere_roh(png_structp p, png_infop info, int breite, int hoehe, bool mit_alpha,
                 const PNG_Kodierer::Einstellungen* e, PNG_Kodierer::Zeilenquelle* quelle, uint8_t* puffer)
{
    if (setjmp(png_jmpbuf(p)))
        return false;
    if (e->filter >= 0)
        png_set_filter(p, PNG_FILTER_TYPE_BASE, e->filter);
    if (e->stufe >= 0)
        png_set_compression_level(p, e->stufe);
    png_set_IHDR(p, info, static_cast<png_uint_32>(breite), static_cast<png_uint_32>(hoehe), 8,
                 mit_alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_color_8 tiefe{};
    tiefe.red = tiefe.green = tiefe.blue = 8;
    if (mit_alpha)
        tiefe.alpha = 8;
    png_set_sBIT(p, info, &tiefe);
    png_write_info(p, info);
    // The toolkit also asks for a shift by these significant bits, which for
    // 8 of 8 bits leaves every byte as it is; it is left out.
    for (int y = 0; y < hoehe; ++y)
        png_write_row(p, quelle->zeile(y, puffer));
    png_write_end(p, info);
    return true;
}

}  // namespace

bool PNG_Kodierer::kodiere(int breite, int hoehe, bool mit_alpha, const Einstellungen& e, Zeilenquelle& quelle)
{
    aus.clear();
    if (breite <= 0 || hoehe <= 0)
        return false;
    zeilenpuffer.resize(size_t(breite) * (mit_alpha ? 4 : 3));
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fehler, warnung);
    if (!p)
        return false;
    png_infop info = png_create_info_struct(p);
    if (!info) {
        png_destroy_write_struct(&p, nullptr);
        return false;
    }
    png_set_write_fn(p, &aus, schreibe_Bytes, nichts_zu_leeren);
    const bool ok = kodiere_roh(p, info, breite, hoehe, mit_alpha, &e, &quelle, zeilenpuffer.data());
    png_destroy_write_struct(&p, &info);
    if (!ok)
        aus.clear();
    return ok;
}
