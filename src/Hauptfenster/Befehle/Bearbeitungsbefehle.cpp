#include "Hauptfenster/Befehle/Bearbeitungsbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"

namespace {


// One undo (true) or redo step on the current page.
void schritt(Hauptfenster_mein& fenster, bool zurueck)
{
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    Objektliste* liste = seite ? seite->get_aktuelle_Liste() : nullptr;
    if (!liste || !(zurueck ? liste->Undo : liste->Redo))
        return;
    if (zurueck)
        liste->undo();
    else
        liste->redo();
    seite->redraw_all(false, true);
}

// One list operation with its mode on the selected group, filed as one undo
// step when it moved anything.
void ordne_Gruppe(Hauptfenster_mein& fenster, bool (Objektliste::*operation)(int), int modus)
{
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    Objektliste* liste = seite ? seite->get_aktuelle_Liste() : nullptr;
    if (!liste)
        return;
    auto* gruppe = dynamic_cast<Gruppe_Obj*>(liste->get_Objekt(liste->Auswahl));
    if (!gruppe || gruppe->get_IsTemp() > 2 || gruppe->count_Childs() < 2)
        return;
    auto* vorher = new Objektliste();
    liste->copy_into(vorher);
    if ((liste->*operation)(modus))
        liste->insert_Undo(vorher);
    else
        delete vorher;
    seite->redraw_all(false, false);
}

}

namespace Bearbeitungsbefehle {

void undo(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    schritt(fenster, true);
}
void redo(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    schritt(fenster, false);
}

void align_left(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 1);
}
void align_right(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 2);
}
void align_bottom(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 4);
}
void align_top(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 3);
}
void center_vertical(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::center_Gruppe, 0);
}
void center_horizontal(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::center_Gruppe, 1);
}
void distribute_vertical(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::distribute_Gruppe, 0);
}
void distribute_horizontal(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::distribute_Gruppe, 1);
}

void raster(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt();
    if (!p || !p->get_Seitenverwaltung() || p->get_Seitenverwaltung()->count_Seiten() == 0)
        return;
    fenster.get_Editorzustand().Raster = fenster.is_Werkzeug_an(Aktion::id_von("raster"));
    if (Anzeigeseite* seite = fenster.get_aktuelle_Seite())
        seite->redraw_all(false, true);
}

}
