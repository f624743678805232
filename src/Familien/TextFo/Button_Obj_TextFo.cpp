#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Buttonteil_Felder.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include <wx/xml/xml.h>

namespace {
}  // namespace

// The two forms keep the button's own fields in different orders: each field
// stands where its form has it. The text line reads without a context.
const Zusammensetzung<Button_Obj_TextFo> Button_Obj_TextFo::zusammensetzung(
    Objektklasse<Button_Obj_TextFo>("Button_Obj_TextFo", Dragnummer(32)),
    Knopfteile<Button_Obj_TextFo>(Teil<Button_Obj_TextFo>::mit_Eigenschaften_von<Text_Obj_TextFo>(
                                      Teil<Button_Obj_TextFo>::nur_XML(
                                          [](XmlZiel e, Button_Obj_TextFo& k, const Xml_Schreibort& o) {
                                              k.Text_Obj_TextFo::save_xml(e, false, o.basis_pfad, o.vorlage);
                                          },
                                          [](XmlKnoten e, Button_Obj_TextFo& k, const Xml_Leseort& o) {
                                              k.Text_Obj_TextFo::load_xml(e, o.basis_pfad, o.flag, nullptr);
                                          }),
                                      Ablage::nur_XML),
                                  {Teil<Button_Obj_TextFo>::Basis<Text_Basis_Qztech>(Ablage::nur_Puffer)},
                                  {
                                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_Puffer},
                                      {"align_aktiv", &Button_Obj_TextFo::align_aktiv, Ablage::nur_Puffer},
                                      {"font_aktiv", &Button_Obj_TextFo::font_aktiv},
                                      {"align_aktiv", &Button_Obj_TextFo::align_aktiv, Ablage::nur_XML},
                                      {"Text2", &Buttonteil::Text2},
                                      {"auto_text", &Buttonteil::auto_text, Ablage::nur_XML},
                                      {"changeable", &Objekt::Sperre, Ablage::nur_XML},
                                  }));

Button_Obj_TextFo::Button_Obj_TextFo()
{
    align = 1;
    x_l = 0;
    x_r = 124;
    shown_x_l = 0;
    shown_x_r = 124;
}

Button_Obj_TextFo* Button_Obj_TextFo::Button_Obj_TextFo_values(int knoten, int index, int subindex,
                                                               const wxString& bezeichnung, int, int dev, int, int typ,
                                                               int dat, int fkt, int fkt_t)
{
    auto* b = new Button_Obj_TextFo();
    b->Bezeichnung = bezeichnung;
    b->binde_Prototyp(typ, knoten, index, subindex, dat, fkt, fkt_t, dev);
    b->align = 2;
    b->align_aktiv = 2;
    return b;
}

void Button_Obj_TextFo::draw(wxDC& dc, bool selected, bool, bool)
{
    draw_Text_line(dc, selected, true, gueltig == 0, aktuell == 0);
}

ZUSAMMENSETZUNG_FORMEN(Button_Obj_TextFo)

bool Button_Obj_TextFo::has_Menuepunkt(Menuepunkt punkt)
{
    if (punkt == Menuepunkt::Selektierbar || punkt == Menuepunkt::Vordergrund || punkt == Menuepunkt::Hintergrund)
        return false;
    return ist_Sperrstufe(punkt) || punkt == Menuepunkt::Im_Baum_suchen || Text_Obj_TextFo::has_Menuepunkt(punkt);
}

wxString Button_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return uebersetzt("Schaltfläche");
}

int Button_Obj_TextFo::get_record_typ() const
{
    switch (m_typ) {
    case 3:
    case 5: return 4;
    case 4: return 5;
    case 6: return 9;
    default: return 3;
    }
}
