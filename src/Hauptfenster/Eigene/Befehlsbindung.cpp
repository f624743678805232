/*
 * Connects the table of actions to the frame: an action with a handler gets a menu event binding,
 * one with a rule number an update-UI binding, both under the action's id. An update-UI event runs
 * through apply_Regel, which gathers a Lage from project, page and tool bar and lets
 * Befehlszustaende::regel decide. setze and sperre_ohne_Handler switch menu items and tools in
 * bulk, outside those events. The second one only disables, so it has to run after the calls that
 * enable.
 */
#include "Hauptfenster/Eigene/Befehlsbindung.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Hauptfenster/Befehle/Programmorte.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <algorithm>

Befehlsbindung::Befehlsbindung(Hauptfenster_mein& fenster, const Teile& teile, Projektverwaltung& projekte,
                               std::function<Anzeigeseite*()> aktuelle_Seite)
    : fenster(fenster), t(teile), projekte(projekte), aktuelle_Seite(std::move(aktuelle_Seite))
{
    for (const Aktion& a : Aktion::alle()) {
        if (a.ausfuehren)
            t.rahmen->Bind(wxEVT_MENU, &Befehlsbindung::on_Befehl, this, a.id);
        if (a.regel >= 0)
            t.rahmen->Bind(wxEVT_UPDATE_UI, &Befehlsbindung::on_update, this, a.id);
    }
    t.simulator->Bind(wxEVT_UPDATE_UI, &Befehlsbindung::on_update_Simulator, this);
}

void Befehlsbindung::on_update_Simulator(wxUpdateUIEvent&)
{
    apply_Regel(Befehlszustaende::SIMULATOR, 0, t.simulator);
}

void Befehlsbindung::on_Befehl(wxCommandEvent& event)
{
    const Aktion* a = Aktion::zu_id(event.GetId());
    if (a && a->ausfuehren)
        a->ausfuehren(fenster, event);
    else
        event.Skip();
}

void Befehlsbindung::setze(bool an, std::initializer_list<Freigabe> menue, std::initializer_list<Freigabe> werkzeug)
{
    auto enthalten = [](std::initializer_list<Freigabe> liste, Freigabe f) {
        return std::find(liste.begin(), liste.end(), f) != liste.end();
    };
    for (const Aktion& a : Aktion::alle()) {
        // Menu item and tool are tested against separate lists, so one call can switch the one and
        // leave the other. Hauptfenster_mein::clear_Ansicht passes SEITE in the tool list only:
        // tools with that rule go off, menu items with it keep their state.
        if (enthalten(menue, a.menuefreigabe))
            if (wxMenuItem* item = t.menues->FindItem(a.id))
                item->Enable(an);
        if (enthalten(werkzeug, a.werkzeugfreigabe) && t.werkzeuge->FindById(a.id))
            t.werkzeuge->EnableTool(a.id, an);
    }
}

void Befehlsbindung::sperre_ohne_Handler()
{
    for (const Aktion& a : Aktion::alle()) {
        bool sperren = !a.hat_Handler();
        wxMenuItem* item = t.menues->FindItem(a.id);
        if (a.art == Befehlsart::UNTERMENUE) {
            // A submenu stays while one of its items reaches a handler.
            sperren = true;
            // Only direct children are looked at. A submenu that is empty, or whose ids are not in
            // the action table, stays marked for disabling.
            if (item && item->GetSubMenu())
                for (wxMenuItem* unter : item->GetSubMenu()->GetMenuItems()) {
                    const Aktion* u = Aktion::zu_id(unter->GetId());
                    if (u && u->hat_Handler())
                        sperren = false;
                }
        }
        if (!sperren)
            continue;
        if (item)
            item->Enable(false);
        if (t.werkzeuge->FindById(a.id))
            t.werkzeuge->EnableTool(a.id, false);
    }
}

void Befehlsbindung::apply_Regel(int regel, int werkzeug, wxWindow* schalter)
{
    using namespace Befehlszustaende;
    Lage lage;
    Projekt* p = projekte.get_current_Projekt();
    lage.projekt = projekte.get_current_index() >= 0 && p;
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    lage.seiten = sv ? sv->count_Seiten() : 0;
    // The callback is asked only with a current project that has pages. Otherwise the page fields
    // of lage keep their defaults, false and 0.
    Anzeigeseite* seite = lage.projekt && lage.seiten > 0 ? aktuelle_Seite() : nullptr;
    lage.aktuelle_seite = seite != nullptr;
    if (seite) {
        const Familie* f = Familie::finde(seite->get_Seitentyp());
        lage.textseite = f && f->zeichenseite;
        if (Objektliste* liste = seite->get_aktuelle_Liste()) {
            lage.undo = liste->Undo != nullptr;
            lage.redo = liste->Redo != nullptr;
            // A selection that is not a group fails the cast and leaves the child count at 0,
            // which turns the align and distribute rules off.
            if (auto* g = dynamic_cast<Gruppe_Obj*>(liste->get_Objekt(liste->Auswahl)))
                if (g->get_IsTemp() <= 2)
                    lage.temp_gruppe_kinder = g->count_Childs();
        }
    }
    // The registry and the disk are consulted for this rule alone: update-UI events come again and
    // again, and no other rule reads these two fields.
    if (regel == SIMULATOR) {
        lage.export_controller = t.werkzeuge->GetToolEnabled(1003);
        const wxString pfad = Registry().read_string("QZ-SimulatorPath");
        lage.simulator_vorhanden =
            !::get_Simulator_Ordner().empty() || (!pfad.empty() && wxFileName::FileExists(pfad + "/QZ-Simulator.exe"));
    }
    const Zustand z = Befehlszustaende::regel(Regel(regel), lage);
    if (z == Zustand::UNVERAENDERT)
        return;
    // A given window takes precedence and the tool id is then ignored, which is why
    // on_update_Simulator can pass 0.
    if (schalter)
        schalter->Enable(z == Zustand::AN);
    else if (t.werkzeuge->FindById(werkzeug))
        t.werkzeuge->EnableTool(werkzeug, z == Zustand::AN);
}

void Befehlsbindung::on_update(wxUpdateUIEvent& event)
{
    if (const Aktion* a = Aktion::zu_id(event.GetId()))
        if (a->regel >= 0)
            apply_Regel(a->regel, a->id);
}
