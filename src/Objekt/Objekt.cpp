#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Uebersetzbare_Felder.h"
#include <wx/debug.h>
#include <wx/xml/xml.h>
#include <algorithm>

namespace {
// The two forms order the edges and names differently.
const Feld<Objekt> objekt_felder[] = {
    {"x_l", &Objekt::x_l},
    {"y_o", &Objekt::y_o, Ablage::nur_XML},
    {"x_r", &Objekt::x_r},
    {"y_o", &Objekt::y_o, Ablage::nur_Puffer},
    {"y_u", &Objekt::y_u},
    {"shown_x_l", &Objekt::shown_x_l, Ablage::nur_Puffer},
    {"shown_x_r", &Objekt::shown_x_r, Ablage::nur_Puffer},
    {"drag_mode", &Objekt::drag_mode, Ablage::nur_Puffer},
    {"Sondertype", &Objekt::Sondertype},
    {"Bezeichnung", &Objekt::Bezeichnung, Ablage::nur_XML},
    {"simple_bez", &Objekt::simple_bez, Ablage::nur_XML},
    {"Selectable", &Objekt::Selectable},
    {"Sperre", &Objekt::Sperre, Ablage::nur_Puffer},
    {"Bezeichnung", &Objekt::Bezeichnung, Ablage::nur_Puffer},
    {"simple_bez", &Objekt::simple_bez, Ablage::nur_Puffer},
};
const Feldliste<Objekt> objekt_liste(objekt_felder);
}

Objekt::Objekt(int32_t xl, int32_t yo, int32_t xr, int32_t yu, const wxString& bez, Objekt* n)
    : x_l(xl), y_o(yo), x_r(xr), y_u(yu), Bezeichnung(bez), next(n)
{
}

Objekt::~Objekt() = default;

void Objekt::set_Selectable(int flag)
{
    Selectable = flag;
}

void Objekt::draw(wxDC&, bool, bool, bool)
{
}

int Objekt::hit_handles(int x, int y)
{
    if (hit_test(x, y)) {
        save_Position();
        return 2;
    }
    return 0;
}

void Objekt::save_Position()
{
    saved_x_l = x_l;
    saved_x_r = x_r;
    saved_y_o = y_o;
    saved_y_u = y_u;
}

void Objekt::scatter_all(Objektpuffer& buffer)
{
    scatter(buffer);
}

void Objekt::scatter(Objektpuffer& buffer)
{
    objekt_liste.scatter(buffer, *this);
}

void Objekt::gather(const Objektpuffer& buffer, size_t& cursor)
{
    objekt_liste.gather(buffer, *this, cursor);
    begrenze_Kanten();
}

void Objekt::begrenze_Kanten()
{
    // The left or upper edge comes into the coordinate range; the right or
    // lower one keeps its distance from it, up to the largest extent, so that
    // a small object far out stays as large as it was.
    auto begrenze = [](int32_t& anfang, int32_t& ende) {
        const int64_t weite = std::clamp<int64_t>(int64_t(ende) - anfang, -max_Ausdehnung, max_Ausdehnung);
        anfang = begrenzt(anfang, Bereich::Koordinate);
        ende = static_cast<int32_t>(anfang + weite);
    };
    begrenze(x_l, x_r);
    begrenze(y_o, y_u);
    begrenze(shown_x_l, shown_x_r);
}

Objekt* Objekt::create_from_binary(const Objektpuffer& buffer)
{
    Objekt* obj = new Objekt();
    size_t cursor = 0;
    obj->gather(buffer, cursor);
    return obj;
}

bool Objekt::hit_test(int x, int y)
{
    return shown_x_l <= x && x <= shown_x_r && y_o <= y && y <= y_u;
}

int Objekt::hit_Rechteckgriffe(int x, int y, bool ecken)
{
    auto ecke = [x, y](int links, int oben) { return links <= x && x <= links + 8 && oben <= y && y <= oben + 8; };
    drag_mode = 0;
    if (ecken) {
        if (ecke(x_l, y_o))
            drag_mode = 3;
        else if (ecke(x_r - 8, y_o))
            drag_mode = 4;
        else if (ecke(x_l, y_u - 8))
            drag_mode = 5;
        else if (ecke(x_r - 8, y_u - 8))
            drag_mode = 6;
    }
    if (drag_mode == 0 && Objekt::hit_test(x, y))
        drag_mode = 2;
    Objekt::save_Position();
    return drag_mode;
}

void Objekt::save_xml(XmlZiel element, bool top_level, const wxString&, Vorlagendaten*)
{
    objekt_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Objekt");
}

void Objekt::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    objekt_liste.load_xml(element, *this);
    begrenze_Kanten();
}

int Objekt::get_left()
{
    return shown_x_l;
}

int Objekt::get_right()
{
    return shown_x_r;
}

int Objekt::get_top()
{
    return y_o;
}

int Objekt::get_bottom()
{
    return y_u;
}

