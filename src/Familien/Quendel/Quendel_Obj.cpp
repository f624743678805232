#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Webtext.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>

namespace {
const Objektklasse<CAN_Quendel_Obj> wert_klasse("CAN_Quendel_Obj", 8, "CAN_Quendel_OBJ");
const Objektklasse<Quendel_Obj> text_klasse("Quendel_Obj", 9, "Quendel_OBJ");

// Both forms keep the lock level once more behind the flag.
const Feld<Quendel_Obj> quendel_felder[] = {
    {"lockabel", &Quendel_Obj::lockabel}, {"locked", &Quendel_Obj::Sperre},   {"Einheit", &Quendel_Obj::Einheit},
    {"Syntax", &Quendel_Obj::Syntax},     {"Syntax2", &Quendel_Obj::Syntax2},
};
const Feldliste<Quendel_Obj> quendel_liste(quendel_felder);

// The binary form of the value carries the address; the XML form adds the
// lock level under its own name.
const Feld<CAN_Quendel_Obj> wert_felder[] = {
    {"can_knoten", &CAN_Quendel_Obj::can_knoten},
    {"can_index", &CAN_Quendel_Obj::can_index},
    {"can_subindex", &CAN_Quendel_Obj::can_subindex},
    {"changeable", &CAN_Quendel_Obj::Sperre, Ablage::nur_XML},
};
const Feldliste<CAN_Quendel_Obj> wert_liste(wert_felder);
}  // namespace

Quendel_Obj::Quendel_Obj() : Text_attributes(wxString(), Standardschrift)
{
    drop_mark = false;
}

Quendel_Obj* Quendel_Obj::Quendel_Obj_syntax(const wxString& bezeichnung, const wxString& text, const wxString& syntax,
                                             const wxString& syntax2)
{
    auto* q = new Quendel_Obj();
    q->x_r = q->y_u = 50;
    q->Bezeichnung = bezeichnung;
    q->Text = text;
    q->Syntax = syntax;
    q->Syntax2 = syntax2;
    return q;
}

wxFont Quendel_Obj::get_font() const
{
    return Webtext_Schrift(*this);
}

wxString Quendel_Obj::get_Label(bool position) const
{
    return Webtext_Label(*this, position);
}

void Quendel_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, get_Label(alt_oder_raster), alt_oder_raster, true);
}

void Quendel_Obj::draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position, bool gueltig_)
{
    zeichne_Webtext(dc, *this, *this, get_Anzeigetext(), selected, shift, label, position, gueltig_);
}

void Quendel_Obj::edit_properties(Objektliste* liste)
{
    MyQuendel_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, *this, *this);
    dlg.set_show_unit(Einheit);
    dlg.set_Text_max_length(32);
    dlg.set_VorText_NachText_max_length(32);
    if (Sondertype == FREITEXT) {
        dlg.set_dialog_mode_text(128);
        dlg.focus_Text();
    } else {
        dlg.focus_VorText();
    }
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    uebernimm_Webtext_Dialog(dlg, liste, *this, erste);
    set_undoable_int(liste, Einheit, dlg.get_show_unit() ? 1 : 0, erste);
    merke_Webtext_Stil(*this);
}

void Quendel_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Text_attributes::scatter(buffer);
    Quendel_Obj::scatter(buffer);
}

void Quendel_Obj::scatter(Objektpuffer& buffer)
{
    quendel_liste.scatter(buffer, *this);
}

void Quendel_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    quendel_liste.gather(buffer, *this, cursor);
}

Quendel_Obj* Quendel_Obj::create_from_binary(const Objektpuffer& buffer)
{
    Quendel_Obj q;
    size_t cursor = 0;
    q.Objekt::gather(buffer, cursor);
    q.Text_attributes::gather(buffer, cursor);
    q.Quendel_Obj::gather(buffer, cursor);
    return new Quendel_Obj(q);
}

void Quendel_Obj::save_eigene_xml(wxXmlNode* element)
{
    Objekt::save_xml(element, false, wxString(), nullptr);
    Text_attributes::save_xml(element, false, wxString(), nullptr);
    quendel_liste.save_xml(element, *this);
}

