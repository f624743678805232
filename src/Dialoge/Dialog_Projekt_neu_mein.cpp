/*
 * Makes the OK button of the new-project layout create the project on disk before the dialog
 * closes. A click runs on_OK, which calls erzeuge_Projekt and passes the event on to wxDialog only
 * on success; without that Skip the modal run does not end. The getters read the controls
 * directly, so they still work after ShowModal while the dialog object lives.
 */
#include "Dialoge/Dialog_Projekt_neu_mein.h"
#include "Basis/uebersetzt.h"
#include "Basis/Meldungsbox.h"
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

Dialog_Projekt_neu_mein::Dialog_Projekt_neu_mein(wxWindow* parent)
    : Dialog_Projekt_neu(parent, wxID_ANY, uebersetzt("Projekt neu..."))
{
    button_OK->Bind(wxEVT_BUTTON, &Dialog_Projekt_neu_mein::on_OK, this);
    button_OK->SetFocus();
    // The GTK folder chooser is a native button that shows the chosen folder's
    // name and carries no text of its own; only a plain button gets a label.
    if (dirPicker_Verzeichnis->GetPickerCtrl() && !dirPicker_Verzeichnis->GetPickerCtrl()->IsKindOf(wxCLASSINFO(wxDirButton)))
        dirPicker_Verzeichnis->GetPickerCtrl()->SetLabel(uebersetzt("Durchsuchen..."));
}

Dialog_Projekt_neu_mein::~Dialog_Projekt_neu_mein()
{
    button_OK->Unbind(wxEVT_BUTTON, &Dialog_Projekt_neu_mein::on_OK, this);
}

void Dialog_Projekt_neu_mein::set_Titel(const wxString& titel)
{
    SetTitle(titel);
}

void Dialog_Projekt_neu_mein::set_Verzeichnis(const wxString& pfad)
{
    dirPicker_Verzeichnis->SetPath(pfad);
}

wxString Dialog_Projekt_neu_mein::get_Projektname() const
{
    return text_Projektname->GetValue();
}

wxFileName Dialog_Projekt_neu_mein::get_Verzeichnis() const
{
    // DirName treats the whole path as folders: for /a/b both a and b become directory parts and
    // the file name stays empty, where the plain wxFileName constructor would take b as the file
    // name.
    return wxFileName::DirName(dirPicker_Verzeichnis->GetPath());
}

bool Dialog_Projekt_neu_mein::erzeuge_Projekt()
{
    // Failures are reported by the numbered messages, not by the toolkit's log.
    wxLogNull still;
    const wxString pfad = dirPicker_Verzeichnis->GetPath();
    if (!wxDirExists(pfad)) {
        const int antwort = zeige_Meldung(
            uebersetzt("Der von Ihnen gew\xC3\xA4hlte Pfad existiert nicht! Soll dieser erzeugt werden?"),
            Meldungstitel("1.024"), wxYES_NO | wxYES_DEFAULT | wxICON_WARNING, this);
        if (antwort != wxYES)
            return false;
        // An empty path also counts as not existing, so it gets the question first and, after Yes,
        // ends here without a call to Mkdir. wxPATH_MKDIR_FULL creates missing parents too, so
        // /a/b/c works when only /a exists.
        if (pfad.empty() || !wxFileName::Mkdir(pfad, 0777, wxPATH_MKDIR_FULL)) {
            zeige_Meldung(uebersetzt("Der angegebene Pfad konnte nicht erzeugt werden, da keine Schreibrechte "
                                     "vorhanden sind.\n\nBitte speichern Sie das Projekt in einem andern Pfad."),
                          Meldungstitel("1.025"), wxOK | wxICON_ERROR, this);
            return false;
        }
    }
    const wxString name = text_Projektname->GetValue();
    const wxString ordner = pfad + "/" + name;
    // With an empty name ordner is the parent path plus a slash, which exists by now, so that
    // input is turned away here as well.
    if (wxDirExists(ordner)) {
        zeige_Meldung(uebersetzt("Ein Verzeichnis mit dem Projektnamen existiert bereits! Bitte w\xC3\xA4hlen Sie "
                                 "einen anderen Projektnamen"),
                      Meldungstitel("1.026"), wxOK | wxICON_ERROR, this);
        return false;
    }
    if (!wxMkdir(ordner, 0777)) {
        zeige_Meldung(uebersetzt("Das Projektverzeichnis konnte nicht erzeugt werden!\nKeine Schreibrechte auf "
                                 "angegebenen Ordner vorhanden.\n\nBitte speichern Sie das Projekt in einem andern "
                                 "Pfad."),
                      Meldungstitel("1.027"), wxOK | wxICON_ERROR, this);
        return false;
    }
    wxFile datei;
    // With the parent /a and the name Haus this creates /a/Haus/Haus.xml. The false forbids
    // overwriting, and Close is part of the test, so an error on closing counts as a failure too.
    if (!datei.Create(ordner + "/" + name + ".xml", false, wxS_DEFAULT) || !datei.Close()) {
        zeige_Meldung(uebersetzt("Das Projekt konnte nicht erzeugt werden"), Meldungstitel("1.028"),
                      wxOK | wxICON_ERROR, this);
        return false;
    }
    return true;
}

void Dialog_Projekt_neu_mein::on_OK(wxCommandEvent& event)
{
    if (erzeuge_Projekt())
        event.Skip();
}

void Dialog_Projekt_neu_mein::on_Verzeichnis_changed(wxFileDirPickerEvent&)
{
    button_OK->SetFocus();
}
