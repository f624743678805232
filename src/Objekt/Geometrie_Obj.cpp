#include "Objekt/Geometrie_Obj.h"
#include "Dialoge/myrechteck_prop.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>

namespace {
const Objektklasse<Rectangle_Obj> rechteck_klasse("Rectangle_Obj", 29, "Rectangle_Obj");
const Objektklasse<Circle_Obj> kreis_klasse("Circle_Obj", 30, "Circle_Obj");

const Feld<Geometrie_Obj> geometrie_felder[] = {
    {"farbe_rechteck", &Geometrie_Obj::farbe_rechteck},
    {"deckkraft", &Geometrie_Obj::deckkraft},
    {"schatten", &Geometrie_Obj::schatten},
    {"farbe_schatten", &Geometrie_Obj::farbe_schatten},
    {"deckkraft_schatten", &Geometrie_Obj::deckkraft_schatten},
    {"winkel", &Geometrie_Obj::winkel},
    {"abstand", &Geometrie_Obj::abstand, Bereich::Groesse},
    {"groesse", &Geometrie_Obj::groesse, Bereich::Groesse},
    {"verlauf", &Geometrie_Obj::verlauf},
    {"farbe_verlauf", &Geometrie_Obj::farbe_verlauf},
    {"richtung", &Geometrie_Obj::richtung},
    {"deckkraft_verlauf", &Geometrie_Obj::deckkraft_verlauf},
    {"rahmen", &Geometrie_Obj::rahmen},
    {"farbe_rahmen", &Geometrie_Obj::farbe_rahmen},
    {"deckkraftrahmen", &Geometrie_Obj::deckkraftrahmen},
    {"dicke", &Geometrie_Obj::dicke, Bereich::Groesse},
};
const Feldliste<Geometrie_Obj> geometrie_liste(geometrie_felder);

const Feld<Rectangle_Obj> rechteck_felder[] = {
    {"rundung", &Rectangle_Obj::rundung},
    {"radius", &Rectangle_Obj::radius, Bereich::Groesse},
};
const Feldliste<Rectangle_Obj> rechteck_liste(rechteck_felder);

wxString colour_text(const wxColour& c)
{
    return c.GetAsString(wxC2S_CSS_SYNTAX);
}

void read_setting_colour(Registry& reg, const char* key, wxColour& target)
{
    const wxString v = reg.read_string(key);
    if (v.empty())
        return;
    wxColour c;
    if (c.Set(v))
        target = c;
}

void read_setting_int(Registry& reg, const char* key, int32_t& target)
{
    const wxString v = reg.read_string(key);
    long n = 0;
    if (!v.empty() && v.ToLong(&n, 10) && n >= INT32_MIN && n <= INT32_MAX)
        target = static_cast<int32_t>(n);
}

void write_setting_int(Registry& reg, const char* key, int32_t v)
{
    reg.write_string(key, wxString::Format("%d", v));
}
}

// ---------------------------------------------------------------- Geometrie_Obj

Geometrie_Obj::Geometrie_Obj()
{
    x_r = x_l + 80;
    y_u = y_o + 80;
}

void Geometrie_Obj::edit_properties(Objektliste*)
{
}

void Geometrie_Obj::apply_undoable(Objektliste* liste, const Geometrie_Obj& neu, bool& erste)
{
    // Fill, shadow and gradient in the dialog's order; the rounding and the
    // border follow in the subclass.
    set_undoable_colour(liste, farbe_rechteck, neu.farbe_rechteck, erste);
    set_undoable_int(liste, deckkraft, neu.deckkraft, erste);
    set_undoable_int(liste, schatten, neu.schatten, erste);
    set_undoable_colour(liste, farbe_schatten, neu.farbe_schatten, erste);
    set_undoable_int(liste, deckkraft_schatten, neu.deckkraft_schatten, erste);
    set_undoable_int(liste, winkel, neu.winkel, erste);
    set_undoable_int(liste, abstand, neu.abstand, erste);
    set_undoable_int(liste, groesse, neu.groesse, erste);
    set_undoable_int(liste, verlauf, neu.verlauf, erste);
    set_undoable_colour(liste, farbe_verlauf, neu.farbe_verlauf, erste);
    set_undoable_int(liste, richtung, neu.richtung, erste);
    set_undoable_int(liste, deckkraft_verlauf, neu.deckkraft_verlauf, erste);
}

void Geometrie_Obj::apply_undoable_Rahmen(Objektliste* liste, const Geometrie_Obj& neu, bool& erste)
{
    set_undoable_int(liste, rahmen, neu.rahmen, erste);
    set_undoable_colour(liste, farbe_rahmen, neu.farbe_rahmen, erste);
    set_undoable_int(liste, deckkraftrahmen, neu.deckkraftrahmen, erste);
    set_undoable_int(liste, dicke, neu.dicke, erste);
}

int Geometrie_Obj::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

void Geometrie_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    scatter(buffer);
}

