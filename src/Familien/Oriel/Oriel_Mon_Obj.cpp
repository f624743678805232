#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Webtext.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/xml/xml.h>

namespace {
const Objektklasse<CAN_Oriel_Mon_Obj> wert_klasse("CAN_Oriel_Mon_Obj", 11, "CAN_Oriel_Mon_Obj");
const Objektklasse<Oriel_Mon_Obj> text_klasse("Oriel_Mon_Obj", 12, "Oriel_Mon_OBJ");

// The binary form; the XML form leaves "Analog_Digital" out for the sample time.
const Feld<Oriel_Mon_Obj> oriel_felder[] = {
    {"lockabel", &Oriel_Mon_Obj::lockabel},
    {"locked", &Oriel_Mon_Obj::Sperre},
    {"Analog_Digital", &Oriel_Mon_Obj::Analog_Digital},
    {"Syntax", &Oriel_Mon_Obj::Syntax},
    {"Syntax2", &Oriel_Mon_Obj::Syntax2},
};
const Feldliste<Oriel_Mon_Obj> oriel_liste(oriel_felder);

const Feld<CAN_Oriel_Mon_Obj> wert_felder[] = {
    {"Oriel_Mon_Val", &CAN_Oriel_Mon_Obj::Oriel_Mon_Val},
    {"Oriel_Mon_Val2", &CAN_Oriel_Mon_Obj::Oriel_Mon_Val2, Ablage::nur_Puffer},
};
const Feldliste<CAN_Oriel_Mon_Obj> wert_liste(wert_felder);
}  // namespace

Oriel_Mon_Obj::Oriel_Mon_Obj() : Text_attributes(wxString(), Standardschrift)
{
}

Oriel_Mon_Obj* Oriel_Mon_Obj::Oriel_Mon_Obj_syntax(const wxString& bezeichnung, const wxString& text,
                                                   const wxString& syntax, const wxString& syntax2)
{
    auto* o = new Oriel_Mon_Obj();
    o->Bezeichnung = bezeichnung;
    o->Text = text;
    o->Syntax = syntax;
    o->Syntax2 = syntax2;
    return o;
}

wxFont Oriel_Mon_Obj::get_font() const
{
    return Webtext_Schrift(*this);
}

void Oriel_Mon_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, Webtext_Label(*this, alt_oder_raster), alt_oder_raster);
}

void Oriel_Mon_Obj::draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position)
{
    // The monitoring page marks no drop target.
    const bool mark = drop_mark;
    drop_mark = false;
    zeichne_Webtext(dc, *this, *this, Sondertype == LINK ? Text : get_Anzeigetext(), selected, shift, label, position,
                    true);
    drop_mark = mark;
}

void Oriel_Mon_Obj::edit_properties(Objektliste* liste)
{
    MyOriel_Mon_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, *this, *this);
    dlg.set_Analog_Digital(Analog_Digital);
    dlg.set_transparent(invisible);
    if (Sondertype == TEXT)
        dlg.set_dialog_mode_text128();
    else if (Sondertype == ABTASTZEIT)
        dlg.set_dialog_mode_text();
    else if (Sondertype == LINK)
        dlg.set_dialog_mode_link();
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Webtext_Dialog(dlg, liste, *this, erste);
    if (dlg.get_Analog_Digital() >= 0)
        set_undoable_int(liste, Analog_Digital, dlg.get_Analog_Digital(), erste);
    merke_Webtext_Stil(*this);
}

void Oriel_Mon_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Text_attributes::scatter(buffer);
    scatter(buffer);
}

void Oriel_Mon_Obj::scatter(Objektpuffer& buffer)
{
    oriel_liste.scatter(buffer, *this);
}

void Oriel_Mon_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    oriel_liste.gather(buffer, *this, cursor);
}

Oriel_Mon_Obj* Oriel_Mon_Obj::create_from_binary(const Objektpuffer& buffer)
{
    Oriel_Mon_Obj o;
    size_t cursor = 0;
    o.Objekt::gather(buffer, cursor);
    o.Text_attributes::gather(buffer, cursor);
    o.Oriel_Mon_Obj::gather(buffer, cursor);
    return new Oriel_Mon_Obj(o);
}

void Oriel_Mon_Obj::save_eigene_xml(wxXmlNode* element)
{
    Objekt::save_xml(element, false, wxString(), nullptr);
    Text_attributes::save_xml(element, false, wxString(), nullptr);
    add_xml_int(element, "lockabel", lockabel);
    add_xml_int(element, "locked", Sperre);
    if (Sondertype != ABTASTZEIT)
        add_xml_int(element, "Analog_Digital", Analog_Digital);
    element->AddAttribute("Syntax", Syntax);
    element->AddAttribute("Syntax2", Syntax2);
}

void Oriel_Mon_Obj::load_eigene_xml(wxXmlNode* element)
{
    Objekt::load_xml(element, wxString(), false, nullptr);
    Text_attributes::load_xml(element, wxString(), false, nullptr);
    oriel_liste.load_xml(element, *this);
}

void Oriel_Mon_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString&, Vorlagendaten*)
{
    save_eigene_xml(element);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Oriel_Mon_Obj");
}

void Oriel_Mon_Obj::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    load_eigene_xml(element);
}

Objekt* Oriel_Mon_Obj::clone()
{
    return new Oriel_Mon_Obj(*this);
}

int Oriel_Mon_Obj::get_Position_mode()
{
    return -1;
}

// ---------------------------------------------------------------- the value

CAN_Oriel_Mon_Obj* CAN_Oriel_Mon_Obj::CAN_Oriel_Mon_Obj_tree(int val, int val2, const wxString& syntax,
                                                             const wxString& bezeichnung, const wxString& text)
{
    auto* w = new CAN_Oriel_Mon_Obj();
    w->Bezeichnung = bezeichnung;
    w->Text = text;
    w->Oriel_Mon_Val = val;
    w->Oriel_Mon_Val2 = val2;
    w->Syntax = syntax;
    return w;
}

void CAN_Oriel_Mon_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Text_attributes::scatter(buffer);
    Oriel_Mon_Obj::scatter(buffer);
    CAN_Oriel_Mon_Obj::scatter(buffer);
}

void CAN_Oriel_Mon_Obj::scatter(Objektpuffer& buffer)
{
    wert_liste.scatter(buffer, *this);
}

void CAN_Oriel_Mon_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    wert_liste.gather(buffer, *this, cursor);
}

CAN_Oriel_Mon_Obj* CAN_Oriel_Mon_Obj::create_from_binary(const Objektpuffer& buffer)
{
    CAN_Oriel_Mon_Obj w;
    size_t cursor = 0;
    w.Objekt::gather(buffer, cursor);
    w.Text_attributes::gather(buffer, cursor);
    w.Oriel_Mon_Obj::gather(buffer, cursor);
    w.CAN_Oriel_Mon_Obj::gather(buffer, cursor);
    return new CAN_Oriel_Mon_Obj(w);
}

void CAN_Oriel_Mon_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString&, Vorlagendaten*)
{
    save_eigene_xml(element);
    wert_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "CAN_Oriel_Mon_Obj");
}

void CAN_Oriel_Mon_Obj::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    load_eigene_xml(element);
    wert_liste.load_xml(element, *this);
}

Objekt* CAN_Oriel_Mon_Obj::clone()
{
    return new CAN_Oriel_Mon_Obj(*this);
}
