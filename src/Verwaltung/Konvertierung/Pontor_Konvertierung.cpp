// What the interface device's pages make of the touch display's and the
// controller's objects, and the conversions of touch and controller pages into
// interface-device pages.
#include "Verwaltung/Konvertierung/Konvertierungshilfen.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenkonvertierung.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Basis/uebersetzt.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektkonvertierung.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "font/Geraetefarben.h"
#include <wx/bitmap.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

using namespace konvertierung;

// ---- objects ----

// The parts both source families share: the Objekt part, alignments, type,
// scheme and colours, bus words, texts and the text colours.
template <class Quelle>
void uebernimm_Button(Button_Obj_Pontor& b, const Quelle& q, int32_t align_aktiv, uint32_t farbe_aktiv,
                      uint32_t schrift, uint32_t schrift_aktiv)
{
    static_cast<Objekt&>(b) = static_cast<const Objekt&>(q);
    b.next = nullptr;
    b.align = q.align;
    b.ausrichtung_aktiv = align_aktiv;
    uebernimm_Knopffarben(b, q);
    b.m_farbschema = q.m_farbschema;
    b.can_knoten = q.can_knoten;
    b.can_index = q.can_index;
    b.can_subindex = q.can_subindex;
    b.dev_id = q.dev_id;
    b.fkt_id = q.fkt_id;
    b.fkt_typ = q.fkt_typ;
    b.dat_numb = q.dat_numb;
    b.font_colour = rgb565_zu_RGB_Wort(uint16_t(q.font_colour));
    b.Schriftfarbe_aktiv = int32_t(rgb565_zu_RGB_Wort(uint16_t(farbe_aktiv)));
    b.Text = q.Text;
    b.Text2 = q.Text2;
    b.set_font_desc(truetype_for_pixel_font(schrift));
    b.Schriftart_aktiv = truetype_for_pixel_font(schrift_aktiv);
    b.auto_text = q.auto_text;
}

// A touch or controller button: its Objekt part with the lock level mapped
// onto the pair Sperre / anw_sp, texts, alignments, type, scheme and colours,
// bus words, the RGB565 text colours widened and the pixel fonts as TrueType
// fonts of the same height.
Objekt* Knopf_aus_Lirvo(const Button_Obj_Lirvo& q)
{
    auto* b = new Button_Obj_Pontor();
    uebernimm_Button(*b, q, q.get_align_aktiv(), uint32_t(q.get_font_colour_aktiv()), q.get_pixel_font_or_0(),
                     uint32_t(q.get_font_aktiv()));
    // The touch display knows only free and locked: a locked button stays
    // locked for the users.
    if (b->Sperre != 0 && b->Sperre != 10) {
        b->Sperre = 0;
        b->anw_sp = 1;
    }
    return b;
}

Objekt* Knopf_aus_Morsk(const Button_Obj_Morsk& q)
{
    auto* b = new Button_Obj_Pontor();
    uebernimm_Button(*b, q, q.get_align_aktiv(), uint32_t(q.get_font_colour_aktiv()), q.get_pixel_font(),
                     uint32_t(q.get_font_aktiv()));
    if (b->Sperre == 1) {
        b->Sperre = 0;
        b->anw_sp = 1;
    } else if (b->Sperre > 1 && b->Sperre != 10) {
        b->Sperre = 1;
    }
    return b;
}

// The Objekt part (lock level included) and the converted text part of a
// touch or controller text.
void uebernimm_Text(Pontor_Obj& t, const CAN_Text& quelle)
{
    static_cast<Objekt&>(t) = static_cast<const Objekt&>(quelle);
    t.next = nullptr;
    const Text_Basis_Lirvo teil = quelle;
    t.convert_from_Lirvo(teil);
    t.Einheit = quelle.einheit_zeigen;
}

void uebernimm_Text(Pontor_Obj& t, const CAN_Qztech_Text& quelle)
{
    static_cast<Objekt&>(t) = static_cast<const Objekt&>(quelle);
    t.next = nullptr;
    const Text_Basis_Qztech teil = quelle;
    t.convert_from_Qztech(teil);
}

template <class Quelle>
Objekt* Text_aus(const Quelle& quelle)
{
    return frei_umgewandelt<Pontor_Obj>(quelle, [&](Pontor_Obj& t) { uebernimm_Text(t, quelle); });
}

// The lock pair from another family's lock level; negative levels stay.
void uebernimm_Sperre(CAN_Pontor_Obj& w, int32_t sperre)
{
    if (sperre < 0)
        return;
    if (sperre == 0 || sperre == 10) {
        w.Sperre = sperre;
        w.anw_sp = 0;
    } else if (sperre == 1) {
        w.Sperre = 0;
        w.anw_sp = 1;
    } else {
        w.Sperre = 1;
        w.anw_sp = 0;
    }
}

// A touch or controller value: the text object as a text converts, the bus
// words copied, the lock level mapped onto the pair (1 locked for users, 2 and
// above locked for all) and the plain-text mark 100 dropped.
template <class Quelle>
Objekt* Wert_aus(const Quelle& quelle)
{
    return frei_umgewandelt<CAN_Pontor_Obj>(quelle, [&](CAN_Pontor_Obj& w) {
        uebernimm_Text(w, quelle);
        static_cast<CAN_attributes&>(w) = static_cast<const CAN_attributes&>(quelle);
        uebernimm_Sperre(w, quelle.Sperre);
        if (w.Sondertype == 100)
            w.Sondertype = 0;
    });
}

