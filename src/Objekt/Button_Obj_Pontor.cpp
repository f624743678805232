#include "Objekt/Button_Obj_Pontor.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Pontor_Objektdialoge.h"
#include "font/Geraetefarben.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <cmath>
#include <memory>

namespace {
const Objektklasse<Button_Obj_Pontor> button_klasse("Button_Obj_Pontor", 19, "Button_Obj_Pontor");

// Before the stored active font: the binary form is m_typ, auto_text, Text2.
const Feld<Button_Obj_Pontor> felder_vorne[] = {
    {"m_typ", &Button_Obj_Pontor::m_typ},
    {"auto_text", &Button_Obj_Pontor::auto_text, Ablage::nur_Puffer},
    {"Text2", &Button_Obj_Pontor::Text2, Ablage::nur_Puffer},
    {"m_farbschema", &Button_Obj_Pontor::m_farbschema, Ablage::nur_XML},
    {"m_button1_farbe1", &Button_Obj_Pontor::m_button1_farbe1, Ablage::nur_XML},
    {"m_button1_farbe2", &Button_Obj_Pontor::m_button1_farbe2, Ablage::nur_XML},
    {"m_button2_farbe1", &Button_Obj_Pontor::m_button2_farbe1, Ablage::nur_XML},
    {"m_button2_farbe2", &Button_Obj_Pontor::m_button2_farbe2, Ablage::nur_XML},
    {"Text2", &Button_Obj_Pontor::Text2, Ablage::nur_XML},
    {"ausrichtung_aktiv", &Button_Obj_Pontor::ausrichtung_aktiv, Ablage::nur_XML},
};
const Feldliste<Button_Obj_Pontor> liste_vorne(felder_vorne);
// After the stored active font; XML only.
const Feld<Button_Obj_Pontor> felder_hinten[] = {
    {"Schriftfarbe_aktiv", &Button_Obj_Pontor::Schriftfarbe_aktiv, Ablage::nur_XML},
    {"auto_text", &Button_Obj_Pontor::auto_text, Ablage::nur_XML},
};
const Feldliste<Button_Obj_Pontor> liste_hinten(felder_hinten);

wxColour Wortfarbe(uint32_t w)
{
    return wxColour(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

bool lies_Zahl(Registry& reg, const char* key, int32_t& ziel)
{
    const wxString v = reg.read_string(key);
    long n = 0;
    if (v.empty() || !v.ToLong(&n, 10))
        return false;
    ziel = int32_t(n);
    return true;
}

}  // namespace

Button_Obj_Pontor::Button_Obj_Pontor()
{
    align = 2;
}

Button_Obj_Pontor::Button_Obj_Pontor(int knoten, int index, int subindex, const wxString& bezeichnung, int, int dev,
                                     int, int typ, int dat, int fkt, int fkt_t)
    : Pontor_Obj(0, 0, 250, 30, bezeichnung, nullptr), CAN_attributes(dat, fkt, fkt_t, dev), m_typ(typ)
{
    can_knoten = knoten;
    can_index = index;
    can_subindex = subindex;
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
    const wxColour farben[4] = {m_button1_farbe1, m_button1_farbe2, m_button2_farbe1, m_button2_farbe2};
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

int Button_Obj_Pontor::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

// ---- binary form and XML ----

void Button_Obj_Pontor::scatter(Objektpuffer& buffer)
{
    liste_vorne.scatter(buffer, *this);
}

void Button_Obj_Pontor::gather(const Objektpuffer& buffer, size_t& cursor)
{
    liste_vorne.gather(buffer, *this, cursor);
}

void Button_Obj_Pontor::scatter_all(Objektpuffer& buffer)
{
    scatter_Textobjekt(buffer);
    Pontor_Obj::scatter(buffer);
    CAN_attributes::scatter(buffer);
    Button_Obj_Pontor::scatter(buffer);
}

Button_Obj_Pontor* Button_Obj_Pontor::create_from_binary(const Objektpuffer& buffer)
{
    Button_Obj_Pontor obj;
    size_t cursor = 0;
    obj.gather_Textobjekt(buffer, cursor);
    obj.Pontor_Obj::gather(buffer, cursor);
    obj.CAN_attributes::gather(buffer, cursor);
    obj.Button_Obj_Pontor::gather(buffer, cursor);
    return new Button_Obj_Pontor(obj);
}

void Button_Obj_Pontor::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                                 Vorlagendaten* vorlage)
{
    save_xml_Textobjekt(element, basis_pfad, vorlage);
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    liste_vorne.save_xml(element, *this);
    element->AddAttribute("Schriftart_aktiv", convert_font_to_legacy(Schriftart_aktiv));
    liste_hinten.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Button_Obj_Pontor");
}

void Button_Obj_Pontor::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                                 Objekt_Ladekontext* kontext)
{
    load_xml_Textobjekt(element, basis_pfad, flag, kontext);
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    liste_vorne.load_xml(element, *this);
    if (read_xml_string(element, "Schriftart_aktiv", Schriftart_aktiv))
        convert_font_from_legacy(Schriftart_aktiv);
    liste_hinten.load_xml(element, *this);
}

// ---- copies, menu, format transfer ----

void Button_Obj_Pontor::copy_to(Objekt*& tail)
{
    haenge_Kopie_an(tail);
}

Objekt* Button_Obj_Pontor::clone()
{
    return new Button_Obj_Pontor(*this);
}

bool Button_Obj_Pontor::has_Menuepunkt(int index)
{
    return (index >= 10 && index <= 12) || index == 23 || Pontor_Obj::has_Menuepunkt(index);
}

void Button_Obj_Pontor::save_Format()
{
    Registry reg;
    const auto zahl = [](long v) { return wxString::Format("%ld", v); };
    reg.write_string("Button_but1_f1", m_button1_farbe1.GetAsString(wxC2S_CSS_SYNTAX));
    reg.write_string("Button_but1_f2", m_button1_farbe2.GetAsString(wxC2S_CSS_SYNTAX));
    reg.write_string("Button_but2_f1", m_button2_farbe1.GetAsString(wxC2S_CSS_SYNTAX));
    reg.write_string("Button_but2_f2", m_button2_farbe2.GetAsString(wxC2S_CSS_SYNTAX));
    reg.write_string("Button_farbschema", zahl(m_farbschema));
    reg.write_string("Button_align", zahl(long(align)));
    reg.write_string("Button_font_colour", zahl(long(font_colour)));
    reg.write_string("Button_font", get_font_desc());
    reg.write_string("Button_align_aktiv", zahl(ausrichtung_aktiv));
    reg.write_string("Button_font_colour_aktiv", zahl(Schriftfarbe_aktiv));
    reg.write_string("Button_font_aktiv", Schriftart_aktiv);
    reg.write_string("Button_auto_text", zahl(auto_text));
}

void Button_Obj_Pontor::apply_Format()
{
    Registry reg;
    wxColour* farben[4] = {&m_button1_farbe1, &m_button1_farbe2, &m_button2_farbe1, &m_button2_farbe2};
    const char* farbschluessel[4] = {"Button_but1_f1", "Button_but1_f2", "Button_but2_f1", "Button_but2_f2"};
    for (int i = 0; i < 4; ++i) {
        const wxString v = reg.read_string(farbschluessel[i]);
        wxColour c;
        if (!v.empty() && c.Set(v))
            *farben[i] = c;
    }
    lies_Zahl(reg, "Button_farbschema", m_farbschema);
    int32_t n = 0;
    if (lies_Zahl(reg, "Button_align", n))
        align = uint32_t(n);
    if (lies_Zahl(reg, "Button_font_colour", n))
        font_colour = uint32_t(n);
    const wxString schrift = reg.read_string("Button_font");
    if (!schrift.empty())
        set_font_desc(schrift);
    lies_Zahl(reg, "Button_align_aktiv", ausrichtung_aktiv);
    lies_Zahl(reg, "Button_font_colour_aktiv", Schriftfarbe_aktiv);
    const wxString schrift_aktiv = reg.read_string("Button_font_aktiv");
    if (!schrift_aktiv.empty())
        Schriftart_aktiv = schrift_aktiv;
    lies_Zahl(reg, "Button_auto_text", auto_text);
}

void Button_Obj_Pontor::edit_properties(Objektliste* liste)
{
    bearbeite_Pontor_Button(*this, liste);
}

Uebersetzbare_Felder Button_Obj_Pontor::uebersetzbare_Felder()
{
    if (auto_text)
        return {};
    return {{&Text, 33}, {&Text2, 33}};
}
