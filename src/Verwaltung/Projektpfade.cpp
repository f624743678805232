/*
 * Joins folder and name component by component, so repeated, leading and "." separators vanish:
 * "\a//.\b" under "/p" gives "/p/a/b".
 */
#include "Verwaltung/Projektpfade.h"
#include <wx/tokenzr.h>

wxString pfad_im_Projekt(const wxString& projektordner, const wxString& name)
{
    wxString n = name;
    n.Replace("\\", "/");
    wxString ergebnis = projektordner;
    for (const wxString& teil : wxStringTokenize(n, "/", wxTOKEN_STRTOK)) {
        if (teil == "..")
            return wxString();
        if (teil == ".")
            continue;
        ergebnis += "/" + teil;
    }
    return ergebnis;
}
