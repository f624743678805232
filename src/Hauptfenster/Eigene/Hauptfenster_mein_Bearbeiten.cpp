// Editing commands of the current page: undo, redo, align, centre, distribute,
// grid, format transfer, the page clipboard and the page list's context menu.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Basis/uebersetzt.h"
#include "Basis/Meldungsbox.h"
#include "Hauptfenster/Eigene/Mysave_template.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektdialoge.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/utils.h>

namespace {
// The ids of the two actions defined below whose tools this file also reads.
constexpr int WERKZEUG_FORMAT = 1034;
constexpr int WERKZEUG_RASTER = 1035;
constexpr int MENUE_EINFUEGEN = 1;
}

void Hauptfenster_mein::on_Undo(wxCommandEvent&) { schritt(true); }

void Hauptfenster_mein::on_Redo(wxCommandEvent&) { schritt(false); }

void Hauptfenster_mein::schritt(bool zurueck)
{
    Anzeigeseite* seite = get_aktuelle_Seite();
    Objektliste* liste = seite ? seite->get_aktuelle_Liste() : nullptr;
    if (!liste || !(zurueck ? liste->Undo : liste->Redo))
        return;
    if (zurueck)
        liste->undo();
    else
        liste->redo();
    seite->redraw_all(false, true);
}

