#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Vorlagentexte.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "font/Geraetefarben.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Text_attributes.h"

namespace lirvo {

// The interface device's text part belongs to its text class alone.
bool ist_Pontor_Text(const Objekt* o) { return ist_von<Text_Basis_Pontor>(o); }
bool ist_Wertbild(const Objekt* o) { return ist_von<Toggle_Img_Obj>(o); }

bool ist_Text(const Objekt* o) { return ist_von<CAN_Text>(o); }
bool ist_Wert(const Objekt* o) { return ist_von<CAN_Obj>(o); }
bool ist_Button(const Objekt* o) { return ist_von<Button_Obj_Lirvo>(o); }
bool ist_Linie(const Objekt* o) { return ist_von<Linie_Obj>(o); }
bool ist_Link(const Objekt* o) { return ist_von<LinkObj>(o); }

namespace {

// The touch texts for the pages of other families; a button's second text
// stays as the template has it.
const vorlagentexte::Eintrag vorlagentexte_eintrag(familien::LIRVO,
                                                   vorlagentexte::lies_Text<CAN_Text, ist_Wert, ist_Button>);

}  // namespace

void auf_Seite_setzen(Objekt* o)
{
    auto* t = dynamic_cast<CAN_Text*>(o);
    if (!t)
        return;
    if (t->Seitentyp == 1) {
        t->Seitentyp = 0;
        t->set_font_number(0);
    }
    if (ist_Wert(o) && t->Sondertype == 100)
        t->Sondertype = 0;
}

void save_Format(Objekt* o)
{
    seitenregeln::uebertrage_Format<Linie_Obj, Button_Obj_Lirvo>(o, seitenregeln::Format::merken);
}

void apply_Format(Objekt* o)
{
    seitenregeln::uebertrage_Format<Linie_Obj, Button_Obj_Lirvo>(o, seitenregeln::Format::anwenden);
}

bool lese_Text(const Objekt* o, touchdatei::Touchtext& t)
{
    const auto* c = dynamic_cast<const CAN_Text*>(o);
    if (!c)
        return false;
    t.x_l = c->x_l;
    t.y_o = c->y_o;
    t.x_r = c->x_r;
    t.y_u = c->y_u;
    t.font = c->get_pixel_font_or_0();
    t.font_colour = c->font_colour;
    t.font_colour_a = c->font_colour_a;
    t.back_colour = c->back_colour;
    t.back_colour_a = c->back_colour_a;
    t.align = c->align;
    t.einheit_zeigen = c->einheit_zeigen;
    t.Text = c->Text;
    t.VorText = c->VorText;
    t.NachText = c->NachText;
    return true;
}

namespace {
template <class T, class Ziel>
void lese_Adresse(const T& quelle, Ziel& z)
{
    z.can_knoten = quelle.can_knoten;
    z.can_subindex = quelle.can_subindex;
    z.can_index = quelle.can_index;
    z.Sperre = quelle.Sperre;
    z.dev_id = quelle.dev_id;
}
}  // namespace

bool lese_Wert(const Objekt* o, touchdatei::Touchwert& w)
{
    const auto* c = dynamic_cast<const CAN_Obj*>(o);
    if (!c || !lese_Text(o, w.text))
        return false;
    lese_Adresse(*c, w);
    w.show_unit = c->show_unit;
    w.numb_comma = c->numb_comma;
    return true;
}

bool lese_Button(const Objekt* o, touchdatei::Touchbutton& b)
{
    const auto* c = dynamic_cast<const Button_Obj_Lirvo*>(o);
    if (!c || !lese_Text(o, b.text))
        return false;
    lese_Adresse(*c, b);
    b.m_typ = c->m_typ;
    b.m_farbschema = c->m_farbschema;
    b.font_colour_aktiv = uint32_t(c->get_font_colour_aktiv());
    b.font_aktiv = uint32_t(c->get_font_aktiv());
    b.align_aktiv = uint32_t(c->get_align_aktiv());
    b.auto_text = uint32_t(c->get_auto_text());
    b.Text2 = c->Text2;
    b.farben[0] = c->m_button1_farbe1;
    b.farben[1] = c->m_button1_farbe2;
    b.farben[2] = c->m_button2_farbe1;
    b.farben[3] = c->m_button2_farbe2;
    return true;
}

}  // namespace lirvo

Dropregeln Lirvo_Dropregeln()
{
    return seitenregeln::Textklassen_Dropregeln(lirvo::ist_Text, lirvo::ist_Wert, lirvo::ist_Button,
                                                seitenregeln::uebernimm_Button_Typ<Button_Obj_Lirvo>,
                                                seitenregeln::Dropzusatz::Touch_Bildtypen);
}
