#include "Objekt/Linkpasswort.h"
#include "Verschlusselung/Pruefsummen.h"
#include <vector>

namespace {
Link_PW_Digest digest_of(const wxString& passwort)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(passwort.length() * 2);
    for (wxUniChar c : passwort) {
        const uint32_t code = static_cast<uint32_t>(c.GetValue());
        bytes.push_back(static_cast<uint8_t>(code & 0xFF));
        bytes.push_back(static_cast<uint8_t>((code >> 8) & 0xFF));
    }
    Link_PW_Digest d{};
    calc_Whirlpool(bytes.data(), bytes.size(), d.data());
    return d;
}
}

Link_PW_Digest link_password_digest(const wxString& passwort)
{
    // Every link object starts with the empty password's digest: the one of
    // the empty message (ISO/IEC 10118-3), written here, so that reading a
    // project does not open the cipher module for it.
    if (passwort.empty()) {
        static constexpr Link_PW_Digest leer = {
            0x19, 0xfa, 0x61, 0xd7, 0x55, 0x22, 0xa4, 0x66, 0x9b, 0x44, 0xe3, 0x9c, 0x1d, 0x2e, 0x17, 0x26,
            0xc5, 0x30, 0x23, 0x21, 0x30, 0xd4, 0x07, 0xf8, 0x9a, 0xfe, 0xe0, 0x96, 0x49, 0x97, 0xf7, 0xa7,
            0x3e, 0x83, 0xbe, 0x69, 0x8b, 0x28, 0x8f, 0xeb, 0xcf, 0x88, 0xe3, 0xe0, 0x3c, 0x4f, 0x07, 0x57,
            0xea, 0x89, 0x64, 0xe5, 0x9b, 0x63, 0xd9, 0x37, 0x08, 0xb1, 0x38, 0xcc, 0x42, 0xa6, 0x6e, 0xb3};
        return leer;
    }
    return digest_of(passwort);
}

void digest_hex_in(const Link_PW_Digest& digest, char (&hex)[128])
{
    static const char ziffern[] = "0123456789abcdef";
    char* p = hex;
    for (uint8_t b : digest) {
        *p++ = ziffern[b >> 4];
        *p++ = ziffern[b & 0x0F];
    }
}

wxString digest_to_hex(const Link_PW_Digest& digest)
{
    char hex[128];
    digest_hex_in(digest, hex);
    return wxString::FromAscii(hex, sizeof hex);
}

namespace {
int hex_value(wxUniChar c)
{
    const auto v = c.GetValue();
    if (v >= '0' && v <= '9')
        return static_cast<int>(v - '0');
    if (v >= 'a' && v <= 'f')
        return static_cast<int>(v - 'a' + 10);
    if (v >= 'A' && v <= 'F')
        return static_cast<int>(v - 'A' + 10);
    return -1;
}
}

bool digest_from_hex(const wxString& hex, Link_PW_Digest& target)
{
    if (hex.length() != 128)
        return false;
    Link_PW_Digest d{};
    for (size_t i = 0; i < 64; ++i) {
        const int hi = hex_value(hex[2 * i]);
        const int lo = hex_value(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        d[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    target = d;
    return true;
}
