/*
 * Defines how the touch-display button is stored, created and drawn. One composition object lists
 * the stored parts in order, and the form functions work from it, so a new field is added there
 * and not in separate readers and writers. draw first settles whether the active state applies and
 * then picks gradient, text, font, alignment and colour accordingly, with the selection handles
 * and the designation on top.
 */
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "font/Geraetefarben.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
using K = Button_Obj_Lirvo;

// The XML form keeps the active text before the alignment, the binary form at
// the end.
}  // namespace

// The order of the entries is the order in the stored data, so moving one changes the format.
// "Text2" is listed twice, but each entry serves one form only, so neither form holds it twice.
const Zusammensetzung<K> K::zusammensetzung(
    Objektklasse<K>("Button_Obj_Lirvo", Dragnummer(18)),
    Knopfteile<K>(Teil<K>::Xml_Funktionen(&K::save_xml_Textteil, &K::load_xml_Textteil),
                  {Teil<K>::nur_Puffer([](Objektpuffer& b, K& k) { k.scatter_Textteil(b); },
                                       [](const Objektpuffer& b, K& k, size_t& c) { k.gather_Textteil(b, c); })},
                  {
                      Teil<K>(buttonfarben_liste),
                      {"Text2", &Buttonteil::Text2, Ablage::nur_XML},
                      {"align_aktiv", &K::align_aktiv},
                      {"auto_text", &Buttonteil::auto_text},
                      {"Text2", &Buttonteil::Text2, Ablage::nur_Puffer},
                  }),
    Buttonformat<K>({"Button_font_size", &Text_attributes::font, Schriftart::Nummer, 0},
                    {"Button_align_aktiv", &K::align_aktiv},
                    {"Button_font_colour_aktiv", &Text_Basis_Lirvo::font_colour_a},
                    {"Button_font_size_aktiv", &Text_Basis_Lirvo::font_size_a}));

Button_Obj_Lirvo::Button_Obj_Lirvo()
{
    Bezeichnung = wxS("Button");
    x_r = x_l + 250;
    y_u = y_o + 30;
    align = 2;
}

// The unnamed int between dev and typ is ignored but must still be passed. Nearly all arguments
// are plain ints and binde_Prototyp takes them in another order, so the compiler would not notice
// a swap.
Button_Obj_Lirvo::Button_Obj_Lirvo(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                                   int dev, int, int typ, int dat, int fkt, int fkt_t)
{
    binde_Prototyp(typ, knoten, index, subindex, dat, fkt, fkt_t, dev);
    Bezeichnung = bezeichnung;
    x_r = x_l + 250;
    y_u = y_o + 30;
    align = 2;
    Sperre = sperre;
}

// Entries 0 and 1 are the gradient pair of the normal state, 2 and 3 that of the active state.
// Scheme 1 does not consult the stored colours.
void Button_Obj_Lirvo::get_Verlaufsfarben(wxColour farben[4]) const
{
    if (m_farbschema == 1) {
        farben[0] = wxColour(25, 154, 239);
        farben[1] = wxColour(0, 117, 239);
        farben[2] = wxColour(230, 101, 82);
        farben[3] = wxColour(222, 36, 8);
        return;
    }
    get_Farben(farben);
}

void Button_Obj_Lirvo::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    // Either flag is enough for the active look, but a button of m_typ 1 stays in its normal
    // state.
    const bool aktiv = (shift || alt_oder_raster) && m_typ != 1;
    const int w = x_r - x_l;
    const int h = y_u - y_o;
    shown_x_l = x_l;
    shown_x_r = x_r;
    // Scheme 0 has no fill: a white frame inside a black one keeps the outline visible on light
    // and dark backgrounds. Its text remains Text in both states.
    if (m_farbschema == 0) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(x_l, y_o, w, h);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
    } else {
        wxColour f[4];
        get_Verlaufsfarben(f);
        const wxColour& c1 = aktiv ? f[2] : f[0];
        const wxColour& c2 = aktiv ? f[3] : f[1];
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(c1));
        dc.DrawRoundedRectangle(x_l, y_o, w, h, 4);
        // The gradient covers the lower half and stops short of the rounded bottom corners. At
        // height 30 it starts 15 below the top and is 11 high; below height 10 nothing would
        // remain, so it is skipped. With wxUP, c1 lies at the bottom and blends into the fill
        // beneath.
        if (h / 2 - 4 > 0)
            dc.GradientFillLinear(wxRect(x_l + 1, y_o + h / 2, w - 2, h / 2 - 4), c1, c2, wxUP);
    }

    // One line of text in the touch font, placed by the alignment.
    const wxString text = (aktiv && m_farbschema != 0) ? Text2 : Text;
    const int f_nr = static_cast<int>(aktiv ? font_size_a : get_pixel_font_or_0());
    const uint32_t a = aktiv ? static_cast<uint32_t>(align_aktiv) : align;
    const wxColour farbe = rgb565_zu_wxColour(uint16_t(aktiv ? font_colour_a : font_colour));
    // The width is summed before drawing because right and centred alignment need it to find the
    // start.
    int breite = 0;
    for (wxUniChar c : text)
        breite += get_glyph_width_Lirvo(f_nr, static_cast<uint16_t>(c.GetValue()));
    // The height of "T" stands for the whole line, so the baseline does not depend on the letters
    // used.
    const int hoehe = get_glyph_height_Lirvo(f_nr, 'T');
    // For a button from 0 to 250 and a text 60 wide, the start is 182 with alignment 1, 95 with 2
    // and 8 otherwise.
    int x = x_l + 8;
    if (a == 1)
        x = x_r - breite - 8;
    else if (a == 2)
        x = x_l + w / 2 - breite / 2;
    const int y = y_o + h / 2 - hoehe / 2;
    for (wxUniChar c : text)
        x += draw_pixel_glyph(dc, f_nr, static_cast<uint16_t>(c.GetValue()), x, y, farbe,
                              Farbe_transparent_Schluessel());

    // The 8 x 8 handles lie inside the corners, so selecting does not enlarge the drawn area.
    if (selected) {
        dc.SetBrush(*wxBLACK_BRUSH);
        for (const wxPoint& p :
             {wxPoint(x_l, y_o), wxPoint(x_r - 8, y_o), wxPoint(x_l, y_u - 8), wxPoint(x_r - 8, y_u - 8)}) {
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawRectangle(p.x, p.y, 8, 8);
            dc.SetPen(*wxWHITE_PEN);
            dc.DrawRectangle(p.x + 1, p.y + 1, 6, 6);
        }
    }
    draw_Bezeichnung(dc, selected, shift, alt_oder_raster);
}

ZUSAMMENSETZUNG_FORMEN(Button_Obj_Lirvo)

bool Button_Obj_Lirvo::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Gesperrt || punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften ||
           Objekt::has_Menuepunkt(punkt);
}

ZUSAMMENSETZUNG_FORMAT(Button_Obj_Lirvo)