void Geometrie_Obj::scatter(Objektpuffer& buffer)
{
    geometrie_liste.scatter(buffer, *this);
}

void Geometrie_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    geometrie_liste.gather(buffer, *this, cursor);
}

void Geometrie_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                             Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    geometrie_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Geometrie_Obj");
}

void Geometrie_Obj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                             Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    geometrie_liste.load_xml(element, *this);
}

void Geometrie_Obj::copy_to(Objekt*& tail)
{
    Objekt* kopie = clone();
    if (tail)
        tail->set_next(kopie);
    tail = kopie;
    kopie->set_next(nullptr);
}

Objekt* Geometrie_Obj::clone()
{
    return new Geometrie_Obj(*this);
}

int Geometrie_Obj::get_Position_mode()
{
    return 1;
}

bool Geometrie_Obj::has_Menuepunkt(int index)
{
    return index == 25 || Objekt::has_Menuepunkt(index);
}

void Geometrie_Obj::save_Format()
{
    Registry reg;
    reg.write_string("Rechteck_prop_colour_rechteck", colour_text(farbe_rechteck));
    reg.write_string("Rechteck_prop_colour_schatten", colour_text(farbe_schatten));
    reg.write_string("Rechteck_prop_colour_verlauf", colour_text(farbe_verlauf));
    reg.write_string("Rechteck_prop_colour_rahmen", colour_text(farbe_rahmen));
    write_setting_int(reg, "Rechteck_prop_deckkraft", deckkraft);
    write_setting_int(reg, "Rechteck_prop_show_schatten", schatten);
    write_setting_int(reg, "Rechteck_prop_deckkraft_schatten", deckkraft_schatten);
    write_setting_int(reg, "Rechteck_prop_winkel", winkel);
    write_setting_int(reg, "Rechteck_prop_abstand", abstand);
    write_setting_int(reg, "Rechteck_prop_groesse", groesse);
    write_setting_int(reg, "Rechteck_prop_show_verlauf", verlauf);
    write_setting_int(reg, "Rechteck_prop_richtung", richtung);
    write_setting_int(reg, "Rechteck_prop_deckkraft_verlauf", deckkraft_verlauf);
    write_setting_int(reg, "Rechteck_prop_show_rahmen", rahmen);
    write_setting_int(reg, "Rechteck_prop_deckkraft_rahmen", deckkraftrahmen);
    write_setting_int(reg, "Rechteck_prop_dicke", dicke);
}

void Geometrie_Obj::apply_Format()
{
    Registry reg;
    read_setting_colour(reg, "Rechteck_prop_colour_rechteck", farbe_rechteck);
    read_setting_colour(reg, "Rechteck_prop_colour_schatten", farbe_schatten);
    read_setting_colour(reg, "Rechteck_prop_colour_verlauf", farbe_verlauf);
    read_setting_colour(reg, "Rechteck_prop_colour_rahmen", farbe_rahmen);
    read_setting_int(reg, "Rechteck_prop_deckkraft", deckkraft);
    read_setting_int(reg, "Rechteck_prop_show_schatten", schatten);
    read_setting_int(reg, "Rechteck_prop_deckkraft_schatten", deckkraft_schatten);
    read_setting_int(reg, "Rechteck_prop_winkel", winkel);
    read_setting_int(reg, "Rechteck_prop_abstand", abstand);
    read_setting_int(reg, "Rechteck_prop_groesse", groesse);
    read_setting_int(reg, "Rechteck_prop_show_verlauf", verlauf);
    read_setting_int(reg, "Rechteck_prop_richtung", richtung);
    read_setting_int(reg, "Rechteck_prop_deckkraft_verlauf", deckkraft_verlauf);
    read_setting_int(reg, "Rechteck_prop_show_rahmen", rahmen);
    read_setting_int(reg, "Rechteck_prop_deckkraft_rahmen", deckkraftrahmen);
    read_setting_int(reg, "Rechteck_prop_dicke", dicke);
}

namespace {
// The style record as the rectangle dialog edits it, and back.
Rechteckwerte werte_von(const Geometrie_Obj& o)
{
    Rechteckwerte w;
    static_cast<Rechteckstil&>(w) = o;
    return w;
}

void uebernimm(Geometrie_Obj& o, const Rechteckwerte& w)
{
    static_cast<Rechteckstil&>(o) = w;
}

// The dialog's preview, painted by the shapes' own drawing.
void male_Vorschau(wxDC& dc, const Rechteckwerte& w, int16_t mode)
{
    if (mode == 7) {
        Circle_Obj c;
        uebernimm(c, w);
        c.x_l = c.y_o = 50;
        c.x_r = c.y_u = 150;
        c.draw(dc, false, false, false);
    } else {
        Rectangle_Obj r;
        uebernimm(r, w);
        if (w.mit_rundung) {
            r.rundung = w.rundung;
            r.radius = w.radius;
        }
        r.x_l = r.y_o = 50;
        r.x_r = r.y_u = 150;
        r.draw(dc, false, false, false);
    }
}

struct Vorschau_Registrierung
{
    Vorschau_Registrierung() { myrechteck_prop::set_Vorschaumaler(male_Vorschau); }
} vorschau_registrierung;
}  // namespace

