#pragma once
// The file-open dialogs of the page picture command and of the translation
// memory import go through one replaceable function, so that tests can answer
// them without a window.
#include <wx/string.h>
#include <functional>

class wxWindow;

struct Dateiwahl_Frage
{
    wxWindow* eltern = nullptr;
    wxString titel;
    wxString ordner;  // start folder; empty: the toolkit's choice
    wxString muster;  // the dialog's wildcard
    long stil = 0;    // the toolkit's file-dialog style (wxFD_OPEN, ...)
};

// A file dialog's filter for a bare wildcard ("*.dat", "*.png;*.svg"): the
// wildcard behind a label of the program's own catalogs, "Dateien (*.dat)",
// which the toolkit would otherwise make in its own, untranslated in German.
// A filter that already has its label ("label|wildcard") stays as it is.
wxString Dateifilter(const wxString& muster);

// The style of a dialog that opens a file (wxFD_OPEN), for the callers that
// must not include the toolkit's dialog header.
constexpr long Dateiwahl_oeffnen = 0x0001;

// True with the chosen file's full path; false when the choice was cancelled.
using Dateiwahl = std::function<bool(const Dateiwahl_Frage& frage, wxString& pfad)>;
void set_Dateiwahl(Dateiwahl wahl);  // empty: the toolkit's file dialog (window name "filedlg")
bool waehle_Datei(const Dateiwahl_Frage& frage, wxString& pfad);
