#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Basis/uebersetzt.h"
#include <wx/xml/xml.h>

namespace {
// After the link part; the level is not part of the binary form.
const Feld<Link_Obj_TextFo> linktext_felder[] = {
    {"Berechtigung", &Link_Obj_TextFo::Berechtigung, Ablage::nur_XML},
    {"PW_Digest", &Link_Obj_TextFo::PW_Digest},
};
const Feldliste<Link_Obj_TextFo> linktext_liste(linktext_felder);
}

// The text line's own scatter adds nothing, so the binary form holds no text part.
const Zusammensetzung<Link_Obj_TextFo> Link_Obj_TextFo::zusammensetzung(
    Objektklasse<Link_Obj_TextFo>("Link_Obj_TextFo", Dragnummer(33)),
    {
        Teil<Link_Obj_TextFo>::Basis<Objekt>(),
        Teil<Link_Obj_TextFo>(textfelder, Ablage::nur_XML).als_Verzeichnisname({34}),
        Teil<Link_Obj_TextFo>::Basis<Link_Basis>(),
        Teil<Link_Obj_TextFo>(linktext_liste).eigen(),
        Teil<Link_Obj_TextFo>::nur_XML([](XmlZiel, Link_Obj_TextFo&, const Xml_Schreibort&) {},
                                       [](XmlKnoten e, Link_Obj_TextFo& k, const Xml_Leseort&) {
                                           load_xml_altes_PW(e, k.PW_Digest);
                                       }),
    });

ZUSAMMENSETZUNG_KLASSE_FORMEN(Link_Obj_TextFo)
ZUSAMMENSETZUNG_NAMENSSPALTE(Link_Obj_TextFo)

Link_Obj_TextFo::Link_Obj_TextFo() : PW_Digest(link_password_digest(wxString()))
{
    set_font_number(23);
}

Link_Obj_TextFo* Link_Obj_TextFo::Link_Obj_TextFo_named(const wxString& name)
{
    auto* l = new Link_Obj_TextFo();
    l->Bezeichnung = name;
    return l;
}

void Link_Obj_TextFo::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    Text_Obj_TextFo::draw(dc, selected, shift, alt_oder_raster);
}

int Link_Obj_TextFo::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

TextFoExportRecord Link_Obj_TextFo::get_export_record() const
{
    TextFoExportRecord r;
    r.put_u32(0, 6);
    r.put_i32(4, link_target_of(Sondertype, Ziel));
    r.put_u16(8, static_cast<uint16_t>(Berechtigung));
    r.put_bytes(10, PW_Digest.data(), PW_Digest.size());
    r.put_text16(74, Text, 34);
    // A font held as a description counts as font 6, which has no place.
    r.put_u8(142, static_cast<uint8_t>(text_page_font_position(get_pixel_font())));
    r.put_u8(143, static_cast<uint8_t>(align));
    return r;
}

void Link_Obj_TextFo::fill_export_record(std::vector<TextFoExportRecord>& records,
                                         GlobaleEinstellungen*)
{
    records.push_back(get_export_record());
}

bool Link_Obj_TextFo::has_Menuepunkt(Menuepunkt punkt)
{
    if (punkt == Menuepunkt::Selektierbar || punkt == Menuepunkt::Vordergrund || punkt == Menuepunkt::Hintergrund)
        return false;
    if (Sondertype == 0 &&
        (punkt == Menuepunkt::Eigenschaften || punkt == Menuepunkt::Passwort || punkt == Menuepunkt::Link_zu))
        return true;
    return Objekt::has_Menuepunkt(punkt);
}

wxString Link_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return uebersetzt("Link");
}

wxString Link_Obj_TextFo::get_ObjVerz_ObjInfoStr()
{
    // The name a line without a target carries is in the language of the session
    // that named it ("Link Fläche" from a German one), and a line fresh from the
    // tree keeps the tree's "Link" until the page's link update renames it: the
    // column reads one text for all of them.
    if (Ziel == -1)
        return uebersetzt("Link");
    return Bezeichnung;
}
