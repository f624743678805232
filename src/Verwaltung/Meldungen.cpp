#include "Verwaltung/Meldungen.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Basis/Rueckfragen.h"
#include <wx/intl.h>

int check_Meldungen(GlobaleEinstellungen& e, const std::vector<Touchseite>& seiten, const wxString& projektname)
{
    int neu[ANZAHL_MELDUNGEN];
    bool aendern[ANZAHL_MELDUNGEN] = {};
    for (int j = 0; j < ANZAHL_MELDUNGEN; ++j) {
        const int uid = e.get_Meldung_UID(j);
        if (uid == 0)
            continue;
        bool vorhanden = false;
        for (const Touchseite& s : seiten)
            vorhanden = vorhanden || uint16_t(s.uid) == uid;
        if (vorhanden)
            continue;
        const wxString name = e.get_Meldung_Seitenname(j);
        aendern[j] = true;
        neu[j] = 0;
        const Touchseite* gleich = nullptr;
        for (const Touchseite& s : seiten)
            if (!gleich && s.name == name)
                gleich = &s;
        if (gleich) {
            const wxString text = wxString::Format(
                _("Die der Meldung %1$i zugeordnete Seite (%2$s) existiert im Projekt \"%3$s\" nicht mehr.\n"
                  "Allerdings wurde eine Seite mit dem selben Namen gefunden.\n"
                  "Soll die gefundene Seite der Meldung zugewiesen werden?\n"
                  "(Anderenfalls wird Meldung %4$i auf unbenutzt gesetzt)"),
                j + 1, name, projektname, j + 1);
            if (rueckfrage(text, Meldungstitel("1.045"), wxYES_NO | wxICON_WARNING) == wxYES)
                neu[j] = gleich->uid;
        } else {
            const wxString text = wxString::Format(
                _("Die der Meldung %1$i zugeordnete Seite (%2$s) existiert im Projekt \"%3$s\" nicht mehr.\n"
                  "Daher wurde Meldung %4$i auf unbenutzt gesetzt!"),
                j + 1, name, projektname, j + 1);
            melde(text, Meldungstitel("1.046"), wxOK | wxICON_ERROR);
        }
    }
    int geaendert = 0;
    for (int j = 0; j < ANZAHL_MELDUNGEN; ++j)
        if (aendern[j]) {
            e.set_Meldung_UID(neu[j], j);
            ++geaendert;
        }
    return geaendert;
}
