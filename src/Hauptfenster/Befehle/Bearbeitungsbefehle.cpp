/*
 * Implements the editing commands of the page shown in the main window and registers them as
 * actions. Two helpers carry most of the work: one makes an undo or redo step, the other runs an
 * align, centre or distribute operation on the selected group and records it for undo. The public
 * handlers for these are thin and differ just in the arguments they pass on. The page and its
 * current object list are looked up anew on each call, and a command that lacks what it needs
 * returns without changing anything. After a step or an operation the page is redrawn, since the
 * list alone has changed until then.
 */
#include "Hauptfenster/Befehle/Bearbeitungsbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Formatuebertragung.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Basis/uebersetzt.h"

namespace {


// One undo (true) or redo step on the current page.
void schritt(Hauptfenster_mein& fenster, bool zurueck)
{
    // The list belongs to the page's present state and is fetched per call, so no pointer is held
    // between commands. Without a page the list stays null and the test below ends the step.
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    Objektliste* liste = seite ? seite->get_aktuelle_Liste() : nullptr;
    // Checks just the direction asked for: with Undo unset and Redo set, an undo request returns
    // here while a redo request goes on.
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
    // The operation is passed as a member pointer, so align_Gruppe, center_Gruppe and
    // distribute_Gruppe share this sequence. Each must take an int mode and return whether it
    // moved anything, because that result decides what becomes of the snapshot.
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    Objektliste* liste = seite ? seite->get_aktuelle_Liste() : nullptr;
    if (!liste)
        return;
    // The cast gives null both when nothing is selected, provided get_Objekt returns null then,
    // and when the selected object is no group.
    auto* gruppe = dynamic_cast<Gruppe_Obj*>(liste->get_Objekt(liste->Auswahl));
    // One object has nothing to be arranged against, so a group with 0 or 1 children is left alone
    // and 2 is the smallest that goes on. Groups whose IsTemp is above 2 are refused too; 2 itself
    // passes.
    if (!gruppe || gruppe->get_IsTemp() > 2 || gruppe->count_Childs() < 2)
        return;
    Aenderung aenderung(liste);
    // The copy must be taken before the operation runs, or it would hold the positions after the
    // move and undo would bring back nothing.
    auto* vorher = new Objektliste();
    liste->copy_into(vorher);
    // Decides who owns the snapshot: after a move it is handed to aenderung and must not be
    // deleted here; without a move it is deleted here, so that no empty undo step is filed.
    if ((liste->*operation)(modus))
        aenderung.vorher(vorher);
    else
        delete vorher;
    // Called on both paths, with or without a snapshot handed over, and before the page is
    // redrawn.
    aenderung.fertig();
    seite->redraw_all(false, false);
}

}

namespace Bearbeitungsbefehle {
void format_uebertragen(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    // The window's transfer object keeps the tool's state between clicks, so this handler needs no
    // page check of its own.
    fenster.formatuebertragung().befehl();
}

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
    // The mode is read by the operation it goes with: for align_Gruppe 1 is left, 2 right, 3 top
    // and 4 bottom, while 1 means horizontal for the centre and distribute operations.
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 1);
}
void align_right(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 2);
}
void align_bottom(Hauptfenster_mein& f, wxCommandEvent&)
{
    // Bottom is 4 and top is 3, against the order in which the two commands are listed and
    // numbered (1039 bottom, 1040 top).
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 4);
}
void align_top(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::align_Gruppe, 3);
}
void center_vertical(Hauptfenster_mein& f, wxCommandEvent&)
{
    // For centring, 0 is vertical and 1 horizontal.
    ordne_Gruppe(f, &Objektliste::center_Gruppe, 0);
}
void center_horizontal(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::center_Gruppe, 1);
}
void distribute_vertical(Hauptfenster_mein& f, wxCommandEvent&)
{
    // Uses the same two modes as centring, 0 vertical and 1 horizontal.
    ordne_Gruppe(f, &Objektliste::distribute_Gruppe, 0);
}
void distribute_horizontal(Hauptfenster_mein& f, wxCommandEvent&)
{
    ordne_Gruppe(f, &Objektliste::distribute_Gruppe, 1);
}

void raster(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    // The tests run from left to right, so the page count is asked just when a project and its
    // page administration exist. Without a page the editor state keeps its former grid setting.
    Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt();
    if (!p || !p->get_Seitenverwaltung() || p->get_Seitenverwaltung()->count_Seiten() == 0)
        return;
    // Copies the tool's present state instead of flipping the stored value, so the two cannot
    // drift apart. The id is looked up by the name "raster", which must match the name in the
    // table below. The setting lives in the page environment's editor state, not in the page, and
    // has to be set before the redraw that shows it.
    fenster.seitenumgebung().get_Editorzustand().Raster = fenster.seitenumgebung().is_Werkzeug_an(Aktion::id_von("raster"));
    if (Anzeigeseite* seite = fenster.get_aktuelle_Seite())
        seite->redraw_all(false, true);
}

}

