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

}  // namespace exportmeldung
