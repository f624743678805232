#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Formatzahl.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>
#include <algorithm>

namespace {
const Objektklasse<CAN_Qztech_Text> text_klasse("CAN_Qztech_Text", 24, "CAN_Qztech_Text");

// The XML form of the text part: the font number under "font_size", neither
// "invisible" nor "font".
const Feld<CAN_Qztech_Text> text_felder[] = {
    {"back_colour", &CAN_Qztech_Text::back_colour},
    {"font_colour", &CAN_Qztech_Text::font_colour},
    {"font_size", &CAN_Qztech_Text::font},
    {"VorText", &CAN_Qztech_Text::VorText},
    {"Text", &CAN_Qztech_Text::Text},
    {"NachText", &CAN_Qztech_Text::NachText},
    {"align", &CAN_Qztech_Text::align},
    {"changeable", &CAN_Qztech_Text::Sperre},
};
const Feldliste<CAN_Qztech_Text> text_liste(text_felder);

const char* const FORMATSCHLUESSEL[4] = {"CAN_Qztech_Text_prop_align", "CAN_Qztech_Text_prop_back_colour",
                                         "CAN_Qztech_Text_prop_font_colour", "CAN_Qztech_Text_prop_font_size"};

}  // namespace

CAN_Qztech_Text::CAN_Qztech_Text()
{
    drop_mark = false;
}

CAN_Qztech_Text::CAN_Qztech_Text(const wxString& bezeichnung) : Objekt(0, 0, 50, 50, bezeichnung, nullptr)
{
}

CAN_Qztech_Text::CAN_Qztech_Text(int l, int o, int r, int u, const wxString& bezeichnung, int sperre)
    : Objekt(l, o, r, u, bezeichnung, nullptr)
{
    Sperre = sperre;
}

void CAN_Qztech_Text::draw_Text(wxDC& dc)
{
    int left = x_l, right = x_l, right2 = x_l, bottom = y_o;
    draw_pixel_text(dc, x_l, y_o, &left, &right, &right2, &bottom);
    shown_x_l = left;
    shown_x_r = right;
    x_r = right2;
    y_u = bottom;
}

void CAN_Qztech_Text::draw_Rahmen(wxDC& dc, bool selected, bool shift, bool koord, bool koordinaten)
{
    zeichne_Textrahmen(dc, *this, selected, shift, koord, koordinaten);
}

void CAN_Qztech_Text::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster);
}

void CAN_Qztech_Text::fuelle_Format(MyMorsk_canobj_prop& dlg) const
{
    dlg.SetTitle(uebersetzt("Eigenschaften") + " - " + Bezeichnung);
    dlg.set_font_colour(int(font_colour));
    dlg.set_back_colour(int(back_colour));
    dlg.set_font_size(int(get_pixel_font()));
    dlg.set_align(int(align));
}

void CAN_Qztech_Text::uebernimm_Format(Objektliste* liste, const MyMorsk_canobj_prop& dlg, bool& erste)
{
    set_undoable_uint(liste, font_colour, uint32_t(dlg.get_font_colour()), erste);
    set_undoable_uint(liste, back_colour, uint32_t(dlg.get_back_colour()), erste);
    if (dlg.get_align() >= 0)
        set_undoable_uint(liste, align, uint32_t(dlg.get_align()), erste);
}

void CAN_Qztech_Text::edit_properties(Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(0);
    fuelle_Format(dlg);
    dlg.set_Text_max_length(max_Text_length == -1 ? 128 : max_Text_length);
    dlg.set_Text(Text);
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Format(liste, dlg, erste);
    set_undoable_string(liste, Text, dlg.get_Text(), erste);
    set_Schrift(liste, dlg.get_font_size(), erste);
}

void CAN_Qztech_Text::set_Schrift(Objektliste* liste, int nr, bool& erste)
{
    if (!has_font_number() || nr < 0)
        return;
    uint32_t f = std::get<uint32_t>(font);
    if (set_undoable_uint(liste, f, uint32_t(nr), erste))
        font = f;
}

void CAN_Qztech_Text::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Text_attributes::scatter(buffer);
}

void CAN_Qztech_Text::gather_Textteil(const Objektpuffer& buffer, size_t& cursor)
{
    Objekt::gather(buffer, cursor);
    Text_attributes::gather(buffer, cursor);
}

CAN_Qztech_Text* CAN_Qztech_Text::create_from_binary(const Objektpuffer& buffer)
{
    CAN_Qztech_Text obj;
    size_t cursor = 0;
    obj.gather_Textteil(buffer, cursor);
    return new CAN_Qztech_Text(obj);
}

void CAN_Qztech_Text::save_xml_Textteil(wxXmlNode* element, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    text_liste.save_xml(element, *this);
}

void CAN_Qztech_Text::load_xml_Textteil(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                                        Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    Text_attributes::load_xml(element, basis_pfad, flag, kontext);
    read_xml_int(element, "changeable", Sperre);
}

void CAN_Qztech_Text::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    save_xml_Textteil(element, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "CAN_Qztech_Text");
}

void CAN_Qztech_Text::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext)
{
    load_xml_Textteil(element, basis_pfad, flag, kontext);
}

void CAN_Qztech_Text::haenge_Kopie_an(Objekt*& tail)
{
    Objekt::copy_to(tail);
}

Objekt* CAN_Qztech_Text::clone()
{
    return new CAN_Qztech_Text(*this);
}

bool CAN_Qztech_Text::has_Menuepunkt(int index)
{
    return index == 25 || Objekt::has_Menuepunkt(index);
}

void CAN_Qztech_Text::save_Format()
{
    Registry reg;
    const uint32_t werte[4] = {align, back_colour, font_colour, get_pixel_font()};
    for (int i = 0; i < 4; ++i)
        reg.write_string(FORMATSCHLUESSEL[i], wxString::Format("%d", int(werte[i])));
    reg.write_string("CAN_Obj_prop_numb_comma", "");
    reg.write_string("CAN_Obj_prop_show_unit", "");
}

void CAN_Qztech_Text::apply_Format()
{
    Registry reg;
    lies_Formatzahl(reg, FORMATSCHLUESSEL[0], align);
    lies_Formatzahl(reg, FORMATSCHLUESSEL[1], back_colour);
    lies_Formatzahl(reg, FORMATSCHLUESSEL[2], font_colour);
    uint32_t f = 0;
    if (lies_Formatzahl(reg, FORMATSCHLUESSEL[3], f))
        set_font_number(f);
}

Uebersetzbare_Felder CAN_Qztech_Text::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, 128}};
    return {{&VorText, -1}, {&NachText, -1}};
}
