#pragma once
#include "Familien/Pontor/Zugang.h"
// The link object of the interface-device pages. Its Mode fixes the kind:
// 0 link area to a page, 1 link text to a page, 2 link text to a URL, 3 link
// area to a URL. Areas are drawn like the link areas of the other families,
// texts in the object's font and colours. Mode 0 objects with the special
// type 102 or 103 are the page-forward and page-back buttons.
#include "Objekt/Objekt.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Wertcodes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <wx/font.h>

class PontorLinkObj : public Objekt, public Link_Basis, public Text_attributes, public Wertcodes
{
public:
    int32_t Mode = 0;
    int32_t newTab = 0;
    wxString url;
    // Longest URL the property dialog accepts; -1: the mode has no URL. The
    // longest link text is the text part's max_Text_length.
    int32_t max_url_length = -1;

    // A 50 x 50 object at (0, 0) with an empty text in the default font.
    PontorLinkObj();
    PontorLinkObj(const PontorLinkObj&) = default;
    ~PontorLinkObj() override = default;
    // The interface-device tree's prototypes: named, lock level 10.
    static PontorLinkObj* PontorLinkObj_values(const wxString& name);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    // The own part: the mode, then the own fields.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    // 1 link areas, 0 link texts, -1 any other mode.
    int get_Position_mode() override;
    // The link text of the modes that show one.
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    Linkart get_Linkart() const override { return PONTOR_LINK; }

    // Draws a link text and notes its extent (shown_x_l, shown_x_r, y_u).
    virtual void draw_Text(wxDC& dc, bool selected, bool show_names, const wxString& label,
                           bool show_frames);

    // Stores the mode and sets the maximum lengths that go with it.
    void set_Mode(int32_t m);
    int32_t get_Mode() const { return Mode; }
    // Takes the whole Objekt part and the target of another link object.
    PontorLinkObj& copy_from(const Objekt& quelle);
    // The URL with each double quote written as "%22".
    wxString get_url_escaped() const;
    // "&", '"', "<" and ">" as entities, in this order.
    static wxString escape_html(const wxString& text);
    wxString get_Text_html() const;
    // The font of the description; invalid when it makes none.
    wxFont get_Font() const;

    void set_url(const wxString& v) { url = v; }

    // The Objekt part, the link part, the text part (XML only: the binary
    // form has its fields among the own ones), then the own part; at top
    // level "Objekt_Typ" "PontorLinkObj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(PontorLinkObj);
};