void Objekt::move_by(int dx, int dy, bool snap)
{
    const int32_t alt_x_l = x_l;
    if (snap) {
        x_l = snap5(saved_x_l) + dx;
        x_r = snap5(saved_x_r) + dx;
        y_o = snap5(saved_y_o) + dy;
        y_u = snap5(saved_y_u) + dy;
    } else {
        x_l = saved_x_l + dx;
        x_r = saved_x_r + dx;
        y_o = saved_y_o + dy;
        y_u = saved_y_u + dy;
    }
    // The drawn extent goes along until the next draw measures it again, so
    // that hit tests and group alignments between two draws see the new place.
    shown_x_l += x_l - alt_x_l;
    shown_x_r += x_l - alt_x_l;
}

void Objekt::copy_to(Objekt*& tail)
{
    Objekt* copy = clone();
    copy->next = nullptr;
    if (tail)
        tail->next = copy;
    tail = copy;
}

void Objekt::copy_to_grouped(Objekt*& tail)
{
    copy_to(tail);
}

Objekt* Objekt::clone()
{
    return new Objekt(*this);
}

void Objekt::set_rect(int, int, int, int)
{
}

int Objekt::get_Position_mode()
{
    return -1;
}

bool Objekt::has_Menuepunkt(Menuepunkt punkt)
{
    switch (punkt) {
    case Menuepunkt::Selektierbar:
    case Menuepunkt::Vordergrund:
    case Menuepunkt::Hintergrund:
    case Menuepunkt::Kopieren:
    case Menuepunkt::Loeschen:
    case Menuepunkt::Dimensionen:
        return true;
    default:
        return false;
    }
}

std::vector<UebersetzbarerText>* Objekt::get_translatable_texts()
{
    return biete_Texte(uebersetzbare_Felder());
}

void Objekt::set_translatable_texts(std::vector<UebersetzbarerText>* texte)
{
    const Uebersetzbare_Felder felder = uebersetzbare_Felder();
    if (felder.empty()) {
        wxFAIL_MSG("set_translatable_texts");
        return;
    }
    if (texte)
        uebersetze_Felder(felder, *texte);
}

void Objekt::fill_export_record(std::vector<TextFoExportRecord>&, GlobaleEinstellungen*)
{
}

wxString Objekt::get_ObjVerz_Name()
{
    wxFAIL_MSG("get_ObjVerz_Name");
    return wxString();
}

wxString Objekt::get_ObjVerz_ObjTypStr()
{
    wxFAIL_MSG("get_ObjVerz_ObjTypStr");
    return wxString();
}

wxString Objekt::get_ObjVerz_ObjInfoStr()
{
    wxFAIL_MSG("get_ObjVerz_ObjInfoStr");
    return wxString();
}

bool Objekt::has_Editable_ObjVerz_Name()
{
    wxFAIL_MSG("has_Editable_ObjVerz_Name");
    return false;
}

int Objekt::get_ObjVerz_NameLength()
{
    wxFAIL_MSG("get_ObjVerz_NameLength");
    return -1;
}

void Objekt::set_ObjVerz_Name(const wxString&)
{
    wxFAIL_MSG("set_ObjVerz_Name");
}

bool gleiche_Art_an(Eigenschaftswert& wert, const Eigenschaftswert& art)
{
    if (wert.index() == art.index())
        return true;
    if (std::holds_alternative<int32_t>(art) && std::holds_alternative<uint32_t>(wert))
        wert = static_cast<int32_t>(std::get<uint32_t>(wert));
    else if (std::holds_alternative<uint32_t>(art) && std::holds_alternative<int32_t>(wert))
        wert = static_cast<uint32_t>(std::get<int32_t>(wert));
    else
        return false;
    return true;
}

bool Objekt::aendere_Eigenschaft(Aenderung& aenderung, const char* name, Eigenschaftswert wert)
{
    const std::optional<Eigenschaftswert> jetzt = Eigenschaft(name);
    if (!jetzt || !gleiche_Art_an(wert, *jetzt) || wert == *jetzt)
        return false;
    vor_Aenderung(aenderung);
    return setze_Eigenschaft(name, wert);
}

std::optional<Eigenschaftswert> Objekt::Eigenschaft(const char* name) const
{
    return Eigenschaft_in(objekt_liste, *this, name);
}

bool Objekt::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    return setze_Eigenschaft_in(objekt_liste, *this, name, wert);
}

void Objekt::update_Sperre_from(const Objekt& other)
{
    if (other.Sperre == 10)
        Sperre = 10;
    else if (other.Sperre == 0 && Sperre == 10)
        Sperre = 0;
}

void save_Objekte_xml(Objekt* first, XmlZiel parent, const wxString& basis_pfad,
                      Vorlagendaten* vorlage)
{
    int n = 0;
    wxXmlNode* eltern = parent.toolkit();
    if (!eltern) {
        // A tree appends at no cost.
        for (Objekt* obj = first; obj; obj = obj->get_next(), ++n)
            obj->save_xml(parent.neues_Element("Objekt_", n), true, basis_pfad, vorlage);
        return;
    }
    // Appended behind the last child without walking the children each time.
    wxXmlNode* letztes = eltern->GetChildren();
    while (letztes && letztes->GetNext())
        letztes = letztes->GetNext();
    for (Objekt* obj = first; obj; obj = obj->get_next(), ++n) {
        wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("Objekt_") + dezimal(n));
        obj->save_xml(element, true, basis_pfad, vorlage);
        if (letztes)
            eltern->InsertChildAfter(element, letztes);
        else
            eltern->AddChild(element);
        letztes = element;
    }
}
