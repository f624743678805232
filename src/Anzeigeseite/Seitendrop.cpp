#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Seitenbedienung.h"
#include "Objekt/Aenderung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Toggle_Basis.h"
#include <wx/filename.h>

int Seitendrop::marked_Ziel = -1;
bool Seitendrop::marked_Ziel_Wert = false;

namespace {

Dateiabgabe* eingestellte_Abgabe = nullptr;
Dateiabgabe& (*programm_Abgabe)() = nullptr;

// Without the application: no modal dialog, and the files go nowhere.
class Keine_Dateiabgabe : public Dateiabgabe
{
public:
    int count_modal_Dialoge() override { return 0; }
    void add_dropped_files(const wxArrayString&) override {}
    void open_files() override {}
};

Dateiabgabe& get_Abgabe()
{
    if (eingestellte_Abgabe)
        return *eingestellte_Abgabe;
    if (programm_Abgabe)
        return programm_Abgabe();
    static Keine_Dateiabgabe keine;
    return keine;
}

bool trifft(const Dropregeln::Klassentest& test, const Objekt* obj)
{
    return test && test(obj);
}

const CAN_attributes* can_of(const Objekt* obj)
{
    return dynamic_cast<const CAN_attributes*>(obj);
}

void copy_Busadresse(Objekt* ziel, const Objekt* quelle)
{
    auto* z = dynamic_cast<CAN_attributes*>(ziel);
    const CAN_attributes* q = can_of(quelle);
    if (!z || !q)
        return;
    z->can_knoten = q->can_knoten;
    z->can_index = q->can_index;
    z->can_subindex = q->can_subindex;
    z->dat_numb = q->dat_numb;
    z->fkt_id = q->fkt_id;
    z->fkt_typ = q->fkt_typ;
    z->dev_id = q->dev_id;
}

}

bool is_Wertziel_Geraet(int dev_id)
{
    return dev_id >= 135 && dev_id <= 146 && dev_id != 138 && dev_id != 144;
}

bool ist_Wertzielobjekt(const Objekt* o)
{
    return dynamic_cast<const Toggle_Basis*>(o) != nullptr || dynamic_cast<const PM_Obj*>(o) != nullptr;
}

void set_Wertaenderung_Name(Objekt* ziel, const wxString& name)
{
    if (auto* p = dynamic_cast<PM_Obj*>(ziel))
        p->Bez_CAN_Value = name;
}

Seitendrop::Seitendrop(Seitenbedienung* s, const Dropregeln& r) : seite(s), regeln(r)
{
}

Seitendrop::~Seitendrop() = default;

void Seitendrop::set_Dateiabgabe(Dateiabgabe* abgabe)
{
    eingestellte_Abgabe = abgabe;
}

Dateiabgabe& Seitendrop::get_Dateiabgabe()
{
    return get_Abgabe();
}

void Seitendrop::set_Programm_Dateiabgabe(Dateiabgabe& (*programm)())
{
    programm_Abgabe = programm;
}

std::unique_ptr<Seitendrop> Seitendrop::clone() const
{
    return std::make_unique<Seitendrop>(seite, regeln);
}

Dropergebnis Seitendrop::enter(int x, int y, Dropergebnis def)
{
    if (dragged_Objekt) {
        snapshot.clear();
        Objektliste* liste = seite->get_aktuelle_Liste();
        for (Objekt* o = liste ? liste->first : nullptr; o; o = o->get_next())
            snapshot.push_back(o);
    }
    return drag_over(x, y, def);
}

int Seitendrop::find_Regel(const Objekt* gezogen, const Objekt* ziel) const
{
    if (trifft(regeln.ist_Button, gezogen) && trifft(regeln.ist_Button, ziel))
        return 1;
    if (trifft(regeln.ist_Text, gezogen) && trifft(regeln.ist_Text, ziel) && !can_of(gezogen) && !can_of(ziel))
        return 1;
    if (trifft(regeln.ist_Wert, ziel) && trifft(regeln.ist_Wert, gezogen))
        return 1;
    if (trifft(regeln.ist_Wertziel, ziel) && (trifft(regeln.ist_Button, gezogen) || trifft(regeln.ist_Wert, gezogen)) &&
        ziel->get_Selectable() != 0) {
        const CAN_attributes* c = can_of(gezogen);
        if (c && is_Wertziel_Geraet(c->dev_id))
            return 2;
    }
    return 0;
}

