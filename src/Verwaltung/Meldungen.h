#pragma once
// The 32 touch-display alarm messages of a project: keeping them pointed at
// existing touch pages.
#include "Dialoge/Meldungswerte.h"
#include <wx/string.h>
#include <vector>

class GlobaleEinstellungen;

// Repairs messages whose page is gone: a touch page of the stored name is offered
// (1.045, Yes takes its ID, No sets the message unused); without one the message
// becomes unused (1.046). The IDs are written after all questions. Returns the
// number of messages changed.
int check_Meldungen(GlobaleEinstellungen& e, const std::vector<Touchseite>& seiten, const wxString& projektname);

// Copies the 32 messages between two holders that share the names of their
// accessors (the settings record, the messages editor): the eight numbers
// first, then the names.
template <class Von, class Nach>
void kopiere_Meldungen(const Von& von, Nach& nach)
{
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        nach.set_Meldung_AD(von.get_Meldung_AD(i), i);
        nach.set_Meldung_Knoten(von.get_Meldung_Knoten(i), i);
        nach.set_Meldung_NWAusgang(von.get_Meldung_NWAusgang(i), i);
        nach.set_Meldung_Bed(von.get_Meldung_Bed(i), i);
        nach.set_Meldung_Bed_Wert(von.get_Meldung_Bed_Wert(i), i);
        nach.set_Meldung_Aktion(von.get_Meldung_Aktion(i), i);
        nach.set_Meldung_Einheit(von.get_Meldung_Einheit(i), i);
        nach.set_Meldung_UID(von.get_Meldung_UID(i), i);
    }
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i)
        nach.set_Meldung_Seitenname(von.get_Meldung_Seitenname(i), i);
}
