#pragma once
// The messages the device-file exporters show when an export fails, the same
// for every family. Each returns false, the exporter's answer (but for the
// warning about pages left out).
#include <wx/string.h>

namespace exportmeldung {

// "Exportieren fehlgeschlagen. Die maximale Dateigröße wurde überschritten." (1.071).
bool zu_gross();
// The message naming the file or folder that could not be written (2.008).
bool Schreibfehler(const wxString& pfad);
// A device file that holds fewer pages than the run had: the warning naming how
// many were left out (1.075), nothing when none was. The file itself is written,
// so the export stands; this returns nothing.
void Seiten_ausgelassen(const wxString& datei, int hoechstens, size_t ausgelassen);

}  // namespace exportmeldung
