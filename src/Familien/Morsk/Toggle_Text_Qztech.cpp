#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Toggle_Eintraege.h"
#include <wx/xml/xml.h>

namespace {
const Objektklasse<Toggle_Text_Qztech> toggle_text_klasse("Toggle_Text_Qztech", 27, "Toggle_Text_Qztech");

// The longest translation of an entry's text the page-text translation offers.
constexpr int MAX_UEBERSETZUNG = 116;
// The longest text the controller's text record keeps.
constexpr int MAX_TEXT_REGLER = 49;

// The state's text in the controller's pixel font, anchored by its alignment,
// black on white, drawn at 1:1 and scaled to the window.
wxBitmap zeichne_Reglertext(const Zustandstext& zustand, double scale, const wxColour&)
{
    Text_Basis_Qztech text;
    aus_Zustandstext(zustand, text);
    return toggle::Textvorschau(text.align, scale, [&text](wxDC& dc, int x) {
        int l = 0, r = 0, r2 = 0, u = 0;
        text.draw_pixel_text(dc, x, 5, &l, &r, &r2, &u);
    });
}

// The controller text's own dialog, limited to what the device record keeps.
void bearbeite_Reglertext(Zustandstext& zustand)
{
    CAN_Qztech_Text temp;
    aus_Zustandstext(zustand, temp);
    temp.max_Text_length = MAX_TEXT_REGLER;
    temp.edit_properties(nullptr);
    in_Zustandstext(temp, zustand);
}

Toggle_Ansicht reglertext_ansicht()
{
    Toggle_Ansicht a;
    a.modus = 2;
    a.text = true;
    a.zeichne_Text = &zeichne_Reglertext;
    a.bearbeite_Text = &bearbeite_Reglertext;
    return a;
}
}  // namespace

const Toggle_Ansicht& Toggle_Text_Qztech::get_Dialogansicht()
{
    static const Toggle_Ansicht ansicht = reglertext_ansicht();
    return ansicht;
}

Toggle_Text_Qztech::Toggle_Text_Qztech() : Objekt(0, 0, 50, 50, uebersetzt("animierter Text"), nullptr)
{
    for (Text_Basis_Qztech& e : entries)
        e.Text = uebersetzt("Text");
    show_preview();
}

wxString Toggle_Text_Qztech::get_Name() const
{
    wxString name = uebersetzt("animierter Text");
    if (!can_bez.empty())
        name += ": " + can_bez;
    return name;
}

void Toggle_Text_Qztech::show_preview()
{
    const Text_Basis_Qztech& e = entries[get_preview_index()];
    Text = e.Text;
    if (has_font_number())
        font = e.get_pixel_font();
    back_colour = e.back_colour;
    font_colour = e.font_colour;
    align = e.align;
    invisible = e.invisible;
}

void Toggle_Text_Qztech::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    show_preview();
    Bezeichnung = get_Name();
    int left = x_l, right = x_l, right2 = x_l, bottom = y_o;
    draw_pixel_text(dc, x_l, y_o, &left, &right, &right2, &bottom);
    shown_x_l = left;
    shown_x_r = right;
    x_r = right2;
    y_u = bottom;
    zeichne_Textrahmen(dc, *this, selected, shift, alt_oder_raster, alt_oder_raster);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, shown_x_l + 3, y_o + 5, *this);
}

void Toggle_Text_Qztech::edit_properties(Objektliste* liste)
{
    if (bearbeite_Zustaende(*this, get_Dialogansicht(), liste))
        show_preview();
}

void Toggle_Text_Qztech::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    CAN_attributes::scatter(buffer);
    Text_attributes::scatter(buffer);
    Toggle_Basis::scatter(buffer);
    scatter(buffer);
}

Toggle_Text_Qztech* Toggle_Text_Qztech::create_from_binary(const Objektpuffer& buffer)
{
    Toggle_Text_Qztech obj;
    size_t cursor = 0;
    obj.Objekt::gather(buffer, cursor);
    obj.CAN_attributes::gather(buffer, cursor);
    obj.Text_attributes::gather(buffer, cursor);
    obj.Toggle_Basis::gather(buffer, cursor);
    return new Toggle_Text_Qztech(obj);
}

void Toggle_Text_Qztech::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                                  Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    Toggle_Basis::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Toggle_Text_Qztech");
    // Children are appended, so the entries keep their order.
    auto* texte = new wxXmlNode(wxXML_ELEMENT_NODE, "Texte");
    element->AddChild(texte);
    for (int i = 0; i < get_anz_index(); ++i) {
        auto* eintrag = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("Text_%d", i));
        texte->AddChild(eintrag);
        eintrag->AddAttribute("value", wxString::Format("%d", values[i]));
        entries[i].save_xml(eintrag, false, basis_pfad, vorlage);
    }
}

void Toggle_Text_Qztech::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                                  Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    Toggle_Basis::load_xml(element, basis_pfad, flag, kontext);
    toggle::load_Eintraege(element, *this,
                           [&](wxXmlNode* e, int i) { entries[i].load_xml(e, basis_pfad, flag, kontext); });
}

Objekt* Toggle_Text_Qztech::clone()
{
    return new Toggle_Text_Qztech(*this);
}

bool Toggle_Text_Qztech::has_Menuepunkt(int index)
{
    return index == 23 || index == 25 || Objekt::has_Menuepunkt(index);
}

Uebersetzbare_Felder Toggle_Text_Qztech::uebersetzbare_Felder()
{
    return uebersetzbare_Texte(get_anz_index(), MAX_UEBERSETZUNG);
}
