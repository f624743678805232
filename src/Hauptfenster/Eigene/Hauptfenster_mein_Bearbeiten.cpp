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

// Both methods hand the main window and their own argument straight to Seitenlistenbefehle, so a
// change to the menu's entries or behaviour belongs there.
void Hauptfenster_mein::fill_Seitenliste_menu(const wxPoint& listenpunkt)
{
    Seitenlistenbefehle::fuelle_Menue(*this, listenpunkt);
}

// The event is passed on unread and not skipped here, so evaluating its position is left to
// zeige_Menue.
void Hauptfenster_mein::on_context_Seitenliste(wxContextMenuEvent& event)
{
    Seitenlistenbefehle::zeige_Menue(*this, event);
}
