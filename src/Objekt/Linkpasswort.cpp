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
    // Every link object starts with the empty password's digest: taken once.
    if (passwort.empty()) {
        static const Link_PW_Digest leer = digest_of(wxString());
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
