#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/uebersetzt.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
const Feld<CAN_Text> text_felder[] = {
    {"font_size_a", &CAN_Text::font_size_a},
    {"back_colour_a", &CAN_Text::back_colour_a},
    {"font_colour_a", &CAN_Text::font_colour_a},
    {"einheit_zeigen", &CAN_Text::einheit_zeigen},
    {"Seitentyp", &CAN_Text::Seitentyp},
    {"changeable", &CAN_Text::Sperre, Ablage::nur_XML},
};
}

const Feldliste<CAN_Text> CAN_Text::textfelder(text_felder);

const Zusammensetzung<CAN_Text> CAN_Text::zusammensetzung(Objektklasse<CAN_Text>("CAN_Text", Dragnummer(3)),
                                                          {Teil<CAN_Text>::Basis<Objekt>(),
                                                           Teil<CAN_Text>::Basis<Text_attributes>().eigen(),
                                                           Teil<CAN_Text>(textfelder).eigen()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(CAN_Text)

CAN_Text::CAN_Text() : Objekt(0, 0, 50, 50, wxS("Text"), nullptr)
{
}

CAN_Text::CAN_Text(const wxString& bezeichnung, int seitentyp)
    : Objekt(0, 0, 50, 50, bezeichnung, nullptr), Seitentyp(seitentyp)
{
}

void CAN_Text::draw_Text(wxDC& dc, bool aktiv)
{
    int left = x_l, right = x_l, right2 = x_l, bottom = y_o;
    if (aktiv) {
        // Draw the active style through a copy of the text part.
        Text_Basis_Lirvo t(*this);
        t.set_font_number(font_size_a);
        t.font_colour = font_colour_a;
        t.back_colour = back_colour_a;
        t.draw_pixel_text(dc, &x_l, &y_o, &left, &right, &right2, &bottom);
    } else {
        draw_pixel_text(dc, &x_l, &y_o, &left, &right, &right2, &bottom);
    }
    shown_x_l = left;
    shown_x_r = right;
    x_r = right2;
    // An empty text still keeps a hand-hold on the page.
    y_u = bottom > y_o ? bottom : y_o + 10;
    if (shown_x_r <= shown_x_l) {
        shown_x_r = shown_x_l + 10;
        x_r = std::max(x_r, shown_x_r);
    }
}

void CAN_Text::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, false);
    if (!draw_Bezeichnung(dc, selected, shift, alt_oder_raster) && selected) {
        dc.SetPen(wxPen(*wxRED, 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(shown_x_l - 1, y_o - 1, shown_x_r - shown_x_l + 2, y_u - y_o + 2);
    }
}

Touchdialog CAN_Text::get_Touchdialog() const
{
    return Sondertype == 100 ? Touchdialog::Freitext : Touchdialog::Text;
}

void CAN_Text::scatter_Textteil(Objektpuffer& buffer)
{
    zusammensetzung.scatter_Eigenteil(buffer, *this);
}

void CAN_Text::gather_Textteil(const Objektpuffer& buffer, size_t& cursor)
{
    zusammensetzung.gather_Eigenteil(buffer, *this, cursor);
}

void CAN_Text::save_xml_Textteil(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    zusammensetzung.save_xml(element, *this, false, basis_pfad, vorlage);
}

void CAN_Text::load_xml_Textteil(XmlKnoten element, const wxString& basis_pfad, bool flag,
                                 Objekt_Ladekontext* kontext)
{
    zusammensetzung.load_xml(element, *this, basis_pfad, flag, kontext);
}

int CAN_Text::get_Position_mode()
{
    return 0;
}

bool CAN_Text::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Uebersetzbare_Felder CAN_Text::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, 128}};
    return {{&VorText, 31}, {&NachText, 31}};
}
