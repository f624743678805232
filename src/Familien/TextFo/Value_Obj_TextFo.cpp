#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Objekt/Zusammensetzung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include <wx/xml/xml.h>

namespace {
// After the bus attributes; the binary form carries the texts with the text
// part and the lock level with the Objekt part. Prefix and suffix go to the
// translation, 15 characters each.
const Feld<Value_Obj_TextFo> wert_felder[] = {
    {"VorText", &Value_Obj_TextFo::VorText, Ablage::nur_XML, Uebersetzbar{15}},
    {"NachText", &Value_Obj_TextFo::NachText, Ablage::nur_XML, Uebersetzbar{15}},
    {"changeable", &Value_Obj_TextFo::Sperre, Ablage::nur_XML},
};
const Feldliste<Value_Obj_TextFo> wert_liste(wert_felder);

}  // namespace

const Zusammensetzung<Value_Obj_TextFo> Value_Obj_TextFo::zusammensetzung(
    Objektklasse<Value_Obj_TextFo>("Value_Obj_TextFo", Dragnummer(31)),
    // The text stands for the value ("XXX"): it is not translated.
    {Teil<Value_Obj_TextFo>::Basis<Objekt>(), Teil<Value_Obj_TextFo>(textfelder).nicht_uebersetzt(),
     Teil<Value_Obj_TextFo>::Basis<Text_attributes>(Ablage::nur_Puffer),
     Teil<Value_Obj_TextFo>::Basis<CAN_attributes>(), Teil<Value_Obj_TextFo>(wert_liste)},
    // After the text line's keys; the bus attributes carry other keys in
    // other classes.
    {{"Value_Obj_TextFo_prop_numb_comma", &CAN_attributes::numb_comma, Formatzahl::abgeschnitten},
     {"Value_Obj_TextFo_prop_show_unit", &CAN_attributes::show_unit, Formatzahl::abgeschnitten}});

ZUSAMMENSETZUNG_KLASSE_FORMEN(Value_Obj_TextFo)
ZUSAMMENSETZUNG_FORMAT(Value_Obj_TextFo)
ZUSAMMENSETZUNG_UEBERSETZUNG(Value_Obj_TextFo)

Value_Obj_TextFo::Value_Obj_TextFo(const wxString& bezeichnung, const wxString& simple, int sperre,
                                   const CAN_attributes& wert)
    : CAN_attributes(wert)
{
    Bezeichnung = bezeichnung;
    simple_bez = simple;
    Sperre = sperre;
    Text = "XXX";
    align = 1;
}

Value_Obj_TextFo* Value_Obj_TextFo::Value_Obj_TextFo_values(int knoten, int index, int subindex,
                                                            const wxString& bezeichnung, int sperre, int dev,
                                                            const wxString& simple, int dat, int fkt, int fkt_t)
{
    return new Value_Obj_TextFo(bezeichnung, simple, sperre,
                                CAN_attributes(knoten, index, subindex, dat, fkt, fkt_t, dev));
}

void Value_Obj_TextFo::draw(wxDC& dc, bool selected, bool, bool)
{
    draw_Text_line(dc, selected, false, gueltig == 0, aktuell == 0);
}

bool Value_Obj_TextFo::has_Menuepunkt(Menuepunkt punkt)
{
    if (punkt == Menuepunkt::Selektierbar || punkt == Menuepunkt::Vordergrund || punkt == Menuepunkt::Hintergrund)
        return false;
    return ist_Sperrstufe(punkt) || punkt == Menuepunkt::Im_Baum_suchen || Text_Obj_TextFo::has_Menuepunkt(punkt);
}

wxString Value_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return Sperre == 10 ? uebersetzt("nicht änderbarer Wert") : uebersetzt("änderbarer Wert");
}
