// What the touch display's pages make of the controller's and the interface
// device's objects, and the conversions of controller and interface-device
// pages into touch pages.
#include "Verwaltung/Konvertierung/Konvertierungshilfen.h"
#include "Verwaltung/Seitenkonvertierung.h"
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
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "font/Geraetefarben.h"
#include <wx/intl.h>

namespace {

using namespace konvertierung;

// ---- objects ----

// The Objekt part and the text part of a controller text in the touch family.
void uebernimm_Text(CAN_Text& ziel, const CAN_Qztech_Text& quelle)
{
    static_cast<Objekt&>(ziel) = static_cast<const Objekt&>(quelle);
    ziel.next = nullptr;
    ziel.convert_from_Qztech(quelle);
    ziel.Seitentyp = 0;
}

void uebernimm_Adresse(CAN_attributes& ziel, const CAN_attributes& quelle)
{
    ziel = quelle;
}

// The Objekt part and the text part of an interface-device text in the touch
// family; the touch display locks a value for users or not at all.
void uebernimm_Text(CAN_Text& ziel, const Pontor_Obj& quelle, int32_t anw_sp)
{
    static_cast<Objekt&>(ziel) = static_cast<const Objekt&>(quelle);
    ziel.next = nullptr;
    ziel.convert_from_Pontor(quelle);
    ziel.Seitentyp = 0;
    if (ziel.Sperre == 1 || (ziel.Sperre == 0 && anw_sp == 1))
        ziel.Sperre = 1;
}

// The button fields both foreign families share.
template <class Quelle>
void uebernimm_Button(Button_Obj_Lirvo& b, const Quelle& q)
{
    uebernimm_Adresse(b, q);
    uebernimm_Knopffarben(b, q);
    b.m_farbschema = q.m_farbschema;
    b.Text2 = q.Text2;
    b.auto_text = q.auto_text;
}

// A button takes any special type; texts and values only 0 and 100.
Objekt* Knopf_aus_Pontor(const Button_Obj_Pontor& q)
{
    auto* b = new Button_Obj_Lirvo();
    uebernimm_Text(*b, q, q.anw_sp);
    uebernimm_Button(*b, q);
    b->font_size_a = Text_Basis_Lirvo::font_from_TrueType(q.Schriftart_aktiv);
    b->font_colour_a = RGB_Wort_zu_rgb565(uint32_t(q.Schriftfarbe_aktiv));
    b->align_aktiv = q.ausrichtung_aktiv;
    return b;
}

Objekt* Knopf_aus_Morsk(const Button_Obj_Morsk& q)
{
    auto* b = new Button_Obj_Lirvo();
    uebernimm_Text(*b, q);
    uebernimm_Button(*b, q);
    b->font_size_a = Text_Basis_Lirvo::font_from_Qztech(uint32_t(q.font_aktiv));
    b->font_colour_a = uint32_t(q.font_colour_aktiv);
    b->align_aktiv = q.align_aktiv;
    return b;
}

Objekt* Wert_aus_Pontor(const CAN_Pontor_Obj& w)
{
    return frei_umgewandelt<CAN_Obj>(w, [&](CAN_Obj& v) {
        uebernimm_Text(v, w, w.anw_sp);
        uebernimm_Adresse(v, w);
        if (v.Sondertype == 100)
            v.Sondertype = 0;
    });
}

Objekt* Text_aus_Pontor(const Pontor_Obj& text)
{
    return frei_umgewandelt<CAN_Text>(text, [&](CAN_Text& t) { uebernimm_Text(t, text, 0); });
}

Objekt* Wert_aus_Morsk(const CAN_Qztech_Obj& w)
{
    return frei_umgewandelt<CAN_Obj>(w, [&](CAN_Obj& v) {
        uebernimm_Text(v, w);
        uebernimm_Adresse(v, w);
    });
}

Objekt* Text_aus_Morsk(const CAN_Qztech_Text& text)
{
    return frei_umgewandelt<CAN_Text>(text, [&](CAN_Text& t) { uebernimm_Text(t, text); });
}

// An interface-device link area of the plain kind as a link area named "Link";
// the others have no touch counterpart.
Objekt* Link_aus_Pontor(const PontorLinkObj& pl)
{
    if (pl.get_Sondertype() != 0 || pl.get_Mode() != 0)
        return nullptr;
    auto* link = new LinkObj();
    link->set_Bezeichnung(wxGetTranslation("Link"));
    link->copy_from(pl);
    return link;
}

// The touch display has no value-dependent text: it has no converter.
const Objektkonverter_Eintrag objektkonverter[] = {
    {typeid(Button_Obj_Pontor), LIRVO, als_Objektkonverter<Button_Obj_Pontor, Knopf_aus_Pontor>},
    {typeid(Button_Obj_Morsk), LIRVO, als_Objektkonverter<Button_Obj_Morsk, Knopf_aus_Morsk>},
    {typeid(CAN_Pontor_Obj), LIRVO, als_Objektkonverter<CAN_Pontor_Obj, Wert_aus_Pontor>},
    {typeid(Pontor_Obj), LIRVO, als_Objektkonverter<Pontor_Obj, Text_aus_Pontor>},
    {typeid(CAN_Qztech_Obj), LIRVO, als_Objektkonverter<CAN_Qztech_Obj, Wert_aus_Morsk>},
    {typeid(CAN_Qztech_Text), LIRVO, als_Objektkonverter<CAN_Qztech_Text, Text_aus_Morsk>},
    // The file choice is a controller text to every other family.
    {typeid(Qztech_Sel_File), LIRVO, als_Objektkonverter<CAN_Qztech_Text, Text_aus_Morsk>},
    {typeid(PontorLinkObj), LIRVO, als_Objektkonverter<PontorLinkObj, Link_aus_Pontor>},
};

// ---- pages ----

// The touch page keeps the controller page's aspect ratio.
wxRect im_Seitenverhaeltnis(const wxSize& a, Anzeigeseite*)
{
    const int hoehe = a.x > 0 ? int((long double)LIRVO_BREITE / a.x * a.y) : LIRVO_HOEHE;
    return wxRect(0, 0, LIRVO_BREITE, hoehe);
}

const Konvertierung_Eintrag von_Morsk(Richtung(1006, MORSK, LIRVO, wxTRANSLATE("Keine Morsk-Seiten vorhanden."),
                                               Flaeche_Morsk, Lirvo_Bildschirm, im_Seitenverhaeltnis));
const Konvertierung_Eintrag von_Pontor(Richtung(1010, PONTOR, LIRVO,
                                                wxTRANSLATE("Keine Online-Schema Pontor-Seiten vorhanden."),
                                                Flaeche_Pontor, Lirvo_Bildschirm, ganze_Seite<Flaeche_Lirvo>));

}  // namespace

wxSize konvertierung::Flaeche_Lirvo(Anzeigeseite*)
{
    return wxSize(LIRVO_BREITE, LIRVO_HOEHE);
}
