#pragma once
// Link passwords are never kept: the link objects hold the 64-byte Whirlpool
// digest of the password, taken over one 16-bit unit per character (the low
// 16 bits of its code, low byte first), and store it as 128 lower-case
// hexadecimal digits.
#include <wx/string.h>
#include <array>
#include <cstdint>

using Link_PW_Digest = std::array<uint8_t, 64>;

Link_PW_Digest link_password_digest(const wxString& passwort);
// 128 lower-case hexadecimal digits, first byte first.
wxString digest_to_hex(const Link_PW_Digest& digest);
// The same 128 lowercase hex digits as bytes.
void digest_hex_in(const Link_PW_Digest& digest, char (&hex)[128]);
// Exactly 128 hexadecimal digits of either case; false leaves the target.
bool digest_from_hex(const wxString& hex, Link_PW_Digest& target);
