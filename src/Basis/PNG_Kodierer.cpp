#include "Basis/PNG_Kodierer.h"
#include <png.h>
#include <zlib.h>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The library's compression buffer: each time it fills, an IDAT chunk of it
// is written, and at the end one of what is left.
constexpr size_t IDAT_GROESSE = 8192;
// Below this much row data the library narrows zlib's window (and says so in
// the stream's header): such pictures stay with the library.
constexpr size_t KLEINE_BILDER = 32768;
constexpr int FILTER_SUB = 0x10;

// zlib's checksum of the uncompressed stream, sixteen bytes at a time.
uint32_t adler32_schnell(uint32_t adler, const uint8_t* p, size_t n)
{
    constexpr uint64_t BASIS = 65521;
    constexpr size_t BLOCK = 5552;  // as zlib: the sums stay exact between reductions
    uint64_t a = adler & 0xFFFF, b = adler >> 16;
#ifdef __SSE2__
    const __m128i null = _mm_setzero_si128();
    const __m128i gewichte_vorn = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i gewichte_hinten = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (n >= 16) {
        const size_t block = std::min(n, BLOCK) & ~size_t(15);
        n -= block;
        // b gains a for every byte of the block, and each byte as often as
        // it and the bytes after it in the block count.
        b += block * a;
        __m128i summe = null, gewichtet = null, vorher = null;
        for (size_t i = 0; i < block; i += 16, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            vorher = _mm_add_epi32(vorher, summe);
            summe = _mm_add_epi32(summe, _mm_sad_epu8(v, null));
            gewichtet = _mm_add_epi32(gewichtet, _mm_madd_epi16(_mm_unpacklo_epi8(v, null), gewichte_vorn));
            gewichtet = _mm_add_epi32(gewichtet, _mm_madd_epi16(_mm_unpackhi_epi8(v, null), gewichte_hinten));
        }
        uint32_t s[4], g[4], v[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s), summe);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g), gewichtet);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v), vorher);
        for (int k = 0; k < 4; ++k) {
            a += s[k];
            b += g[k] + 16 * uint64_t(v[k]);
        }
        a %= BASIS;
        b %= BASIS;
    }
#endif
    while (n > 0) {
        const size_t block = std::min(n, BLOCK);
        n -= block;
        for (size_t i = 0; i < block; ++i) {
            a += *p++;
            b += a;
        }
        a %= BASIS;
        b %= BASIS;
    }
    return uint32_t(b << 16 | a);
}

// The row filter "sub": each byte less the same channel's byte of the pixel
// before, which for the first pixel is 0.
void filtere_sub(uint8_t* aus, const uint8_t* zeile, size_t n, size_t bpp)
{
    std::memcpy(aus, zeile, std::min(n, bpp));
    size_t i = bpp;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        const __m128i jetzt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + i));
        const __m128i davor = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + i - bpp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aus + i), _mm_sub_epi8(jetzt, davor));
    }
#endif
    for (; i < n; ++i)
        aus[i] = uint8_t(zeile[i] - zeile[i - bpp]);
}

void haenge_an_32(std::vector<uint8_t>& v, uint32_t x)
{
    const uint8_t b[4] = {uint8_t(x >> 24), uint8_t(x >> 16), uint8_t(x >> 8), uint8_t(x)};
    v.insert(v.end(), b, b + 4);
}

void haenge_Chunk_an(std::vector<uint8_t>& aus, const char* typ, const uint8_t* daten, size_t n)
{
    haenge_an_32(aus, uint32_t(n));
    const size_t anfang = aus.size();
    aus.insert(aus.end(), typ, typ + 4);
    if (n > 0)
        aus.insert(aus.end(), daten, daten + n);
    haenge_an_32(aus, uint32_t(crc32_z(0, aus.data() + anfang, 4 + n)));
}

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

