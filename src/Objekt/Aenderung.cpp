#include "Objekt/Aenderung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Seitenschnittstelle.h"
#include <utility>

Aenderung::Aenderung(Objektliste* liste) : liste_(liste) {}

Aenderung::~Aenderung()
{
    if (fertig_ || !schritt_)
        return;
    zurueck();
}

void Aenderung::vorher()
{
    if (erfolgt_)
        return;
    erfolgt_ = true;
    if (!liste_)
        return;
    lege_ab(liste_->neuer_Schnappschuss());
}

void Aenderung::vorher(Objektliste* vorbereitet)
{
    if (erfolgt_ || !liste_) {
        erfolgt_ = true;
        if (vorbereitet) {
            vorbereitet->clear_all();
            delete vorbereitet;
        }
        return;
    }
    erfolgt_ = true;
    lege_ab(vorbereitet);
}

// Files the snapshot before the current one. The redo chain it ends and the
// oldest steps beyond the limit are set aside until the change is done, so
// that a change taken back can restore them.
void Aenderung::lege_ab(Objektliste* schritt)
{
    Objektliste& l = *liste_;
    redo_ = l.Redo;
    l.Redo = nullptr;
    if (l.Undo) {
        schritt->Undo = l.Undo;
        l.Undo->Redo = schritt;
    }
    schritt->Redo = &l;
    l.Undo = schritt;
    schritt_ = schritt;
    Objektliste* s = l.Undo;
    for (int behalten = 1; s && behalten < Objektliste::get_max_Undo_Schritte(); ++behalten)
        s = s->Undo;
    if (s && s->Undo) {
        letzter_ = s;
        abgeschnitten_ = s->Undo;
        s->Undo = nullptr;
        abgeschnitten_->Redo = nullptr;
    }
}

void Aenderung::fertig()
{
    if (fertig_)
        return;
    fertig_ = true;
    while (redo_) {
        Objektliste* n = redo_->Redo;
        delete redo_;
        redo_ = n;
    }
    if (abgeschnitten_) {
        abgeschnitten_->clear_Undo();
        delete abgeschnitten_;
        abgeschnitten_ = nullptr;
    }
}

// Puts the objects of the step back into the list and drops the step, with
// the redo chain and the oldest steps as they were.
void Aenderung::zurueck()
{
    Objektliste& l = *liste_;
    if (l.Undo != schritt_ || l.Redo) {
        // The chain moved on meanwhile (an undo inside the command): the step stays.
        fertig();
        return;
    }
    std::swap(l.first, schritt_->first);
    std::swap(l.Auswahl, schritt_->Auswahl);
    std::swap(l.vorherige_Auswahl, schritt_->vorherige_Auswahl);
    l.Undo = schritt_->Undo;
    if (l.Undo)
        l.Undo->Redo = &l;
    schritt_->Undo = nullptr;
    schritt_->Redo = nullptr;
    delete schritt_;
    schritt_ = nullptr;
    if (abgeschnitten_) {
        letzter_->Undo = abgeschnitten_;
        abgeschnitten_->Redo = letzter_;
        abgeschnitten_ = nullptr;
    }
    l.Redo = redo_;
    redo_ = nullptr;
    fertig_ = true;
    if (ObjVerzSchnittstelle* model = l.Seite ? l.Seite->get_ObjVerz_Model() : nullptr)
        model->set_Objektliste(&l);
}

// The list's add lives with the change: with undo it is one, filed once the
// page took the object.
bool Objektliste::add_Objekt(Objekt* obj, bool undo)
{
    if (pruefe_Objekt(obj) == 0)
        return false;
    Aenderung aenderung(undo ? this : nullptr);
    aenderung.vorher();
    haenge_an(obj);
    aenderung.fertig();
    return true;
}
