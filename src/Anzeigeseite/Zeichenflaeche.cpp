/*
 * Hands a bitmap's cairo image surface to two callbacks, first as raw bytes, then through a DC,
 * and returns the finished rows. Bildflaeche checks the surface's type, format and size before a
 * byte is touched.
 */
#include "Anzeigeseite/Zeichenflaeche.h"
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

cairo_surface_t* Bildflaeche(wxMemoryDC& dc, cairo_format_t format, int w, int h)
{
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    cairo_surface_t* f = cr ? cairo_get_target(cr) : nullptr;
    if (!f || cairo_surface_get_type(f) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(f) != format ||
        cairo_image_surface_get_width(f) != w || cairo_image_surface_get_height(f) != h)
        return nullptr;
    return f;
}

bool zeichne_auf_Flaeche(wxBitmap& bmp, cairo_format_t format, const std::function<void(uint8_t*, size_t)>& fuelle,
                         const std::function<void(wxDC&)>& zeichne, Flaechenzeilen& zeilen)
{
    cairo_surface_t* f = nullptr;
    {
        wxMemoryDC dc(bmp);
        f = Bildflaeche(dc, format, bmp.GetWidth(), bmp.GetHeight());
        if (!f)
            return false;
        cairo_surface_flush(f);
        fuelle(cairo_image_surface_get_data(f), size_t(cairo_image_surface_get_stride(f)));
        // Cairo must learn that fuelle wrote the bytes directly before zeichne draws on them.
        cairo_surface_mark_dirty(f);
        zeichne(dc);
    }
    // The DC is gone by now, and pending drawing reaches memory before the rows are handed out.
    cairo_surface_flush(f);
    zeilen = {cairo_image_surface_get_data(f), size_t(cairo_image_surface_get_stride(f))};
    return true;
}
