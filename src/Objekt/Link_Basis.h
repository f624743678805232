#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The link part of link objects: the target page `Ziel` (-1 none, otherwise
// the 1-based number among the pages of the page's family) and a path `Pfad`
// that travels with the link. The part writes itself into the binary and the
// XML form; the link classes call these operations directly at their place in
// their own sequence. It also holds the two helpers the link classes share:
// the corner-handle test and the drawing of a link area on the canvas.
#include "Objekt/Eigenschaftswert.h"
#include "Objekt/Gespeicherter_Teil.h"
#include <wx/string.h>
#include <cstdint>
#include <optional>

class wxDC;
class wxXmlNode;
class Vorlagendaten;
class Objekt_Ladekontext;
class Objekt;

class Link_Basis : public Gespeicherter_Teil
{
public:
    // Which link class carries the part; the page's menu and its link check
    // tell them apart by it.
    enum Linkart { ANDERE = 0, LINKFLAECHE = 1, PONTOR_LINK = 2, TEXTSEITEN_LINK = 3, WERT_LINK = 4 };

    int32_t Ziel = -1;
    wxString Pfad;

    // Ziel as a 4-byte value, then Pfad as a string.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // "Ziel" ("%d") and "Pfad".
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    // Like the XML form above, the fields of this part alone.
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const;
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert);

    virtual Linkart get_Linkart() const { return ANDERE; }
    // Whether the object leads to the page number. Link areas and interface
    // links compare their one target; value-dependent links their entries.
    virtual bool has_Link_to(int seite) const
    {
        const Linkart art = get_Linkart();
        return (art == LINKFLAECHE || art == PONTOR_LINK) && Ziel == seite;
    }

    // The web pages' style rule of a link area "#pos<n>": placed and sized
    // by the rectangle, with the pointer cursor.
    static wxString css_Flaeche(int n, int x_l, int y_o, int x_r, int y_u);

    // A square handle of side `size` at (left, top), all bounds inclusive.
    static bool hit_Handle(int x, int y, int left, int top, int size);

    // A link area on the design canvas: frame, white inner frame, handles when
    // selected, the label, and the name box (show_names) or the position
    // read-outs (show_frames). The drawn left and right edges go to the two
    // outputs. The area is never filled.
    static void draw_Link_Flaeche(wxDC& dc, const wxString& label, int selectable, int32_t& left,
                                  int32_t& right, int x_l, int x_r, int y_o, int y_u,
                                  bool selected, bool show_names, bool show_frames,
                                  const wxString& text2);
};
