#include "Objekt/Objektliste.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Bildnummer.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Klassenzugehoerigkeit.h"
#include "Objekt/Objekt.h"
#include "Objekt/Seitenschnittstelle.h"
#include <wx/intl.h>
#include <algorithm>

Gruppe_Obj* as_temp_group(Objekt* obj)
{
    // The class test once per class: it runs for every object a page reads and saves.
    Gruppe_Obj* g = ist_von<Gruppe_Obj>(obj) ? dynamic_cast<Gruppe_Obj*>(obj) : nullptr;
    return g && g->get_IsTemp() <= 2 ? g : nullptr;
}

namespace {
int max_undo = Objektliste::max_Undo_Schritte_Standard;

ObjVerzSchnittstelle* directory_of(Seitenschnittstelle* seite)
{
    return seite ? seite->get_ObjVerz_Model() : nullptr;
}

// The order sort_Objekte gives: each place in turn exchanges its object for the
// first later one of the smallest order number below its own (0 counts as
// none). Stored pages were ordered this way, so its result is kept exactly.
void ordne(std::vector<Objekt*>& v)
{
    int max = 0;
    for (Objekt* o : v)
        max = std::max(max, static_cast<int>(o->get_Reihenfolge()));
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const int d = v[i]->get_Reihenfolge();
        int min = max;
        size_t pos = n;
        for (size_t j = i + 1; j < n; ++j) {
            const int r = v[j]->get_Reihenfolge();
            if (r != 0 && r < min) {
                min = r;
                pos = j;
            }
        }
        if (pos < n && min < d)
            std::swap(v[i], v[pos]);
    }
}

// Copies behind the dummy that `head` holds, which is deleted: `head` then
// holds the first copy (or null). A group gives copies of its members.
void kopiere_flach(const std::vector<Objekt*>& objekte, Objekt*& head)
{
    Objekt* dummy = head;
    Objekt* tail = dummy;
    for (Objekt* o : objekte)
        o->copy_to(tail);
    head = dummy->get_next();
    delete dummy;
}
}

int Objektliste::get_max_Undo_Schritte()
{
    return max_undo;
}

void Objektliste::set_max_Undo_Schritte(int n)
{
    max_undo = std::max(1, n);
}

Objektliste::Objektliste(Seitenschnittstelle* seite) : Seite(seite)
{
}

Objektliste::Objektliste(Seitenschnittstelle* seite, Objektliste* undo, Objektliste* redo,
                         Objekt* f, int32_t auswahl, int32_t vorherige)
    : first(f), Undo(undo), Redo(redo), Seite(seite), Auswahl(auswahl),
      vorherige_Auswahl(vorherige)
{
}

Objektliste::~Objektliste()
{
    delete_Objekte(first);
}

int Objektliste::count_Objekte() const
{
    int n = 0;
    for (Objekt* o = first; o; o = o->get_next())
        ++n;
    return n;
}

bool Objektliste::check_Auswahl(int index, bool reset)
{
    if (index < count_Objekte())
        return true;
    if (reset) {
        Auswahl = -1;
        vorherige_Auswahl = -1;
    }
    return false;
}

Objekt* Objektliste::get_Objekt(int index) const
{
    if (index < 0)
        return nullptr;
    Objekt* o = first;
    for (int i = 0; o && i < index; ++i)
        o = o->get_next();
    return o;
}

std::vector<Objekt*> Objektliste::nodes() const
{
    std::vector<Objekt*> v;
    for (Objekt* o = first; o; o = o->get_next())
        v.push_back(o);
    return v;
}

void Objektliste::relink(const std::vector<Objekt*>& v)
{
    first = v.empty() ? nullptr : v.front();
    for (size_t i = 0; i < v.size(); ++i)
        v[i]->set_next(i + 1 < v.size() ? v[i + 1] : nullptr);
}

// ---- history ----

