#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>

// Shared set-up of the fuzz targets: the toolkit's base, a private settings file and
// a scratch folder, so that a run never touches the user's files.
namespace fuzz {
// The key the seed files are locked and encrypted with.
extern const uint8_t SCHLUESSEL[16];
// Password of the description-file seeds.
extern const char* const PASSWORT;
void init();
const wxString& ordner();
// Writes the input to a scratch file and returns its path.
wxString als_datei(const uint8_t* daten, size_t laenge, const char* name);
// The key file of SCHLUESSEL in the scratch folder (written once), for the
// targets that apply a data file's key as a load does.
const wxString& schluesseldatei();
}
