/*
 * Defines a button with two text styles, one for the normal and one for the active state, together
 * with its stored forms and its drawing. A single composition table describes the members for the
 * XML form, the binary form and the format transfer. draw settles the size and the state, paints
 * the body and leaves the lettering to draw_Text; measuring and lettering share the same line
 * breaking, so the height reported fits the lines drawn.
 */
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Basis/uebersetzt.h"
#include "font/Geraetefarben.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objektfabrik.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
using K = Button_Obj_Morsk;

// The binary form carries every member, so that a dropped button keeps what
// the user set; the XML form keeps the scheme before the texts.
}  // namespace

// The order of the rows is the order within each form. Text2, auto_text, font_aktiv and
// align_aktiv appear twice because their place differs: the binary form has auto_text and Text2
// before the colours, the XML form has them after. Rows without a storage mark, such as
// font_colour_aktiv, belong to both. Moving a row changes the layout of the stored data.
const Zusammensetzung<K> K::zusammensetzung(
    Objektklasse<K>("Button_Obj_Morsk", Dragnummer(17)),
    Knopfteile<K>(Teil<K>::Basis<CAN_Qztech_Text>(Ablage::nur_XML),
                  {Teil<K>::Basis<Text_attributes>(Ablage::nur_Puffer)},
                  {
                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_Puffer},
                      {"Text2", &Buttonteil::Text2, Ablage::nur_Puffer},
                      Teil<K>(buttonfarben_liste),
                      {"Text2", &Buttonteil::Text2, Ablage::nur_XML},
                      {"font_aktiv", &K::font_aktiv, Ablage::nur_XML},
                      {"align_aktiv", &K::align_aktiv, Ablage::nur_XML},
                      {"font_colour_aktiv", &K::font_colour_aktiv},
                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_XML},
                      {"font_aktiv", &K::font_aktiv, Ablage::nur_Puffer},
                      {"align_aktiv", &K::align_aktiv, Ablage::nur_Puffer},
                  }),
    Buttonformat<K>({"Button_font_size", &Text_attributes::font, Schriftart::Nummer, 6},
                    {"Button_align_aktiv", &K::align_aktiv}, {"Button_font_colour_aktiv", &K::font_colour_aktiv},
                    {"Button_font_size_aktiv", &K::font_aktiv}));

Button_Obj_Morsk::Button_Obj_Morsk() : Farbknopf(0, 0, 250, 30, wxS("Button"), 0)
{
    align = 2;
    font_colour = 0;
    set_font_number(6);
}

Button_Obj_Morsk::Button_Obj_Morsk(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                                   int dev, int typ, int dat, int fkt, int fkt_t)
    : Farbknopf(0, 0, 250, 30, bezeichnung, sperre)
{
    // The order of arguments differs from the constructor's: the type comes first and the device
    // last.
    binde_Prototyp(typ, knoten, index, subindex, dat, fkt, fkt_t, dev);
    align = 2;
    font_colour = 0;
    set_font_number(6);
}

// ---- drawing ----

std::vector<std::pair<size_t, size_t>> Button_Obj_Morsk::umbrechen(const wxString& text, int f, int W) const
{
    // Each pair holds the start and the end of a line, the end not included. Widths are looked up
    // with the low 16 bits of the character.
    return umbreche_Buttontext(text, W, [f](wxUniChar c) { return get_glyph_width_Qztech(f, uint16_t(c.GetValue())); });
}

int Button_Obj_Morsk::get_Texthoehe(const wxString& text, int font_nr) const
{
    const int zeile = get_glyph_height_Qztech(font_nr, 'T');
    // The 16 pixels are the margins of 8 on both sides that draw_Text keeps: a button 250 wide
    // leaves 234 for a line.
    return int(umbrechen(text, font_nr, x_r - x_l - 16).size()) * zeile;
}

void Button_Obj_Morsk::draw_Text(wxDC& dc, bool aktiv)
{
    // With colour scheme 0 the active button keeps its first text but still takes the active font,
    // alignment and colour.
    const bool zweiter_Text = aktiv && m_farbschema != 0;
    const wxString& text = zweiter_Text ? Text2 : Text;
    const int f = aktiv ? font_aktiv : int(get_pixel_font());
    const int a = aktiv ? align_aktiv : int(align);
    // Only the low 16 bits carry the colour.
    const wxColour farbe = rgb565_zu_wxColour(uint16_t(aktiv ? uint32_t(font_colour_aktiv) : font_colour));
    const wxColour grund = rgb565_zu_wxColour(uint16_t(back_colour));
    const int zeile = get_glyph_height_Qztech(f, 'T');
    const auto zeilen = umbrechen(text, f, x_r - x_l - 16);
    // Centres the block of lines: between 100 and 130, two lines of height 14 start at 115 - 14 =
    // 101. A block taller than the button begins above its upper edge.
    int y = (y_o + (y_u - y_o) / 2) - int(zeilen.size()) * zeile / 2;
    for (const auto& [anfang, ende] : zeilen) {
        int breite = 0;
        for (size_t k = anfang; k < ende; ++k)
            breite += get_glyph_width_Qztech(f, uint16_t(text[k].GetValue()));
        int x = x_l + 8;
        if (a == 1)
            x = x_r - breite - 8;
        else if (a == 2)
            x = x_l + (x_r - x_l) / 2 - breite / 2;
        for (size_t k = anfang; k < ende; ++k)
            x += draw_pixel_glyph(dc, f, uint16_t(text[k].GetValue()), x, y, farbe, grund);
        y += zeile;
    }
}

void Button_Obj_Morsk::draw(wxDC& dc, bool selected, bool shift, bool koord)
{
    // A pending resize is settled before anything is painted, and the flag is cleared so that it
    // happens once.
    if (resize_flag != 0) {
        fit_Proportionen(resize_flag);
        resize_flag = 0;
    }
    // A button of type 1 has no active state and is drawn in its normal style throughout.
    const bool aktiv = (shift || koord) && m_typ != 1;
    wxColour farben[4];
    get_Farben(farben);
    zeichne_Buttonkoerper(dc, *this, m_farbschema, aktiv, farben);
    shown_x_l = x_l;
    shown_x_r = x_r;
    draw_Text(dc, aktiv);
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);
    // The name label appears for shift alone, red if the object is locked. With koord a selectable
    // button gets the frame and another one nothing; the check mark is left for the case without
    // both.
    if (shift && !koord) {
        zeichne_Schild(dc, x_l + 3, y_o + 5, wxArrayString(1, &Bezeichnung),
                       Sperre != 0 ? wxColour(255, 0, 0) : *wxBLACK);
    } else if (koord && Selectable) {
        draw_selection_frame(dc, selected, true, false);
    } else if (!koord) {
        zeichne_Pruefmarke(dc, x_l + 3, y_o + 5, *this);
    }
}

void Button_Obj_Morsk::fit_Proportionen(int ecke)
{
    fit_Buttonproportionen(*this, ecke);
}

// ---- stored forms ----

ZUSAMMENSETZUNG_FORMEN(Button_Obj_Morsk)

bool Button_Obj_Morsk::has_Menuepunkt(Menuepunkt punkt)
{
    // The base class is asked last and can only add menu items, not take away those named here.
    return (punkt == Menuepunkt::Gesperrt || ist_Sperrstufe(punkt)) || punkt == Menuepunkt::Im_Baum_suchen ||
           punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

// ---- format transfer ----

ZUSAMMENSETZUNG_FORMAT(Button_Obj_Morsk)
