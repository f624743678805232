/*
 * Reports a failed export to the user and returns false from both functions, so an exporting
 * function can report and fail in one return statement.
 */
#include "Verwaltung/Exportmeldungen.h"
#include "Anzeigeseite/Lirvo_Export.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"

namespace exportmeldung {

bool zu_gross()
{
    zeige_Meldung(uebersetzt("Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten."),
                  Meldungstitel("1.071"), wxOK | wxICON_ERROR);
    return false;
}

bool Schreibfehler(const wxString& pfad)
{
    touchexport::melde_Schreibfehler(pfad);
    return false;
}

}  // namespace exportmeldung
