#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Toggle_Eintraege.h"
#include <wx/xml/xml.h>

namespace {
const Objektklasse<Toggle_Text_Obj> toggle_text_klasse("Toggle_Text_Obj", 21, "Toggle_Text_Obj");

const char* const NAME = wxTRANSLATE("animierter Text");

// The state's text in its TrueType font, anchored by its alignment, drawn at
// 1:1 on white and scaled to the window.
wxBitmap zeichne_Webtext_Zustand(const Zustandstext& zustand, double scale, const wxColour&)
{
    Text_Basis_Pontor text;
    aus_Zustandstext(zustand, text);
    return toggle::Textvorschau(text.align, scale, [&text](wxDC& dc, int x) {
        int l = 0, r = 0, r2 = 0, u = 0;
        text.draw_TrueType_text(dc, x, 5, &l, &r, &r2, &u);
    });
}

// The interface-device text dialog on a plain text holding the state.
void bearbeite_Webtext_Zustand(Zustandstext& zustand)
{
    Pontor_Obj temp;
    temp.Sondertype = 100;
    aus_Zustandstext(zustand, temp);
    temp.edit_properties(nullptr);
    in_Zustandstext(temp, zustand);
}

const Toggle_Ansicht& webtext_ansicht()
{
    static const Toggle_Ansicht ansicht = [] {
        Toggle_Ansicht a;
        a.modus = 1;
        a.text = true;
        a.zeichne_Text = &zeichne_Webtext_Zustand;
        a.bearbeite_Text = &bearbeite_Webtext_Zustand;
        return a;
    }();
    return ansicht;
}
}

Toggle_Text_Obj::Toggle_Text_Obj() : Pontor_Obj(uebersetzt(NAME), wxString(), wxString(), wxString())
{
    for (Text_Basis_Pontor& e : entries)
        e.Text = uebersetzt("Text");
    Sondertype = 100;
    show_preview();
}

void Toggle_Text_Obj::show_preview()
{
    const Text_Basis_Pontor& e = entries[get_preview_index()];
    Text = e.Text;
    set_font_desc(e.get_font_desc());
    align = e.align;
    font_colour = e.font_colour;
    back_colour = e.back_colour;
    invisible = e.invisible;
}

void Toggle_Text_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    show_preview();
    Bezeichnung = toggle::Name(uebersetzt(NAME), can_bez);
    draw_Text(dc);
    zeichne_Textrahmen(dc, *this, selected, shift, alt_oder_raster, alt_oder_raster);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, x_l + 3, y_o + 5, *this);
}

void Toggle_Text_Obj::edit_properties(Objektliste* liste)
{
    if (bearbeite_Zustaende(*this, webtext_ansicht(), liste))
        show_preview();
}

bool Toggle_Text_Obj::has_Menuepunkt(int index)
{
    return index == 23 || index == 25 || Objekt::has_Menuepunkt(index);
}

Objekt* Toggle_Text_Obj::clone()
{
    return new Toggle_Text_Obj(*this);
}

// ---- stored forms ----

void Toggle_Text_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    CAN_attributes::scatter(buffer);
    Toggle_Basis::scatter(buffer);
    Pontor_Obj::scatter(buffer);
    scatter(buffer);
}

Toggle_Text_Obj* Toggle_Text_Obj::create_from_binary(const Objektpuffer& buffer)
{
    Toggle_Text_Obj t;
    size_t cursor = 0;
    t.Objekt::gather(buffer, cursor);
    t.CAN_attributes::gather(buffer, cursor);
    t.Toggle_Basis::gather(buffer, cursor);
    t.Pontor_Obj::gather(buffer, cursor);
    return new Toggle_Text_Obj(t);
}

void Toggle_Text_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                               Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    Toggle_Basis::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Toggle_Text_Obj");
    // The entries keep the older attribute names "txt" and "colour".
    toggle::save_Eintraege(element, "Texte", "Text_", *this,
                           [this](wxXmlNode* e, int i) { save_xml_Webeintrag(e, entries[i]); });
}

void Toggle_Text_Obj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                               Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    Toggle_Basis::load_xml(element, basis_pfad, flag, kontext);
    toggle::load_Eintraege(element, *this, [&](wxXmlNode* e, int i) {
        entries[i].load_xml(e, basis_pfad, flag, kontext);
    });
}

Uebersetzbare_Felder Toggle_Text_Obj::uebersetzbare_Felder()
{
    return uebersetzbare_Texte(get_anz_index(), get_max_Text_length());
}
