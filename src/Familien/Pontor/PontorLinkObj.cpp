/*
 * Implements a link on a page in four modes: 0 and 3 are link areas, 1 and 2 are visible link
 * texts. The mode decides how the object is drawn, which handles and menu items it offers, how
 * long its text and URL may be and whether its text is translatable. It is stored first in both
 * forms and read back through set_Mode, so that the length limits always follow it. Drawing a link
 * text also measures it and updates the object's shown bounds.
 */
#include "Familien/Pontor/PontorLinkObj.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Webkodierung.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Webtext.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
// The own part after the mode, which both forms write first and read through
// set_Mode. The XML form carries the text part through Text_attributes; the
// binary form has these of its fields among the own ones.
const Feld<PontorLinkObj> pontorlink_felder[] = {
    {"locked", &PontorLinkObj::Sperre},
    {"align", &PontorLinkObj::align, Ablage::nur_Puffer},
    {"back_colour", &PontorLinkObj::back_colour, Ablage::nur_Puffer},
    {"font_colour", &PontorLinkObj::font_colour, Ablage::nur_Puffer},
    {"invisible", &PontorLinkObj::invisible, Ablage::nur_Puffer},
    {"newTab", &PontorLinkObj::newTab},
    {"Text", &PontorLinkObj::Text, Ablage::nur_Puffer},
    {"url", &PontorLinkObj::url},
    {"font", &PontorLinkObj::font, Ablage::nur_Puffer},
    {"Syntax", &PontorLinkObj::Syntax},
    {"Syntax2", &PontorLinkObj::Syntax2},
};
const Feldliste<PontorLinkObj> pontorlink_liste(pontorlink_felder);

// Red is in the lowest byte, then green, then blue; the top byte is ignored and the result is
// opaque. For example 0x00FF8000 gives red 0, green 128, blue 255.
wxColour word_colour(uint32_t c)
{
    return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255);
}
}

PontorLinkObj::PontorLinkObj()
    : Objekt(0, 0, 50, 50, wxString(), nullptr), Text_attributes(wxString(), Standardschrift)
{
}

// The caller owns the returned object. Its mode is not chosen here; that is left to set_Mode.
PontorLinkObj* PontorLinkObj::PontorLinkObj_values(const wxString& name)
{
    auto* p = new PontorLinkObj();
    p->Bezeichnung = name;
    p->Sperre = 10;
    return p;
}

// Use this instead of assigning Mode, because the property dialog and the translation take their
// limits from here. Mode 1 has a text only, mode 2 a text and a URL, mode 3 a URL only; -1 stands
// where the mode has no such field. An unknown mode is stored but keeps the earlier limits: 2
// followed by 7 leaves 112 and 255.
void PontorLinkObj::set_Mode(int32_t m)
{
    Mode = m;
    switch (m) {
    case 0:
        max_Text_length = -1;
        max_url_length = -1;
        break;
    case 1:
        max_Text_length = 84;
        max_url_length = -1;
        break;
    case 2:
        max_Text_length = 112;
        max_url_length = 255;
        break;
    case 3:
        max_Text_length = -1;
        max_url_length = 255;
        break;
    default:
        break;
    }
}

PontorLinkObj& PontorLinkObj::copy_from(const Objekt& quelle)
{
    uebernimm_Objekt_und_Ziel(*this, *this, quelle);
    return *this;
}

wxString PontorLinkObj::get_url_escaped() const
{
    wxString s = url;
    // Replaces only the double quote, which would otherwise end a quoted attribute value: a"b
    // becomes a%22b. The work is done on a copy, so the stored url stays as typed.
    s.Replace("\"", "%22");
    return s;
}

wxString PontorLinkObj::escape_html(const wxString& text)
{
    return html_Text(text);
}

wxString PontorLinkObj::get_Text_html() const
{
    return escape_html(Text);
}

