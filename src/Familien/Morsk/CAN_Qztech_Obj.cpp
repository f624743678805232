#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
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

void CAN_Qztech_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc);
    draw_Rahmen(dc, selected, shift, alt_oder_raster, alt_oder_raster && !shift);
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, shown_x_l + 3, y_o + 5, *this);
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
