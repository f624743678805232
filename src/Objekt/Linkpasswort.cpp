#include "Objekt/Linkpasswort.h"
#include "Dialoge/Mylink_prop.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Verschlusselung/Pruefsummen.h"
#include <vector>

Link_PW_Digest link_password_digest(const wxString& passwort)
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

wxString digest_to_hex(const Link_PW_Digest& digest)
{
    static const char ziffern[] = "0123456789abcdef";
    wxString s;
    s.reserve(128);
    for (uint8_t b : digest) {
        s += ziffern[b >> 4];
        s += ziffern[b & 0x0F];
    }
    return s;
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

void apply_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest,
                         int neue_Berechtigung, const wxString& neues_PW)
{
    bool erste = false;
    Objekt::set_undoable_int(liste, Berechtigung, neue_Berechtigung, erste);
    if (neues_PW.empty())
        return;
    const Link_PW_Digest neu = link_password_digest(neues_PW);
    if (neu != PW_Digest) {
        Objekt::take_undo_once(liste, erste);
        PW_Digest = neu;
    }
}

void edit_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest)
{
    Mylink_prop dlg(nullptr);
    dlg.set_Berechtigung(Berechtigung);
    if (dlg.ShowModal() != wxID_OK)
        return;
    apply_link_password(liste, Berechtigung, PW_Digest, dlg.get_Berechtigung(), dlg.get_PW());
}
