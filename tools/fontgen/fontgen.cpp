// Font generator: builds the 25 device bitmap fonts of the program's data
// directory ("font/dic.caf" and "font/<folder>/<first>.cgr") from the DejaVu
// TrueType fonts with FreeType. Runs at build time (cmake/modules/80_font.cmake).
// File format: docs/font-format.md. Usage:
//   hv_fontgen --dejavu <folder with DejaVuSans*.ttf> --out <font folder>
#include "font/Fonttabelle.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Code point ranges of every font (first, last inclusive). Each range becomes
// one file; a range is trimmed to the glyphs the face has.
struct Bereich
{
    uint16_t erster, letzter;
};
const Bereich BEREICHE[] = {
    {0x0020, 0x007E},  // Basic Latin
    {0x00A0, 0x00FF},  // Latin-1 Supplement (° ² ³ µ ± ...)
    {0x0100, 0x017F},  // Latin Extended-A
    {0x0180, 0x024F},  // Latin Extended-B (Romanian s/t with comma)
    {0x0370, 0x03FF},  // Greek and Coptic
    {0x0400, 0x045F},  // Cyrillic
    {0x2010, 0x205E},  // General Punctuation (dashes, quotes, bullet, ellipsis, per mille)
    {0x2070, 0x209C},  // Superscripts and Subscripts
    {0x20A0, 0x20BF},  // Currency Symbols (euro)
    {0x2100, 0x214F},  // Letterlike Symbols (degree Celsius, ohm)
    {0x2150, 0x218B},  // Number Forms
    {0x2190, 0x21FF},  // Arrows
    {0x2200, 0x22FF},  // Mathematical Operators
    {0x2300, 0x23FF},  // Miscellaneous Technical (diameter sign)
    {0x25A0, 0x25FF},  // Geometric Shapes (triangles, circles, squares)
};

enum Gesicht { SANS, SANS_BOLD, MONO, MONO_BOLD, GESICHTER };
const char* const DATEIEN[GESICHTER] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                        "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};

// How one device font is made from a face.
struct Rezept
{
    Gesicht gesicht;
    int zellbreite;  // 0: proportional (advance width); else fixed cell width
    bool mono;       // 1-bit rendering (coverage 0 or 255) with full hinting
    double ppem;     // 0: from the cell height and the face's ascender and descender
    int grundlinie;  // -1: from the cell height and the face's ascender and descender
    bool autohint;   // FreeType's auto-hinter instead of the font's own instructions
};

Rezept rezept_fuer(int nr)
{
    const auto& e = fonttabelle::SCHRIFTEN[nr];
    // The two 8-pixel fonts: 1-bit glyphs with 7 rows above the baseline and one
    // below; sizes and hinting chosen by eye on the sample sheet (tools/fontsheet).
    if (nr == 23)  // "6x8": fixed 6 x 8 cells
        return {MONO, 6, true, 9.0, 7, true};
    if (nr == 24)  // "8x8": fixed 8 x 8 cells, bold
        return {MONO_BOLD, 8, true, 10.0, 7, false};
    if (nr == 7)   // "15M": monospaced
        return {MONO, 0, false, 0, -1, false};
    return {e.fett ? SANS_BOLD : SANS, 0, false, 0, -1, false};
}

struct Glyphe
{
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> pixel;
};

