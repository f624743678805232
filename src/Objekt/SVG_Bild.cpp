#include "Objekt/SVG_Bild.h"
#include <librsvg/rsvg.h>
#include <cairo.h>
#include <gio/gio.h>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// The library is opened with the first SVG picture, not with the program:
// loading and binding it with the libraries only it needs (an XML parser,
// Unicode tables) took 10 to 20 ms of every start, for pictures most sessions
// never draw.
struct Rsvg
{
    decltype(&rsvg_handle_new_from_stream_sync) neu = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) groesse_in_Pixeln = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) abmessungen = nullptr;
    decltype(&rsvg_handle_render_document) zeichne = nullptr;
};

template <typename Bibliothek, typename F>
void binde(Bibliothek bibliothek, const char* name, F& funktion)
{
    funktion = reinterpret_cast<F>(dlsym(bibliothek, name));
}

// Null when the library or one of its functions is missing: SVG pictures are
// then unreadable, as a damaged one is.
const Rsvg* rsvg()
{
    static const Rsvg* const geladen = []() -> const Rsvg* {
        auto* bibliothek = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!bibliothek)
            return nullptr;
        auto* r = new Rsvg;
        binde(bibliothek, "rsvg_handle_new_from_stream_sync", r->neu);
        binde(bibliothek, "rsvg_handle_get_intrinsic_size_in_pixels", r->groesse_in_Pixeln);
        binde(bibliothek, "rsvg_handle_get_intrinsic_dimensions", r->abmessungen);
        binde(bibliothek, "rsvg_handle_render_document", r->zeichne);
        if (r->neu && r->groesse_in_Pixeln && r->abmessungen && r->zeichne)
            return r;
        delete r;
        return nullptr;
    }();
    return geladen;
}

// A handle loaded from memory without a base file and without any flag that
// would loosen the library's limits.
RsvgHandle* open_svg(const unsigned char* bytes, size_t length)
{
    const Rsvg* r = rsvg();
    if (!bytes || length == 0 || !r)
        return nullptr;
    GInputStream* in = g_memory_input_stream_new_from_data(bytes, static_cast<gssize>(length), nullptr);
    GError* fehler = nullptr;
    RsvgHandle* h = r->neu(in, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &fehler);
    g_object_unref(in);
    if (fehler)
        g_error_free(fehler);
    return h;
}

bool intrinsic(RsvgHandle* h, double& w, double& hh)
{
    if (rsvg()->groesse_in_Pixeln(h, &w, &hh) && w > 0 && hh > 0)
        return true;
    gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg()->abmessungen(h, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
    if (has_vb && vb.width > 0 && vb.height > 0) {
        w = vb.width;
        hh = vb.height;
        return true;
    }
    return false;
}

}  // namespace

bool svg_intrinsic_size(const unsigned char* bytes, size_t length, double& width, double& height)
{
    RsvgHandle* h = open_svg(bytes, length);
    if (!h)
        return false;
    const bool ok = intrinsic(h, width, height);
    g_object_unref(h);
    return ok;
}

bool svg_render(const unsigned char* bytes, size_t length, int width, int height, wxImage& image)
{
    RsvgHandle* h = open_svg(bytes, length);
    if (!h)
        return false;
    double iw = 0, ih = 0;
    if (!intrinsic(h, iw, ih)) {
        g_object_unref(h);
        return false;
    }
    const int W = width > 0 ? width : static_cast<int>(iw);
    const int H = height > 0 ? height : static_cast<int>(ih);
    if (W <= 0 || H <= 0) {
        g_object_unref(h);
        return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, W / iw, H / ih);
    RsvgRectangle viewport{0, 0, iw, ih};
    GError* fehler = nullptr;
    const bool ok = rsvg()->zeichne(h, cr, &viewport, &fehler);
    if (fehler)
        g_error_free(fehler);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    if (ok) {
        // Premultiplied ARGB words into an RGB plane and an alpha plane.
        auto* rgb = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(W) * H * 3));
        auto* alpha = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(W) * H));
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < H; ++y) {
            const auto* zeile = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < W; ++x) {
                const uint32_t p = zeile[x];
                const unsigned a = p >> 24;
                const size_t i = static_cast<size_t>(y) * W + x;
                auto un = [a](unsigned c) { return a ? static_cast<unsigned char>((c * 255 + a / 2) / a) : 0; };
                rgb[3 * i] = un((p >> 16) & 0xFF);
                rgb[3 * i + 1] = un((p >> 8) & 0xFF);
                rgb[3 * i + 2] = un(p & 0xFF);
                alpha[i] = static_cast<unsigned char>(a);
            }
        }
        image = wxImage(W, H, rgb, alpha, false);
    }
    cairo_surface_destroy(s);
    g_object_unref(h);
    return ok;
}
