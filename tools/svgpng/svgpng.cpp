// Renders one SVG picture into a square PNG file with librsvg and cairo, for the
// program's resource pictures (cmake/modules/12_res.cmake). Usage:
//   hv_svgpng <size> <colour|-> <in.svg> <out.png>
// The picture is fitted into size x size pixels, centred, keeping its aspect.
// A colour "#rrggbb" replaces the grey of single-colour pictures (the desktop
// theme's symbolic icons and our own drawings use it); "-" keeps every colour.
#include <librsvg/rsvg.h>
#include <cairo.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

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

}

int main(int argc, char** argv)
{
    if (argc != 5)
        return fehler("usage: hv_svgpng <size> <colour|-> <in.svg> <out.png>");
    const int groesse = std::atoi(argv[1]);
    if (groesse < 1 || groesse > 1024)
        return fehler(std::string("bad size ") + argv[1]);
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

    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, groesse, groesse);
    cairo_t* cr = cairo_create(flaeche);
    const RsvgRectangle rahmen = {0, 0, double(groesse), double(groesse)};
    const bool gezeichnet = rsvg_handle_render_document(handle, cr, &rahmen, &err);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!gezeichnet) {
        const std::string text = std::string(argv[3]) + ": " + (err ? err->message : "cannot render");
        if (err)
            g_error_free(err);
        cairo_surface_destroy(flaeche);
        return fehler(text);
    }

    // Write beside the target and rename, so a failed run leaves no half file.
    const std::string ziel = argv[4];
    const size_t trenner = ziel.rfind('/');
    if (trenner != std::string::npos && trenner > 0)
        mkdir(ziel.substr(0, trenner).c_str(), 0777);  // an existing folder is fine
    const std::string temp = ziel + ".tmp";
    const cairo_status_t st = cairo_surface_write_to_png(flaeche, temp.c_str());
    cairo_surface_destroy(flaeche);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::remove(temp.c_str());
        return fehler("cannot write " + ziel + ": " + cairo_status_to_string(st));
    }
    if (std::rename(temp.c_str(), ziel.c_str()) != 0) {
        std::remove(temp.c_str());
        return fehler("cannot write " + ziel);
    }
    return 0;
}
