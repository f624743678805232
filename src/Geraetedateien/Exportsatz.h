#pragma once
// Fixed-size little-endian records of the device exports: the 192-byte
// element record of a controller page (AnzeigeElement) and the 160-byte
// record of a text-page line (TextFoExportRecord). Fields are written one by
// one at their offsets; a new record is all zero.
#include <wx/string.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <size_t N>
struct Festsatz
{
    static constexpr size_t GROESSE = N;
    std::array<uint8_t, N> daten{};

    void clear() { daten.fill(0); }
    void put_u8(size_t at, uint8_t v) { daten.at(at) = v; }
    void put_u16(size_t at, uint16_t v)
    {
        put_u8(at, static_cast<uint8_t>(v & 0xFF));
        put_u8(at + 1, static_cast<uint8_t>(v >> 8));
    }
    void put_u32(size_t at, uint32_t v)
    {
        put_u16(at, static_cast<uint16_t>(v & 0xFFFF));
        put_u16(at + 2, static_cast<uint16_t>(v >> 16));
    }
    void put_i32(size_t at, int32_t v) { put_u32(at, static_cast<uint32_t>(v)); }
    void put_bytes(size_t at, const uint8_t* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            put_u8(at + i, p[i]);
    }
    // Up to `slots` characters, each as the low 16 bits of its code; the
    // slots after the text stay as they are (zero in a new record).
    void put_text16(size_t at, const wxString& text, size_t slots)
    {
        size_t i = 0;
        for (wxUniChar c : text) {
            if (i == slots)
                break;
            put_u16(at + 2 * i, static_cast<uint16_t>(c.GetValue() & 0xFFFF));
            ++i;
        }
    }
    // Copies the whole record to `ziel`; returns its size.
    size_t copy_to(uint8_t* ziel) const
    {
        std::memcpy(ziel, daten.data(), N);
        return N;
    }
};

// The device record's link target: -2 for "page back" (special type 103),
// -1 without target, else the 0-based page index.
inline int32_t link_target_of(int32_t Sondertype, int32_t Ziel)
{
    if (Sondertype == 103)
        return -2;
    return Ziel == -1 ? -1 : Ziel - 1;
}

// The bus node a device record carries: with the local-host setting on, the
// project's own node (setting + 1) is written as 0, which the device reads as
// "this controller".
inline uint8_t export_node(int can_knoten, bool use_lokal_host, int lokal_host_knoten)
{
    if (use_lokal_host && can_knoten == lokal_host_knoten + 1)
        return 0;
    return static_cast<uint8_t>(can_knoten);
}
