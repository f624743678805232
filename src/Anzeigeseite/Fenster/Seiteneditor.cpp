#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Objektliste.h"
#include <map>

namespace {

std::map<int, Seiteneditor_Eintrag::Macher>& macher()
{
    static std::map<int, Seiteneditor_Eintrag::Macher> m;
    return m;
}

}

Seiteneditor_Eintrag::Seiteneditor_Eintrag(int familie, Macher m) : familie(familie)
{
    macher()[familie] = std::move(m);
}

Seiteneditor_Eintrag::~Seiteneditor_Eintrag()
{
    macher().erase(familie);
}

std::unique_ptr<Seiteneditor> Seiteneditor::fuer(Anzeigeseite& seite)
{
    const auto it = macher().find(seite.get_Seitentyp());
    if (it != macher().end())
        return it->second(seite);
    return std::make_unique<Seiteneditor>(seite);
}

Seiteneditor::Seiteneditor(Anzeigeseite& s) : seite(s)
{
    seite.set_Bearbeitung(this);
    Kontextmenu.set_Befehl([this](int id) { on_menu_command(id); });
}

Seiteneditor::~Seiteneditor()
{
    // An edit that still runs when another page is shown was one change.
    if (Maus_Undo || Tasten_Undo)
        finish_Edit();
    loese_ObjVerz();
    if (seite.get_Bearbeitung() == this)
        seite.set_Bearbeitung(nullptr);
}

// ---- what the edits use of the page ----

Objektliste* Seiteneditor::liste() const
{
    return seite.get_aktuelle_Liste();
}

Editorzustand& Seiteneditor::zustand() const
{
    return seite.get_Editorzustand();
}

Seitenumgebung* Seiteneditor::get_Umgebung() const
{
    return seite.get_Umgebung();
}

double Seiteneditor::zoom() const
{
    return seite.get_Zoom();
}

void Seiteneditor::redraw_all(bool shift, bool flag)
{
    seite.redraw_all(shift, flag);
}

void Seiteneditor::redraw_overlay(bool shift, bool flag)
{
    seite.redraw_overlay(shift, flag);
}

void Seiteneditor::draw_overlay_layer(bool shift, bool flag)
{
    seite.draw_overlay_layer(shift, flag);
}

void Seiteneditor::apply_Format()
{
    seite.apply_Format();
}

bool Seiteneditor::fit_Objekt(Objekt* obj)
{
    return seite.fit_Objekt(obj);
}

bool Seiteneditor::is_selectable(Objekt* obj)
{
    return seite.is_selectable(obj);
}

bool Seiteneditor::on_wheel(const Mauseingabe& maus)
{
    // Without Ctrl the wheel is left to the toolkit.
    if (!maus.Strg)
        return false;
    Seitenumgebung* u = get_Umgebung();
    if (!u)
        return true;
    if (maus.Rad_Drehung > 0)
        u->zoom_in();
    else
        u->zoom_out();
    return true;
}

void Seiteneditor::set_Fokus()
{
    seite.fokussiere_Ansicht();
}

// ---- snapshots of running edits ----

Objektliste* Seiteneditor::take_Snapshot()
{
    Objektliste* s = new Objektliste();
    liste()->copy_into(s);
    return s;
}

void Seiteneditor::discard(Objektliste*& snapshot)
{
    if (!snapshot)
        return;
    snapshot->clear_all();
    delete snapshot;
    snapshot = nullptr;
}

bool Seiteneditor::is_Linie_veraendert(Objektliste& vorher) const
{
    Objektliste* L = liste();
    auto* jetzt = dynamic_cast<Linienpunkte*>(L->get_Objekt(L->Auswahl));
    auto* damals = dynamic_cast<Linienpunkte*>(vorher.get_Objekt(L->Auswahl));
    return jetzt && damals && !jetzt->has_same_Points(*damals);
}

void Seiteneditor::finish_Edit()
{
    // The edit that ends was one change: its snapshot from the press or the
    // first key is filed as its step.
    Aenderung aenderung(liste());
    const int modus = zustand().Edit_Modus;
    // A line's end that followed the pointer (off the page, up to an undo or
    // another page) is one change as a move is; a grab that left the line as
    // it was files nothing.
    if (Maus_Undo &&
        ((modus >= 2 && modus <= 6) || ((modus == 7 || modus == 8) && is_Linie_veraendert(*Maus_Undo)))) {
        aenderung.vorher(Maus_Undo);
        Maus_Undo = nullptr;
    } else {
        discard(Maus_Undo);
    }
    aenderung.fertig();
    if (zustand().Tasten_Modus >= 1 && zustand().Tasten_Modus <= 8 && Tasten_Undo) {
        Aenderung tasten(liste());
        tasten.vorher(Tasten_Undo);
        Tasten_Undo = nullptr;
        tasten.fertig();
    } else {
        discard(Tasten_Undo);
    }
    zustand().Tasten_Modus = 0;
    zustand().Edit_Modus = 0;
}