// ---- the editing commands of the current page ----
namespace {
using namespace Befehlszustaende;
// The names and ids here are what other code finds the actions by, as raster does with id_von.
// Entries released with IMMER in second place also name a state such as UNDO or ALIGN_LEFT; their
// handlers still test page, list and selection themselves, so a call at an unsuitable moment does
// nothing. "selektierbar" is a pure switch and has no handler.
const Aktion_Eintrag bearbeitungsbefehle[] = {
    Aktion_Eintrag(Aktion("bearbeiten.undo", wxID_UNDO)
                       .tipp(wxTRANSLATE("Rückgängig"))
                       .bild("tool_undo")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(UNDO)
                       .handler(&Bearbeitungsbefehle::undo)),
    Aktion_Eintrag(Aktion("bearbeiten.redo", wxID_REDO)
                       .tipp(wxTRANSLATE("Wiederherstellen"))
                       .bild("tool_redo")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(REDO)
                       .handler(&Bearbeitungsbefehle::redo)),
    Aktion_Eintrag(Aktion("format.uebertragen", Seitenumgebung::FORMAT_UEBERTRAGEN)
                       .tipp(wxTRANSLATE("Format übertragen (Doppelklick für mehrfaches Übertragen)"))
                       .bild("tool_transfer_formatting")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Bearbeitungsbefehle::format_uebertragen)),
    Aktion_Eintrag(Aktion("raster", Seitenumgebung::RASTER)
                       .tipp(wxTRANSLATE("Gitterraster EIN oder AUS schalten"))
                       .werkzeugtext(wxTRANSLATE("Raster"))
                       .bild("tool_grid")
                       .haken()
                       // Without a page there is no grid to show: the tool goes with the page tools.
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .zustand(RASTER)
                       .handler(&Bearbeitungsbefehle::raster)),
    // Read where objects are picked (Seitenumgebung::ALLE_SELEKTIERBAR).
    Aktion_Eintrag(Aktion("selektierbar", 1036)
                       .tipp(wxTRANSLATE("Alle Objekte selektierbar"))
                       .bild("tool_selectable")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .zustand(SELECTABLE)
                       .als(Befehlsart::SCHALTER)),
    Aktion_Eintrag(Aktion("ausrichten.links", 1037)
                       .tipp(wxTRANSLATE("Markierte Objekte am linken Rand ausrichten"))
                       .bild("tool_align_left")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_LEFT)
                       .handler(&Bearbeitungsbefehle::align_left)),
    Aktion_Eintrag(Aktion("ausrichten.rechts", 1038)
                       .tipp(wxTRANSLATE("Markierte Objekte am rechten Rand ausrichten"))
                       .bild("tool_align_right")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_RIGHT)
                       .handler(&Bearbeitungsbefehle::align_right)),
    Aktion_Eintrag(Aktion("ausrichten.unten", 1039)
                       .tipp(wxTRANSLATE("Markierte Objekte am unteren Rand ausrichten"))
                       .bild("tool_align_bottom")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_BOTTOM)
                       .handler(&Bearbeitungsbefehle::align_bottom)),
    Aktion_Eintrag(Aktion("ausrichten.oben", 1040)
                       .tipp(wxTRANSLATE("Markierte Objekte am oberen Rand ausrichten"))
                       .bild("tool_align_top")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_TOP)
                       .handler(&Bearbeitungsbefehle::align_top)),
    Aktion_Eintrag(Aktion("zentrieren.vertikal", 1041)
                       .tipp(wxTRANSLATE("Markierte Objekte vertikal zentrieren"))
                       .bild("tool_center_vertical")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(CENTER_VERTICAL)
                       .handler(&Bearbeitungsbefehle::center_vertical)),
    Aktion_Eintrag(Aktion("zentrieren.horizontal", 1042)
                       .tipp(wxTRANSLATE("Markierte Objekte horizontal zentrieren"))
                       .bild("tool_center_horizontal")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(CENTER_HORIZONTAL)
                       .handler(&Bearbeitungsbefehle::center_horizontal)),
    // Distributing has its handlers and pictures but no tool yet.
    Aktion_Eintrag(Aktion("verteilen.vertikal", 1043)
                       .bild("tool_distribute_vertical")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(DISTRIBUTE_VERTICAL)
                       .handler(&Bearbeitungsbefehle::distribute_vertical)),
    Aktion_Eintrag(Aktion("verteilen.horizontal", 1044)
                       .bild("tool_distribute_horizontal")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(DISTRIBUTE_HORIZONTAL)
                       .handler(&Bearbeitungsbefehle::distribute_horizontal)),
};
}