void Objektliste::copy_Objekte(Objekt*& head)
{
    Objekt* dummy = head;
    Objekt* tail = dummy;
    for (Objekt* o = first; o; o = o->get_next())
        o->copy_to_grouped(tail);
    head = dummy->get_next();
    delete dummy;
}

void Objektliste::copy_Objekte_flat(Objekt*& head) const
{
    kopiere_flach(nodes(), head);
}

std::vector<Objekt*> Objektliste::Objekte_ohne_Auswahl() const
{
    std::vector<Objekt*> v = nodes();
    const auto gruppe = std::find_if(v.begin(), v.end(), [](Objekt* o) { return as_temp_group(o) != nullptr; });
    if (gruppe == v.end())
        return v;
    // Where ending the selection puts the members: behind the other objects,
    // then the whole list in order.
    Objekt* mitglieder = static_cast<Gruppe_Obj*>(*gruppe)->get_Childs();
    v.erase(gruppe);
    for (Objekt* c = mitglieder; c; c = c->get_next())
        v.push_back(c);
    ordne(v);
    return v;
}

void Objektliste::copy_Objekte_flat_ohne_Auswahl(Objekt*& head) const
{
    kopiere_flach(Objekte_ohne_Auswahl(), head);
}

void Objektliste::delete_Objekte(Objekt* head)
{
    while (head) {
        Objekt* n = head->get_next();
        delete head;
        head = n;
    }
}

Objektliste* Objektliste::neuer_Schnappschuss()
{
    const Bildnummer::Fassungen schnappschuss;
    Objekt* copy = new Objekt();
    copy_Objekte(copy);
    return new Objektliste(Seite, nullptr, nullptr, copy, Auswahl, vorherige_Auswahl);
}

int Objektliste::count_Undo() const
{
    int n = 0;
    for (Objektliste* s = Undo; s; s = s->Undo)
        ++n;
    return n;
}

int Objektliste::count_Redo() const
{
    int n = 0;
    for (Objektliste* s = Redo; s; s = s->Redo)
        ++n;
    return n;
}

void Objektliste::undo()
{
    if (!Seite)
        return;
    Seite->finish_Edit();
    if (!Undo)
        return;
    Objektliste* ziel = Undo;
    Seite->set_aktuelle_Liste(ziel);
    if (ObjVerzSchnittstelle* model = directory_of(Seite))
        model->set_Objektliste(ziel);
}

void Objektliste::redo()
{
    if (!Seite)
        return;
    Seite->finish_Edit();
    if (!Redo)
        return;
    Objektliste* ziel = Redo;
    Seite->set_aktuelle_Liste(ziel);
    if (ObjVerzSchnittstelle* model = directory_of(Seite))
        model->set_Objektliste(ziel);
}

void Objektliste::clear_Redo()
{
    Objektliste* s = Redo;
    Redo = nullptr;
    while (s) {
        Objektliste* n = s->Redo;
        delete s;
        s = n;
    }
}

void Objektliste::clear_Undo()
{
    Objektliste* s = Undo;
    Undo = nullptr;
    while (s) {
        Objektliste* n = s->Undo;
        delete s;
        s = n;
    }
}

void Objektliste::clear_all()
{
    clear_Redo();
    clear_Undo();
    delete_Objekte(first);
    first = nullptr;
}

void Objektliste::copy_into(Objektliste* ziel)
{
    const Bildnummer::Fassungen schnappschuss;
    Objekt* copy = new Objekt();
    copy_Objekte(copy);
    ziel->Undo = nullptr;
    ziel->Redo = nullptr;
    ziel->Seite = Seite;
    ziel->first = copy;
    ziel->select_Objekt(Auswahl, false, true);
    ziel->vorherige_Auswahl = vorherige_Auswahl;
}

// ---- objects, order and selection ----

int Objektliste::pruefe_Objekt(Objekt*& obj)
{
    const int antwort = Seite ? Seite->check_element_supported(obj) : 1;
    if (antwort <= 0)
        melde(uebersetzt("Achtung, es konnten nicht alle Elemente auf dieser Seite eingefügt werden!"),
              Meldungstitel("3.006"), wxOK | wxCENTRE);
    return antwort;
}