// ---------------------------------------------------------------- Rectangle_Obj

Rectangle_Obj::Rectangle_Obj()
{
    set_Bezeichnung(uebersetzt("Rechteck"));
}

void Rectangle_Obj::edit_properties(Objektliste* liste)
{
    myrechteck_prop dlg(nullptr);
    Rechteckwerte werte = werte_von(*this);
    werte.mit_rundung = true;
    werte.rundung = rundung;
    werte.radius = radius;
    dlg.fill_from(werte);
    dlg.update_preview();
    dlg.set_dialog_mode(6);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Rectangle_Obj neu(*this);
    dlg.read_into(werte);
    uebernimm(neu, werte);
    neu.rundung = werte.rundung;
    neu.radius = werte.radius;
    bool erste = false;
    apply_undoable(liste, neu, erste);
    set_undoable_int(liste, rundung, neu.rundung, erste);
    set_undoable_int(liste, radius, neu.radius, erste);
    apply_undoable_Rahmen(liste, neu, erste);
}

void Rectangle_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Geometrie_Obj::scatter(buffer);
    scatter(buffer);
}

void Rectangle_Obj::scatter(Objektpuffer& buffer)
{
    rechteck_liste.scatter(buffer, *this);
}

void Rectangle_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    rechteck_liste.gather(buffer, *this, cursor);
}

Rectangle_Obj* Rectangle_Obj::create_from_binary(const Objektpuffer& buffer)
{
    Rectangle_Obj obj;
    size_t cursor = 0;
    obj.Objekt::gather(buffer, cursor);
    obj.Geometrie_Obj::gather(buffer, cursor);
    obj.Rectangle_Obj::gather(buffer, cursor);
    return new Rectangle_Obj(obj);
}

void Rectangle_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                             Vorlagendaten* vorlage)
{
    Geometrie_Obj::save_xml(element, false, basis_pfad, vorlage);
    rechteck_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Rectangle_Obj");
}

void Rectangle_Obj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                             Objekt_Ladekontext* kontext)
{
    Geometrie_Obj::load_xml(element, basis_pfad, flag, kontext);
    rechteck_liste.load_xml(element, *this);
}

void Rectangle_Obj::copy_to(Objekt*& tail)
{
    Geometrie_Obj::copy_to(tail);
}

Objekt* Rectangle_Obj::clone()
{
    return new Rectangle_Obj(*this);
}

void Rectangle_Obj::save_Format()
{
    Geometrie_Obj::save_Format();
    Registry reg;
    write_setting_int(reg, "Rechteck_prop_show_rundung", rundung);
    write_setting_int(reg, "Rechteck_prop_radius", radius);
}

void Rectangle_Obj::apply_Format()
{
    Geometrie_Obj::apply_Format();
    Registry reg;
    read_setting_int(reg, "Rechteck_prop_show_rundung", rundung);
    read_setting_int(reg, "Rechteck_prop_radius", radius);
}

// ---------------------------------------------------------------- Circle_Obj

Circle_Obj::Circle_Obj()
{
    set_Bezeichnung(uebersetzt("Kreis"));
}

void Circle_Obj::edit_properties(Objektliste* liste)
{
    myrechteck_prop dlg(nullptr);
    Rechteckwerte werte = werte_von(*this);
    dlg.fill_from(werte);
    dlg.update_preview();
    dlg.set_dialog_mode(7);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Circle_Obj neu(*this);
    dlg.read_into(werte);
    uebernimm(neu, werte);
    bool erste = false;
    apply_undoable(liste, neu, erste);
    apply_undoable_Rahmen(liste, neu, erste);
}

void Circle_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    Geometrie_Obj::scatter(buffer);
    scatter(buffer);
}

void Circle_Obj::scatter(Objektpuffer&)
{
}

void Circle_Obj::gather(const Objektpuffer&, size_t&)
{
}

Circle_Obj* Circle_Obj::create_from_binary(const Objektpuffer& buffer)
{
    Circle_Obj obj;
    size_t cursor = 0;
    obj.Objekt::gather(buffer, cursor);
    obj.Geometrie_Obj::gather(buffer, cursor);
    return new Circle_Obj(obj);
}

void Circle_Obj::save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage)
{
    Geometrie_Obj::save_xml(element, false, basis_pfad, vorlage);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Circle_Obj");
}

void Circle_Obj::load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag,
                          Objekt_Ladekontext* kontext)
{
    Geometrie_Obj::load_xml(element, basis_pfad, flag, kontext);
}

void Circle_Obj::copy_to(Objekt*& tail)
{
    Geometrie_Obj::copy_to(tail);
}

Objekt* Circle_Obj::clone()
{
    return new Circle_Obj(*this);
}
