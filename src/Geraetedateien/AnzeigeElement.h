#pragma once
// One element of an exported controller page: a 192-byte record.
#include "Geraetedateien/Exportsatz.h"

struct AnzeigeElement : Festsatz<192>
{
    // Element type 3: rectangle (four 16-bit values), target, level, digest.
    // `link` is any value with a link's fields (x_l, y_o, x_r, y_u,
    // Sondertype, Ziel, Berechtigung, PW_Digest), the link object itself
    // among them, so the record needs no object class.
    template <class Link>
    void set_from_LinkObj(const Link& link)
    {
        clear();
        put_u32(0, 3);
        put_u16(4, static_cast<uint16_t>(link.x_l));
        put_u16(6, static_cast<uint16_t>(link.y_o));
        put_u16(8, static_cast<uint16_t>(link.x_r));
        put_u16(10, static_cast<uint16_t>(link.y_u));
        put_i32(12, link_target_of(link.Sondertype, link.Ziel));
        put_u16(16, static_cast<uint16_t>(link.Berechtigung));
        put_bytes(18, link.PW_Digest.data(), link.PW_Digest.size());
    }
};
