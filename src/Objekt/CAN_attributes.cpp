#include "Objekt/CAN_attributes.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Formatzahl.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>

namespace {
// A stored bus-address placeholder is known and knowingly creates no object.
const Objektfabrik_Eintrag can_dummy_row("can_dummy", nullptr);

const Feld<CAN_attributes> can_felder[] = {
    {"can_knoten", &CAN_attributes::can_knoten},
    {"can_index", &CAN_attributes::can_index},
    {"can_subindex", &CAN_attributes::can_subindex},
    {"dat_numb", &CAN_attributes::dat_numb},
    {"fkt_id", &CAN_attributes::fkt_id},
    {"fkt_typ", &CAN_attributes::fkt_typ},
    {"dev_id", &CAN_attributes::dev_id},
    {"anw_sp", &CAN_attributes::anw_sp},
    // Older files: "einheit_zeigen", then "Einheit"; "show_unit" wins over both.
    {"show_unit", &CAN_attributes::show_unit, Altnamen::davor("einheit_zeigen", "Einheit")},
    {"numb_comma", &CAN_attributes::numb_comma},
};
const Feldliste<CAN_attributes> can_liste(can_felder);
}

CAN_attributes::CAN_attributes(int32_t dat, int32_t fkt, int32_t typ, int32_t dev)
    : dat_numb(dat), fkt_id(fkt), fkt_typ(typ), dev_id(dev)
{
}

CAN_attributes::CAN_attributes(int32_t knoten, int32_t index, int32_t subindex, int32_t dat, int32_t fkt,
                               int32_t typ, int32_t dev)
    : can_knoten(knoten), can_index(index), can_subindex(subindex), dat_numb(dat), fkt_id(fkt), fkt_typ(typ),
      dev_id(dev)
{
}

void CAN_attributes::scatter(Objektpuffer& buffer)
{
    can_liste.scatter(buffer, *this);
}

void CAN_attributes::gather(const Objektpuffer& buffer, size_t& cursor)
{
    can_liste.gather(buffer, *this, cursor);
}

void CAN_attributes::save_xml(XmlZiel element, bool, const wxString&, Vorlagendaten*)
{
    can_liste.save_xml(element, *this);
}

void CAN_attributes::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    can_liste.load_xml(element, *this);
}

std::optional<Eigenschaftswert> CAN_attributes::Eigenschaft(const char* name) const
{
    return Eigenschaft_in(can_liste, *this, name);
}

bool CAN_attributes::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    return setze_Eigenschaft_in(can_liste, *this, name, wert);
}

void CAN_attributes::save_Wertformat(Registry& reg, const char* praefix) const
{
    reg.write_string(wxString(praefix) + "_numb_comma", wxString::Format("%d", numb_comma));
    reg.write_string(wxString(praefix) + "_show_unit", wxString::Format("%d", show_unit));
}

void CAN_attributes::apply_Wertformat(Registry& reg, const char* praefix)
{
    lies_Formatzahl(reg, wxString(praefix) + "_numb_comma", numb_comma);
    lies_Formatzahl(reg, wxString(praefix) + "_show_unit", show_unit);
}

bool CAN_attributes::read_xml_int(XmlKnoten element, const wxString& name, int32_t& target)
{
    return ::read_xml_int(element, name, target);
}

bool CAN_attributes::read_xml_int(XmlKnoten element, const char* name, int32_t& target)
{
    return ::read_xml_int(element, name, target);
}

void can_dummy::save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                         Vorlagendaten* vorlage)
{
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "can_dummy");
}

void can_dummy::load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                         Objekt_Ladekontext* kontext)
{
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    Objekt::load_xml(element, basis_pfad, flag, kontext);
}

Objekt* can_dummy::clone()
{
    return new can_dummy(*this);
}
