#include "Objekt/CAN_Qztech_Obj.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/CAN_Obj.h"
#include "Objekt/CAN_Pontor_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
const Objektklasse<CAN_Qztech_Obj> wert_klasse("CAN_Qztech_Obj", 23, "CAN_Qztech_Obj");

}  // namespace

CAN_Qztech_Obj::CAN_Qztech_Obj(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev,
                               int, const wxString& simple, int dat, int fkt, int fkt_t)
    : CAN_Qztech_Text(0, 0, 50, 20, bezeichnung, sperre), CAN_attributes(dat, fkt, fkt_t, dev)
{
    can_knoten = knoten;
    can_index = index;
    can_subindex = subindex;
    simple_bez = simple;
    Text = "XXX";
}

CAN_Qztech_Obj* CAN_Qztech_Obj::from_CAN_Obj(const CAN_Obj& quelle)
{
    auto* w = new CAN_Qztech_Obj();
    static_cast<Objekt&>(*w) = static_cast<const Objekt&>(quelle);
    w->next = nullptr;
    w->convert_from_Lirvo(quelle);
    static_cast<CAN_attributes&>(*w) = static_cast<const CAN_attributes&>(quelle);
    if (w->Sperre == 1)
        w->Sperre = 3;
    return w;
}

// The controller's lock level for the interface device's pair of Sperre and
// anw_sp.
int32_t Reglersperre(int32_t sperre, int32_t anw_sp)
{
    if (sperre == 0)
        return anw_sp == 1 ? 1 : 0;
    return sperre == 1 ? 3 : sperre;
}

CAN_Qztech_Obj* CAN_Qztech_Obj::from_CAN_Pontor_Obj(const CAN_Pontor_Obj& quelle)
{
    auto* w = new CAN_Qztech_Obj();
    static_cast<Objekt&>(*w) = static_cast<const Objekt&>(quelle);
    w->next = nullptr;
    w->convert_from_Pontor(quelle);
    static_cast<CAN_attributes&>(*w) = static_cast<const CAN_attributes&>(quelle);
    w->Sperre = Reglersperre(quelle.Sperre, quelle.anw_sp);
    if (w->Sondertype == 100)
        w->Sondertype = 0;
    return w;
}

void CAN_Qztech_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster && !shift);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, shown_x_l + 3, y_o + 5, *this);
}

void fuelle_Wertfelder(MyMorsk_canobj_prop& dlg, const Text_attributes& t, const CAN_attributes& c)
{
    dlg.set_Text(t.Text);
    dlg.set_VorText(t.VorText);
    dlg.set_NachText(t.NachText);
    dlg.set_can_index(c.can_index);
    dlg.set_can_subindex(c.can_subindex);
    dlg.set_can_knoten(c.can_knoten);
    dlg.set_show_unit(c.show_unit);
    dlg.set_numb_comma(c.numb_comma);
}

void uebernimm_Wertfelder(Objektliste* liste, const MyMorsk_canobj_prop& dlg, Text_attributes& t,
                          CAN_attributes& c, bool& erste)
{
    Objekt::set_undoable_string(liste, t.Text, dlg.get_Text(), erste);
    Objekt::set_undoable_string(liste, t.VorText, dlg.get_VorText(), erste);
    Objekt::set_undoable_string(liste, t.NachText, dlg.get_NachText(), erste);
    Objekt::set_undoable_int(liste, c.can_knoten, dlg.get_can_knoten(), erste);
    Objekt::set_undoable_int(liste, c.can_subindex, dlg.get_can_subindex(), erste);
    Objekt::set_undoable_int(liste, c.can_index, dlg.get_can_index(), erste);
    // A flag other than 0 and 1 stays while the box shows it.
    if ((c.show_unit != 0) != dlg.get_show_unit())
        Objekt::set_undoable_int(liste, c.show_unit, dlg.get_show_unit() ? 1 : 0, erste);
    if (dlg.get_numb_comma() >= -1)
        Objekt::set_undoable_int(liste, c.numb_comma, dlg.get_numb_comma(), erste);
}

void CAN_Qztech_Obj::edit_properties(Objektliste* liste)
{
    MyMorsk_canobj_prop dlg(nullptr);
    dlg.set_dialog_mode(1);
    fuelle_Format(dlg);
    dlg.set_Text_max_length(128);
    dlg.set_VorText_NachText_max_length(15);
    fuelle_Wertfelder(dlg, *this, *this);
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Format(liste, dlg, erste);
    uebernimm_Wertfelder(liste, dlg, *this, *this, erste);
    set_Schrift(liste, dlg.get_font_size(), erste);
}

void CAN_Qztech_Obj::scatter_all(Objektpuffer& buffer)
{
    CAN_Qztech_Text::scatter_all(buffer);
    CAN_attributes::scatter(buffer);
}

CAN_Qztech_Obj* CAN_Qztech_Obj::create_from_binary(const Objektpuffer& buffer)
{
    CAN_Qztech_Obj obj;
    size_t cursor = 0;
    obj.gather_Textteil(buffer, cursor);
    obj.CAN_attributes::gather(buffer, cursor);
    return new CAN_Qztech_Obj(obj);
}

void CAN_Qztech_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    save_xml_Textteil(element, basis_pfad, vorlage);
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "CAN_Qztech_Obj");
}

void CAN_Qztech_Obj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext)
{
    load_xml_Textteil(element, basis_pfad, flag, kontext);
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
}

Objekt* CAN_Qztech_Obj::clone()
{
    return new CAN_Qztech_Obj(*this);
}

bool CAN_Qztech_Obj::has_Menuepunkt(int index)
{
    return (index >= 5 && index <= 9) || index == 23 || CAN_Qztech_Text::has_Menuepunkt(index);
}

void CAN_Qztech_Obj::save_Format()
{
    CAN_Qztech_Text::save_Format();
    Registry reg;
    save_Wertformat(reg, "CAN_Qztech_Obj_prop");
}

void CAN_Qztech_Obj::apply_Format()
{
    CAN_Qztech_Text::apply_Format();
    Registry reg;
    apply_Wertformat(reg, "CAN_Qztech_Obj_prop");
}

Uebersetzbare_Felder CAN_Qztech_Obj::uebersetzbare_Felder()
{
    return {{&VorText, 15}, {&NachText, 15}};
}
