#include "Objekt/LinkObj.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>

namespace {
const Objektklasse<LinkObj> linkobj_klasse("LinkObj", 5, "LinkObj");

// After the link part; the level is not part of the binary form.
const Feld<LinkObj> linkobj_felder[] = {
    {"Berechtigung", &LinkObj::Berechtigung, Ablage::nur_XML},
    {"PW_Digest", &LinkObj::PW_Digest},
};
const Feldliste<LinkObj> linkobj_liste(linkobj_felder);
}

void load_xml_altes_PW(const wxXmlNode* element, Link_PW_Digest& digest)
{
    wxString alt;
    if (!element->HasAttribute("PW_Digest") && element->GetAttribute("PW", &alt))
        digest = link_password_digest(alt);
}

LinkObj::LinkObj() : Objekt(0, 0, 50, 50, wxString(), nullptr), PW_Digest(link_password_digest(wxString()))
{
}

LinkObj* LinkObj::LinkObj_named(const wxString& name)
{
    auto* l = new LinkObj();
    l->Bezeichnung = name;
    return l;
}

void LinkObj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    Link_Basis::draw_Link_Flaeche(dc, Bezeichnung, Selectable, shown_x_l, shown_x_r, x_l, x_r, y_o,
                                  y_u, selected, shift, alt_oder_raster, wxString());
}

void LinkObj::edit_properties(Objektliste* liste)
{
    edit_link_password(liste, Berechtigung, PW_Digest);
}

int LinkObj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

void LinkObj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Link_Basis::scatter(buffer);
    scatter(buffer);
}

void LinkObj::scatter(Objektpuffer& buffer)
{
    linkobj_liste.scatter(buffer, *this);
}

void LinkObj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    linkobj_liste.gather(buffer, *this, cursor);
}

void LinkObj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                       Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    Link_Basis::save_xml(element, false, basis_pfad, vorlage);
    linkobj_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "LinkObj");
}

void LinkObj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                       Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    Link_Basis::load_xml(element, basis_pfad, flag, kontext);
    linkobj_liste.load_xml(element, *this);
    load_xml_altes_PW(element, PW_Digest);
    // Levels 1 and 2 of older files: the project loader asks about them.
    if (Berechtigung != 0 && Berechtigung != 3)
        Registry().write_string("update_link_berechtigung", "1");
}

Objekt* LinkObj::clone()
{
    return new LinkObj(*this);
}

int LinkObj::get_Position_mode()
{
    return 1;
}

bool LinkObj::has_Menuepunkt(int index)
{
    if (Sondertype == 0 && (index == 25 || index == 29))
        return true;
    return Objekt::has_Menuepunkt(index);
}

LinkObj* LinkObj::create_from_binary(const Objektpuffer& buffer)
{
    LinkObj l;
    size_t cursor = 0;
    l.Objekt::gather(buffer, cursor);
    l.Link_Basis::gather(buffer, cursor);
    l.gather(buffer, cursor);
    return new LinkObj(l);
}

LinkObj& LinkObj::copy_from(const Objekt& quelle)
{
    static_cast<Objekt&>(*this) = quelle;
    if (const auto* l = dynamic_cast<const Link_Basis*>(&quelle))
        Ziel = l->Ziel;
    return *this;
}
