#pragma once
// PNG files encoded straight from rows of 8-bit pixels into a byte buffer, the
// same bytes as the toolkit's PNG writer makes for a plain image (no palette,
// mask or resolution): the same chunks (IHDR, sBIT, IDAT, IEND), the same
// library and settings, but without its per-pixel copy and its no-op bit
// shift, and usable from any thread. Larger pictures with the "sub" filter
// (the exports' page pictures) do without the library: filter, checksum and
// chunks are made here and zlib compresses as the library has it do, which
// gives the same bytes in about three quarters of the time. The buffer is kept
// between calls, so a run of pictures reuses its memory.
#include <cstddef>
#include <cstdint>
#include <vector>

class PNG_Kodierer
{
public:
    struct Einstellungen
    {
        int filter = -1;  // row filter mask (PNG_FILTER_SUB = 0x10 ...); -1: the library's choice
        int stufe = -1;   // zlib level 0..9; -1: the library's default
    };

    // Row `y` of the picture: `breite` pixels of red, green, blue (and alpha),
    // either a pointer into the caller's own data or `puffer` (room for one
    // row) filled by the source.
    class Zeilenquelle
    {
    public:
        virtual ~Zeilenquelle() = default;
        virtual const uint8_t* zeile(int y, uint8_t* puffer) = 0;
    };

    // Encodes the picture; false (the buffer then holds nothing of use) when
    // the library or the memory failed.
    bool kodiere(int breite, int hoehe, bool mit_alpha, const Einstellungen& e, Zeilenquelle& quelle);
    const std::vector<uint8_t>& bytes() const { return aus; }

private:
    // The same bytes without the library for larger pictures with the one
    // filter the exports use: the rows filtered and checksummed here, the
    // stream compressed by zlib with the library's settings.
    bool kodiere_selbst(int breite, int hoehe, bool mit_alpha, const Einstellungen& e, Zeilenquelle& quelle);

    std::vector<uint8_t> aus;
    std::vector<uint8_t> zeilenpuffer;
    std::vector<uint8_t> gefiltert;  // one filtered row
    std::vector<uint8_t> strom;      // the zlib stream
};
