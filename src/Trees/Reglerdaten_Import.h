#pragma once
// The import of a current-generation controller's function data (device ids
// 135 to 146) into the device trees, and the text listing of the same values
// for the command line. The trees may be absent (null): the listing alone is
// then made, which is how the command line runs without a window.
#include "Trees/Baumregister.h"
#include <wx/string.h>
#include <string>

class myTrees;
class DatDatei;

struct Reglerdaten_Auftrag
{
    Baumliste baeume;                    // by tree index; null where none
    wxString verzeichnis;                // folder of the description files, ending with "/"
    wxString fkt_bez = "Fkt_Bez_Morsk";  // stems of the description files
    wxString can_objekte = "Can_Objekte_Morsk";
    DatDatei* dat = nullptr;  // loaded, its data key applied
    wxString pfad;            // the data file's full path
    int dat_numb = -1;
    bool listing = false;  // collect the text listing
    wxString projektordner;  // folder of the current project's file; empty: none (no wiring plan is offered)
};

struct Reglerdaten_Ergebnis
{
    const char* fehler = nullptr;  // null: the import ran to its end
    bool gemeldet = false;         // the failure has been shown to the user already
    std::string listing;           // UTF-8, what was collected (also up to a failure)
    wxString hinweis;              // why the function model could not show the file (empty: nothing to say)
};

Reglerdaten_Ergebnis import_Reglerdaten(const Reglerdaten_Auftrag& auftrag);

// Applies the data key of a current-generation controller's file that needs
// one (other devices pass unchanged); false when the data cannot be read.
bool entschluessle_Reglerdaten(DatDatei& dat, const wxString& schluessel, bool anzeigen);

// The listing's file: "<name>.txt" in the data file's folder.
wxString Listingpfad(const wxString& dat_pfad);

// Devices of the older kind (ids 128, 130 to 133), whose function data only
// the older devices' loaders of the trees show; this import takes the others.
bool ist_altes_Geraet(int dev_id);
