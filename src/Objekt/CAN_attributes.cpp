#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include <wx/xml/xml.h>

namespace {
// A stored bus-address placeholder is known and knowingly creates no object.
const Objektfabrik_Eintrag can_dummy_row("can_dummy", nullptr);
}

CAN_attributes::CAN_attributes(int32_t dat, int32_t fkt, int32_t typ, int32_t dev)
    : dat_numb(dat), fkt_id(fkt), fkt_typ(typ), dev_id(dev)
{
}

void CAN_attributes::scatter(Objektpuffer& buffer)
{
    for (int32_t v : {can_knoten, can_index, can_subindex, dat_numb, fkt_id, fkt_typ, dev_id,
                      anw_sp, show_unit, numb_comma})
        scatter_value(buffer, v);
}

void CAN_attributes::gather(const Objektpuffer& buffer, size_t& cursor)
{
    for (int32_t* v : {&can_knoten, &can_index, &can_subindex, &dat_numb, &fkt_id, &fkt_typ,
                       &dev_id, &anw_sp, &show_unit, &numb_comma})
        gather_value(buffer, *v, cursor);
}

void CAN_attributes::save_xml(wxXmlNode* element, bool, const wxString&, Vorlagendaten*)
{
    add_xml_int(element, "can_knoten", can_knoten);
    add_xml_int(element, "can_index", can_index);
    add_xml_int(element, "can_subindex", can_subindex);
    add_xml_int(element, "dat_numb", dat_numb);
    add_xml_int(element, "fkt_id", fkt_id);
    add_xml_int(element, "fkt_typ", fkt_typ);
    add_xml_int(element, "dev_id", dev_id);
    add_xml_int(element, "anw_sp", anw_sp);
    add_xml_int(element, "show_unit", show_unit);
    add_xml_int(element, "numb_comma", numb_comma);
}

void CAN_attributes::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    read_xml_int(element, "can_knoten", can_knoten);
    read_xml_int(element, "can_index", can_index);
    read_xml_int(element, "can_subindex", can_subindex);
    read_xml_int(element, "dev_id", dev_id);
    read_xml_int(element, "anw_sp", anw_sp);
    read_xml_int(element, "dat_numb", dat_numb);
    read_xml_int(element, "fkt_id", fkt_id);
    read_xml_int(element, "fkt_typ", fkt_typ);
    // Older files: "einheit_zeigen", then "Einheit"; a later present name wins.
    read_xml_int(element, "einheit_zeigen", show_unit);
    read_xml_int(element, "Einheit", show_unit);
    read_xml_int(element, "show_unit", show_unit);
    read_xml_int(element, "numb_comma", numb_comma);
}

bool CAN_attributes::read_xml_int(const wxXmlNode* element, const wxString& name, int32_t& target)
{
    return ::read_xml_int(element, name, target);
}

void can_dummy::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                         Vorlagendaten* vorlage)
{
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "can_dummy");
}

void can_dummy::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                         Objekt_Ladekontext* kontext)
{
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    Objekt::load_xml(element, basis_pfad, flag, kontext);
}

Objekt* can_dummy::clone()
{
    return new can_dummy(*this);
}