Objektliste::Ende Objektliste::beginne_Anfuegen()
{
    Ende ende;
    for (Objekt* o = first; o; o = o->get_next(), ++ende.anzahl) {
        o->set_drag_mode(0);
        ende.letztes = o;
    }
    return ende;
}

bool Objektliste::add_Objekt_gelesen(Objekt* obj, Ende& ende)
{
    if (pruefe_Objekt(obj) == 0)
        return false;
    Objekt* ausgewaehlt = Auswahl < 0                   ? nullptr
                          : Auswahl == ende.anzahl - 1 ? ende.letztes
                                                        : get_Objekt(Auswahl);
    // A selected temporary group is dissolved first, and an object with others
    // behind it brings them along: both the general way, then the end anew.
    if (!obj || obj->get_next() || as_temp_group(ausgewaehlt)) {
        haenge_an(obj);
        ende = beginne_Anfuegen();
        return true;
    }
    const int32_t vorher = Auswahl;
    if (ende.letztes)
        ende.letztes->set_next(obj);
    else
        first = obj;
    obj->set_drag_mode(0);
    ende.letztes = obj;
    const int index = ende.anzahl++;
    vorherige_Auswahl = vorher;
    // As select_Objekt(index, false, true) would.
    Auswahl = index;
    if (ObjVerzSchnittstelle* model = directory_of(Seite)) {
        model->select_Objekt(obj);
        model->Append(obj, this, false);
        model->select_Objekt(obj);
    }
    return true;
}

void Objektliste::haenge_an(Objekt* obj)
{
    // The previous selection is the one the user saw: the group's index when
    // a selection group is dissolved below (the re-sort may move Auswahl).
    const int32_t vorher = Auswahl;
    if (Auswahl >= 0) {
        if (Gruppe_Obj* g = as_temp_group(get_Objekt(Auswahl))) {
            g->ungroup(first);
            remove_Objekt(Auswahl, true);
            sort_Objekte();
        }
    }
    // No object of the page is in a mouse edit once something was added.
    int index = 0;
    Objekt* last = nullptr;
    for (Objekt* o = first; o; o = o->get_next(), ++index) {
        o->set_drag_mode(0);
        last = o;
    }
    if (last)
        last->set_next(obj);
    else
        first = obj;
    if (obj)
        obj->set_drag_mode(0);
    vorherige_Auswahl = vorher;
    select_Objekt(index, false, true);
    ObjVerzSchnittstelle* model = directory_of(Seite);
    if (model && obj) {
        model->Append(obj, this, false);
        model->select_Objekt(obj);
    }
    if (Seite)
        Seite->apply_Format();
}

void Objektliste::remove_Objekt(int index, bool loeschen)
{
    if (index < 0)
        return;
    Objekt* prev = nullptr;
    Objekt* o = first;
    for (int i = 0; o && i < index; ++i) {
        prev = o;
        o = o->get_next();
    }
    if (!o)
        return;
    if (ObjVerzSchnittstelle* model = directory_of(Seite))
        model->remove_Objekt(o);
    if (prev)
        prev->set_next(o->get_next());
    else
        first = o->get_next();
    o->set_next(nullptr);
    if (loeschen)
        delete o;
}

void Objektliste::select_Objekt(int index, bool aufloesen, bool melden)
{
    Objekt* neu = get_Objekt(index);
    bool aufgeloest = false;
    if (aufloesen && Auswahl >= 0) {
        if (Gruppe_Obj* g = as_temp_group(get_Objekt(Auswahl))) {
            if (neu == g)
                neu = nullptr;  // the group itself goes
            g->ungroup(first);
            remove_Objekt(Auswahl, true);
            sort_Objekte();
            aufgeloest = true;
        }
    }
    if (aufgeloest && index != -1) {
        const std::vector<Objekt*> v = nodes();
        auto it = std::find(v.begin(), v.end(), neu);
        if (neu && it != v.end())
            Auswahl = static_cast<int32_t>(it - v.begin());
    } else {
        Auswahl = index;
    }
    if (melden)
        if (ObjVerzSchnittstelle* model = directory_of(Seite))
            model->select_Objekt(neu);
}

