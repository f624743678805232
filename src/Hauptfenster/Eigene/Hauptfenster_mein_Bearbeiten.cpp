// Editing commands of the current page: format transfer, the page clipboard
// and the page list's context menu; the rows of every editing command.
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Bearbeitungsbefehle.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Hauptfenster/Befehle/Vorlagenbefehle.h"
#include "Basis/uebersetzt.h"
#include "Hauptfenster/Eigene/Befehlszustaende.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/utils.h>

namespace {
// The ids of the format transfer and grid actions defined below, whose tools are switches.
constexpr int WERKZEUG_FORMAT = 1034;
constexpr int WERKZEUG_RASTER = 1035;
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

void Hauptfenster_mein::fill_Seitenliste_menu(const wxPoint& listenpunkt)
{
    Seitenlistenbefehle::fuelle_Menue(*this, listenpunkt);
}

void Hauptfenster_mein::on_context_Seitenliste(wxContextMenuEvent& event)
{
    Seitenlistenbefehle::zeige_Menue(*this, event);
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
                       .handler(&Bearbeitungsbefehle::undo)),
    Aktion_Eintrag(Aktion("bearbeiten.redo", wxID_REDO)
                       .tipp(wxTRANSLATE("Wiederherstellen"))
                       .bild("tool_redo")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(REDO)
                       .handler(&Bearbeitungsbefehle::redo)),
    Aktion_Eintrag(Aktion("seite.kopieren", 1028)
                       .tipp(wxTRANSLATE("Seite kopieren"))
                       .bild("tool_copy")
                       .frei(Freigabe::KEINE, Freigabe::SEITE)
                       .handler(&Seitenlistenbefehle::copy_Seiten_Befehl)),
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
    // Page templates: editing has a (still empty) handler and stays off the
    // tool bar until its dialog exists.
    Aktion_Eintrag(Aktion("vorlage.speichern", 1031)
                       .tipp(wxTRANSLATE("Neue Vorlage speichern"))
                       .bild("tool_template_save")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_SPEICHERN)
                       .handler(&Vorlagenbefehle::save_Vorlage)),
    Aktion_Eintrag(Aktion("vorlage.bearbeiten", 1032)
                       .bild("tool_template_edit")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_BEARBEITEN)
                       .handler(&Vorlagenbefehle::edit_Vorlage)),
    Aktion_Eintrag(Aktion("vorlage.einfuegen", 1033)
                       .tipp(wxTRANSLATE("Vorlage einfügen"))
                       .bild("tool_template_paste")
                       .frei(Freigabe::KEINE, Freigabe::IMMER)
                       .zustand(VORLAGE_EINFUEGEN)
                       .handler(&Vorlagenbefehle::paste_Vorlage)),
};
}
