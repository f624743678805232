/*
 * Takes a CSV file into the translation memory in a way that depends on the kind of file.
 * Speicherimport only obtains the path; Speicherimport_Datei checks the format, adapts the dialog
 * to it, shows it, reads the choice and applies it. The dialog hides the controls that do not fit
 * the file, and get_Auswahl counts only shown ones, so visibility decides which kinds of import
 * can run. The caller's callback is run after an import step so that its display can follow.
 */
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherImpDlg.h"
#include "Uebersetzungsspeicher/Speicherdialoge.h"
#include "Basis/Dateiwahl.h"
#include "Basis/uebersetzt.h"
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(UebersSpeicherImpDlg, wxDialog);

UebersSpeicherImpDlg::UebersSpeicherImpDlg(wxWindow* eltern)
    : wxDialog(eltern, 10006, uebersetzt("Importieren"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog")
{
    // This also installs the sizer that the next line fetches.
    create_Controls();
    GetSizer()->SetSizeHints(this);
    CentreOnScreen();
}

void UebersSpeicherImpDlg::create_Controls()
{
    // The first radio button created opens the group and is the one selected at start.
    radio_Zusammenfuehren = new wxRadioButton(this, wxID_ANY, uebersetzt("Übersetzungsspeicher zusammenführen"),
                                              wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    radio_nurUebersetzungen = new wxRadioButton(this, wxID_ANY, uebersetzt("Nur Übersetzungen übernehmen"));
    radio_Ersetzen = new wxRadioButton(this, wxID_ANY, uebersetzt("Übersetzungsspeicher ersetzen"));
    check_Uebersetzungen = new wxCheckBox(this, wxID_ANY, uebersetzt("Übersetzungen einfügen"));
    check_Kommentare = new wxCheckBox(this, wxID_ANY, uebersetzt("Kommentare einfügen"));
    radio_Zusammenfuehren->SetToolTip(
        uebersetzt("Alle Texte vom importierten Übersetzungsspeicher werden übernommen oder hinzugefügt."));
    radio_nurUebersetzungen->SetToolTip(
        uebersetzt("Nur passende Texte aus dem importierten Übersetzungsspeicher werden übernommen."));
    radio_Ersetzen->SetToolTip(uebersetzt("Übersetzungsspeicher wird komplett ersetzt. Alle Texte, die nicht im "
                                          "importierten Übersetzungsspeicher vorkommen, gehen verloren."));
    radio_Zusammenfuehren->SetValue(true);

    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* innen = new wxBoxSizer(wxVERTICAL);
    // The order in this list sets the layout: the check boxes stand above the radio buttons
    // although they are created after them.
    for (wxWindow* w : std::initializer_list<wxWindow*>{check_Uebersetzungen, check_Kommentare, radio_Zusammenfuehren,
                                                        radio_nurUebersetzungen, radio_Ersetzen})
        innen->Add(w, 0, wxALL, 5);
    haupt->Add(innen, 0, wxALL, 5);
    fuege_OK_Abbrechen_an(this, haupt);
    SetSizer(haupt);
}

// A memory file leaves the three radio buttons, a translator file the two check boxes, with the
// translations ticked beforehand. If both flags are set, the memory file wins; if neither is,
// everything stays visible.
void UebersSpeicherImpDlg::set_Dateityp(bool speicherdatei, bool uebersetzerdatei)
{
    if (speicherdatei) {
        check_Uebersetzungen->Hide();
        check_Kommentare->Hide();
    } else if (uebersetzerdatei) {
        check_Uebersetzungen->SetValue(true);
        radio_Zusammenfuehren->Hide();
        radio_nurUebersetzungen->Hide();
        radio_Ersetzen->Hide();
    }
    // Clears the minimum size that the constructor derived from all five controls, then fits the
    // dialog to those still shown; hidden controls take no room in a sizer.
    SetMinSize(wxSize(0, 0));
    Layout();
    GetSizer()->SetSizeHints(this);
}

// Never sets a flag to false, so the caller must start with all of them false. At most one of the
// first three is set, because the radio buttons exclude each other.
void UebersSpeicherImpDlg::get_Auswahl(bool& ersetzen, bool& zusammenfuehren, bool& nur_Uebersetzungen,
                                       bool& uebersetzungen, bool& kommentare) const
{
    // A hidden button keeps its value: for a translator file radio_Zusammenfuehren is still
    // selected, and without the test for visibility a merge would be reported. IsShown asks for
    // the control's own state, not the dialog's, so it still works once the modal dialog has
    // closed.
    if (radio_Ersetzen->IsShown() && radio_Ersetzen->GetValue())
        ersetzen = true;
    else if (radio_Zusammenfuehren->IsShown() && radio_Zusammenfuehren->GetValue())
        zusammenfuehren = true;
    if (radio_nurUebersetzungen->IsShown() && radio_nurUebersetzungen->GetValue())
        nur_Uebersetzungen = true;
    if (check_Uebersetzungen->IsShown() && check_Uebersetzungen->GetValue())
        uebersetzungen = true;
    if (check_Kommentare->IsShown() && check_Kommentare->GetValue())
        kommentare = true;
}

void Speicherimport(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache,
                    const Abgleich& abgleich, const std::function<void()>& aktualisiere)
{
    Dateiwahl_Frage frage;
    frage.titel = uebersetzt("Datei importieren");
    frage.muster = uebersetzt("CSV Unicode (Tabulator-getrennt)") + " (*.csv)|*.csv";
    frage.stil = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxString pfad;
    // Without a chosen file nothing is changed and the callback is not run.
    if (waehle_Datei(frage, pfad))
        Speicherimport_Datei(eltern, speicher, quellsprache, pfad, abgleich, aktualisiere);
}

void Speicherimport_Datei(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache,
                          const wxString& pfad, const Abgleich& abgleich, const std::function<void()>& aktualisiere)
{
    bool speicherdatei = false, uebersetzerdatei = false;
    // The check runs on an object of its own, so it does not involve the user's memory.
    Uebersetzungsspeicher pruefer;
    pruefer.check_Importdatei(pfad, speicherdatei, uebersetzerdatei);
    // Stops before the dialog appears, as neither set of controls would fit such a file.
    if (!speicherdatei && !uebersetzerdatei) {
        zeige_Speichermeldung(uebersetzt("Das Dateiformat wird nicht unterstützt.\n") +
                                  uebersetzt("Import nicht möglich!"),
                              wxOK | wxICON_EXCLAMATION);
        return;
    }
    UebersSpeicherImpDlg dlg(eltern);
    dlg.set_Dateityp(speicherdatei, uebersetzerdatei);
    if (dlg.ShowModal() != wxID_OK)
        return;
    // All start as false, because get_Auswahl only ever sets flags to true.
    bool ersetzen = false, zusammenfuehren = false, nur_Uebersetzungen = false, uebersetzungen = false,
         kommentare = false;
    dlg.get_Auswahl(ersetzen, zusammenfuehren, nur_Uebersetzungen, uebersetzungen, kommentare);
    if (ersetzen) {
        // The callback may be empty, and calling an empty std::function throws, hence the test
        // before each call. Here it also runs only if the replacement reports success.
        if (speicher.ersetze_Speicher(pfad) && aktualisiere)
            aktualisiere();
    } else if (zusammenfuehren || nur_Uebersetzungen) {
        // The file is loaded into a second memory first; if that fails, speicher is not merged and
        // the callback is not run.
        Uebersetzungsspeicher importiert;
        if (importiert.load_Datei(false, quellsprache, pfad)) {
            // The third argument is true for "translations only" and false for a full merge: with
            // zusammenfuehren true it becomes false.
            speicher.merge_Speicher(importiert, quellsprache, !zusammenfuehren, abgleich);
            if (aktualisiere)
                aktualisiere();
        }
    }
    // Not an else branch, but in practice the alternative to the steps above: a memory file hides
    // both check boxes, a translator file all radio buttons. With both boxes unticked, a
    // translator file changes nothing.
    if (uebersetzungen || kommentare) {
        speicher.import_Uebersetzerdatei(pfad, uebersetzungen, kommentare);
        if (aktualisiere)
            aktualisiere();
    }
}
