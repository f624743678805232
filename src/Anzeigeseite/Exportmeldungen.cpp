/*
 * Shows the message boxes of the device-file exports. The two failure messages also hand back
 * false, so an exporter can report and give up in one statement, as in `return zu_gross();`.
 */
#include "Anzeigeseite/Exportmeldungen.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"

namespace exportmeldung {

bool zu_gross()
{
    melde(uebersetzt("Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten."),
          Meldungstitel("1.071"), wxOK | wxICON_ERROR);
    return false;
}

bool Schreibfehler(const wxString& pfad)
{
    melde(wxString::Format(uebersetzt("Fehler beim Exportieren!\nDie Datei oder der Ordner \"%s\" konnte nicht "
                                      "geschrieben werden."),
                           pfad),
          Meldungstitel("2.008"), wxOK | wxICON_ERROR);
    return false;
}

void Seiten_ausgelassen(const wxString& datei, int hoechstens, size_t ausgelassen)
{
    // With 0 left out nothing is shown, so a caller needs no check of its own. The count is cast
    // because %d takes an int, not a size_t.
    if (ausgelassen > 0)
        melde(wxString::Format(uebersetzt("\"%s\" nimmt höchstens %d Seiten auf: %d Seiten wurden nicht exportiert."),
                               datei, hoechstens, int(ausgelassen)),
              Meldungstitel("1.075"), wxOK | wxICON_WARNING);
}

}  // namespace exportmeldung