void put16(std::vector<uint8_t>& b, unsigned v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void set32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

bool schreiben(const std::string& pfad, const std::vector<uint8_t>& daten)
{
    const std::string tmp = pfad + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(daten.data(), 1, daten.size(), f) == daten.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok && std::rename(tmp.c_str(), pfad.c_str()) == 0;
}

bool ordner_anlegen(const std::string& pfad)
{
    return mkdir(pfad.c_str(), 0755) == 0 || errno == EEXIST;
}

[[noreturn]] void fehler(const std::string& text)
{
    std::fprintf(stderr, "hv_fontgen: %s\n", text.c_str());
    std::exit(1);
}

class Generator
{
public:
    Generator(FT_Face f, const Rezept& r, int hoehe) : face(f), rz(r), zelle(hoehe)
    {
        const double asc = face->ascender, desc = -face->descender;
        ppem = rz.ppem;
        if (ppem <= 0)
            ppem = zelle * face->units_per_EM / (asc + desc);
        groesse(ppem);
        grundlinie = rz.grundlinie >= 0 ? rz.grundlinie
                                       : (int)std::lround(zelle * asc / (asc + desc));
    }

    void groesse(double p)
    {
        if (FT_Set_Char_Size(face, 0, (FT_F26Dot6)std::lround(p * 64), 72, 72))
            fehler("cannot set size");
    }

    bool laden(FT_UInt index)
    {
        FT_Int32 flags = rz.mono ? (FT_LOAD_TARGET_MONO | FT_LOAD_RENDER)
                                 : (FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER);
        if (rz.autohint)
            flags |= FT_LOAD_FORCE_AUTOHINT;
        if (FT_Load_Glyph(face, index, flags))
            return false;
        FT_GlyphSlot s = face->glyph;
        return s->format == FT_GLYPH_FORMAT_BITMAP ||
               !FT_Render_Glyph(s, rz.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_LIGHT);
    }

    // The glyph of a code point; false when the face has none.
    bool glyphe(uint32_t zeichen, Glyphe& g)
    {
        const FT_UInt index = FT_Get_Char_Index(face, zeichen);
        if (index == 0 || !laden(index))
            return false;
        FT_GlyphSlot s = face->glyph;
        if (rz.zellbreite) {
            // Fixed cells: a glyph whose ink leaves the cell above (capitals with
            // accents) or at the side is made up to three pixels smaller.
            auto passt = [&] {
                return s->bitmap_top <= grundlinie && (int)s->bitmap.width <= rz.zellbreite;
            };
            for (int k = 1; k <= 3 && !passt(); ++k) {
                groesse(ppem - k);
                const bool ok = laden(index);
                groesse(ppem);
                if (!ok)
                    return false;
            }
            if (!passt()) {
                groesse(ppem);
                if (!laden(index))
                    return false;
            }
        }
        const FT_Bitmap& bm = s->bitmap;
        const int bw = (int)bm.width, bh = (int)bm.rows;
        int breite = rz.zellbreite;
        int x0 = s->bitmap_left;
        if (breite == 0) {
            breite = (int)((s->advance.x + 32) >> 6);
            if (breite <= 0 && bw > 0)  // combining marks: keep them visible
                breite = bw, x0 = 0;
            // Keep a glyph that fits into its advance inside it.
            if (bw <= breite) {
                if (x0 < 0)
                    x0 = 0;
                if (x0 + bw > breite)
                    x0 = breite - bw;
            }
        } else {
            // Fixed cell: centre the ink, leaving the spare column right.
            x0 = (breite - bw) / 2;
            if (x0 < 0)
                x0 = 0;
        }
        g.breite = breite;
        g.hoehe = zelle;
        g.pixel.assign((size_t)breite * zelle, 0);
        const int y0 = grundlinie - s->bitmap_top;
        for (int y = 0; y < bh; ++y) {
            const int zy = y0 + y;
            if (zy < 0 || zy >= zelle)
                continue;
            const unsigned char* zeile = bm.buffer + (ptrdiff_t)y * bm.pitch;
            for (int x = 0; x < bw; ++x) {
                const int zx = x0 + x;
                if (zx < 0 || zx >= breite)
                    continue;
                uint8_t v;
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    v = (zeile[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                    v = (uint8_t)(bm.num_grays == 256 ? zeile[x]
                                                      : zeile[x] * 255 / (bm.num_grays - 1));
                else
                    v = 0;
                g.pixel[(size_t)zy * breite + zx] = std::max(g.pixel[(size_t)zy * breite + zx], v);
            }
        }
        return true;
    }

private:
    FT_Face face;
    Rezept rz;
    int zelle;
    double ppem = 0;
    int grundlinie = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string dejavu, aus;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--dejavu"))
            dejavu = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            aus = argv[i + 1];
    }
    if (dejavu.empty() || aus.empty())
        fehler("usage: hv_fontgen --dejavu <dir> --out <font dir>");

    FT_Library ft;
    if (FT_Init_FreeType(&ft))
        fehler("FreeType does not start");
    FT_Face faces[GESICHTER];
    for (int i = 0; i < GESICHTER; ++i) {
        const std::string pfad = dejavu + "/" + DATEIEN[i];
        if (FT_New_Face(ft, pfad.c_str(), 0, &faces[i]))
            fehler("cannot open " + pfad + " (Debian package fonts-dejavu-core)");
    }
    if (!ordner_anlegen(aus))
        fehler("cannot create " + aus);

    std::vector<uint8_t> index;
    index.insert(index.end(), {'H', 'C', 'A', 'F'});
    put16(index, 1);
    put16(index, fonttabelle::ANZAHL);
    size_t gesamt = 0;
    for (int nr = 0; nr < fonttabelle::ANZAHL; ++nr) {
        const auto& e = fonttabelle::SCHRIFTEN[nr];
        const Rezept rz = rezept_fuer(nr);
        Generator gen(faces[rz.gesicht], rz, e.hoehe);
        const std::string ordner = aus + "/" + e.ordner;
        if (!ordner_anlegen(ordner))
            fehler("cannot create " + ordner);

        struct Datei
        {
            uint16_t erster, letzter;
            uint32_t groesse;
        };
        std::vector<Datei> dateien;
        for (const Bereich& b : BEREICHE) {
            std::vector<Glyphe> glyphen(b.letzter - b.erster + 1);
            int erster = -1, letzter = -1;
            for (unsigned c = b.erster; c <= b.letzter; ++c)
                if (gen.glyphe(c, glyphen[c - b.erster])) {
                    if (erster < 0)
                        erster = (int)c;
                    letzter = (int)c;
                }
            if (erster < 0)
                continue;
            const unsigned n = (unsigned)(letzter - erster + 1);
            std::vector<uint8_t> d;
            d.insert(d.end(), {'H', 'C', 'G', 'R'});
            put16(d, (unsigned)erster);
            put16(d, n);
            put16(d, (unsigned)e.hoehe);
            put16(d, 0);
            const size_t tabelle = d.size();
            d.resize(tabelle + 16 * (size_t)n, 0);
            for (unsigned i = 0; i < n; ++i) {
                const Glyphe& g = glyphen[erster - b.erster + i];
                const size_t at = tabelle + 16 * (size_t)i;
                if (g.breite == 0)
                    continue;
                // Ink box: the smallest rectangle holding every non-zero byte.
                int x1 = g.breite, y1 = g.hoehe, x2 = -1, y2 = -1;
                for (int y = 0; y < g.hoehe; ++y)
                    for (int x = 0; x < g.breite; ++x)
                        if (g.pixel[(size_t)y * g.breite + x]) {
                            x1 = std::min(x1, x), x2 = std::max(x2, x);
                            y1 = std::min(y1, y), y2 = std::max(y2, y);
                        }
                if (x2 < 0)
                    x1 = y1 = 0, x2 = y2 = -1;
                const unsigned felder[6] = {(unsigned)g.breite, (unsigned)g.hoehe, (unsigned)x1,
                                            (unsigned)y1, (unsigned)(x2 - x1 + 1),
                                            (unsigned)(y2 - y1 + 1)};
                for (int k = 0; k < 6; ++k) {
                    d[at + 2 * k] = felder[k] & 0xFF;
                    d[at + 2 * k + 1] = (felder[k] >> 8) & 0xFF;
                }
                set32(d, at + 12, (uint32_t)d.size());
                for (int y = y1; y <= y2; ++y)
                    d.insert(d.end(), g.pixel.begin() + (ptrdiff_t)y * g.breite + x1,
                             g.pixel.begin() + (ptrdiff_t)y * g.breite + x2 + 1);
            }
            char name[16];
            std::snprintf(name, sizeof name, "/%04x.cgr", (unsigned)erster);
            if (!schreiben(ordner + name, d))
                fehler("cannot write " + ordner + name);
            dateien.push_back({(uint16_t)erster, (uint16_t)letzter, (uint32_t)d.size()});
            gesamt += d.size();
        }

        const size_t laenge = std::strlen(e.ordner);
        index.push_back((uint8_t)laenge);
        index.insert(index.end(), e.ordner, e.ordner + laenge);
        put16(index, (unsigned)e.hoehe);
        index.push_back((uint8_t)((rz.gesicht == SANS_BOLD || rz.gesicht == MONO_BOLD ? 1 : 0) |
                                  (rz.zellbreite ? 2 : 0)));
        index.push_back((uint8_t)rz.zellbreite);
        put16(index, (unsigned)dateien.size());
        for (const Datei& d : dateien) {
            put16(index, d.erster);
            put16(index, d.letzter);
            put32(index, d.groesse);
        }
    }
    // The index last: it is the build's output, so an interrupted run is redone.
    if (!schreiben(aus + "/dic.caf", index))
        fehler("cannot write " + aus + "/dic.caf");
    for (FT_Face f : faces)
        FT_Done_Face(f);
    FT_Done_FreeType(ft);
    std::printf("hv_fontgen: 25 fonts, %zu bytes of glyph files\n", gesamt);
    return 0;
}
