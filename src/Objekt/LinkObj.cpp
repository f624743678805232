#include "Objekt/LinkObj.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>

namespace {
// After the link part; the level is not part of the binary form.
const Feld<LinkObj> linkobj_felder[] = {
    {"Berechtigung", &LinkObj::Berechtigung, Ablage::nur_XML},
    {"PW_Digest", &LinkObj::PW_Digest},
};
const Feldliste<LinkObj> linkobj_liste(linkobj_felder);
}

const Zusammensetzung<LinkObj>
    LinkObj::zusammensetzung(Objektklasse<LinkObj>("LinkObj", Dragnummer(5)),
                             {
                                 Teil<LinkObj>::Basis<Objekt>(),
                                 Teil<LinkObj>::Basis<Link_Basis>(),
                                 Teil<LinkObj>(linkobj_liste),
                                 Teil<LinkObj>::nur_XML([](XmlZiel, LinkObj&, const Xml_Schreibort&) {},
                                                        [](XmlKnoten e, LinkObj& k, const Xml_Leseort&) {
                                                            load_xml_altes_PW(e, k.PW_Digest);
                                                            // Levels 1 and 2 of older files: the project loader asks about them.
                                                            if (k.Berechtigung != 0 && k.Berechtigung != 3)
                                                                Registry().write_string("update_link_berechtigung",
                                                                                        "1");
                                                        }),
                             });

ZUSAMMENSETZUNG_FORMEN(LinkObj)

void load_xml_altes_PW(XmlKnoten element, Link_PW_Digest& digest)
{
    wxString alt;
    if (!element->HasAttribute(wxS("PW_Digest")) && element->GetAttribute(wxS("PW"), &alt))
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

int LinkObj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

void LinkObj::scatter(Objektpuffer& buffer)
{
    linkobj_liste.scatter(buffer, *this);
}

void LinkObj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    linkobj_liste.gather(buffer, *this, cursor);
}

Objekt* LinkObj::clone()
{
    return new LinkObj(*this);
}

int LinkObj::get_Position_mode()
{
    return 1;
}

bool LinkObj::has_Menuepunkt(Menuepunkt punkt)
{
    if (Sondertype == 0 && (punkt == Menuepunkt::Eigenschaften || punkt == Menuepunkt::Link_zu))
        return true;
    return Objekt::has_Menuepunkt(punkt);
}

LinkObj& LinkObj::copy_from(const Objekt& quelle)
{
    uebernimm_Objekt_und_Ziel(*this, *this, quelle);
    return *this;
}

void uebernimm_Objekt_und_Ziel(Objekt& ziel, Link_Basis& ziel_link, const Objekt& quelle)
{
    ziel = quelle;
    if (const auto* l = dynamic_cast<const Link_Basis*>(&quelle))
        ziel_link.Ziel = l->Ziel;
}
