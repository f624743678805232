// The page list's context menu.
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
constexpr int MENUE_EINFUEGEN = 1;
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
