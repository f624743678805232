// Renders one SVG picture into a square PNG file, or into a Windows icon file
// with one entry per size, with librsvg and cairo, for the program's pictures
// (cmake/modules/12_*.cmake, 13_symbole.cmake). Usage:
//   hv_svgpng <size> <colour|-> <in.svg> <out.png>
//   hv_svgpng <width>x<height> <colour|-> <in.svg> <out.png>
//   hv_svgpng <size>,<size>... <colour|-> <in.svg> <out.ico>
// The picture is fitted into size x size (or width x height) pixels, centred,
// keeping its aspect.
// An icon holds one 32-bit entry with alpha per size, each a bottom-up BGRA
// bitmap with its AND mask.
// A colour "#rrggbb" replaces the grey of single-colour pictures (the desktop
// theme's symbolic icons and our own drawings use it); "-" keeps every colour.
#include <librsvg/rsvg.h>
#include <cairo.h>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

int fehler(const std::string& text)
{
    std::fprintf(stderr, "hv_svgpng: %s\n", text.c_str());
    return 1;
}

bool ist_farbe(const char* s)
{
    if (std::strlen(s) != 7 || s[0] != '#')
        return false;
    for (int i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// The greys the single-colour pictures are drawn with.
const char* const GRAUTOENE[] = {"#2e3436", "#2e3434", "#474747", "#222222", "#2E3436"};

void faerben(std::string& svg, const std::string& farbe)
{
    for (const char* grau : GRAUTOENE) {
        const size_t n = std::strlen(grau);
        for (size_t pos = svg.find(grau); pos != std::string::npos; pos = svg.find(grau, pos + n))
            svg.replace(pos, n, farbe);
    }
}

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

// The picture drawn at breite x hoehe; null (with the message in err) when it cannot be.
cairo_surface_t* zeichnen(RsvgHandle* handle, int breite, int hoehe, GError** err)
{
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, breite, hoehe);
    cairo_t* cr = cairo_create(flaeche);
    const RsvgRectangle rahmen = {0, 0, double(breite), double(hoehe)};
    const bool gezeichnet = rsvg_handle_render_document(handle, cr, &rahmen, err);
    cairo_destroy(cr);
    cairo_surface_flush(flaeche);
    if (!gezeichnet) {
        cairo_surface_destroy(flaeche);
        return nullptr;
    }
    return flaeche;
}

// One icon entry: BITMAPINFOHEADER with the doubled height of an icon, the rows
// bottom up as straight (not premultiplied) BGRA, then the AND mask (1 bit per
// pixel, rows padded to 4 bytes).
std::vector<uint8_t> icon_eintrag(cairo_surface_t* flaeche, int g)
{
    const unsigned char* d = cairo_image_surface_get_data(flaeche);
    const int stride = cairo_image_surface_get_stride(flaeche);
    std::vector<uint8_t> bgra(size_t(g) * g * 4, 0);
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
            uint32_t p;
            std::memcpy(&p, d + y * stride + x * 4, 4);  // native-endian ARGB, premultiplied
            const unsigned a = p >> 24;
            auto ent = [a](unsigned c) { return a ? (c * 255 + a / 2) / a : 0u; };
            uint8_t* o = &bgra[(size_t(y) * g + x) * 4];
            o[0] = uint8_t(ent(p & 0xFF));
            o[1] = uint8_t(ent((p >> 8) & 0xFF));
            o[2] = uint8_t(ent((p >> 16) & 0xFF));
            o[3] = uint8_t(a);
        }
    std::vector<uint8_t> e;
    const int mask_zeile = ((g + 31) / 32) * 4;
    put32(e, 40);
    put32(e, uint32_t(g));
    put32(e, uint32_t(2 * g));
    put16(e, 1);
    put16(e, 32);
    put32(e, 0);
    put32(e, uint32_t(g * g * 4 + mask_zeile * g));
    for (int i = 0; i < 4; ++i)
        put32(e, 0);
    for (int y = g - 1; y >= 0; --y)
        e.insert(e.end(), bgra.begin() + size_t(y) * g * 4, bgra.begin() + size_t(y + 1) * g * 4);
    for (int y = g - 1; y >= 0; --y) {
        std::vector<uint8_t> zeile(mask_zeile, 0);
        for (int x = 0; x < g; ++x)
            if (bgra[(size_t(y) * g + x) * 4 + 3] == 0)
                zeile[x / 8] |= uint8_t(0x80 >> (x % 8));
        e.insert(e.end(), zeile.begin(), zeile.end());
    }
    return e;
}

