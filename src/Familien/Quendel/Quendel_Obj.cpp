/*
 * Defines how the logger's text objects are stored, created, drawn and turned into value codes.
 * Each class is described by a composition of parts that the shared text code works from; the bus
 * value takes the common text parts and adds its address. Prototypes made here are filled by the
 * tree and later copied through clone(). Drawing runs from draw() through get_Label() to
 * draw_Text(), so the bus value changes only the label and the validity flag. The constants build
 * on each other from top to bottom, so their order in the file matters.
 */
#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Formen.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>

namespace {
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

// This specialisation has to stand before the explicit instantiation below, which would otherwise
// need a general definition of eigenteil.
template <>
const Zusammensetzung<Quendel_Obj>
    Webtext_Obj<Quendel_Obj>::eigenteil = Webtext_Eigenteil<Quendel_Obj>({{"Einheit", &Quendel_Obj::Einheit}});
template class Webtext_Obj<Quendel_Obj>;

// The drag numbers, 9 here and 8 for the bus value, tell the two classes apart and must stay
// distinct.
const Zusammensetzung<Quendel_Obj> Quendel_Obj::zusammensetzung =
    Webtext_Zusammensetzung<Quendel_Obj>(Objektklasse<Quendel_Obj>("Quendel_Obj", Dragnummer(9), "Quendel_OBJ"),
                                         eigenteil);
const Zusammensetzung<CAN_Quendel_Obj> CAN_Quendel_Obj::zusammensetzung =
    Webtext_Zusammensetzung<CAN_Quendel_Obj>(
        Objektklasse<CAN_Quendel_Obj>("CAN_Quendel_Obj", Dragnummer(8), "CAN_Quendel_OBJ"), eigenteil,
        {Teil<CAN_Quendel_Obj>(wert_liste)});

ZUSAMMENSETZUNG_FORMEN(Quendel_Obj)
ZUSAMMENSETZUNG_FORMEN(CAN_Quendel_Obj)

Quendel_Obj* Quendel_Obj::Quendel_Obj_syntax(const wxString& bezeichnung, const wxString& text, const wxString& syntax,
                                             const wxString& syntax2)
{
    auto* q = Prototyp<Quendel_Obj>(bezeichnung, text, syntax, syntax2);
    // The left and upper edges are not touched; only the right and lower ones are set, which gives
    // the 50 x 50 square.
    q->x_r = q->y_u = 50;
    return q;
}

wxString Quendel_Obj::get_Label(bool position) const
{
    return Webtext_Label(*this, position);
}

void Quendel_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, get_Label(alt_oder_raster), alt_oder_raster, true);
}

// The object is passed twice because zeichne_Webtext takes its parts as separate arguments. A
// plain text always arrives here with the validity flag true.
void Quendel_Obj::draw_Text(wxDC& dc, bool selected, bool shift, const wxString& label, bool position, bool gueltig_)
{
    zeichne_Webtext(dc, *this, *this, get_Anzeigetext(), selected, shift, label, position, gueltig_);
}

// Copies through the copy constructor. Each derived class needs its own version, or a copy would
// lose the derived part.
Objekt* Quendel_Obj::clone()
{
    return new Quendel_Obj(*this);
}

bool Quendel_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

// ---------------------------------------------------------------- the value

CAN_Quendel_Obj* CAN_Quendel_Obj::CAN_Quendel_Obj_tree(int knoten, int index, int subindex, const wxString& bezeichnung,
                                                       const wxString& text)
{
    auto* w = Prototyp<CAN_Quendel_Obj>(bezeichnung, text);
    w->x_r = w->y_u = 50;
    w->can_knoten = knoten;
    w->can_index = index;
    w->can_subindex = subindex;
    return w;
}

namespace {

// Writes `v` at `s` as "%02X" does; gives the place behind it.
wchar_t* hex2(wchar_t* s, unsigned v)
{
    // Eight places hold any 32-bit value. Digits are collected lowest first and written out in
    // reverse.
    wchar_t z[8];
    int n = 0;
    // Runs at least once, so 0 gives one digit and is then padded to "00"; 0x1A3 stays "1A3", as
    // two digits are only the minimum.
    do {
        z[n++] = L"0123456789ABCDEF"[v & 0xF];
        v >>= 4;
    } while (v != 0);
    if (n < 2)
        z[n++] = L'0';
    while (n > 0)
        *s++ = z[--n];
    return s;
}

}  // namespace

// Written for every value of every page at each save (the web page's code):
// put together without the formatter.
wxString CAN_Quendel_Obj::get_Wertcode() const
{
    // "$x", then four numbers of up to eight digits each.
    wchar_t code[2 + 4 * 8];
    code[0] = L'$';
    code[1] = Einheit != 0 ? L'X' : L'x';
    // Low byte before high byte: index 0x2001, subindex 5 and node 10 with unit give "$X0120050A".
    wchar_t* ende = hex2(code + 2, unsigned(can_index & 0xFF));
    ende = hex2(ende, unsigned((can_index >> 8) & 0xFF));
    // Not masked, unlike the index bytes: a subindex of -1 becomes "FFFFFFFF", which is why the
    // buffer allows eight digits per number.
    ende = hex2(ende, unsigned(can_subindex));
    ende = hex2(ende, unsigned(can_knoten));
    return wxString(code, size_t(ende - code));
}

wxString CAN_Quendel_Obj::get_Label(bool position) const
{
    // The file is looked for only while positions are shown, so ordinary drawing does not touch
    // the disk.
    if (position && wxFileName::FileExists(Datenverzeichnis + "Spez_PosMode_Quendel.txt"))
        return wxString::Format(" x: %d y: %d  %s", x_l, y_o, get_Wertcode());
    return Quendel_Obj::get_Label(position);
}

void CAN_Quendel_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    draw_Text(dc, selected, shift, get_Label(alt_oder_raster), alt_oder_raster, gueltig != 0);
}

Objekt* CAN_Quendel_Obj::clone()
{
    return new CAN_Quendel_Obj(*this);
}

bool CAN_Quendel_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Im_Baum_suchen || Quendel_Obj::has_Menuepunkt(punkt);
}

// Hands out pointers to the object's own members, each with a limit, so the result must not
// outlive the object.
Uebersetzbare_Felder Quendel_Obj::uebersetzbare_Felder()
{
    if (get_Sondertype() == 100)
        return {{&Text, 128}};
    return {{&VorText, 32}, {&NachText, 32}};
}

// Does not look at the special type: a bus value offers its prefix and suffix in every case.
Uebersetzbare_Felder CAN_Quendel_Obj::uebersetzbare_Felder()
{
    return {{&VorText, 32}, {&NachText, 32}};
}
