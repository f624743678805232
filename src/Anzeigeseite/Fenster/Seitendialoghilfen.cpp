/*
 * Carries page settings into a modal dialog and back, and lets the user pick picture files. Both
 * picture choices go through waehle_Bilddatei and so share one remembered folder. After a cancel
 * the functions return early, with nothing stored or inserted.
 */
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"
#include "Basis/Dateiwahl.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "registry/Registry.h"
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

bool zeige_Webseitendialog(Webseitenwerte& w)
{
    Pontor_GlobalEigenschaften_Mein dlg(nullptr);
    dlg.set_Titel(w.titel);
    dlg.set_Grafikpfad(w.grafikpfad);
    dlg.set_Grafikpfad_amQuendel(w.grafikpfad_amQuendel);
    dlg.set_Refresh_Zeit(w.refresh_zeit);
    dlg.set_Refresh_Link(w.refresh_link);
    dlg.set_Grafik_Format(w.grafik_format);
    dlg.set_Hintergrundfarbe(w.hintergrundfarbe);
    dlg.set_Transparent(w.transparent);
    dlg.set_Resolution(w.groesse.x, w.groesse.y);
    // The values are read back only after OK, so a cancel leaves w exactly as the caller filled
    // it.
    if (dlg.ShowModal() != wxID_OK)
        return false;
    w.titel = dlg.get_Titel();
    w.grafikpfad_amQuendel = dlg.get_Grafikpfad_amQuendel();
    w.grafikpfad = dlg.get_Grafikpfad();
    w.refresh_zeit = dlg.get_Refresh_Zeit();
    w.refresh_link = dlg.get_Refresh_Link();
    w.grafik_format = dlg.get_Grafik_Format();
    w.hintergrundfarbe = dlg.get_Hintergrundfarbe();
    w.transparent = dlg.get_Transparent();
    dlg.get_Resolution(w.groesse.x, w.groesse.y);
    // Goes one way only: the caller's alle_Seiten is not shown in the dialog, just overwritten
    // after OK.
    w.alle_Seiten = dlg.check_alle_Seiten->GetValue();
    return true;
}

namespace {

// A file to open, starting in the folder chosen last, which is remembered.
bool waehle_Bilddatei(wxWindow* eltern, const wxString& titel, const wxString& muster, wxString& pfad)
{
    Registry reg;
    Dateiwahl_Frage frage;
    frage.eltern = eltern;
    frage.titel = titel;
    frage.ordner = reg.read_string("lastHintergrundPfad");
    frage.muster = muster;
    frage.stil = wxFD_OPEN;
    if (!waehle_Datei(frage, pfad))
        return false;
    // Only the folder is kept, and only after a choice: for C:\Bilder\plan.png that is C:\Bilder.
    // A cancel leaves the earlier folder in place.
    reg.write_string("lastHintergrundPfad", wxFileName(pfad).GetPath());
    return true;
}

}  // namespace

bool waehle_Hintergrundbild(wxWindow* eltern, const wxString& muster, wxString& pfad)
{
    return waehle_Bilddatei(eltern, uebersetzt("Hintergrundbild auswählen"), muster, pfad);
}

int waehle_Seitenbild(Webeinstellungsseite& seite, const std::function<bool(const wxString& pfad)>& einfuegen)
{
    wxString pfad;
    if (!waehle_Bilddatei(Flaechenfenster(seite), uebersetzt("Bild auswählen"), "*.bmp;*.jpg;*.png;*.gif;*.svg", pfad))
        return 0;
    {
        // The block limits the busy cursor to the insertion; it ends before nach_Bildwahl runs.
        wxBusyCursor warten;
        einfuegen(pfad);
    }
    seite.nach_Bildwahl();
    return 1;
}
