#include "Objekt/Objektpuffer.h"
#include <wx/debug.h>

namespace {

void append_u32(Objektpuffer& buffer, uint32_t v)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(v & 0xFF),
                                    static_cast<unsigned char>((v >> 8) & 0xFF),
                                    static_cast<unsigned char>((v >> 16) & 0xFF),
                                    static_cast<unsigned char>((v >> 24) & 0xFF)};
    buffer.AppendData(bytes, 4);
}

// Reads 4 bytes at the cursor when they lie within the data.
bool read_u32(const Objektpuffer& buffer, uint32_t& v, size_t cursor)
{
    const size_t len = buffer.GetDataLen();
    if (cursor > len || len - cursor < 4)
        return false;
    const unsigned char* p = static_cast<const unsigned char*>(buffer.GetData()) + cursor;
    v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return true;
}

}

void scatter_value(Objektpuffer& buffer, int32_t value)
{
    append_u32(buffer, static_cast<uint32_t>(value));
}

void scatter_value(Objektpuffer& buffer, uint32_t value)
{
    append_u32(buffer, value);
}

void scatter_colour(Objektpuffer& buffer, const wxColour& colour)
{
    const uint32_t word = static_cast<uint32_t>(colour.Red()) |
                          static_cast<uint32_t>(colour.Green()) << 8 |
                          static_cast<uint32_t>(colour.Blue()) << 16;
    append_u32(buffer, word);
}

void scatter_string(Objektpuffer& buffer, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const size_t n = utf8.length();
    if (n == 0 || n > UINT32_MAX) {
        append_u32(buffer, 0);
        return;
    }
    append_u32(buffer, static_cast<uint32_t>(n));
    buffer.AppendData(utf8.data(), n);
}

bool gather_value(const Objektpuffer& buffer, int32_t& target, size_t& cursor)
{
    uint32_t v;
    if (!read_u32(buffer, v, cursor)) {
        wxASSERT(false);
        return false;
    }
    target = static_cast<int32_t>(v);
    cursor += 4;
    return true;
}

bool gather_value(const Objektpuffer& buffer, uint32_t& target, size_t& cursor)
{
    uint32_t v;
    if (!read_u32(buffer, v, cursor)) {
        wxASSERT(false);
        return false;
    }
    target = v;
    cursor += 4;
    return true;
}

bool gather_colour(const Objektpuffer& buffer, wxColour& target, size_t& cursor)
{
    uint32_t v;
    if (!read_u32(buffer, v, cursor)) {
        wxASSERT(false);
        return false;
    }
    target.Set(static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
               static_cast<unsigned char>((v >> 16) & 0xFF), 255);
    cursor += 4;
    return true;
}

bool gather_string(const Objektpuffer& buffer, wxString& target, size_t& cursor)
{
    uint32_t n;
    if (!read_u32(buffer, n, cursor)) {
        wxASSERT(false);
        return false;
    }
    cursor += 4;
    if (n == 0)
        return true;
    const size_t len = buffer.GetDataLen();
    if (len - cursor < n) {
        // A damaged length: the cursor stays just behind the length word.
        wxASSERT(false);
        return false;
    }
    const char* p = static_cast<const char*>(buffer.GetData()) + cursor;
    target = wxString::FromUTF8(p, n);
    cursor += n;
    return true;
}
