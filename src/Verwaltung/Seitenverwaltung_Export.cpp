// The export run of a project: the old files of the command out, then each
// family's exporter in the order of the family table.
#include "Verwaltung/Seitenverwaltung.h"
#include "Basis/Dateizugang.h"
#include "Basis/Fortschritt.h"
#include <wx/dir.h>
#include <wx/log.h>

namespace {

// Removes the plain files of the folder that match the pattern; sub-folders
// are not entered and files that cannot be removed stay. For the folders that
// a run does not write: an export that writes puts its folder in place as a
// whole (Exportordner), which replaces the same files.
void entferne_Dateien(const wxString& ordner, const wxString& muster)
{
    // A link in the folder's place is not entered: its files are no part of the project.
    if (!ist_eigener_Ordner(ordner))
        return;
    wxLogNull ruhe;
    wxArrayString dateien;
    wxDir::GetAllFiles(ordner, &dateien, muster, wxDIR_FILES);
    for (const wxString& d : dateien)
        wxRemoveFile(d);
}

}  // namespace

bool Seitenverwaltung::export_Seiten(int befehl, const wxString& projektordner, GlobaleEinstellungen& e,
                                     Fortschritt* dlg)
{
    // The families the command exports, in the order of the run.
    struct Teil
    {
        const Familie* familie;
        const std::vector<Altdateien>* altdateien;
        bool exportiert;                // its exporter runs: it has one, and pages
        std::vector<wxString> ersetzt;  // old files of its export folder, replaced as it goes into place
    };
    std::vector<Teil> teile;
    int gesamt = 0;
    for (const Familie* f : Familie::alle()) {
        const std::vector<Altdateien>* alt = f->altdateien(befehl);
        if (!alt)
            continue;
        const int seiten = std::max(get_Anzahl(f->nummer), 0);
        gesamt += seiten;
        teile.push_back({f, alt, f->exporter && seiten != 0, {}});
    }
    if (teile.empty())
        return true;  // no export command
    const wxString p = projektordner + "/";
    for (Teil& t : teile)
        for (const Altdateien& a : *t.altdateien) {
            if (t.exportiert && wxString(a.ordner) == t.familie->exportordner)
                t.ersetzt.push_back(a.muster);
            else
                entferne_Dateien(p + a.ordner, a.muster);
        }
    if (gesamt == 0)
        return true;

    // The families count their pages in one progress; one that fails leaves
    // its own export as it was and the others go on.
    int zaehler = 0;
    bool ok = true;
    for (const Teil& t : teile)
        if (t.exportiert)
            ok = t.familie->exporter({befehl, projektordner, e, dlg, *this, get_Seiten_der_Familie(t.familie->nummer),
                                      gesamt, zaehler, t.ersetzt}) &&
                 ok;
    melde_Fortschritt(dlg, 97, wxString());
    return ok;
}
