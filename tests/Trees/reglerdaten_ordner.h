#pragma once
// The data folder of the controller data import tests: this program's own
// description files, read in clear text, in a temporary folder that stands
// for the data directory until it is given back.
#include "Basis/Datenverzeichnis.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <wx/filename.h>

namespace reglertest {

class Reglerdatenordner
{
public:
    void anlegen(hvtest::TempDir& tmp)
    {
        Registry().write_string("DefDatei_Klartext", "1");
        alt = Datenverzeichnis;
        Datenverzeichnis = tmp.file("daten") + "/";
        wxFileName::Mkdir(tmp.file("daten"), 0777, wxPATH_MKDIR_FULL);
        for (const char* d : {"Fkt_Bez_Morsk", "Can_Objekte_Morsk"})
            tmp.write(wxString("daten/") + d + ".txt",
                      hvtest::read_file(wxString(HV_SOURCE_DIR "/data/Beschreibungen/") + d + ".txt"));
    }
    void zurueckgeben() { Datenverzeichnis = alt; }

private:
    wxString alt;
};

}  // namespace reglertest