bool PNG_Kodierer::kodiere_selbst(int breite, int hoehe, bool mit_alpha, const Einstellungen& e,
                                  Zeilenquelle& quelle)
{
    const size_t bpp = mit_alpha ? 4 : 3, zeilenbytes = size_t(breite) * bpp;
    static const uint8_t SIGNATUR[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    aus.insert(aus.end(), SIGNATUR, SIGNATUR + 8);
    uint8_t kopf[13] = {};
    for (int i = 0; i < 4; ++i) {
        kopf[i] = uint8_t(uint32_t(breite) >> (24 - 8 * i));
        kopf[4 + i] = uint8_t(uint32_t(hoehe) >> (24 - 8 * i));
    }
    kopf[8] = 8;                  // bits per channel
    kopf[9] = mit_alpha ? 6 : 2;  // RGBA or RGB; compression, filter method, no interlace: 0
    haenge_Chunk_an(aus, "IHDR", kopf, sizeof kopf);
    const uint8_t bits[4] = {8, 8, 8, 8};
    haenge_Chunk_an(aus, "sBIT", bits, bpp);

    // As the library sets zlib up for a filtered picture, but without zlib's
    // own header and checksum, which are made here.
    z_stream z{};
    if (deflateInit2(&z, e.stufe, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK)
        return false;
    uint32_t kopf_z = 0x7800u | uint32_t(e.stufe < 2 ? 0 : e.stufe < 6 ? 1 : e.stufe == 6 ? 2 : 3) << 6;
    kopf_z += 31 - kopf_z % 31;
    strom.assign({uint8_t(kopf_z >> 8), uint8_t(kopf_z)});
    gefiltert.resize(zeilenbytes + 1);
    uint32_t pruefsumme = 1;
    int r = Z_OK;
    for (int y = 0; y < hoehe && r != Z_STREAM_END; ++y) {
        const uint8_t* zeile = quelle.zeile(y, zeilenpuffer.data());
        uint8_t* f = gefiltert.data();
        f[0] = 1;
        filtere_sub(f + 1, zeile, zeilenbytes, bpp);
        pruefsumme = adler32_schnell(pruefsumme, f, gefiltert.size());
        z.next_in = f;
        z.avail_in = uInt(gefiltert.size());
        const int flush = y + 1 == hoehe ? Z_FINISH : Z_NO_FLUSH;
        do {
            const size_t da = strom.size() - z.avail_out;
            if (z.avail_out == 0) {
                strom.resize(std::max<size_t>(2 * strom.size(), 65536));
                z.avail_out = uInt(strom.size() - da);
            }
            z.next_out = strom.data() + da;
            r = deflate(&z, flush);
        } while (r == Z_OK && (z.avail_in > 0 || flush == Z_FINISH));
        if (r != Z_OK && r != Z_STREAM_END)
            break;
    }
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        return false;
    strom.resize(strom.size() - z.avail_out);
    haenge_an_32(strom, pruefsumme);

    // The library's chunks: full buffers, then the rest when there is any.
    for (size_t i = 0; i < strom.size(); i += IDAT_GROESSE)
        haenge_Chunk_an(aus, "IDAT", strom.data() + i, std::min(IDAT_GROESSE, strom.size() - i));
    haenge_Chunk_an(aus, "IEND", nullptr, 0);
    return true;
}

bool PNG_Kodierer::kodiere(int breite, int hoehe, bool mit_alpha, const Einstellungen& e, Zeilenquelle& quelle)
{
    aus.clear();
    if (breite <= 0 || hoehe <= 0)
        return false;
    zeilenpuffer.resize(size_t(breite) * (mit_alpha ? 4 : 3));
    // Level 0 stays with the library too: zlib cuts its stored blocks by the
    // room it is given for output.
    if (e.filter == FILTER_SUB && e.stufe >= 1 && e.stufe <= 9 &&
        (zeilenpuffer.size() + 1) * size_t(hoehe) > KLEINE_BILDER) {
        bool ok = false;
        try {
            ok = kodiere_selbst(breite, hoehe, mit_alpha, e, quelle);
        } catch (const std::bad_alloc&) {
        }
        if (!ok)
            aus.clear();
        return ok;
    }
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