void Quendel_Obj::load_eigene_xml(wxXmlNode* element)
{
    Objekt::load_xml(element, wxString(), false, nullptr);
    Text_attributes::load_xml(element, wxString(), false, nullptr);
    quendel_liste.load_xml(element, *this);
}

void Quendel_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString&, Vorlagendaten*)
{
    save_eigene_xml(element);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Quendel_Obj");
}

void Quendel_Obj::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    load_eigene_xml(element);
}

Objekt* Quendel_Obj::clone()
{
    return new Quendel_Obj(*this);
}

bool Quendel_Obj::has_Menuepunkt(int index)
{
    return index == 25 || Objekt::has_Menuepunkt(index);
}

// ---------------------------------------------------------------- the value

CAN_Quendel_Obj* CAN_Quendel_Obj::CAN_Quendel_Obj_tree(int knoten, int index, int subindex, const wxString& bezeichnung,
                                                       const wxString& text)
{
    auto* w = new CAN_Quendel_Obj();
    w->x_r = w->y_u = 50;
    w->Bezeichnung = bezeichnung;
    w->Text = text;
    w->can_knoten = knoten;
    w->can_index = index;
    w->can_subindex = subindex;
    return w;
}

wxString CAN_Quendel_Obj::get_Wertcode() const
{
    return wxString(Einheit != 0 ? "$X" : "$x") + wxString::Format("%02X%02X%02X%02X", unsigned(can_index & 0xFF),
                                                                   unsigned((can_index >> 8) & 0xFF),
                                                                   unsigned(can_subindex), unsigned(can_knoten));
}

wxString CAN_Quendel_Obj::get_Label(bool position) const
{
    if (position && wxFileName::FileExists(Datenverzeichnis + "Spez_PosMode_Quendel.txt"))
        return wxString::Format(" x: %d y: %d  %s", x_l, y_o, get_Wertcode());
    return Quendel_Obj::get_Label(position);
}

void CAN_Quendel_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, get_Label(alt_oder_raster), alt_oder_raster, gueltig != 0);
}

void CAN_Quendel_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Text_attributes::scatter(buffer);
    Quendel_Obj::scatter(buffer);
    CAN_Quendel_Obj::scatter(buffer);
}

void CAN_Quendel_Obj::scatter(Objektpuffer& buffer)
{
    wert_liste.scatter(buffer, *this);
}

void CAN_Quendel_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    wert_liste.gather(buffer, *this, cursor);
}

CAN_Quendel_Obj* CAN_Quendel_Obj::create_from_binary(const Objektpuffer& buffer)
{
    CAN_Quendel_Obj w;
    size_t cursor = 0;
    w.Objekt::gather(buffer, cursor);
    w.Text_attributes::gather(buffer, cursor);
    w.Quendel_Obj::gather(buffer, cursor);
    w.CAN_Quendel_Obj::gather(buffer, cursor);
    return new CAN_Quendel_Obj(w);
}

void CAN_Quendel_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString&, Vorlagendaten*)
{
    save_eigene_xml(element);
    wert_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "CAN_Quendel_Obj");
}

void CAN_Quendel_Obj::load_xml(wxXmlNode* element, const wxString&, bool, Objekt_Ladekontext*)
{
    load_eigene_xml(element);
    wert_liste.load_xml(element, *this);
}

Objekt* CAN_Quendel_Obj::clone()
{
    return new CAN_Quendel_Obj(*this);
}

bool CAN_Quendel_Obj::has_Menuepunkt(int index)
{
    return index == 23 || Quendel_Obj::has_Menuepunkt(index);
}

Uebersetzbare_Felder Quendel_Obj::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, 128}};
    return {{&VorText, 32}, {&NachText, 32}};
}

Uebersetzbare_Felder CAN_Quendel_Obj::uebersetzbare_Felder()
{
    return {{&VorText, 32}, {&NachText, 32}};
}
