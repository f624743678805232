#pragma once
// The messages the device-file exporters show when an export fails, the same
// for every family. Each returns false, the exporter's answer.
#include <wx/string.h>

namespace exportmeldung {

// "Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten." (1.071).
bool zu_gross();
// The message naming the file or folder that could not be written (2.008).
bool Schreibfehler(const wxString& pfad);

}  // namespace exportmeldung
