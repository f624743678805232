#pragma once
// The part every value-dependent object shares: the bus value that switches
// it (its name `can_bez`; the address is the object's CAN_attributes part),
// how many states it has, whether the value is read as a number against the
// thresholds (analog) or as off/on (digital), which state the designer shows,
// and one threshold per state. Threshold i is the inclusive upper bound of
// state i; the last state in use takes every larger value.
#include "Objekt/Objektpuffer.h"
#include <wx/string.h>
#include <cstdint>

class wxXmlNode;
class Vorlagendaten;
class Objekt_Ladekontext;

class Toggle_Basis
{
public:
    static constexpr int MAX_EINTRAEGE = 10;

    wxString can_bez;
    int32_t preview = 0;
    int32_t anz = 2;
    int32_t typ = 0;  // 0 analog, 1 digital
    int32_t values[MAX_EINTRAEGE] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    Toggle_Basis() = default;
    Toggle_Basis(const Toggle_Basis&) = default;
    Toggle_Basis& operator=(const Toggle_Basis&) = default;
    virtual ~Toggle_Basis() = default;

    // ---- the part's stored forms (the mixing class overrides all of them) ----
    virtual void scatter_all(Objektpuffer& buffer);
    // typ, anz, preview, then can_bez; the thresholds travel only in the XML
    // form of the mixing class.
    virtual void scatter(Objektpuffer& buffer);
    virtual void gather(const Objektpuffer& buffer, size_t& cursor);
    // "anz", "typ", "preview", "can_bez".
    virtual void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage);
    virtual void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext);
    // Makes the designer show state `preview`.
    virtual void show_preview() {}

    // The tables hold ten states: a count or preview read from outside is
    // brought into 2..10 and 0..9.
    void clamp_anz_preview();
};