std::vector<uint8_t> icon_datei(const std::vector<int>& groessen, const std::vector<std::vector<uint8_t>>& bilder)
{
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1);  // icon
    put16(out, unsigned(bilder.size()));
    uint32_t versatz = 6 + 16 * uint32_t(bilder.size());
    for (size_t i = 0; i < bilder.size(); ++i) {
        const int g = groessen[i];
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
    for (const auto& b : bilder)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

bool endet_mit(const std::string& s, const char* ende)
{
    const size_t n = std::strlen(ende);
    return s.size() >= n && s.compare(s.size() - n, n, ende) == 0;
}

}

int main(int argc, char** argv)
{
    if (argc != 5)
        return fehler("usage: hv_svgpng <size>[,<size>...]|<width>x<height> <colour|-> <in.svg> <out.png|out.ico>");
    const std::string ziel = argv[4];
    const bool als_icon = endet_mit(ziel, ".ico");
    std::vector<int> groessen;
    // A PNG picture of its own width and height (pictures of the data folder).
    int hoehe = 0;
    if (const char* x = std::strchr(argv[1], 'x'); x && !als_icon) {
        const int b = std::atoi(argv[1]);
        hoehe = std::atoi(x + 1);
        if (b < 1 || b > 4096 || hoehe < 1 || hoehe > 4096)
            return fehler(std::string("bad size ") + argv[1]);
        groessen.push_back(b);
    } else {
        std::stringstream liste(argv[1]);
        std::string teil;
        while (std::getline(liste, teil, ',')) {
            const int g = std::atoi(teil.c_str());
            if (g < 1 || g > (als_icon ? 256 : 1024))
                return fehler(std::string("bad size ") + argv[1]);
            groessen.push_back(g);
        }
    }
    if (groessen.empty() || (!als_icon && groessen.size() != 1))
        return fehler(std::string("bad size ") + argv[1] + " (one size for a PNG picture)");
    const bool umfaerben = std::strcmp(argv[2], "-") != 0;
    if (umfaerben && !ist_farbe(argv[2]))
        return fehler(std::string("bad colour ") + argv[2] + " (want #rrggbb or -)");

    std::ifstream ein(argv[3], std::ios::binary);
    if (!ein)
        return fehler(std::string("cannot read ") + argv[3]);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    std::string svg = inhalt.str();
    if (umfaerben)
        faerben(svg, argv[2]);

    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                   svg.size(), &err);
    if (!handle) {
        const std::string text = std::string(argv[3]) + ": " + (err ? err->message : "not an SVG picture");
        if (err)
            g_error_free(err);
        return fehler(text);
    }

    std::vector<cairo_surface_t*> flaechen;
    for (int g : groessen) {
        cairo_surface_t* f = zeichnen(handle, g, hoehe ? hoehe : g, &err);
        if (!f) {
            const std::string text = std::string(argv[3]) + ": " + (err ? err->message : "cannot render");
            if (err)
                g_error_free(err);
            for (cairo_surface_t* x : flaechen)
                cairo_surface_destroy(x);
            g_object_unref(handle);
            return fehler(text);
        }
        flaechen.push_back(f);
    }
    g_object_unref(handle);

    // Write beside the target and rename, so a failed run leaves no half file.
    const size_t trenner = ziel.rfind('/');
    if (trenner != std::string::npos && trenner > 0)
        mkdir(ziel.substr(0, trenner).c_str(), 0777);  // an existing folder is fine
    const std::string temp = ziel + ".tmp";
    bool geschrieben = false;
    std::string grund;
    if (als_icon) {
        std::vector<std::vector<uint8_t>> bilder;
        for (size_t i = 0; i < flaechen.size(); ++i)
            bilder.push_back(icon_eintrag(flaechen[i], groessen[i]));
        const std::vector<uint8_t> out = icon_datei(groessen, bilder);
        FILE* f = std::fopen(temp.c_str(), "wb");
        geschrieben = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
        if (f && std::fclose(f) != 0)
            geschrieben = false;
    } else {
        const cairo_status_t st = cairo_surface_write_to_png(flaechen[0], temp.c_str());
        geschrieben = st == CAIRO_STATUS_SUCCESS;
        if (!geschrieben)
            grund = std::string(": ") + cairo_status_to_string(st);
    }
    for (cairo_surface_t* x : flaechen)
        cairo_surface_destroy(x);
    if (!geschrieben) {
        std::remove(temp.c_str());
        return fehler("cannot write " + ziel + grund);
    }
    if (std::rename(temp.c_str(), ziel.c_str()) != 0) {
        std::remove(temp.c_str());
        return fehler("cannot write " + ziel);
    }
    return 0;
}