void Objektliste::swap_Objekte(int a, int b)
{
    if (a == b)
        return;
    std::vector<Objekt*> v = nodes();
    const int n = static_cast<int>(v.size());
    if (a < 1 || b < 1 || a > n || b > n)
        return;
    if (Auswahl == a - 1)
        Auswahl = b - 1;
    else if (Auswahl == b - 1)
        Auswahl = a - 1;
    std::swap(v[a - 1], v[b - 1]);
    relink(v);
}

void Objektliste::sort_Objekte()
{
    std::vector<Objekt*> v = nodes();
    const int n = static_cast<int>(v.size());
    Objekt* gewaehlt = Auswahl >= 0 && Auswahl < n ? v[size_t(Auswahl)] : nullptr;
    ordne(v);
    relink(v);
    // The selection follows its object.
    if (gewaehlt)
        Auswahl = static_cast<int32_t>(std::find(v.begin(), v.end(), gewaehlt) - v.begin());
}

void Objektliste::renumber_Objekte()
{
    int n = 1;
    for (Objekt* o = first; o; o = o->get_next())
        o->set_Reihenfolge(n++);
}

bool Objektliste::move_to_Hintergrund(int index)
{
    if (index <= 0 || index >= count_Objekte())
        return false;
    std::vector<Objekt*> v = nodes();
    Objekt* o = v[index];
    v.erase(v.begin() + index);
    v.insert(v.begin(), o);
    relink(v);
    if (ObjVerzSchnittstelle* model = directory_of(Seite))
        model->move_Objekt_first(o);
    Auswahl = -1;
    vorherige_Auswahl = -1;
    renumber_Objekte();
    return true;
}

bool Objektliste::move_to_Vordergrund(int index)
{
    const int n = count_Objekte();
    if (index < 0 || index >= n - 1)
        return false;
    std::vector<Objekt*> v = nodes();
    Objekt* o = v[index];
    v.erase(v.begin() + index);
    v.push_back(o);
    relink(v);
    if (ObjVerzSchnittstelle* model = directory_of(Seite))
        model->move_Objekt_last(o);
    Auswahl = -1;
    vorherige_Auswahl = -1;
    renumber_Objekte();
    return true;
}

void Objektliste::move_Objekt(int von, int nach)
{
    if (von == nach)
        return;
    std::vector<Objekt*> v = nodes();
    if (von < 0 || von >= static_cast<int>(v.size()))
        return;
    Objekt* o = v[von];
    v.erase(v.begin() + von);
    const int ziel = std::clamp(nach, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + ziel, o);
    relink(v);
    Auswahl = ziel;
    vorherige_Auswahl = -1;
    renumber_Objekte();
}

// A group member, defined here beside the list's other group work: the group
// lies below the list it takes its objects from.
int Gruppe_Obj::collect_Objekte(Objektliste* liste, bool force)
{
    const int L = std::min(x_l, x_r), R = std::max(x_l, x_r);
    const int T = std::min(y_o, y_u), B = std::max(y_o, y_u);
    const bool crossing = x_r - x_l < 0;
    auto between = [](int a, int v, int b) { return a < v && v < b; };
    int moved = 0;
    Objekt* prev = nullptr;
    Objekt* o = liste->first;
    while (o) {
        Objekt* following = o->get_next();
        bool take = false;
        if (o != this && (o->get_Selectable() == 1 || force)) {
            const int f = o->get_shown_x_l(), g = o->get_shown_x_r(), h = o->get_y_o(),
                      k = o->get_y_u();
            if (!crossing)
                take = L < f && g < R && T < h && k < B;
            else
                take = (between(L, f, R) || between(L, g, R) || between(f, L, g) || between(f, R, g)) &&
                       (between(T, h, B) || between(T, k, B) || between(h, T, k) || between(h, B, k));
        }
        if (take) {
            if (prev)
                prev->set_next(following);
            else
                liste->first = following;
            add_Child(o, false);
            ++moved;
        } else {
            prev = o;
        }
        o = following;
    }
    return moved;
}

