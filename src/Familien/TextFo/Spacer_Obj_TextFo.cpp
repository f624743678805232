#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/mypr_prop.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>
#include <memory>

namespace {
const Objektklasse<Spacer_Obj_TextFo> spacer_klasse("Spacer_Obj_TextFo", 35, "Spacer_Obj_TextFo");
const Objektklasse<Line_Obj_TextFo> line_klasse("Line_Obj_TextFo", 36, "Line_Obj_TextFo");

const Feld<Spacer_Obj_TextFo> spacer_felder[] = {
    {"ySize", &Spacer_Obj_TextFo::ySize},
};
const Feldliste<Spacer_Obj_TextFo> spacer_liste(spacer_felder);

template <class T>
T* lies_binaer(const Objektpuffer& buffer)
{
    T o;
    size_t cursor = 0;
    o.Objekt::gather(buffer, cursor);
    o.gather(buffer, cursor);
    return new T(o);
}
}  // namespace

Spacer_Obj_TextFo::Spacer_Obj_TextFo()
{
    x_l = 0;
    x_r = 124;
    shown_x_l = 0;
    shown_x_r = 124;
    y_o = 0;
    y_u = ySize;
    Bezeichnung = uebersetzt("Abstand");
}

Line_Obj_TextFo::Line_Obj_TextFo()
{
    ySize = 1;
    y_u = 1;
    Bezeichnung = uebersetzt("Linie");
}

bool Spacer_Obj_TextFo::is_sichtbar() const
{
    return false;
}

bool Line_Obj_TextFo::is_sichtbar() const
{
    return true;
}

void Spacer_Obj_TextFo::draw(wxDC& dc, bool selected, bool shift, bool)
{
    y_u = y_o + ySize;
    const bool umriss = selected || shift;
    if (!umriss && !is_sichtbar())
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    gc->SetBrush(*wxBLACK_BRUSH);
    wxGraphicsPath p = gc->CreatePath();
    if (umriss) {
        p.AddRoundedRectangle(0, y_o, 124, ySize, 4);
        // Thinner than 4 pixels there is no room for a frame: the outline is
        // the filled rectangle.
        if (ySize > 3)
            p.AddRoundedRectangle(2, y_o + 2, 120, ySize - 4, 3);
    } else {
        p.AddRectangle(0, y_o, 124, ySize);
    }
    gc->FillPath(p, wxODDEVEN_RULE);
}

void Spacer_Obj_TextFo::edit_properties(Objektliste* liste)
{
    mypr_prop dlg(nullptr, 3);
    dlg.top = 0;
    dlg.bottom = ySize;
    dlg.set_height_limits(1, 20);
    dlg.update_grid();
    if (dlg.ShowModal() != wxID_OK)
        return;
    bool erste = false;
    set_undoable_int(liste, ySize, dlg.get_height(), erste);
}

void Spacer_Obj_TextFo::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    scatter(buffer);
}

void Spacer_Obj_TextFo::scatter(Objektpuffer& buffer)
{
    spacer_liste.scatter(buffer, *this);
}

void Spacer_Obj_TextFo::gather(const Objektpuffer& buffer, size_t& cursor)
{
    spacer_liste.gather(buffer, *this, cursor);
}

Spacer_Obj_TextFo* Spacer_Obj_TextFo::create_from_binary(const Objektpuffer& buffer)
{
    return lies_binaer<Spacer_Obj_TextFo>(buffer);
}

Line_Obj_TextFo* Line_Obj_TextFo::create_from_binary(const Objektpuffer& buffer)
{
    return lies_binaer<Line_Obj_TextFo>(buffer);
}

const char* Spacer_Obj_TextFo::get_Objekt_Typ() const
{
    return "Spacer_Obj_TextFo";
}

const char* Line_Obj_TextFo::get_Objekt_Typ() const
{
    return "Line_Obj_TextFo";
}

void Spacer_Obj_TextFo::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                                 Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    spacer_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", get_Objekt_Typ());
}

void Spacer_Obj_TextFo::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                                 Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    spacer_liste.load_xml(element, *this);
}

Objekt* Spacer_Obj_TextFo::clone()
{
    return new Spacer_Obj_TextFo(*this);
}

Objekt* Line_Obj_TextFo::clone()
{
    return new Line_Obj_TextFo(*this);
}

int Spacer_Obj_TextFo::get_Position_mode()
{
    return -1;
}

bool Spacer_Obj_TextFo::has_Menuepunkt(int index)
{
    if (index == 0 || index == 13 || index == 14)
        return false;
    return index == 25 || Objekt::has_Menuepunkt(index);
}

wxString Spacer_Obj_TextFo::get_ObjVerz_Name()
{
    return wxString();
}

wxString Spacer_Obj_TextFo::get_ObjVerz_ObjTypStr()
{
    return Bezeichnung;
}

wxString Spacer_Obj_TextFo::get_ObjVerz_ObjInfoStr()
{
    return wxString::Format("%d px", ySize);
}

bool Spacer_Obj_TextFo::has_Editable_ObjVerz_Name()
{
    return false;
}

void Spacer_Obj_TextFo::set_ObjVerz_Name(const wxString&)
{
}
