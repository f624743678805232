/*
 * Surrounds calls into the project model with the dialogs and stored settings they need. Both save
 * functions end in one shared step, which goes on to the export setting only after a successful
 * save. The two file choices share one helper, which prefers a function installed at file scope
 * over the toolkit's dialog and reports an empty path as no choice. The link question switches
 * project, page and selection before it asks, so the window follows it from link to link.
 */
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Basis/Dateiwahl.h"
#include "Basis/Fortschritt.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

// Both start empty, and empty means "use the file dialog". They belong to the whole program, so an
// installed function stays in force until a setter replaces it.
Dat_Dateiwahl dateiwahl_Projektfragen;
Dat_Dateiwahl vorlagenwahl;

// The installed choice, else the toolkit's file dialog; a run without a window chooses nothing.
bool waehle_Projektfragen(const Dat_Dateiwahl& wahl, wxWindow* eltern, const wxString& titel, const wxString& ordner,
                          const wxString& muster, long stil, wxString& pfad)
{
    bool gewaehlt = false;
    if (wahl) {
        // An installed function is asked before the window test, so it also answers in a run
        // without a window. It gets neither filter nor style and has to see to the file type
        // itself.
        gewaehlt = wahl(eltern, titel, ordner, pfad);
    } else if (!is_ohne_Fenster()) {
        wxFileDialog dlg(eltern, titel, ordner, wxEmptyString, Dateifilter(muster), stil);
        gewaehlt = dlg.ShowModal() == wxID_OK;
        // Read after a cancel too, so callers may use the path only when the result is true.
        pfad = dlg.GetPath();
    }
    // A confirmed choice with an empty path counts as cancelled.
    return gewaehlt && !pfad.empty();
}

// The folder the template choice starts in: the one last used, else the
// templates folder in the user's documents (made when missing), else none.
wxString Vorlagen_Startordner()
{
    Registry reg;
    wxString ordner = reg.read_string("template_path");
    if (!ordner.empty())
        return ordner;
    ordner = wxStandardPaths::Get().GetDocumentsDir() + "/" +
             (reg.read_string("lang") == "de" ? "HV-Vazarizi Vorlagen" : "HV-Vazarizi templates");
    // Silences the toolkit's own error message if the folder cannot be made; the empty result
    // already covers that case.
    wxLogNull still;
    // Mkdir is called without the flag for whole paths, so it makes just the last level. If the
    // documents folder itself is missing, it fails and the choice starts without a folder.
    if (!wxFileName::DirExists(ordner) && !wxFileName::Mkdir(ordner, 0777))
        return wxEmptyString;
    return ordner;
}

// What follows a save: the export the stored setting asks for, or the question.
bool nach_Speichern(bool gespeichert, const Exportaufruf& exportieren)
{
    // Leaves before the setting is read, so a failed save neither asks nor exports.
    if (!gespeichert)
        return false;
    bool exportiere = false;
    switch (lies_Export_beim_Speichern()) {
    case Export_beim_Speichern::offen:
        exportiere = zeige_Meldung(_("Soll beim Speichern automatisch exportiert werden?\nDiese Einstellung kann "
                                     "jederzeit unter Datei -> Grundeinstellungen verändert werden"),
                                   Meldungstitel("1.067"), wxYES_NO | wxICON_WARNING) == wxYES;
        // An answer taken without a window is not the user's choice: the question stays.
        if (!is_ohne_Fenster())
            Registry().write_string("export_on_save", exportiere ? "1" : "0");
        break;
    case Export_beim_Speichern::ja: exportiere = true; break;
    case Export_beim_Speichern::nein: break;
    }
    // An empty callback is allowed: the question is still asked and its answer stored, but no
    // export runs.
    if (exportiere && exportieren)
        exportieren(Familie::EXPORT_ALLE);
    // Reports the save alone; whether an export ran does not show in the result.
    return true;
}

}

bool speichere_mit_Export(Projekt& projekt, const wxString& neuer_pfad, Fortschrittsgeber* fortschritt,
                          const Exportaufruf& exportieren)
{
    // The save is an argument and has therefore finished before the follow-up step starts.
    return nach_Speichern(projekt.save_xml(neuer_pfad, fortschritt), exportieren);
}

bool speichere_mit_Export(Projektverwaltung& projekte, int position, Fortschrittsgeber* fortschritt,
                          const Exportaufruf& exportieren)
{
    return nach_Speichern(projekte.save_Projekt(position, fortschritt), exportieren);
}

