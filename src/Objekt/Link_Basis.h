#pragma once
// The link part of link objects: the target page `Ziel` (-1 none, otherwise
// the 1-based number among the pages of the page's family) and a path. The
// link classes bring their stored forms and drawing; the page reads and sets
// the target through this part.
#include <wx/string.h>
#include <cstdint>

class Link_Basis
{
public:
    // Which link class carries the part; the page's menu and its link check
    // tell them apart by it.
    enum Linkart { ANDERE = 0, LINKFLAECHE = 1, PONTOR_LINK = 2, TEXTSEITEN_LINK = 3, WERT_LINK = 4 };

    int32_t Ziel = -1;
    wxString Pfad;

    virtual ~Link_Basis() = default;
    virtual Linkart get_Linkart() const { return ANDERE; }
    // Whether the object leads to the page number. Link areas and interface
    // links compare their one target; value-dependent links their entries.
    virtual bool has_Link_to(int seite) const
    {
        const Linkart art = get_Linkart();
        return (art == LINKFLAECHE || art == PONTOR_LINK) && Ziel == seite;
    }
};
