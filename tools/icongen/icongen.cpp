// Builds a Windows icon file (.ico) from an SVG picture: one 32-bit entry with
// alpha per requested size, each a bottom-up BGRA bitmap with its AND mask.
// Usage: hv_icongen <in.svg> <out.ico> <size>...
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each requested size goes through the same chain in memory: render turns the SVG into straight
// BGRA rows, and main wraps them with a header and mask and collects the results in bilder. The
// directory and file are put together only after every size has rendered, so a bad size or
// undrawable picture ends the run with the target untouched. groessen and bilder run in parallel:
// index i in both means the same entry. put16 and put32 append low byte first, the order the icon
// format needs on any host.
void put16(std::vector<uint8_t>& b, unsigned v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xFF);
}

// The picture rendered at size x size as straight (not premultiplied) BGRA rows, top row first.
bool render(RsvgHandle* h, int size, std::vector<uint8_t>& bgra)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle vp{0, 0, double(size), double(size)};
    GError* fehler = nullptr;
    const bool ok = rsvg_handle_render_document(h, cr, &vp, &fehler);
    if (fehler)
        g_error_free(fehler);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    // Cairo chooses the row length, so rows are addressed by stride rather than size * 4.
    const int stride = cairo_image_surface_get_stride(s);
    bgra.assign(size_t(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t p;
            memcpy(&p, d + y * stride + x * 4, 4);  // native-endian ARGB, premultiplied
            const unsigned a = p >> 24;
            // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 yields 0 and avoids a division by zero.
            auto ent = [a](unsigned c) { return a ? (c * 255 + a / 2) / a : 0u; };
            uint8_t* o = &bgra[(size_t(y) * size + x) * 4];
            o[0] = uint8_t(ent(p & 0xFF));
            o[1] = uint8_t(ent((p >> 8) & 0xFF));
            o[2] = uint8_t(ent((p >> 16) & 0xFF));
            o[3] = uint8_t(a);
        }
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s <in.svg> <out.ico> <size>...\n", argv[0]);
        return 2;
    }
    GError* fehler = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(argv[1], &fehler);
    if (!h) {
        fprintf(stderr, "%s: %s\n", argv[1], fehler ? fehler->message : "cannot be read");
        return 1;
    }
    std::vector<int> groessen;
    for (int i = 3; i < argc; ++i) {
        const int g = atoi(argv[i]);
        // Text that is not a number becomes 0 in atoi and is refused here too.
        if (g < 1 || g > 256) {
            fprintf(stderr, "size %s outside 1..256\n", argv[i]);
            return 2;
        }
        groessen.push_back(g);
    }

    std::vector<std::vector<uint8_t>> bilder;
    for (int g : groessen) {
        std::vector<uint8_t> bgra;
        if (!render(h, g, bgra)) {
            fprintf(stderr, "%s: cannot be drawn at %d\n", argv[1], g);
            return 1;
        }
        // BITMAPINFOHEADER with the doubled height of an icon, then the rows
        // bottom up, then the AND mask (1 bit per pixel, rows padded to 4 bytes).
        std::vector<uint8_t> e;
        // Rounds up to whole 32-bit words: 16 pixels take 4 bytes, 48 take 8.
        const int mask_zeile = ((g + 31) / 32) * 4;
        put32(e, 40);
        put32(e, uint32_t(g));
        put32(e, uint32_t(2 * g));
        put16(e, 1);
        put16(e, 32);
        put32(e, 0);
        // Counts colour rows and mask together, for size 16 1024 + 64 = 1088 bytes.
        put32(e, uint32_t(g * g * 4 + mask_zeile * g));
        put32(e, 0);
        put32(e, 0);
        put32(e, 0);
        put32(e, 0);
        for (int y = g - 1; y >= 0; --y)
            e.insert(e.end(), bgra.begin() + size_t(y) * g * 4, bgra.begin() + size_t(y + 1) * g * 4);
        // A set bit marks a fully transparent pixel, leftmost in the top bit: x = 10 sets 0x20 in
        // byte 1.
        for (int y = g - 1; y >= 0; --y) {
            std::vector<uint8_t> zeile(mask_zeile, 0);
            for (int x = 0; x < g; ++x)
                if (bgra[(size_t(y) * g + x) * 4 + 3] == 0)
                    zeile[x / 8] |= uint8_t(0x80 >> (x % 8));
            e.insert(e.end(), zeile.begin(), zeile.end());
        }
        bilder.push_back(std::move(e));
    }
    g_object_unref(h);

    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1);  // icon
    put16(out, unsigned(bilder.size()));
    // Data begins after the 6-byte header and 16 bytes per entry, so with three sizes the first
    // offset is 54.
    uint32_t versatz = 6 + 16 * uint32_t(bilder.size());
    for (size_t i = 0; i < bilder.size(); ++i) {
        const int g = groessen[i];
        // The field is one byte wide, and the format reads 0 as 256.
        out.push_back(uint8_t(g == 256 ? 0 : g));
        out.push_back(uint8_t(g == 256 ? 0 : g));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(out, 1);
        put16(out, 32);
        put32(out, uint32_t(bilder[i].size()));
        put32(out, versatz);
        versatz += uint32_t(bilder[i].size());
    }
    // Must keep the directory's order, since the offsets were summed in it.
    for (const auto& b : bilder)
        out.insert(out.end(), b.begin(), b.end());

    const std::string ziel = argv[2];
    const std::string temp = ziel + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    // Buffered bytes may fail to be written as late as fclose, so its result counts too.
    if (!f || fwrite(out.data(), 1, out.size(), f) != out.size() || fclose(f) != 0) {
        fprintf(stderr, "%s: cannot be written\n", temp.c_str());
        return 1;
    }
    if (rename(temp.c_str(), ziel.c_str()) != 0) {
        fprintf(stderr, "%s: cannot be written\n", ziel.c_str());
        return 1;
    }
    return 0;
}
