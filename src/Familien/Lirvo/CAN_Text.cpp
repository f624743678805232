#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Zusammensetzung.h"
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mytxt_prop.h"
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

const Zusammensetzung<CAN_Text> CAN_Text::zusammensetzung(Objektklasse<CAN_Text>("CAN_Text", 3, "CAN_Text"),
                                                          {Teil<CAN_Text>::Basis<Objekt>(),
                                                           Teil<CAN_Text>::Basis<Text_attributes>().eigen(),
                                                           Teil<CAN_Text>(textfelder).eigen()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(CAN_Text)

CAN_Text::CAN_Text() : Objekt(0, 0, 50, 50, "Text", nullptr)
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

void CAN_Text::edit_Text_properties(Objektliste* liste)
{
    Mytxt_prop dlg(Seitentyp, nullptr);
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + Bezeichnung);
    dlg.set_font_colour(static_cast<int>(font_colour));
    dlg.set_back_colour(static_cast<int>(back_colour));
    dlg.set_font_size(static_cast<int>(get_pixel_font_or_0()));
    dlg.set_align(static_cast<int>(align));
    dlg.set_Text(Text);
    dlg.set_Text_max_length(128);
    dlg.focus_Text();
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    set_undoable_uint(liste, font_colour, static_cast<uint32_t>(dlg.get_font_colour()), erste);
    set_undoable_uint(liste, back_colour, static_cast<uint32_t>(dlg.get_back_colour()), erste);
    if (dlg.get_align() >= 0)
        set_undoable_uint(liste, align, static_cast<uint32_t>(dlg.get_align()), erste);
    set_undoable_string(liste, Text, dlg.get_Text(), erste);
    // A font without an entry in the list reads back as -1 and stays.
    const int nr = dlg.get_font_size();
    if (has_font_number() && nr >= 0) {
        uint32_t f = std::get<uint32_t>(font);
        if (set_undoable_uint(liste, f, static_cast<uint32_t>(nr), erste))
            font = f;
    }
}

void CAN_Text::edit_properties(Objektliste* liste)
{
    if (Sondertype == 100) {
        edit_Text_properties(liste);
        return;
    }
    MyObj_prop dlg(nullptr);
    fuelle_Texte(dlg);
    dlg.set_show_unit(einheit_zeigen != 0);
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Texte(liste, dlg, erste);
    set_undoable_int(liste, einheit_zeigen, dlg.get_show_unit() ? 1 : 0, erste);
    uebernimm_Schriftgroesse(liste, dlg, erste);
}

Textfarben CAN_Text::get_Textfarben() const
{
    return {font_colour, back_colour, font_colour_a, back_colour_a};
}

void CAN_Text::fuelle_Texte(MyObj_prop& dlg) const
{
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + Bezeichnung);
    dlg.fill_Farben(get_Textfarben());
    dlg.set_font_size(static_cast<int>(get_pixel_font_or_0()));
    dlg.set_align(static_cast<int>(align));
    dlg.set_Text(Text);
    dlg.set_VorText(VorText);
    dlg.focus_VorText();
    dlg.set_NachText(NachText);
    dlg.set_VorText_NachText_max_length(31);
}

void CAN_Text::uebernimm_Texte(Objektliste* liste, const MyObj_prop& dlg, bool& erste)
{
    Objekt::set_undoable_uint(liste, font_colour, static_cast<uint32_t>(dlg.get_font_colour()), erste);
    Objekt::set_undoable_uint(liste, back_colour, static_cast<uint32_t>(dlg.get_back_colour()), erste);
    Objekt::set_undoable_uint(liste, font_colour_a, static_cast<uint32_t>(dlg.get_font_colour_a()), erste);
    Objekt::set_undoable_uint(liste, back_colour_a, static_cast<uint32_t>(dlg.get_back_colour_a()), erste);
    if (dlg.get_align() >= 0)
        Objekt::set_undoable_uint(liste, align, static_cast<uint32_t>(dlg.get_align()), erste);
    Objekt::set_undoable_string(liste, Text, dlg.get_Text(), erste);
    Objekt::set_undoable_string(liste, VorText, dlg.get_VorText(), erste);
    Objekt::set_undoable_string(liste, NachText, dlg.get_NachText(), erste);
}

void CAN_Text::uebernimm_Schriftgroesse(Objektliste* liste, const MyObj_prop& dlg, bool& erste)
{
    const int code = dlg.get_font_size();
    if (!has_font_number() || code < 0)
        return;
    uint32_t f = std::get<uint32_t>(font);
    if (Objekt::set_undoable_uint(liste, f, static_cast<uint32_t>(code), erste))
        font = f;
}

void CAN_Text::scatter_Textteil(Objektpuffer& buffer)
{
    zusammensetzung.scatter_Eigenteil(buffer, *this);
}

void CAN_Text::gather_Textteil(const Objektpuffer& buffer, size_t& cursor)
{
    zusammensetzung.gather_Eigenteil(buffer, *this, cursor);
}

void CAN_Text::save_xml_Textteil(wxXmlNode* element, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    zusammensetzung.save_xml(element, *this, false, basis_pfad, vorlage);
}

void CAN_Text::load_xml_Textteil(wxXmlNode* element, const wxString& basis_pfad, bool flag,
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