Dropergebnis Seitendrop::drag_over(int x, int y, Dropergebnis def)
{
    if (!dragged_Objekt)
        return def;
    if (dynamic_cast<Gruppe_Obj*>(dragged_Objekt) || trifft(regeln.landet_nie, dragged_Objekt))
        return Dropergebnis::Kopie;
    const double zoom = seite->get_Zoom();
    const int px = to_Seite(x, zoom);
    const int py = to_Seite(y, zoom);
    bool geaendert = false;
    for (int i = int(snapshot.size()) - 1; i >= 0; --i) {
        const int regel = find_Regel(dragged_Objekt, snapshot[size_t(i)]);
        if (regel)
            mark_Ziel(snapshot[size_t(i)], px, py, i, regel == 2, geaendert);
    }
    if (geaendert)
        seite->redraw_all(seite->get_Editorzustand().Raster, true);
    return marked_Ziel >= 0 ? Dropergebnis::Verschieben : Dropergebnis::Kopie;
}

void Seitendrop::mark_Ziel(Objekt* obj, int x, int y, int i, bool wert_regel, bool& geaendert)
{
    const bool hit = obj->get_shown_x_l() < x && x < obj->get_shown_x_r() && obj->get_y_o() < y && y < obj->get_y_u();
    if (hit) {
        if (obj->get_drop_mark() || marked_Ziel >= i)
            return;
        if (marked_Ziel >= 0)
            for (int k = i - 1; k >= 0; --k)
                snapshot[size_t(k)]->set_drop_mark(false);
        obj->set_drop_mark(true);
        marked_Ziel = i;
        marked_Ziel_Wert = wert_regel;
        geaendert = true;
    } else if (obj->get_drop_mark()) {
        obj->set_drop_mark(false);
        marked_Ziel_Wert = false;
        marked_Ziel = -1;
        geaendert = true;
    }
}

void Seitendrop::leave()
{
    dragged_Objekt = nullptr;
}

Dropergebnis Seitendrop::drop_Daten(int x, int y, Dropergebnis def, Objekt* obj, const wxArrayString& namen)
{
    const double zoom = seite->get_Zoom();
    dragged_Objekt = nullptr;
    const int px = to_Seite(x, zoom);
    const int py = to_Seite(y, zoom);
    if (!obj) {
        if (namen.empty())
            return Dropergebnis::Keins;
        return drop_Dateien(px, py, namen) ? def : Dropergebnis::Keins;
    }
    return drop_Objekt(obj, px, py);
}

Dropergebnis Seitendrop::drop_Objekt(Objekt* obj, int px, int py)
{
    Objektliste* liste = seite->get_aktuelle_Liste();
    int index = 0;
    for (Objekt* o = liste ? liste->first : nullptr; o; o = o->get_next(), ++index)
        if (o->get_drop_mark())
            return merge(obj, o, index);
    marked_Ziel = -1;
    marked_Ziel_Wert = false;
    return place(obj, px, py);
}

