// What the controller's pages make of the touch display's and the interface
// device's objects, and the conversions of touch and interface-device pages
// into controller pages.
#include "Verwaltung/Konvertierung/Konvertierungshilfen.h"
#include "Verwaltung/Seitenkonvertierung.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektkonvertierung.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "font/Geraetefarben.h"
#include <wx/intl.h>

namespace {

using namespace konvertierung;

// ---- objects ----

// The controller's bitmap font of the touch display's font of the same size.
int32_t Reglerschrift(uint32_t touch)
{
    switch (touch) {
    case 0: return 8;
    case 2: return 9;
    case 3: return 5;
    case 4: return 10;
    default: return touch < 5 ? 6 : int32_t(touch);
    }
}

// The controller's lock level for the interface device's pair of Sperre and
// anw_sp.
int32_t Reglersperre(int32_t sperre, int32_t anw_sp)
{
    if (sperre == 0)
        return anw_sp == 1 ? 1 : 0;
    return sperre == 1 ? 3 : sperre;
}

// The Objekt part of another family's object, out of its list.
void uebernimm_Objekt(Objekt& ziel, const Objekt& quelle)
{
    ziel = quelle;
    ziel.next = nullptr;
}

// A touch button: its Objekt part (a locked button locked for all), texts,
// alignments, type, scheme and colours, bus words, and the fonts of the same
// size.
Objekt* Knopf_aus_Lirvo(const Button_Obj_Lirvo& q)
{
    auto* b = new Button_Obj_Morsk();
    uebernimm_Objekt(*b, q);
    if (b->Sperre == 1)
        b->Sperre = 3;
    b->align = q.align;
    b->align_aktiv = q.get_align_aktiv();
    uebernimm_Knopffarben(*b, q);
    b->m_farbschema = q.m_farbschema;
    b->can_knoten = q.can_knoten;
    b->can_index = q.can_index;
    b->can_subindex = q.can_subindex;
    b->dat_numb = q.dat_numb;
    b->fkt_id = q.fkt_id;
    b->fkt_typ = q.fkt_typ;
    b->dev_id = q.dev_id;
    b->Text = q.Text;
    b->Text2 = q.Text2;
    b->font_colour = q.font_colour;
    b->font_colour_aktiv = q.get_font_colour_aktiv();
    b->auto_text = q.auto_text;
    b->set_font_number(uint32_t(Reglerschrift(q.get_pixel_font_or_0())));
    b->font_aktiv = Reglerschrift(uint32_t(q.get_font_aktiv()));
    return b;
}

// An interface-device button: its Objekt part with the lock pair as one
// level, texts, alignments, type, scheme and colours, bus words and the text
// colours narrowed to RGB565; the fonts stay the default.
Objekt* Knopf_aus_Pontor(const Button_Obj_Pontor& q)
{
    auto* b = new Button_Obj_Morsk();
    uebernimm_Objekt(*b, q);
    b->Sperre = Reglersperre(q.Sperre, q.anw_sp);
    b->align = q.align;
    b->align_aktiv = q.ausrichtung_aktiv;
    uebernimm_Knopffarben(*b, q);
    b->m_farbschema = q.get_m_farbschema();
    static_cast<CAN_attributes&>(*b) = static_cast<const CAN_attributes&>(q);
    b->Text = q.Text;
    b->Text2 = q.get_Text2();
    b->font_colour = RGB_Wort_zu_rgb565(q.font_colour);
    b->font_colour_aktiv = RGB_Wort_zu_rgb565(uint32_t(q.Schriftfarbe_aktiv));
    b->auto_text = q.get_auto_text();
    return b;
}

// A touch text: its Objekt part and its text part in the controller fonts.
Objekt* Text_aus_Lirvo(const CAN_Text& quelle)
{
    return frei_umgewandelt<CAN_Qztech_Text>(quelle, [&](CAN_Qztech_Text& t) {
        uebernimm_Objekt(t, quelle);
        t.convert_from_Lirvo(quelle);
    });
}

// An interface-device text: its Objekt part (lock level as it is) and its
// text part in the controller fonts.
Objekt* Text_aus_Pontor(const Pontor_Obj& quelle)
{
    return frei_umgewandelt<CAN_Qztech_Text>(quelle, [&](CAN_Qztech_Text& t) {
        uebernimm_Objekt(t, quelle);
        t.convert_from_Pontor(quelle);
    });
}

// A touch value: the text part as a touch text's, its bus words, and a locked
// value locked for all.
Objekt* Wert_aus_Lirvo(const CAN_Obj& quelle)
{
    return frei_umgewandelt<CAN_Qztech_Obj>(quelle, [&](CAN_Qztech_Obj& w) {
        uebernimm_Objekt(w, quelle);
        w.convert_from_Lirvo(quelle);
        static_cast<CAN_attributes&>(w) = static_cast<const CAN_attributes&>(quelle);
        if (w.Sperre == 1)
            w.Sperre = 3;
    });
}

// An interface-device value: the text as an interface-device text's, its bus
// words, the lock pair as one level and the plain-text mark 100 dropped.
Objekt* Wert_aus_Pontor(const CAN_Pontor_Obj& quelle)
{
    return frei_umgewandelt<CAN_Qztech_Obj>(quelle, [&](CAN_Qztech_Obj& w) {
        uebernimm_Objekt(w, quelle);
        w.convert_from_Pontor(quelle);
        static_cast<CAN_attributes&>(w) = static_cast<const CAN_attributes&>(quelle);
        w.Sperre = Reglersperre(quelle.Sperre, quelle.anw_sp);
        if (w.Sondertype == 100)
            w.Sondertype = 0;
    });
}

// An interface-device link area of the plain kind as a link area; the others
// have no controller counterpart.
Objekt* Link_aus_Pontor(const PontorLinkObj& quelle)
{
    if (quelle.get_Sondertype() != 0 || quelle.get_Mode() != 0)
        return nullptr;
    auto* link = new LinkObj();
    link->copy_from(quelle);
    return link;
}

// An interface device's value-dependent text of special type 0 or 100 as the
// controller's.
Objekt* Wechseltext_aus_Pontor(const Toggle_Text_Obj& q)
{
    return frei_umgewandelt<Toggle_Text_Qztech>(q, [&q](Toggle_Text_Qztech& z) { z.copy_from(q); });
}

const Objektkonverter_Eintrag objektkonverter[] = {
    {typeid(Button_Obj_Lirvo), MORSK, als_Objektkonverter<Button_Obj_Lirvo, Knopf_aus_Lirvo>},
    {typeid(Button_Obj_Pontor), MORSK, als_Objektkonverter<Button_Obj_Pontor, Knopf_aus_Pontor>},
    {typeid(CAN_Text), MORSK, als_Objektkonverter<CAN_Text, Text_aus_Lirvo>},
    {typeid(Pontor_Obj), MORSK, als_Objektkonverter<Pontor_Obj, Text_aus_Pontor>},
    {typeid(CAN_Obj), MORSK, als_Objektkonverter<CAN_Obj, Wert_aus_Lirvo>},
    {typeid(CAN_Pontor_Obj), MORSK, als_Objektkonverter<CAN_Pontor_Obj, Wert_aus_Pontor>},
    {typeid(PontorLinkObj), MORSK, als_Objektkonverter<PontorLinkObj, Link_aus_Pontor>},
    {typeid(Toggle_Text_Obj), MORSK, als_Objektkonverter<Toggle_Text_Obj, Wechseltext_aus_Pontor>},
};

// ---- pages ----

wxSize neue_Morsk_Seite(const wxSize&)
{
    return wxSize(MORSK_BREITE, MORSK_HOEHE);
}

const Konvertierung_Eintrag von_Lirvo(Richtung(1008, LIRVO, MORSK, wxTRANSLATE("Keine Lirvo-Seiten vorhanden."),
                                               Flaeche_Lirvo, neue_Morsk_Seite, ganze_Seite<Flaeche_Morsk>));
const Konvertierung_Eintrag von_Pontor(Richtung(1009, PONTOR, MORSK,
                                                wxTRANSLATE("Keine Online-Schema Pontor-Seiten vorhanden."),
                                                Flaeche_Pontor, neue_Morsk_Seite, ganze_Seite<Flaeche_Morsk>));

}  // namespace

wxSize konvertierung::Flaeche_Morsk(Anzeigeseite* seite)
{
    if (auto* m = dynamic_cast<Morsk_Seite*>(seite))
        return wxSize(m->get_Hintergrund_width(), m->get_Hintergrund_height());
    return Flaeche_Lirvo(seite);
}