wxFont PontorLinkObj::get_Font() const
{
    wxFont f;
    const wxString desc = get_font_desc();
    // An empty description or one that wxWidgets cannot parse gives an invalid font; draw_Text
    // then keeps the font already set in the device context.
    if (desc.empty() || !f.SetNativeFontInfo(desc))
        return wxFont();
    return f;
}

// ---------------------------------------------------------------- stored forms

namespace {
// The mode, first in the own part of both forms. Every file the program
// writes names it; without one (or with an unreadable one, or in a buffer
// that ends before it) the object is a link area to a page.
const Teil<PontorLinkObj> mode_teil(
    Ablage::beide, [](XmlZiel e, PontorLinkObj& k, const Xml_Schreibort&) { add_xml_int(e, "Mode", k.Mode); },
    [](XmlKnoten e, PontorLinkObj& k, const Xml_Leseort&) {
        int32_t m = 0;
        read_xml_int(e, "Mode", m);
        k.set_Mode(m);
    },
    [](Objektpuffer& b, PontorLinkObj& k) { scatter_value(b, k.Mode); },
    [](const Objektpuffer& b, PontorLinkObj& k, size_t& c) {
        int32_t m = 0;
        gather_value(b, m, c);
        k.set_Mode(m);
    });
}

// Text_attributes is limited to XML because the field list already carries the text fields in the
// buffer form. A text field added there needs its own entry in the list to reach the buffer.
const Zusammensetzung<PontorLinkObj>
    PontorLinkObj::zusammensetzung(Objektklasse<PontorLinkObj>("PontorLinkObj", Dragnummer(6)),
                                   {
                                       Teil<PontorLinkObj>::Basis<Objekt>(),
                                       Teil<PontorLinkObj>::Basis<Link_Basis>(),
                                       Teil<PontorLinkObj>::Basis<Text_attributes>(Ablage::nur_XML),
                                       mode_teil,
                                       Teil<PontorLinkObj>(pontorlink_liste),
                                   });

ZUSAMMENSETZUNG_FORMEN(PontorLinkObj)

void PontorLinkObj::scatter(Objektpuffer& buffer)
{
    // Writes only the class's own part, without the bases. gather has to read in the same order,
    // mode first, since both steps advance one cursor.
    mode_teil.schreibe_Puffer(buffer, *this);
    pontorlink_liste.scatter(buffer, *this);
}

void PontorLinkObj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    mode_teil.lies_Puffer(buffer, *this, cursor);
    pontorlink_liste.gather(buffer, *this, cursor);
}

Objekt* PontorLinkObj::clone()
{
    // A full copy through the copy constructor, owned by the caller.
    return new PontorLinkObj(*this);
}

// ---------------------------------------------------------------- editor

int PontorLinkObj::get_Position_mode()
{
    // The same split as in draw and hit_handles: areas give 1, texts 0, an unknown mode -1.
    if (Mode == 0 || Mode == 3)
        return 1;
    if (Mode == 1 || Mode == 2)
        return 0;
    return -1;
}

bool PontorLinkObj::has_Menuepunkt(Menuepunkt punkt)
{
    // Modes 2 and 3 carry their own URL, so they offer no choice of a link target.
    if (punkt == Menuepunkt::Link_zu)
        return Sondertype == 0 && Mode != 2 && Mode != 3;
    // Mode 0 is left out because the property dialog returns at once for it. The special types 102
    // and 103 get the properties but not the link target item.
    if (punkt == Menuepunkt::Eigenschaften)
        return (Sondertype == 0 || Sondertype == 102 || Sondertype == 103) && Mode >= 1 &&
               Mode <= 3;
    return Objekt::has_Menuepunkt(punkt);
}

int PontorLinkObj::hit_handles(int x, int y)
{
    // Handles only on link areas: a link text is moved from its corners too.
    return hit_Rechteckgriffe(x, y, Mode == 0 || Mode == 3);
}

