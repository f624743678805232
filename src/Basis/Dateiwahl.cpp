/*
 * Answers a request for a file through the function given to set_Dateiwahl or, when none is set,
 * through the toolkit's dialog.
 */
#include "Basis/Dateiwahl.h"
#include "Basis/uebersetzt.h"
#include <wx/filedlg.h>

// The header repeats the value as a bare number; the build stops if the two differ.
static_assert(Dateiwahl_oeffnen == wxFD_OPEN, "the open style is the toolkit's");

namespace {
Dateiwahl dateiwahl;
}

wxString Dateifilter(const wxString& muster)
{
    if (muster.empty() || muster.Contains("|"))
        return muster;
    return wxString::Format(uebersetzt("Dateien (%s)"), muster) + "|" + muster;
}

void set_Dateiwahl(Dateiwahl wahl)
{
    dateiwahl = std::move(wahl);
}

bool waehle_Datei(const Dateiwahl_Frage& frage, wxString& pfad)
{
    // An empty path counts as cancelled even if the function returns true.
    if (dateiwahl)
        return dateiwahl(frage, pfad) && !pfad.empty();
    wxFileDialog dlg(frage.eltern, frage.titel, frage.ordner, wxEmptyString, Dateifilter(frage.muster), frage.stil,
                     wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK)
        return false;
    pfad = dlg.GetPath();
    return !pfad.empty();
}
