#pragma once
// Wide text as UTF-8, written straight from the string's storage, as the
// toolkit's converters write it, so that a caller can tell a text they could
// not write.
#include <wx/string.h>
#include <cstdint>
#include <cstring>
#include <string>

// The strings' characters are read as UTF-32 straight from their storage.
static_assert(wxUSE_UNICODE_WCHAR && sizeof(wchar_t) == 4, "wxString must hold wchar_t of 32 bits");

// What becomes of a lone surrogate: the toolkit's XML writer refuses it, its
// utf8_string() writes it in three bytes like any other character.
enum class Surrogat
{
    abgelehnt,
    geschrieben
};

// One character of U+0080 or above to p (room for 4 bytes); false for a
// value beyond U+10FFFF and for a surrogate that is refused.
template <Surrogat surrogat = Surrogat::abgelehnt>
inline bool utf8_Zeichen(uint8_t*& p, uint32_t c)
{
    if (c < 0x800) {
        *p++ = uint8_t(0xC0 | (c >> 6));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (surrogat == Surrogat::abgelehnt && c >= 0xD800 && c < 0xE000)
            return false;
        *p++ = uint8_t(0xE0 | (c >> 12));
        *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        *p++ = uint8_t(0xF0 | (c >> 18));
        *p++ = uint8_t(0x80 | ((c >> 12) & 0x3F));
        *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
        *p++ = uint8_t(0x80 | (c & 0x3F));
    } else {
        return false;
    }
    return true;
}

// `text` appended to `aus` as UTF-8, an ASCII character for which `ersatz`
// gives a text (not null) as that text; false, with `aus` as it was, for a
// value beyond U+10FFFF (where the toolkit's conversion fails as well, after
// an assertion of its own).
template <typename Ersatz>
inline bool haenge_UTF8_an(std::string& aus, const wxString& text, Ersatz ersatz)
{
    // Written into a buffer of its own and appended a block at a time: every
    // text of every web page of every save comes here, mostly a short one, and
    // the string's growth checks for each character took most of the time.
    const size_t n = text.length();
    const wchar_t* z = text.wc_str();
    const size_t vorher = aus.size();
    char puffer[512];
    size_t voll = 0;
    const auto platz = [&](size_t k) {
        if (voll + k > sizeof puffer) {
            aus.append(puffer, voll);
            voll = 0;
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const auto c = uint32_t(z[i]);
        if (c < 0x80) {
            if (const char* e = ersatz(char(c))) {
                const size_t k = std::strlen(e);
                platz(k);
                if (k > sizeof puffer) {
                    aus.append(e, k);
                } else {
                    std::memcpy(puffer + voll, e, k);
                    voll += k;
                }
            } else {
                platz(1);
                puffer[voll++] = char(c);
            }
            continue;
        }
        platz(4);
        auto* p = reinterpret_cast<uint8_t*>(puffer + voll);
        if (!utf8_Zeichen<Surrogat::geschrieben>(p, c)) {
            aus.resize(vorher);
            return false;
        }
        voll = size_t(reinterpret_cast<char*>(p) - puffer);
    }
    aus.append(puffer, voll);
    return true;
}

// `text` appended to `aus` as UTF-8, as the toolkit's utf8_string() gives it.
inline bool haenge_UTF8_an(std::string& aus, const wxString& text)
{
    return haenge_UTF8_an(aus, text, [](char) -> const char* { return nullptr; });
}

// A short UTF-8 text (up to 128 bytes) widened into `aus` without the
// toolkit's converter, which costs a call per character; false, with `aus`
// as it was, for a longer text and for any byte that is not part of a
// well-formed sequence (overlong forms, surrogates and values beyond U+10FFFF
// included), which the caller leaves to the converter.
inline bool kurz_aus_UTF8(const char* s, size_t n, wxString& aus)
{
    wchar_t breit[128];
    if (n > sizeof breit / sizeof breit[0])
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0, m = 0;
    while (i < n) {
        const unsigned c = b[i];
        if (c < 0x80) {
            breit[m++] = wchar_t(c);
            ++i;
            continue;
        }
        const size_t laenge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (laenge == 0 || c > 0xF4 || i + laenge > n)
            return false;
        uint32_t cp = c & (0x7F >> laenge);
        size_t k = 1;
        for (; k < laenge && (b[i + k] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (b[i + k] & 0x3F);
        if (k < laenge || (laenge == 3 && cp < 0x800) || (laenge == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        breit[m++] = wchar_t(cp);
        i += laenge;
    }
    aus.assign(breit, m);
    return true;
}