Gruppe_Obj* Objektliste::selected_group(int min_childs)
{
    Gruppe_Obj* g = dynamic_cast<Gruppe_Obj*>(get_Objekt(Auswahl));
    return g && g->count_Childs() >= min_childs ? g : nullptr;
}

namespace {
// Moves a child by (dx, dy) from where it stands, without snapping.
bool shift(Objekt* c, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return false;
    c->save_Position();
    c->move_by(dx, dy, false);
    return true;
}
}

bool Objektliste::align_Gruppe(int kante)
{
    Gruppe_Obj* g = selected_group(2);
    if (!g || kante < 1 || kante > 4)
        return false;
    int ref = 0;
    switch (kante) {
    case 1: ref = g->get_left(); break;
    case 2: ref = g->get_right(); break;
    case 3: ref = g->get_top(); break;
    default: ref = g->get_bottom(); break;
    }
    bool moved = false;
    for (Objekt* c = g->get_Childs(); c; c = c->get_next()) {
        switch (kante) {
        case 1: moved |= shift(c, ref - c->get_shown_x_l(), 0); break;
        case 2: moved |= shift(c, ref - c->get_shown_x_r(), 0); break;
        case 3: moved |= shift(c, 0, ref - c->get_y_o()); break;
        default: moved |= shift(c, 0, ref - c->get_y_u()); break;
        }
    }
    return moved;
}

bool Objektliste::center_Gruppe(int achse)
{
    Gruppe_Obj* g = selected_group(2);
    if (!g || (achse != 0 && achse != 1))
        return false;
    Objekt* ref = g->get_next_Child_by_top(nullptr);
    auto centre = [achse](Objekt* o) {
        return achse == 0 ? o->get_shown_x_l() + (o->get_shown_x_r() - o->get_shown_x_l()) / 2
                          : o->get_y_o() + (o->get_y_u() - o->get_y_o()) / 2;
    };
    const int ref_centre = centre(ref);
    bool moved = false;
    for (Objekt* c = g->get_Childs(); c; c = c->get_next()) {
        const int delta = ref_centre - centre(c);
        moved |= achse == 0 ? shift(c, delta, 0) : shift(c, 0, delta);
    }
    return moved;
}

bool Objektliste::distribute_Gruppe(int achse)
{
    Gruppe_Obj* g = selected_group(3);
    if (!g || (achse != 0 && achse != 1))
        return false;
    const bool horizontal = achse == 1;
    const int n = g->count_Childs();
    int span = horizontal ? g->get_shown_x_r() - g->get_shown_x_l() : g->get_y_u() - g->get_y_o();
    int used = 0;
    for (Objekt* c = g->get_Childs(); c; c = c->get_next())
        used += horizontal ? c->get_shown_x_r() - c->get_shown_x_l() : c->get_y_u() - c->get_y_o();
    int free = span - used;
    std::vector<int> taken;
    auto next_child = [&]() {
        return horizontal ? g->get_next_Child_by_left(&taken) : g->get_next_Child_by_top(&taken);
    };
    Objekt* prev = next_child();
    Objekt* cur = next_child();
    bool moved = false;
    for (int i = 0; i <= n - 3 && cur; ++i) {
        const int gap = free / (n - 1 - i);
        free -= gap;
        const int target = (horizontal ? prev->get_shown_x_r() : prev->get_y_u()) + gap;
        const int delta = target - (horizontal ? cur->get_shown_x_l() : cur->get_y_o());
        moved |= horizontal ? shift(cur, delta, 0) : shift(cur, 0, delta);
        prev = cur;
        cur = next_child();
    }
    return moved;
}