// A touch link area as an interface-device link area; page-turn links keep
// their kind. Null for other kinds.
Objekt* Link_aus(const LinkObj& l)
{
    PontorLinkObj* neu = nullptr;
    switch (l.get_Sondertype()) {
    case 0: neu = new PontorLinkObj(); break;
    case 102: neu = PontorLinkObj::PontorLinkObj_values(uebersetzt("Seite vor")); break;
    case 103: neu = PontorLinkObj::PontorLinkObj_values(uebersetzt("Seite zurück")); break;
    default: return nullptr;
    }
    neu->set_Mode(0);
    neu->copy_from(l);
    return neu;
}

// A controller's value-dependent text of special type 0 or 100 as the
// interface device's.
Objekt* Wechseltext_aus_Morsk(const Toggle_Text_Qztech& q)
{
    return frei_umgewandelt<Toggle_Text_Obj>(q, [&q](Toggle_Text_Obj& z) { z.copy_from(q); });
}

const Objektkonverter_Eintrag objektkonverter[] = {
    {typeid(Button_Obj_Lirvo), PONTOR, als_Objektkonverter<Button_Obj_Lirvo, Knopf_aus_Lirvo>},
    {typeid(Button_Obj_Morsk), PONTOR, als_Objektkonverter<Button_Obj_Morsk, Knopf_aus_Morsk>},
    {typeid(CAN_Text), PONTOR, als_Objektkonverter<CAN_Text, Text_aus<CAN_Text>>},
    {typeid(CAN_Qztech_Text), PONTOR, als_Objektkonverter<CAN_Qztech_Text, Text_aus<CAN_Qztech_Text>>},
    // The file choice is a controller text to every other family.
    {typeid(Qztech_Sel_File), PONTOR, als_Objektkonverter<CAN_Qztech_Text, Text_aus<CAN_Qztech_Text>>},
    {typeid(CAN_Obj), PONTOR, als_Objektkonverter<CAN_Obj, Wert_aus<CAN_Obj>>},
    {typeid(CAN_Qztech_Obj), PONTOR, als_Objektkonverter<CAN_Qztech_Obj, Wert_aus<CAN_Qztech_Obj>>},
    {typeid(LinkObj), PONTOR, als_Objektkonverter<LinkObj, Link_aus>},
    {typeid(Toggle_Text_Qztech), PONTOR, als_Objektkonverter<Toggle_Text_Qztech, Wechseltext_aus_Morsk>},
};

// ---- pages ----

// The controller's pages grow threefold on the interface device.
wxSize dreifach(const wxSize& flaeche)
{
    return wxSize(3 * flaeche.x, 3 * flaeche.y);
}

// The controller background as the first object of an interface-device page:
// the project's picture bytes as they are, else the composed background.
Objekt* Hintergrundobjekt(Projekt& quelle, const wxSize& aufloesung)
{
    Hintergrundverwaltung& h = *quelle.get_Hintergrundverwaltung();
    h.bereite();
    Pic_Obj bild;
    bild.x_l = bild.y_o = 0;
    bild.x_r = aufloesung.x;
    bild.y_u = aufloesung.y;
    bool gelesen = false;
    if (!quelle.get_GlobaleEinstellungen()->qz_background.empty() && !h.Bilddaten.empty()) {
        wxLogNull still;
        wxMemoryInputStream in(h.Bilddaten.data(), h.Bilddaten.size());
        gelesen = bild.load_Image_stream(in, bild.image, &bild.is_svg, true, &bild.image_data) && bild.image.IsOk();
    }
    Objekt* o = nullptr;
    if (gelesen) {
        o = bild.clone();
    } else {
        Pic_Obj eingebettet(
            wxBitmap(h.Hintergrund.IsOk() ? h.Hintergrund : Hintergrundverwaltung::eingebauter_Hintergrund(), -1, 1.0));
        o = eingebettet.clone();
    }
    o->set_Selectable(0);
    o->x_l = o->y_o = 0;
    o->x_r = aufloesung.x;
    o->y_u = aufloesung.y;
    return o;
}

// The controller's texts keep their size on the threefold page; their fonts
// grow by this factor.
constexpr float Schriftfaktor = 2.4f;

void Schriften_vergroessern(Anzeigeseite* ziel, Objekt* erstes)
{
    if (auto* p = dynamic_cast<Pontor_Seite*>(ziel))
        scale_Pontor_Fonts(p, erstes, Schriftfaktor);
}

Konvertierung aus_Morsk()
{
    Konvertierung k = Richtung(1005, MORSK, PONTOR, wxTRANSLATE("Keine Morsk-Seiten vorhanden."), Flaeche_Morsk,
                               dreifach, ganze_Seite<Flaeche_Pontor>);
    k.erstes_Objekt = Hintergrundobjekt;
    k.nach_dem_Einfuegen = Schriften_vergroessern;
    return k;
}

const Konvertierung_Eintrag von_Morsk(aus_Morsk());
const Konvertierung_Eintrag von_Lirvo(Richtung(1007, LIRVO, PONTOR, wxTRANSLATE("Keine Lirvo-Seiten vorhanden."),
                                               Flaeche_Lirvo, Lirvo_Bildschirm, ganze_Seite<Flaeche_Pontor>));

}  // namespace

wxSize konvertierung::Flaeche_Pontor(Anzeigeseite* seite)
{
    if (auto* p = dynamic_cast<Pontor_Seite*>(seite))
        return wxSize(p->get_Resolution_X(), p->get_Resolution_Y());
    return Flaeche_Lirvo(seite);
}
