#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Textrahmen.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <cmath>
#include <memory>

namespace {
using K = Button_Obj_Pontor;

wxColour Wortfarbe(uint32_t w)
{
    return wxColour(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

}  // namespace

// The binary form ends with m_typ, auto_text, Text2; the scheme, its colours
// and the active style are XML only.
const Zusammensetzung<K> K::zusammensetzung(
    Objektklasse<K>("Button_Obj_Pontor", Dragnummer(19)),
    Knopfteile<K>(Teil<K>::Basis<Pontor_Obj>(Ablage::nur_XML),
                  {Teil<K>::Basis<Text_attributes>(Ablage::nur_Puffer), Teil<K>::Basis<Pontor_Obj>(Ablage::nur_Puffer)},
                  {
                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_Puffer},
                      {"Text2", &Buttonteil::Text2, Ablage::nur_Puffer},
                      Teil<K>(buttonfarben_liste, Ablage::nur_XML),
                      {"Text2", &Buttonteil::Text2, Ablage::nur_XML},
                      {"ausrichtung_aktiv", &K::ausrichtung_aktiv, Ablage::nur_XML},
                      Teil<K>::nur_XML(
                          [](XmlZiel e, K& k, const Xml_Schreibort&) {
                              e->AddAttribute("Schriftart_aktiv", convert_font_to_legacy(k.Schriftart_aktiv));
                          },
                          [](XmlKnoten e, K& k, const Xml_Leseort&) {
                              if (read_xml_string(e, "Schriftart_aktiv", k.Schriftart_aktiv))
                                  convert_font_from_legacy(k.Schriftart_aktiv);
                          }),
                      {"Schriftfarbe_aktiv", &K::Schriftfarbe_aktiv, Ablage::nur_XML},
                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_XML},
                  }),
    // Numbers are cut to 32 bits, as this button has always read them.
    Buttonformat<K>({"Button_font", &Text_attributes::font, Schriftart::Beschreibung},
                    {"Button_align_aktiv", &K::ausrichtung_aktiv, Formatzahl::abgeschnitten},
                    {"Button_font_colour_aktiv", &K::Schriftfarbe_aktiv, Formatzahl::abgeschnitten},
                    {"Button_font_aktiv", &K::Schriftart_aktiv}, Formatzahl::abgeschnitten));

Button_Obj_Pontor::Button_Obj_Pontor()
{
    align = 2;
}

Button_Obj_Pontor::Button_Obj_Pontor(int knoten, int index, int subindex, const wxString& bezeichnung, int, int dev,
                                     int, int typ, int dat, int fkt, int fkt_t)
    : Farbknopf(0, 0, 250, 30, bezeichnung, nullptr)
{
    binde_Prototyp(typ, knoten, index, subindex, dat, fkt, fkt_t, dev);
    align = 2;
}

// ---- drawing ----

void Button_Obj_Pontor::draw_Text(wxDC& dc, bool aktiv)
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    wxFont font;
    wxColour farbe = Wortfarbe(font_colour);
    const wxString desc = get_font_desc();
    if (!desc.empty() && font.SetNativeFontInfo(desc) && font.IsOk())
        gc->SetFont(font, farbe);
    if (aktiv) {
        wxFont f2;
        if (!Schriftart_aktiv.empty() && f2.SetNativeFontInfo(Schriftart_aktiv) && f2.IsOk()) {
            font = f2;
            farbe = Wortfarbe(uint32_t(Schriftfarbe_aktiv));
            gc->SetFont(font, farbe);
        }
    }
    const bool zweiter_Text = aktiv && m_farbschema != 0;
    const wxString& text = zweiter_Text ? Text2 : Text;
    const int ausrichtung = aktiv ? ausrichtung_aktiv : int(align);
    const auto breite_von = [&gc](wxUniChar c) {
        double w = 0, h = 0;
        gc->GetTextExtent(wxString(c), &w, &h);
        return int(w);
    };
    double tw = 0, th = 0;
    gc->GetTextExtent("T", &tw, &th);
    const int zeile = int(th);
    const int w = x_r - x_l, h = y_u - y_o;
    const auto zeilen = umbreche_Buttontext(text, w - 16, breite_von);
    int y = y_o + h / 2 - int(zeilen.size()) * zeile / 2;
    for (const auto& [anfang, ende] : zeilen) {
        int breite = 0;
        for (size_t k = anfang; k < ende; ++k)
            breite += breite_von(text[k]);
        int x = x_l + 8;
        if (ausrichtung == 1)
            x = x_r - breite - 8;
        else if (ausrichtung == 2)
            x = x_l + w / 2 - breite / 2;
        for (size_t k = anfang; k < ende; ++k) {
            gc->DrawText(wxString(text[k]), x, y);
            x += breite_von(text[k]);
        }
        y += zeile;
    }
}

int Button_Obj_Pontor::measure_Texthoehe(const wxString& text, const wxFont& font) const
{
    wxBitmap bild(1, 1);
    wxMemoryDC dc(bild);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc || text.empty())
        return 0;
    gc->SetFont(font, *wxBLACK);
    double tw = 0, th = 0;
    gc->GetTextExtent("T", &tw, &th);
    const auto zeilen = umbreche_Buttontext(text, x_r - x_l - 16, [&gc](wxUniChar c) {
        double w = 0, h = 0;
        gc->GetTextExtent(wxString(c), &w, &h);
        return int(w);
    });
    // A text of blanks only still takes one line.
    return int(std::max<size_t>(zeilen.size(), 1)) * int(th);
}

void Button_Obj_Pontor::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    if (resize_corner != 0) {
        fit_Buttonproportionen(*this, resize_corner);
        resize_corner = 0;
    }
    const bool aktiv = (shift || alt_oder_raster) && m_typ != 1;
    wxColour farben[4];
    get_Farben(farben);
    zeichne_Buttonkoerper(dc, *this, m_farbschema, aktiv, farben);
    draw_Text(dc, aktiv);
    if (selected)
        draw_Eckgriffe(dc, x_l, y_o, x_r, y_u);
    if (alt_oder_raster) {
        if (Selectable)
            draw_selection_frame(dc, selected, true, false);
    } else if (shift) {
        zeichne_Schild(dc, x_l + 3, y_o + 5, wxArrayString(1, &Bezeichnung),
                       Sperre != 0 ? wxColour(255, 0, 0) : dc.GetTextForeground());
    } else {
        zeichne_Pruefmarke(dc, x_l + 3, y_o + 5, *this);
    }
}

// ---- binary form and XML ----

ZUSAMMENSETZUNG_FORMEN(Button_Obj_Pontor)

// ---- menu, format transfer ----

bool Button_Obj_Pontor::has_Menuepunkt(Menuepunkt punkt)
{
    return ist_Benutzersperre(punkt) || punkt == Menuepunkt::Im_Baum_suchen || Pontor_Obj::has_Menuepunkt(punkt);
}

ZUSAMMENSETZUNG_FORMAT(Button_Obj_Pontor)