Dropergebnis Seitendrop::place(Objekt* obj, int px, int py)
{
    const int w = obj->x_r - obj->x_l;
    const int h = obj->y_u - obj->y_o;
    obj->x_l = px;
    obj->y_o = py;
    obj->x_r = px + w;
    obj->y_u = py + h;
    auto* gruppe = dynamic_cast<Gruppe_Obj*>(obj);
    const bool buendel = gruppe && gruppe->get_IsTemp() == 5;
    if (buendel && regeln.Buendel_an_Dropstelle) {
        // A bundle's children lie relative to the page origin.
        gruppe->save_Position();
        gruppe->move_by(px, py, false);
        gruppe->set_IsTemp(2);
    }
    if (trifft(regeln.ist_Wertziel, obj))
        if (auto* c = dynamic_cast<CAN_attributes*>(obj)) {
            c->can_knoten = 0;
            c->can_index = 0;
            c->can_subindex = 0;
        }
    if (gruppe && (!buendel || regeln.Buendel_abgleichen))
        seite->update_Gruppe_from_Tree(gruppe);
    if (!seite->can_add_element(obj)) {
        Objektliste::delete_Objekte(obj);
        return Dropergebnis::Keins;
    }
    if (auto* bild = dynamic_cast<Pic_Obj*>(obj)) {
        bild->x_l = px;
        bild->y_o = py;
        if (regeln.Touch_Bildtypen)
            prepare_Touch_Bild(bild, px, py);
        else if (regeln.Bilder_neu_laden)
            bild->load_Image(true, wxString(), nullptr);
    }
    if (auto* linie = dynamic_cast<Linie_Obj*>(obj)) {
        // A line keeps its extent from the first to the last point and takes
        // the stored line format.
        linie->set_first_Point(px, py);
        linie->set_last_Point(px + w, py + h);
        linie->apply_Format();
        linie->cancel_Point_edit(0);
    }
    Objektliste* liste = seite->get_aktuelle_Liste();
    if (!liste || !liste->add_Objekt(obj, true)) {
        Objektliste::delete_Objekte(obj);
        redraw_and_focus();
        return Dropergebnis::Keins;
    }
    redraw_and_focus();
    // Drawn once, the new objects (the page may have converted them; the
    // first is the selected one) know their drawn extent: what sticks out of
    // the page is pulled back in, within the same undo step.
    bool gezogen = false;
    for (Objekt* o = liste->get_Objekt(liste->Auswahl); o; o = o->get_next())
        gezogen = seite->fit_Objekt(o) || gezogen;
    if (gezogen)
        redraw_and_focus();
    return Dropergebnis::Keins;
}

void Seitendrop::prepare_Touch_Bild(Pic_Obj* bild, int px, int py)
{
    const wxString daten = Pic_Obj::get_Datenverzeichnis() + "/";
    auto quadrat = [px, py](Pic_Obj* b) {
        b->x_l = px;
        b->y_o = py;
        b->x_r = px + 80;
        b->y_u = py + 80;
    };
    if (bild->Type == 1) {
        bild->Bezeichnung = "Plus";
        bild->Type = 2;
        bild->Pfad = daten + "pfeil up.png";
        auto* minus = new Pic_Obj(daten + "pfeil down.png", "Minus", 3);
        quadrat(bild);
        quadrat(minus);
        bild->load_Image(true, wxString(), nullptr);
        minus->load_Image(true, wxString(), nullptr);
        // Both are added together.
        minus->set_next(bild->get_next());
        bild->set_next(minus);
        return;
    }
    if (bild->Type == 4) {
        bild->Bezeichnung = "Meldung";
        bild->Pfad = daten + "achtung.png";
        quadrat(bild);
    }
    bild->load_Image(true, wxString(), nullptr);
}

