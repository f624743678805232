/*
 * Implements the text object by handing most work to shared helpers. One static field table drives
 * the binary form through scatter and gather, and also enters the composition that describes the
 * whole stored object. Drawing passes through draw_Text and then the frame, while the lock level
 * set by the constructors later selects the settings keys in save_Standardformat.
 */
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Werttext.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Webtext.h"
#include "registry/Registry.h"
#include <wx/dc.h>
#include <wx/xml/xml.h>

namespace {
// The two forms place Einheit differently.
const Feld<Pontor_Obj> eigene[] = {
    {"lockabel", &Pontor_Obj::lockabel},
    Sperrstufe<Pontor_Obj>("locked"),
    {"Einheit", &Pontor_Obj::Einheit, Ablage::nur_XML},
    {"Syntax", &Pontor_Obj::Syntax},
    {"Syntax2", &Pontor_Obj::Syntax2},
    {"Einheit", &Pontor_Obj::Einheit, Ablage::nur_Puffer},
};
}  // namespace

const Feldliste<Pontor_Obj> Pontor_Obj::eigene_felder(eigene);

// Must stay below eigene_felder: statics of one file are initialised in the order of their
// definition, and this one is handed that list.
const Zusammensetzung<Pontor_Obj> Pontor_Obj::zusammensetzung =
    Werttext_Zusammensetzung<Pontor_Obj>(Objektklasse<Pontor_Obj>("Pontor_Obj", Dragnummer(14), "Pontor_OBJ"),
                                         Teil<Pontor_Obj>::Basis<Text_attributes>(), {Teil<Pontor_Obj>(eigene_felder)});

ZUSAMMENSETZUNG_FORMEN(Pontor_Obj)

int32_t get_colour_value(const wxColour& farbe)
{
    // Red sits in the lowest byte, so red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
    return int32_t(farbe.Red()) | int32_t(farbe.Green()) << 8 | int32_t(farbe.Blue()) << 16;
}

Pontor_Obj::Pontor_Obj()
{
    Sperre = 10;
}

Pontor_Obj::Pontor_Obj(const wxString& bezeichnung, const wxString&, const wxString& syntax, const wxString& syntax2)
    : Objekt(0, 0, 50, 50, bezeichnung, nullptr), Wertcodes{syntax, syntax2}
{
    Sperre = 10;
}

Pontor_Obj::Pontor_Obj(const wxString& bezeichnung) : Pontor_Obj(bezeichnung, wxString(), wxString(), wxString())
{
}

Pontor_Obj::Pontor_Obj(int l, int o, int r, int u, const wxString& bezeichnung, Objekt* naechstes)
    : Objekt(l, o, r, u, bezeichnung, naechstes)
{
    Sperre = 10;
}

// ---- drawing ----

void Pontor_Obj::draw_Text(wxDC& dc)
{
    zeichne_Text_am_Anker<Text_Basis_Pontor>(dc, *this, *this, &Text_Basis_Pontor::draw_TrueType_text);
}

void Pontor_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    // The text goes first because drawing it updates x_r and y_u, which the frame needs.
    draw_Text(dc);
    zeichne_Textrahmen(dc, *this, selected, shift, alt_oder_raster, alt_oder_raster);
}

// ---- binary form ----

void Pontor_Obj::scatter(Objektpuffer& buffer)
{
    eigene_felder.scatter(buffer, *this);
}

void Pontor_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    eigene_felder.gather(buffer, *this, cursor);
}

// ---- copies and menu ----

Objekt* Pontor_Obj::clone()
{
    // A derived class needs its own override, otherwise its copy is a plain Pontor_Obj without the
    // derived fields.
    return new Pontor_Obj(*this);
}

bool Pontor_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

void Pontor_Obj::save_Standardformat(Registry& reg) const
{
    schreibe_Webtext_Stil(reg, *this, "Pontor", Sperre == 10 ? wxString() : wxString("_locked"));
}

wxString Pontor_Obj::escape_html(const wxString& text)
{
    return PontorLinkObj::escape_html(text);
}

Uebersetzbare_Felder Pontor_Obj::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, get_max_Text_length()}};
    // Both entries point into this object and are valid only while it exists.
    return {{&VorText, 64}, {&NachText, 64}};
}