void set_Dat_Dateiwahl(Dat_Dateiwahl wahl)
{
    dateiwahl_Projektfragen = std::move(wahl);
}

void set_Vorlagen_Dateiwahl(Dat_Dateiwahl wahl)
{
    vorlagenwahl = std::move(wahl);
}

bool waehle_dat(Projekt& projekt, wxWindow* eltern, bool ohne_Namenspruefung)
{
    wxBusyCursor warten;
    Registry reg;
    // On first use there is no folder for .dat files yet, so the search begins where the last
    // project was.
    if (reg.read_string("LastDatFile").empty())
        reg.write_string("LastDatFile", reg.read_string("LastProjektPfad"));
    wxString pfad;
    if (!waehle_Projektfragen(dateiwahl_Projektfragen, eltern, _(".dat-File wählen"), reg.read_string("LastDatFile"),
                              "*.dat", wxFD_OPEN | wxFD_FILE_MUST_EXIST, pfad))
        return false;
    const wxFileName datei(pfad);
    // The value holds a folder, not a file: choosing C:/Daten/a.dat stores C:/Daten, which is the
    // next start folder. It is written before the file is added and so is kept even when adding
    // fails.
    reg.write_string("LastDatFile", datei.GetPath(wxPATH_GET_VOLUME));
    Fortschrittsdialoge dialoge(eltern);
    return projekt.add_dat(datei, true, ohne_Namenspruefung, &dialoge);
}

bool waehle_Vorlage(Projekt& projekt, wxWindow* eltern)
{
    wxString pfad;
    if (!waehle_Projektfragen(vorlagenwahl, eltern, _("Vorlage wählen"), Vorlagen_Startordner(), "*.hlv", wxFD_OPEN,
                              pfad))
        return false;
    Fortschrittsdialoge fortschritt(eltern);
    return projekt.paste_Vorlage(pfad, &fortschritt, Vorlagenfragen_mit_Dialogen(eltern));
}

void frage_Linkberechtigungen(Projektverwaltung& projekte, int position, Hauptfensterdienste* fenster)
{
    Projekt* p = projekte.get_Projekt(position);
    for (const Alte_Linkberechtigung& a : projekte.find_alte_Linkberechtigungen(position)) {
        // Without a window nobody can type a password, and No would open the link
        // to everybody: the stored level stays, and the run says so.
        if (is_ohne_Fenster()) {
            zeige_Meldung(wxString::Format(_("Auf der Seite %s hat ein Link die eingeschränkte Benutzerberechtigung "
                                             "%d. Ohne Rückfrage bleibt sie unverändert; ein Passwort für diesen Link "
                                             "kann im Fenster vergeben werden."),
                                           a.seite->get_Name(), a.link->get_Berechtigung()),
                          Meldungstitel("1.064"), wxOK | wxICON_WARNING);
            continue;
        }
        // The previous round left the window frozen; it must be released before the page of this
        // link can be shown behind the question.
        if (fenster && fenster->is_eingefroren())
            fenster->set_eingefroren(false);
        projekte.set_current_Projekt(position);
        p->set_current_Seite_index(a.seiten_index);
        a.liste->select_Objekt(a.objekt_index, false, true);
        if (fenster) {
            fenster->update_Ansicht();
            fenster->update_Seitenliste(true, -1);
            // List entries count from 1 for pages, so page index 0 is entry 1.
            fenster->markiere_Seitenlisteneintrag(a.seiten_index + 1);
        }
        const wxString text = wxString::Format(
            _("Auf der Seite %s befindet sich mindestens ein Link mit eingeschränkter Benutzerberechtigung.\n"
              "Ab Version 1.15 des HV-Vazarizis ist nur noch die Vergabe eines Passwortes möglich.\n\n"
              "Soll ein Passwort für diesen Link vergeben werden?"),
            a.seite->get_Name());
        if (zeige_Meldung(text, Meldungstitel("1.064"), wxYES_NO | wxICON_ERROR) == wxYES) {
            // The level is set before the property dialog opens, so the dialog already works on a
            // link with level 3.
            a.link->set_Berechtigung(3);
            bearbeite_Eigenschaften(*a.objekt, a.liste);
        } else {
            a.link->set_Berechtigung(0);
        }
        a.liste->select_Objekt(-1, false, true);
        if (fenster) {
            fenster->clear_Ansicht(false);
            fenster->update_Ansicht();
            // Frozen again until the next question; the call after the loop releases it for good.
            // The project and page of the last link stay current.
            fenster->set_eingefroren(true);
        }
    }
    if (fenster)
        fenster->set_eingefroren(false);
}
