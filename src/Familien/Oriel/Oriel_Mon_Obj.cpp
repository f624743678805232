/*
 * Defines how monitoring texts and live values are stored, drawn and copied. Both classes share
 * one composition part for the text object's own keys, and the live value appends its two numbers
 * after it. Drawing is inherited by the live value, while each class clones itself.
 */
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Formen.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/xml/xml.h>

namespace {
// The XML form leaves "Analog_Digital" out for the sample time and reads it
// whenever it is there.
const Feld<Oriel_Mon_Obj> analog_digital("Analog_Digital", &Oriel_Mon_Obj::Analog_Digital);

// The second number is kept out of XML, so a value loaded from a project file has 0 there, while a
// dragged one keeps it.
const Feld<CAN_Oriel_Mon_Obj> wert_felder[] = {
    {"Oriel_Mon_Val", &CAN_Oriel_Mon_Obj::Oriel_Mon_Val},
    {"Oriel_Mon_Val2", &CAN_Oriel_Mon_Obj::Oriel_Mon_Val2, Ablage::nur_Puffer},
};
const Feldliste<CAN_Oriel_Mon_Obj> wert_liste(wert_felder);
}  // namespace

// This specialisation has to precede the explicit instantiation below, which would otherwise
// instantiate the generic member. It also has to stay below the field objects and above the two
// compositions, since these namespace-scope objects are initialised in file order. The binary form
// carries Analog_Digital for every special type; only XML makes it conditional, so type 100 writes
// the attribute and type 6 does not.
template <>
const Zusammensetzung<Oriel_Mon_Obj> Webtext_Obj<Oriel_Mon_Obj>::eigenteil = Webtext_Eigenteil<Oriel_Mon_Obj>({
    {"Analog_Digital", &Oriel_Mon_Obj::Analog_Digital, Ablage::nur_Puffer},
    Teil<Oriel_Mon_Obj>::nur_XML(
        [](XmlZiel e, Oriel_Mon_Obj& o, const Xml_Schreibort&) {
            if (o.Sondertype != Oriel_Mon_Obj::ABTASTZEIT)
                analog_digital.schreibe_xml(e, o);
        },
        [](XmlKnoten e, Oriel_Mon_Obj& o, const Xml_Leseort&) { analog_digital.lies_xml(e, o); })
        .mit_Eigenschaft(analog_digital),
});
template class Webtext_Obj<Oriel_Mon_Obj>;

const Zusammensetzung<Oriel_Mon_Obj> Oriel_Mon_Obj::zusammensetzung = Webtext_Zusammensetzung<Oriel_Mon_Obj>(
    Objektklasse<Oriel_Mon_Obj>("Oriel_Mon_Obj", Dragnummer(12), "Oriel_Mon_OBJ"), eigenteil);
const Zusammensetzung<CAN_Oriel_Mon_Obj> CAN_Oriel_Mon_Obj::zusammensetzung =
    Webtext_Zusammensetzung<CAN_Oriel_Mon_Obj>(
        Objektklasse<CAN_Oriel_Mon_Obj>("CAN_Oriel_Mon_Obj", Dragnummer(11)), eigenteil,
        {Teil<CAN_Oriel_Mon_Obj>(wert_liste)});

ZUSAMMENSETZUNG_FORMEN(Oriel_Mon_Obj)
ZUSAMMENSETZUNG_FORMEN(CAN_Oriel_Mon_Obj)

Oriel_Mon_Obj* Oriel_Mon_Obj::Oriel_Mon_Obj_syntax(const wxString& bezeichnung, const wxString& text,
                                                   const wxString& syntax, const wxString& syntax2)
{
    return Prototyp<Oriel_Mon_Obj>(bezeichnung, text, syntax, syntax2);
}

void Oriel_Mon_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, Webtext_Label(*this, alt_oder_raster), alt_oder_raster);
}

void Oriel_Mon_Obj::draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position)
{
    // The monitoring page marks no drop target.
    const bool mark = drop_mark;
    // The flag is cleared only for the drawing call and put back afterwards, so the object's drop
    // state survives a repaint.
    drop_mark = false;
    // A link keeps its target in NachText, so it bypasses the composed display text and shows Text
    // alone.
    zeichne_Webtext(dc, *this, *this, Sondertype == LINK ? Text : get_Anzeigetext(), selected, shift, label, position,
                    true);
    drop_mark = mark;
}

Objekt* Oriel_Mon_Obj::clone()
{
    return new Oriel_Mon_Obj(*this);
}

int Oriel_Mon_Obj::get_Position_mode()
{
    return -1;
}

// ---------------------------------------------------------------- the value

CAN_Oriel_Mon_Obj* CAN_Oriel_Mon_Obj::CAN_Oriel_Mon_Obj_tree(int val, int val2, const wxString& syntax,
                                                             const wxString& bezeichnung, const wxString& text)
{
    auto* w = Prototyp<CAN_Oriel_Mon_Obj>(bezeichnung, text, syntax);
    // The prototype helper takes only the text properties, so the numbers are set afterwards.
    w->Oriel_Mon_Val = val;
    w->Oriel_Mon_Val2 = val2;
    return w;
}

Objekt* CAN_Oriel_Mon_Obj::clone()
{
    // Without this override the inherited clone would create a plain Oriel_Mon_Obj and lose both
    // numbers.
    return new CAN_Oriel_Mon_Obj(*this);
}