void PontorLinkObj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    if (Mode == 0 || Mode == 3) {
        Link_Basis::draw_Link_Flaeche(dc, Bezeichnung, Selectable, shown_x_l, shown_x_r, x_l, x_r,
                                      y_o, y_u, selected, shift, alt_oder_raster, wxString());
    } else if (Mode == 1 || Mode == 2) {
        // In the grid or Alt view the label shows the anchor position instead of the name. For
        // right-aligned or centred text that x is not the left edge of what is drawn.
        const wxString label =
            alt_oder_raster ? wxString::Format(" x: %d y: %d ", x_l, y_o) : Bezeichnung;
        draw_Text(dc, selected, shift, label, alt_oder_raster);
    }
}

void PontorLinkObj::draw_Text(wxDC& dc, bool selected, bool show_names, const wxString& label,
                              bool show_frames)
{
    const wxFont f = get_Font();
    if (f.IsOk())
        dc.SetFont(f);
    const wxColour alt = dc.GetTextForeground();
    dc.SetTextForeground(word_colour(font_colour));
    wxCoord w = 0, h = 0;
    // Has to follow SetFont, since the extent is measured in the font currently set.
    dc.GetTextExtent(Text, &w, &h);
    // x_l is the anchor and d shifts the text against it. With x_l 200 and a width of 80, left
    // alignment covers 200 to 280, align 1 covers 120 to 200 and align 2 covers 160 to 240.
    int d = 0;
    if (align == 1)
        d = -w;
    else if (align == 2)
        d = -w / 2;
    // Drawing stores the measured bounds in the object, so they follow a changed text or font from
    // the next drawing on. The anchor x_l and y_o stay untouched.
    shown_x_l = x_l + d;
    shown_x_r = x_l + d + w;
    y_u = y_o + h;
    // The flag drops only the background; the text itself is drawn in either case.
    if (invisible == 0) {
        const wxColour hinten = word_colour(back_colour);
        dc.SetBrush(wxBrush(hinten, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(hinten, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(x_l + d, y_o, w, h);
    }
    dc.DrawText(Text, x_l + d, y_o);

    if (show_frames || selected || show_names) {
        const int fw = shown_x_r - shown_x_l, fh = y_u - y_o;
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The outer frame is red only for a selected object while frames are shown, otherwise
        // black. The white frame one pixel inside keeps it visible on dark backgrounds.
        dc.SetPen(wxPen(show_frames && selected ? wxColour(255, 0, 0) : wxColour(0, 0, 0), 1,
                        wxPENSTYLE_SOLID));
        dc.DrawRectangle(shown_x_l, y_o, fw, fh);
        dc.SetPen(wxPen(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(shown_x_l + 1, y_o + 1, fw - 2, fh - 2);
    }
    if ((show_frames || show_names) && Selectable != 0) {
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(wxFont(wxFontInfo(10).FaceName("Arial").Family(wxFONTFAMILY_DEFAULT).Bold()));
        wxCoord lw = 0, lh = 0;
        dc.GetTextExtent(label, &lw, &lh);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        // The box is 4 pixels wider than the label, and the text starts 2 pixels inside it, which
        // leaves 2 on each side.
        dc.DrawRectangle(x_l + d + 3, y_o + 5, lw + 4, lh);
        // A locked object gets a red label, except when frames are shown without names. So names
        // alone or both together give red, frames alone black.
        if (Sperre != 0 && !(show_frames && !show_names))
            dc.SetTextForeground(wxColour(255, 0, 0));
        dc.DrawText(label, x_l + d + 5, y_o + 5);
        dc.SetTextForeground(*wxBLACK);
    }
    // Only the text colour is put back; font, pen and brush stay as last set here, so later
    // drawing has to choose its own.
    dc.SetTextForeground(alt);
}

Uebersetzbare_Felder PontorLinkObj::uebersetzbare_Felder()
{
    // Hands out a pointer to the live field with the limit of the mode, 84 or 112, so the entry is
    // valid only as long as the object exists. Link areas have no visible text and return an empty
    // list.
    if (Mode == 1 || Mode == 2)
        return {{&Text, max_Text_length}};
    return {};
}
