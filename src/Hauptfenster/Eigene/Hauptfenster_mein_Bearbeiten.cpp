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
constexpr int WERKZEUG_FORMAT = Befehl::FORMAT_UEBERTRAGEN;
constexpr int MENUE_EINFUEGEN = 1;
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
const Befehl_Eintrag bearbeitungsbefehle[] = {
    {Befehl::UNDO, &Bearbeitungsbefehle::undo, Freigabe::KEINE, Freigabe::IMMER, UNDO},
    {Befehl::REDO, &Bearbeitungsbefehle::redo, Freigabe::KEINE, Freigabe::IMMER, REDO},
    {Befehl::SEITE_KOPIEREN, &Seitenlistenbefehle::copy_Seiten_Befehl, Freigabe::KEINE, Freigabe::SEITE},
    {Befehl::FORMAT_UEBERTRAGEN, &Befehl_Methode<&H::on_Format_uebertragen>, Freigabe::KEINE, Freigabe::SEITE},
    {Befehl::RASTER, &Bearbeitungsbefehle::raster, Freigabe::KEINE, Freigabe::IMMER, RASTER},
    // Read where objects are picked (Seitenumgebung::ALLE_SELEKTIERBAR).
    {Befehl::SELEKTIERBAR, nullptr, Freigabe::KEINE, Freigabe::SEITE, SELECTABLE, Befehlsart::SCHALTER},
    {Befehl::ALIGN_LEFT, &Bearbeitungsbefehle::align_left, Freigabe::KEINE, Freigabe::IMMER, ALIGN_LEFT},
    {Befehl::ALIGN_RIGHT, &Bearbeitungsbefehle::align_right, Freigabe::KEINE, Freigabe::IMMER, ALIGN_RIGHT},
    {Befehl::ALIGN_BOTTOM, &Bearbeitungsbefehle::align_bottom, Freigabe::KEINE, Freigabe::IMMER, ALIGN_BOTTOM},
    {Befehl::ALIGN_TOP, &Bearbeitungsbefehle::align_top, Freigabe::KEINE, Freigabe::IMMER, ALIGN_TOP},
    {Befehl::CENTER_VERTICAL, &Bearbeitungsbefehle::center_vertical, Freigabe::KEINE, Freigabe::IMMER, CENTER_VERTICAL},
    {Befehl::CENTER_HORIZONTAL, &Bearbeitungsbefehle::center_horizontal, Freigabe::KEINE, Freigabe::IMMER,
     CENTER_HORIZONTAL},
    {Befehl::DISTRIBUTE_VERTICAL, &Bearbeitungsbefehle::distribute_vertical, Freigabe::KEINE, Freigabe::IMMER,
     DISTRIBUTE_VERTICAL},
    {Befehl::DISTRIBUTE_HORIZONTAL, &Bearbeitungsbefehle::distribute_horizontal, Freigabe::KEINE, Freigabe::IMMER,
     DISTRIBUTE_HORIZONTAL},
    // Page templates: editing has a (still empty) handler and stays off the
    // tool bar until its dialog exists.
    {Befehl::VORLAGE_SPEICHERN, &Vorlagenbefehle::save_Vorlage, Freigabe::KEINE, Freigabe::IMMER, VORLAGE_SPEICHERN},
    {Befehl::VORLAGE_BEARBEITEN, &Vorlagenbefehle::edit_Vorlage, Freigabe::KEINE, Freigabe::IMMER, VORLAGE_BEARBEITEN},
    {Befehl::VORLAGE_EINFUEGEN, &Vorlagenbefehle::paste_Vorlage, Freigabe::KEINE, Freigabe::IMMER, VORLAGE_EINFUEGEN},
};
}
