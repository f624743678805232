/*
 * Creates, opens, saves, copies and converts projects on behalf of the main window. New project,
 * save as and conversion share one path: a replaceable dialog fills a Neues_Projekt_Wahl,
 * projektpfad turns it into a file name without extension, and the window's menu, view and tree
 * are refreshed once the project has changed. Saving goes through speichere_mit_Export, which is
 * handed the export run of the window. The registry carries the last folders from one command to
 * the next, and the table at the end binds ids to handlers.
 */
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Basis/Dateiwahl.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Hauptfenster/Befehle/Funktionsdatenbefehle.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Seitenlistenbefehle.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Dialoge/Dialog_Projekt_neu_mein.h"
#include "Basis/Dateizugang.h"
#include "Basis/Fortschritt.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "Verwaltung/Seitenkonvertierung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Dialoge/Projekteinstellungen_mein.h"
#include "Verwaltung/Fenster/Projektdialoge.h"
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <memory>

namespace {
// The default dialog. On cancel it returns false and leaves wahl untouched. An empty titel keeps
// the dialog's own title.
bool zeige_Neues_Projekt_Dialog(wxWindow* eltern, const wxString& titel, const wxString& ordner,
                                Neues_Projekt_Wahl& wahl)
{
    Dialog_Projekt_neu_mein dlg(eltern);
    if (!titel.empty())
        dlg.set_Titel(titel);
    dlg.set_Verzeichnis(ordner);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    wahl.ordner = dlg.get_Verzeichnis().GetPath(wxPATH_GET_VOLUME);
    wahl.name = dlg.get_Projektname();
    return true;
}

// Holds the dialog in use, created at the first call. It returns a reference so that
// set_Neues_Projekt_Dialog can replace the function in place.
Neues_Projekt_Dialog& neues_Projekt_Dialog()
{
    static Neues_Projekt_Dialog dialog = zeige_Neues_Projekt_Dialog;
    return dialog;
}

// The project's file name: folder ordner/name, name name (no extension).
wxString projektpfad(const Neues_Projekt_Wahl& wahl)
{
    // With folder "/p" and name "Haus" the result is "/p/Haus/Haus". DirName reads the whole text
    // as a folder, so "/p/" gives the same. Callers add ".xml" where they need the file itself.
    wxFileName f = wxFileName::DirName(wahl.ordner);
    f.AppendDir(wahl.name);
    f.SetName(wahl.name);
    return f.GetFullPath();
}

// Gives "/p/" for both "/p" and "/p/", so the stored folder has one form.
wxString mit_Trenner(const wxString& ordner)
{
    return wxFileName::DirName(ordner).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}
}