Dropergebnis Seitendrop::merge(Objekt* obj, Objekt* ziel, int index)
{
    Objektliste* liste = seite->get_aktuelle_Liste();
    // Cleared before the undo snapshot, so that undo never brings a red mark back.
    ziel->set_drop_mark(false);
    Aenderung aenderung(liste);
    aenderung.vorher();
    if (marked_Ziel_Wert) {
        copy_Busadresse(ziel, obj);
        if (regeln.set_Wertname)
            regeln.set_Wertname(ziel, obj->Bezeichnung);
        if (auto* t = dynamic_cast<Toggle_Basis*>(ziel))
            t->can_bez = obj->Bezeichnung;
    } else {
        liste->select_Objekt(index, true, true);
        if (trifft(regeln.ist_Button, obj) && trifft(regeln.ist_Button, ziel)) {
            copy_Busadresse(ziel, obj);
            ziel->Sondertype = obj->Sondertype;
            if (regeln.set_Button_Typ)
                regeln.set_Button_Typ(ziel, obj);
            ziel->simple_bez = obj->simple_bez;
            ziel->Bezeichnung = obj->Bezeichnung;
        } else if (trifft(regeln.ist_Wert, obj) && trifft(regeln.ist_Wert, ziel)) {
            if (ziel->Sperre == 10 || obj->Sperre == 10)
                ziel->Sperre = obj->Sperre;
            copy_Busadresse(ziel, obj);
            ziel->Sondertype = obj->Sondertype;
            ziel->simple_bez = obj->simple_bez;
            ziel->Bezeichnung = obj->Bezeichnung;
        } else if (trifft(regeln.ist_Text, obj) && trifft(regeln.ist_Text, ziel)) {
            auto* zt = dynamic_cast<Text_attributes*>(ziel);
            auto* qt = dynamic_cast<Text_attributes*>(obj);
            if (zt && qt)
                zt->Text = qt->Text;
            ziel->simple_bez = obj->simple_bez;
            ziel->Bezeichnung = obj->Bezeichnung;
            ziel->Sondertype = obj->Sondertype;
        }
    }
    aenderung.fertig();
    Objektliste::delete_Objekte(obj);
    marked_Ziel = -1;
    marked_Ziel_Wert = false;
    // The keys go on where the drop went, as after a drop that places.
    redraw_and_focus();
    return Dropergebnis::Keins;
}

void Seitendrop::redraw_and_focus()
{
    seite->redraw_all(seite->get_Editorzustand().Raster, true);
    seite->set_Fokus();
}

bool Seitendrop::drop_Dateien(int x, int y, const wxArrayString& namen)
{
    Dateiabgabe& abgabe = get_Abgabe();
    if (abgabe.count_modal_Dialoge() > 0)
        return false;
    if (!add_Bilder(x, y, namen))
        abgabe.abgeben(namen);
    return true;
}

bool Seitendrop::add_Bilder(int x, int y, const wxArrayString& namen)
{
    bool genommen = false;
    for (const wxString& name : namen) {
        const wxFileName fn(name);
        if (name.empty() || !fn.IsOk() || !fn.FileExists())
            continue;
        auto* bild = new Pic_Obj(fn.GetFullPath(), fn.GetFullName(), 0);
        bild->x_l = x;
        bild->y_o = y;
        bild->x_r = x;
        bild->y_u = y;
        if (bild->load_Image(false, wxString(), nullptr) != 0) {
            delete bild;
            continue;
        }
        Objektliste* liste = seite->get_aktuelle_Liste();
        if (!liste || !liste->add_Objekt(bild, true))
            delete bild;
        redraw_and_focus();
        genommen = true;
    }
    return genommen;
}

TextFo_Seitendrop::TextFo_Seitendrop(Seitenbedienung* s) : Seitendrop(s, Dropregeln())
{
}

std::unique_ptr<Seitendrop> TextFo_Seitendrop::clone() const
{
    return std::make_unique<TextFo_Seitendrop>(seite);
}

Dropergebnis TextFo_Seitendrop::drag_over(int, int, Dropergebnis)
{
    return Dropergebnis::Kopie;
}

Dropergebnis TextFo_Seitendrop::drop_Objekt(Objekt* obj, int, int)
{
    Objektliste* liste = seite->get_aktuelle_Liste();
    if (auto* gruppe = dynamic_cast<Gruppe_Obj*>(obj)) {
        seite->update_Gruppe_from_Tree(gruppe);
        if (seite->can_add_element(gruppe)) {
            bool erste = true;
            for (Objekt* kind = gruppe->get_Childs(); kind; kind = kind->get_next()) {
                Objekt* kopie = kind->clone();
                kopie->set_next(nullptr);
                if (liste && liste->add_Objekt(kopie, erste))
                    erste = false;
                else
                    Objektliste::delete_Objekte(kopie);
            }
        }
        Objektliste::delete_Objekte(gruppe);
    } else if (!seite->can_add_element(obj) || !liste || !liste->add_Objekt(obj, true)) {
        Objektliste::delete_Objekte(obj);
    }
    seite->redraw_all(seite->get_Editorzustand().Raster, true);
    return Dropergebnis::Keins;
}
