/*
 * Data objects for two kinds of tree item, both built on Objekt: datObjekt adds a file path,
 * fktObjekt a data-file name and the CAN attributes of a function. Each save or load runs the base
 * part first and then adds the class's own fields. datObjekt also has a binary form, which
 * create_from_binary reads back.
 */
#include "Trees/Baumobjekte.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include <wx/xml/xml.h>

namespace {
// The maker ignores the XML node and returns a default object; Pfad is read by load_xml.
const Objektfabrik_Eintrag dat_row("datObjekt", [](XmlKnoten) { return datObjekt::datObjekt_default(); });
// Function items are written with the trees' own data but never made from a page.
const Objektfabrik_Eintrag fkt_row("fktObjekt", nullptr);
// Accepted on receipt, never sent.
const Dragformat_Empfang<datObjekt> dat_drag(4, "datObjekt");
}

datObjekt::datObjekt(const wxString& pfad, const wxString& bezeichnung, int numb, int knoten, int dev)
    : Objekt(0, 0, 0, 0, bezeichnung, nullptr), Pfad(pfad), dat_numb(numb), can_knoten(knoten), dev_id(dev)
{
}

// Only Pfad follows the base data; dat_numb, can_knoten and dev_id are not appended here.
void datObjekt::scatter(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    scatter_string(buffer, Pfad);
}

void datObjekt::gather(const Objektpuffer& buffer, size_t& cursor)
{
    // Must read in the order scatter writes: the shared cursor has to stand behind the base data
    // before Pfad is read.
    Objekt::gather(buffer, cursor);
    gather_string(buffer, Pfad, cursor);
}

datObjekt* datObjekt::create_from_binary(const Objektpuffer& buffer)
{
    // Allocated with new and returned as a raw pointer, so the caller has to take ownership.
    auto* d = new datObjekt();
    size_t cursor = 0;
    d->gather(buffer, cursor);
    return d;
}

void datObjekt::save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    // The base gets false for top_level; the type name is added below, once, by the class itself.
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    element->AddAttribute("Pfad", Pfad);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "datObjekt");
}

void datObjekt::load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    read_xml_string(element, "Pfad", Pfad);
}

fktObjekt::fktObjekt(const wxString& bezeichnung, const wxString& datei, int numb, int id, int typ, int subindex,
                     int knoten, int dev)
    : Objekt(0, 0, 0, 0, bezeichnung, nullptr), dat_file(datei)
{
    dat_numb = numb;
    fkt_id = id;
    fkt_typ = typ;
    can_subindex = subindex;
    can_knoten = knoten;
    dev_id = dev;
    // No index is passed in, so each function item starts with -1, while subindex and node come
    // from the caller.
    can_index = -1;
}

void fktObjekt::save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    CAN_attributes::save_xml(element, false, basis_pfad, vorlage);
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    element->AddAttribute("dat_file", dat_file);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "fktObjekt");
}

void fktObjekt::load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext)
{
    CAN_attributes::load_xml(element, basis_pfad, flag, kontext);
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    read_xml_string(element, "dat_file", dat_file);
}