void Hauptfenster_mein::ordne_Gruppe(bool (Objektliste::*operation)(int), int modus)
{
    Anzeigeseite* seite = get_aktuelle_Seite();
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

void Hauptfenster_mein::on_align_left(wxCommandEvent&) { ordne_Gruppe(&Objektliste::align_Gruppe, 1); }
void Hauptfenster_mein::on_align_right(wxCommandEvent&) { ordne_Gruppe(&Objektliste::align_Gruppe, 2); }
void Hauptfenster_mein::on_align_bottom(wxCommandEvent&) { ordne_Gruppe(&Objektliste::align_Gruppe, 4); }
void Hauptfenster_mein::on_align_top(wxCommandEvent&) { ordne_Gruppe(&Objektliste::align_Gruppe, 3); }
void Hauptfenster_mein::on_center_vertical(wxCommandEvent&) { ordne_Gruppe(&Objektliste::center_Gruppe, 0); }
void Hauptfenster_mein::on_center_horizontal(wxCommandEvent&) { ordne_Gruppe(&Objektliste::center_Gruppe, 1); }
void Hauptfenster_mein::on_distribute_vertical(wxCommandEvent&) { ordne_Gruppe(&Objektliste::distribute_Gruppe, 0); }
void Hauptfenster_mein::on_distribute_horizontal(wxCommandEvent&)
{
    ordne_Gruppe(&Objektliste::distribute_Gruppe, 1);
}

void Hauptfenster_mein::on_Raster(wxCommandEvent&)
{
    Projekt* p = projekte->get_current_Projekt();
    if (!p || !p->get_Seitenverwaltung() || p->get_Seitenverwaltung()->count_Seiten() == 0)
        return;
    get_Editorzustand().Raster = is_Werkzeug_an(WERKZEUG_RASTER);
    if (Anzeigeseite* seite = get_aktuelle_Seite())
        seite->redraw_all(false, true);
}

void Hauptfenster_mein::on_Format_uebertragen(wxCommandEvent&)
{
    if (Anzeigeseite* seite = get_aktuelle_Seite())
        seite->save_Format();
    Registry reg;
    if (m_timerFormat.IsRunning()) {
        // A second activation within the same pass of the event loop: sticky.
        reg.write_string("perm_format_uebernehmen", "1");
        m_timerFormat.Stop();
        m_toolBar->ToggleTool(WERKZEUG_FORMAT, true);
    } else {
        if (!is_Werkzeug_an(WERKZEUG_FORMAT))
            reg.write_string("perm_format_uebernehmen", "0");
        m_timerFormat.StartOnce(0);
    }
    if (!is_Werkzeug_an(WERKZEUG_FORMAT))
        stop_Format_Uebertragung();
}

void Hauptfenster_mein::stop_Format_Uebertragung()
{
    Registry reg;
    reg.write_string("perm_format_uebernehmen", "0");
    if (m_toolBar->FindById(WERKZEUG_FORMAT))
        m_toolBar->ToggleTool(WERKZEUG_FORMAT, false);
    reg.write_string("Format_Ueb_Typ", "");
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    if (sv && sv->count_Seiten() > 0 && p->get_current_Seite_index() >= 0 &&
        p->get_current_Seite_index() < sv->count_Seiten())
        if (Anzeigeseite* seite = sv->get_Seite(p->get_current_Seite_index()))
            seite->SetCursor(wxNullCursor);
    SetCursor(wxNullCursor);
}

void Hauptfenster_mein::on_left_down_stop_Format(wxMouseEvent& event)
{
    if (is_Werkzeug_an(WERKZEUG_FORMAT))
        stop_Format_Uebertragung();
    event.Skip();
}

void Hauptfenster_mein::on_copy_Seiten(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    copy_Seiten();
}

void Hauptfenster_mein::on_paste_Vorlage(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    Projekt* p = projekte->get_current_Projekt();
    if (!p || !p->paste_Vorlage(this, Vorlagenfragen_mit_Dialogen(this)))
        return;
    update_Ansicht();
    show_Tree();
    check_veraltete_Objekte();
    if (Anzeigeseite* seite = get_aktuelle_Seite())
        seite->redraw_all(false, true);
    update_Seitenliste(true, -1);
}

void Hauptfenster_mein::on_save_Vorlage(wxCommandEvent&)
{
    stop_Format_Uebertragung();
    Projekt* p = projekte->get_current_index() >= 0 ? projekte->get_current_Projekt() : nullptr;
    if (!p)
        return;
    if (p->get_Seitenverwaltung()->count_Seiten() == 0) {
        zeige_Meldung(uebersetzt("Es sind keine Seiten vorhanden, die zu einer Vorlage hinzugefügt werden können."),
                      Meldungstitel("6.005"), wxOK | wxCENTRE);
        return;
    }
    Mysave_template dlg(nullptr, p);
    dlg.ShowModal();
}

void Hauptfenster_mein::clear_kopierte_Seiten()
{
    for (Anzeigeseite* seite : m_kopierteSeiten)
        seite->Destroy();
    m_kopierteSeiten.clear();
    m_kopierteSeiten.shrink_to_fit();
}

void Hauptfenster_mein::copy_Seiten()
{
    m_canvas->Freeze();
    wxBusyCursor warten;
    clear_kopierte_Seiten();
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    for (int k : selected_Eintraege()) {
        if (!sv || !is_Seiteneintrag(k))
            continue;
        Anzeigeseite* quelle = sv->get_Seite(k - 1);
        if (!quelle)
            continue;
        Anzeigeseite* kopie = quelle->create_leere_Kopie(m_canvas, p, sv->get_new_Seiten_ID());
        if (!kopie)
            continue;  // this page class has no copy rule
        kopie->Hide();
        kopie->set_next_Seite(nullptr);
        kopie->copy_page_properties(*quelle);
        m_kopierteSeiten.push_back(kopie);
        m_linksVeraltet = 0;
    }
    m_canvas->Thaw();
    if (Anzeigeseite* seite = get_aktuelle_Seite()) {
        show_Seite(seite);
        seite->redraw_all(false, true);
    }
}

std::vector<int> Hauptfenster_mein::selected_Eintraege() const
{
    std::vector<int> eintraege;
    long k = -1;
    while ((k = m_listSeiten->GetNextItem(k, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        eintraege.push_back(int(k));
    return eintraege;
}

void Hauptfenster_mein::fill_Seitenliste_menu(const wxPoint& listenpunkt)
{
    Anzeigeseite::clear_Menu(*m_menuSeitenliste);
    int flags = 0;
    const long k = m_listSeiten->HitTest(listenpunkt, flags);
    Projekt* p = projekte->get_current_Projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    const bool auf_eintrag = k != wxNOT_FOUND && (flags & (wxLIST_HITTEST_ONITEMICON | wxLIST_HITTEST_ONITEMLABEL |
                                                           wxLIST_HITTEST_ONITEMSTATEICON));
    if (auf_eintrag && sv && is_Seiteneintrag(int(k)))
        if (Anzeigeseite* seite = sv->get_Seite(int(k) - 1)) {
            seite->show_page_menu(*m_menuSeitenliste);
            return;
        }
    m_menuSeitenliste->Append(MENUE_EINFUEGEN, uebersetzt("Einfügen"));
}

void Hauptfenster_mein::on_context_Seitenliste(wxContextMenuEvent& event)
{
    Anzeigeseite::clear_Menu(*m_menuSeitenliste);
    if (m_listSeiten->GetEditControl()) {
        event.Skip();
        return;
    }
    wxPoint punkt = event.GetPosition();
    punkt = punkt == wxDefaultPosition ? wxPoint(0, 0) : m_listSeiten->ScreenToClient(punkt);
    fill_Seitenliste_menu(punkt);
    m_listSeiten->PopupMenu(m_menuSeitenliste);
}

// ---- the editing commands of the current page ----
namespace {
using H = Hauptfenster_mein;
using namespace Befehlszustaende;
const Aktion_Eintrag bearbeitungsbefehle[] = {
    Aktion_Eintrag(Aktion("bearbeiten.undo", wxID_UNDO)
                       .tipp(wxTRANSLATE("Rückgängig"))
                       .bild("tool_undo")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(UNDO)
                       .handler(&Befehl_Methode<&H::on_Undo>)),
    Aktion_Eintrag(Aktion("bearbeiten.redo", wxID_REDO)
                       .tipp(wxTRANSLATE("Wiederherstellen"))
                       .bild("tool_redo")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(REDO)
                       .handler(&Befehl_Methode<&H::on_Redo>)),
    Aktion_Eintrag(Aktion("seite.kopieren", 1028)
                       .tipp(wxTRANSLATE("Seite kopieren"))
                       .bild("tool_copy")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Befehl_Methode<&H::on_copy_Seiten>)),
    Aktion_Eintrag(Aktion("format.uebertragen", WERKZEUG_FORMAT)
                       .tipp(wxTRANSLATE("Format übertragen (Doppelklick für mehrfaches Übertragen)"))
                       .bild("tool_transfer_formatting")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Befehl_Methode<&H::on_Format_uebertragen>)),
    Aktion_Eintrag(Aktion("raster", WERKZEUG_RASTER)
                       .tipp(wxTRANSLATE("Gitterraster EIN oder AUS schalten"))
                       .werkzeugtext(wxTRANSLATE("Raster"))
                       .bild("tool_grid")
                       .haken()
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(RASTER)
                       .handler(&Befehl_Methode<&H::on_Raster>)),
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
                       .handler(&Befehl_Methode<&H::on_align_left>)),
    Aktion_Eintrag(Aktion("ausrichten.rechts", 1038)
                       .tipp(wxTRANSLATE("Markierte Objekte am rechten Rand ausrichten"))
                       .bild("tool_align_right")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_RIGHT)
                       .handler(&Befehl_Methode<&H::on_align_right>)),
    Aktion_Eintrag(Aktion("ausrichten.unten", 1039)
                       .tipp(wxTRANSLATE("Markierte Objekte am unteren Rand ausrichten"))
                       .bild("tool_align_bottom")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_BOTTOM)
                       .handler(&Befehl_Methode<&H::on_align_bottom>)),
    Aktion_Eintrag(Aktion("ausrichten.oben", 1040)
                       .tipp(wxTRANSLATE("Markierte Objekte am oberen Rand ausrichten"))
                       .bild("tool_align_top")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(ALIGN_TOP)
                       .handler(&Befehl_Methode<&H::on_align_top>)),
    Aktion_Eintrag(Aktion("zentrieren.vertikal", 1041)
                       .tipp(wxTRANSLATE("Markierte Objekte vertikal zentrieren"))
                       .bild("tool_center_vertical")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(CENTER_VERTICAL)
                       .handler(&Befehl_Methode<&H::on_center_vertical>)),
    Aktion_Eintrag(Aktion("zentrieren.horizontal", 1042)
                       .tipp(wxTRANSLATE("Markierte Objekte horizontal zentrieren"))
                       .bild("tool_center_horizontal")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(CENTER_HORIZONTAL)
                       .handler(&Befehl_Methode<&H::on_center_horizontal>)),
    // Distributing has its handlers and pictures but no tool yet.
    Aktion_Eintrag(Aktion("verteilen.vertikal", 1043)
                       .bild("tool_distribute_vertical")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(DISTRIBUTE_VERTICAL)
                       .handler(&Befehl_Methode<&H::on_distribute_vertical>)),
    Aktion_Eintrag(Aktion("verteilen.horizontal", 1044)
                       .bild("tool_distribute_horizontal")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(DISTRIBUTE_HORIZONTAL)
                       .handler(&Befehl_Methode<&H::on_distribute_horizontal>)),
    // Page templates: editing has a (still empty) handler and stays off the
    // tool bar until its dialog exists.
    Aktion_Eintrag(Aktion("vorlage.speichern", 1031)
                       .tipp(wxTRANSLATE("Neue Vorlage speichern"))
                       .bild("tool_template_save")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_SPEICHERN)
                       .handler(&Befehl_Methode<&H::on_save_Vorlage>)),
    Aktion_Eintrag(Aktion("vorlage.bearbeiten", 1032)
                       .bild("tool_template_edit")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_BEARBEITEN)
                       .handler(&Befehl_Methode<&H::on_edit_Vorlage>)),
    Aktion_Eintrag(Aktion("vorlage.einfuegen", 1033)
                       .tipp(wxTRANSLATE("Vorlage einfügen"))
                       .bild("tool_template_paste")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_EINFUEGEN)
                       .handler(&Befehl_Methode<&H::on_paste_Vorlage>)),
};
}