namespace Projektbefehle {

// An empty function brings the default dialog back, so the stored one can be called without a
// test.
void set_Neues_Projekt_Dialog(Neues_Projekt_Dialog dialog)
{
    neues_Projekt_Dialog() = dialog ? std::move(dialog) : Neues_Projekt_Dialog(zeige_Neues_Projekt_Dialog);
}

void save_Projekt(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    // The save's question, its progress and the export's take the keyboard from the page,
    // and the page's save drops its selection; the user goes on editing the page, so both
    // come back: the keyboard where it was (the page, or a text page's directory).
    Anzeigeseite* seite = fenster.get_aktuelle_Seite();
    const std::vector<Objekt*> auswahl = seite ? seite->get_ausgewaehlte_Objekte() : std::vector<Objekt*>{};
    // Becomes null by itself if the window is destroyed while the save runs, which a plain pointer
    // would not show.
    const wxWeakRef<wxWindow> fokus = wxWindow::FindFocus();
    {
        // The block ends the busy pointer before selection and keyboard go back to the page.
        wxBusyCursor warten;
        if (fenster.has_Projekt())
            speichere_mit_Export(projekte, -1, &fenster, Exportbefehle::beim_Speichern(fenster));
    }
    // The kept objects belong to the page that was shown before the save. If another page is
    // current now, they must not be selected there, and the keyboard is left alone as well.
    if (!seite || seite != fenster.get_aktuelle_Seite())
        return;
    seite->waehle_Objekte(auswahl);
    // A window that is gone or hidden can't take the keyboard back; then the page gets it,
    // provided it is visible itself.
    if (fokus && fokus->IsShownOnScreen())
        fokus->SetFocus();
    else if (seite->IsShownOnScreen())
        seite->set_Fokus();
}

// The result says whether the caller may go on, not whether something was saved. Cancel gives
// false, No gives true without saving, and Yes gives the result of the save.
bool frage_speichern(Hauptfenster_mein& fenster, Projekt* p, const char* nummer, bool titel_zuruecksetzen)
{
    const wxString frage = wxString::Format(uebersetzt("Möchten Sie Änderungen in %s speichern?"), p->get_Name());
    const int antwort = zeige_Meldung(frage, Meldungstitel(nummer), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, &fenster);
    if (antwort == wxCANCEL)
        return false;
    if (antwort != wxYES)
        return true;
    wxBusyCursor warten;
    if (titel_zuruecksetzen)
        fenster.SetTitle("HV-Vazarizi");
    // A failed save was reported by the project; going on would lose the
    // unsaved work, so the close stops here.
    return speichere_mit_Export(*p, "", &fenster, Exportbefehle::beim_Speichern(fenster));
}

void new_Projekt(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    fenster.reset_Gueltigkeit();
    Registry reg;
    Neues_Projekt_Wahl wahl;
    // A cancel ends here, before the registry or the list of projects is touched; only the marks
    // on the pages are gone by then.
    if (!neues_Projekt_Dialog()(&fenster, wxString(), reg.read_string("LastProjektPfad"), wahl))
        return;
    const wxString pfad = projektpfad(wahl);
    // Two different folders are remembered. For the project "/p/Haus/Haus" this one is "/p/",
    // where the next new project is offered, and lastXML_laden is "/p/Haus", where the open dialog
    // starts.
    reg.write_string("LastProjektPfad", mit_Trenner(wahl.ordner));
    reg.write_string("lastXML_laden", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    projekte.add_Projekt(pfad);
    fenster.update_Projektmenue();
    fenster.update_Ansicht();
    fenster.show_Tree();
    LetzteProjekte().add_Projekt(pfad + ".xml", fenster.teile().dateimenue);
    // save_Projekt does not look at its event, so a blank one will do. The caller's own event is
    // kept for load_dat.
    wxCommandEvent speichern(wxEVT_MENU);
    save_Projekt(fenster, speichern);
    Seitenlistenbefehle::new_Seite(fenster);
    // The new project's first function data file comes next.
    Funktionsdatenbefehle::load_dat(fenster, event);
    // load_dat skips the event on its way out; this takes that back, so the command counts as
    // handled here.
    event.Skip(false);
}

// One handler serves all conversions: the event's id picks the row with source and target. The
// source project is only read from here; the result goes into a project of its own, which is saved
// at the end.
void convert_Seiten(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    const Konvertierung* k = finde_Konvertierung(event.GetId());
    Projekt* quelle = projekte.get_current_Projekt();
    // Without "CCETE" four of the items are removed: their ids do nothing.
    if (!k || !quelle || !fenster.teile().menubar->FindItem(event.GetId()))
        return;
    // Tested before the dialog, so that the user does not choose a name and folder for a
    // conversion that has no pages to work on.
    if (quelle->get_Seitenverwaltung()->get_Anzahl(k->quelle) <= 0) {
        zeige_Meldung(uebersetzt(k->keine_Seiten), Meldungstitel("1.065"), wxOK | wxICON_EXCLAMATION, &fenster);
        return;
    }
    wxBusyCursor warten;
    Neues_Projekt_Wahl wahl;
    if (!neues_Projekt_Dialog()(&fenster, wxString(), Registry().read_string("LastProjektPfad"), wahl))
        return;
    const wxString pfad = projektpfad(wahl);
    // Makes missing parent folders too, and a folder that already exists is no error with this
    // flag.
    wxFileName::Mkdir(wxFileName(pfad).GetPath(wxPATH_GET_VOLUME), 0777, wxPATH_MKDIR_FULL);
    // The progress shows only with the window; a run without one has none.
    std::unique_ptr<Fortschritt> dlg;
    if (fenster.IsShown())
        dlg = std::make_unique<Fortschritt>(_("Konvertieren"), wxString(), &fenster);
    const int index = projekte.add_Projekt(pfad);
    Projekt* ziel = projekte.get_Projekt(index);
    if (!ziel)
        return;
    fenster.update_Projektmenue();
    fenster.update_Ansicht();
    fenster.show_Tree();
    // The function data go over before the pages, because the object update further down compares
    // the converted pages with the loaded data.
    kopiere_Funktionsdaten(*quelle, *ziel, dlg.get());
    // The first progress must be closed before the second is made. An assignment alone would build
    // the new window while the old one is still open.
    dlg.reset();
    if (fenster.IsShown())
        dlg = std::make_unique<Fortschritt>(_("Seiten konvertieren"), wxString(), &fenster);
    konvertiere_Seiten(*k, *quelle, *ziel, dlg.get());
    ziel->set_current_Seite_index(0);
    wxCommandEvent pruefen(wxEVT_MENU);
    // This handler ignores its event but takes its project from the manager, so ziel has to be the
    // current project by now.
    Funktionsdatenbefehle::update_veraltete_Objekte(fenster, pruefen);
    if (dlg)
        dlg->Update(100, _("Erfolgreich"));
    // Closed before the save, which may open a question and a progress of its own.
    dlg.reset();
    LetzteProjekte().add_Projekt(pfad + ".xml", fenster.teile().dateimenue);
    speichere_mit_Export(*ziel, "", &fenster, Exportbefehle::beim_Speichern(fenster));
    ziel->set_current_Seite_index(0);
    fenster.update_Projektmenue();
    fenster.update_Ansicht();
    fenster.show_Tree();
}

// Carries the function data files over first and then saves the project into the new folder. The
// current project is looked up only after the dialog, so without one the choice has no effect.
void save_as(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    Projektverwaltung& projekte = *fenster.get_Projektverwaltung();
    fenster.formatuebertragung().stop();
    fenster.reset_Gueltigkeit();
    Registry reg;
    Neues_Projekt_Wahl wahl;
    if (!neues_Projekt_Dialog()(&fenster, uebersetzt("Bitte neuen Projektname und Projektpfad wählen:"),
                                reg.read_string("LastProjektPfad"), wahl))
        return;
    Projekt* p = projekte.get_current_Projekt();
    if (!p)
        return;
    p->check_Meldungen();
    wxBusyCursor warten;
    const wxString pfad = projektpfad(wahl);
    // Read before the save, while the project still names its old place. For "/p/Haus/Haus" this
    // is "/p/Haus/HV-Vazarizi".
    const wxString alt = wxFileName(p->get_Pfad()).GetPath(wxPATH_GET_VOLUME) + "/HV-Vazarizi";
    const wxString neu = wxFileName(pfad).GetPath(wxPATH_GET_VOLUME) + "/HV-Vazarizi";
    if (!ist_eigener_Ordner(neu))
        wxFileName::Mkdir(neu, 0777);
    // Links on either side are neither followed nor copied: the copy takes
    // only the old project's own files into the new project's own folder.
    wxArrayString dateien;
    // If one of the folders fails the test, the list stays empty and the loop copies nothing, but
    // the save still runs. wxDIR_FILES without wxDIR_DIRS keeps the search out of subfolders.
    if (ist_eigener_Ordner(alt) && ist_eigener_Ordner(neu))
        wxDir::GetAllFiles(alt, &dateien, "*.dat", wxDIR_FILES);
    for (const wxString& dat : dateien) {
        const wxFileName quelle(dat);
        kopiere_Datei(dat, neu + "/" + quelle.GetFullName());
        // A .dat file may have a companion of the same name: "a.dat" takes "a.cry" along if there
        // is one. Both keep their names in the new folder.
        wxFileName schluessel(quelle);
        schluessel.SetExt("cry");
        if (schluessel.FileExists())
            kopiere_Datei(schluessel.GetFullPath(), neu + "/" + schluessel.GetFullName());
    }
    reg.write_string("LastProjektPfad", mit_Trenner(wahl.ordner));
    reg.write_string("lastXML_laden", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    // The folder given here is the target of the save; the other callers pass an empty text for
    // it.
    speichere_mit_Export(*p, wxFileName(pfad).GetPath(wxPATH_GET_VOLUME), &fenster,
                         Exportbefehle::beim_Speichern(fenster));
    fenster.update_Projektmenue();
    fenster.update_Ansicht();
    fenster.show_Tree();
    LetzteProjekte().add_Projekt(pfad + ".xml", fenster.teile().dateimenue);
}

// Only asks for the file; the loading itself is done by the window's method of the same name.
void open_Projekt(Hauptfenster_mein& fenster, wxCommandEvent&)
{
    fenster.formatuebertragung().stop();
    wxFileDialog dlg(&fenster, uebersetzt("Projektdatei wählen"), Registry().read_string("lastXML_laden"), "",
                     Dateifilter("*.xml"), wxFD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_CANCEL)
        fenster.open_Projekt(dlg.GetPath(), false);
    // Runs after a cancel too, since the dialog has taken the keyboard in both cases.
    if (fenster.teile().fenster_aktiv)
        fenster.teile().fenster_aktiv->SetFocus();
}

}

// ---- the project commands' rows, with the two smaller handlers ----
namespace {
using H_Projektbefehle = Hauptfenster_mein;

// Three failures share the title 1.063 and the first sentence: the folder does not exist, no file
// manager could be started, or the started one reported a status.
void open_Projektverzeichnis(H_Projektbefehle& fenster, wxCommandEvent&)
{
    Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt();
    if (!p)
        return;
    const wxString ordner = wxFileName(p->get_Pfad()).GetPath(wxPATH_GET_VOLUME);
    const wxString text = _("Das Projektverzeichnis konnte nicht geöffnet werden.");
    // The status may arrive after this handler has returned. The callback therefore keeps its own
    // copy of the text and only a weak reference to the window, which turns null if the window is
    // gone; the message then has no parent.
    if (!wxFileName::DirExists(ordner))
        zeige_Meldung(text, Meldungstitel("1.063"), wxOK, &fenster);
    else if (!fenster.get_Prozessverwaltung()->open_extern(ordner, [text, ziel = wxWeakRef<H_Projektbefehle>(&fenster)](
                                                                       int status) {
                 zeige_Meldung(text + "\n" +
                                   wxString::Format(_("Der Dateimanager (xdg-open) endete mit dem Status %d."), status),
                               Meldungstitel("1.063"), wxOK | wxICON_WARNING, ziel.get());
             }))
        zeige_Meldung(text + "\n" + _("Es konnte kein Dateimanager gestartet werden (xdg-open)."),
                      Meldungstitel("1.063"), wxOK | wxICON_WARNING, &fenster);
}

// The function passed in decides how the finished dialog is run; here it is shown modally and its
// result handed back.
void bearbeite_Projekteinstellungen(H_Projektbefehle& fenster, wxCommandEvent&)
{
    fenster.formatuebertragung().stop();
    if (Projekt* p = fenster.get_Projektverwaltung()->get_current_Projekt())
        zeige_Projekteinstellungen(*p, &fenster, [](Mein_Projekteinstellungen_Dialog& dlg) { return dlg.ShowModal(); });
}

// The six conversions share convert_Seiten, so the id of each row must be one that
// finde_Konvertierung knows; an unknown id ends there without a message. The row for closing leads
// straight to a method of the window through Befehl_Methode, and the two handlers above are used
// by this table alone.
const Aktion_Eintrag projektbefehle[] = {
    Aktion_Eintrag(Aktion("projekt.neu", 1020)
                       .text(wxTRANSLATE("Neues Projekt..."))
                       .taste("Ctrl-P")
                       .bild("tool_new")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Projektbefehle::new_Projekt)),
    Aktion_Eintrag(Aktion("projekt.laden", 1021)
                       .text(wxTRANSLATE("Projekt laden..."))
                       .taste("Ctrl-O")
                       .bild("tool_open")
                       .frei(Freigabe::IMMER, Freigabe::IMMER)
                       .handler(&Projektbefehle::open_Projekt)),
    Aktion_Eintrag(Aktion("projekt.speichern", 1022)
                       .text(wxTRANSLATE("Projekt speichern"))
                       .taste("Ctrl-S")
                       .bild("tool_save")
                       .frei(Freigabe::PROJEKT, Freigabe::PROJEKT)
                       .handler(&Projektbefehle::save_Projekt)),
    Aktion_Eintrag(Aktion("projekt.speichern_unter", 1045)
                       .text(wxTRANSLATE("Projekt speichern unter..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::save_as)),
    Aktion_Eintrag(Aktion("konvertieren", 1051)
                       .text(wxTRANSLATE("Konvertieren"))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .als(Befehlsart::UNTERMENUE)),
    // Four conversions are offered only with the setting "CCETE".
    Aktion_Eintrag(Aktion("konvertieren.morsk_pontor", 1005)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.morsk_lirvo", 1006)
                       .text(wxTRANSLATE("Funktionsübersicht Morsk zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_pontor", 1007)
                       .text(wxTRANSLATE("Lirvo zu Online-Schema Pontor ..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.lirvo_morsk", 1008)
                       .text(wxTRANSLATE("Lirvo zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_morsk", 1009)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Funktionsübersicht Morsk ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("konvertieren.pontor_lirvo", 1010)
                       .text(wxTRANSLATE("Online-Schema Pontor zu Lirvo ..."))
                       .nur_mit("CCETE")
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&Projektbefehle::convert_Seiten)),
    Aktion_Eintrag(Aktion("projekt.schliessen", 1023)
                       .text(wxTRANSLATE("Projekt schließen"))
                       .taste("Ctrl-F4")
                       .bild("tool_close")
                       .frei(Freigabe::PROJEKT, Freigabe::PROJEKT)
                       .handler(&Befehl_Methode<&H_Projektbefehle::on_close_Projekt>)),
    Aktion_Eintrag(Aktion("projekt.verzeichnis", 1046)
                       .text(wxTRANSLATE("Projektverzeichnis öffnen..."))
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&open_Projektverzeichnis)),
    Aktion_Eintrag(Aktion("projekt.einstellungen", 1047)
                       .text({{wxTRANSLATE("Projekteinstellungen")}, "..."})
                       .frei(Freigabe::PROJEKT, Freigabe::KEINE)
                       .handler(&bearbeite_Projekteinstellungen)),
};
}
