/*
 * Asks whether matching translations of a different maximum length are to be taken over, and
 * returns the answer as a number and an overwrite flag. Modus selects the wording, so the
 * constructor stores it before create_Controls builds the window. A click on a radio button goes
 * through on_Radio to update_Ueberschreiben, which keeps the check box in step with the answer. No
 * text is changed here; the caller shows the dialog, reads get_Auswahl and acts on it.
 */
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherTakeOverDlg.h"
#include "Basis/uebersetzt.h"
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {
constexpr int ID_DIALOG_UebersSpeicherTakeOverDlg = 10006;
// The three radio buttons share this id, so one event table entry serves them all; the handler
// looks at the buttons' state instead of the id.
constexpr int ID_RADIO = 10012;

// Mode 0 has a complete text of its own about new texts. The other modes share the opening and
// differ in the last sentence; mode 1 and any unlisted value get the final one.
wxString frage(int modus)
{
    if (modus == 0)
        return uebersetzt("Für einen oder mehrere neue Texte sind bereits Übersetzungen im Speicher vorhanden, \n"
                          "aber die maximalen Längen sind unterschiedlich.\n"
                          "Sollen passende Übersetzungen für neue Texte automatisch übernommen werden?");
    const wxString anfang = uebersetzt("Für einen oder mehrere Texte wurden Übersetzungen gefunden, \n"
                                       "aber die maximalen Längen sind unterschiedlich.\n");
    if (modus == 2)
        return anfang + uebersetzt("Sollen Kommentare von passende Übersetzungen automatisch übernommen werden?");
    if (modus == 3)
        return anfang + uebersetzt("Sollen passende Übersetzungen mit Kommentaren automatisch übernommen werden?");
    return anfang + uebersetzt("Sollen passende Übersetzungen automatisch übernommen werden?");
}

// Modes without a case of their own get the last label. That includes mode 0, where
// create_Controls hides the check box.
wxString ueberschreiben_Text(int modus)
{
    if (modus == 1)
        return uebersetzt("Vorhandene Übersetzungen überschreiben");
    if (modus == 2)
        return uebersetzt("Vorhandene Kommentare überschreiben");
    return uebersetzt("Vorhandene Übersetzungen und Kommentare überschreiben");
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(UebersSpeicherTakeOverDlg, wxDialog);

wxBEGIN_EVENT_TABLE(UebersSpeicherTakeOverDlg, wxDialog) EVT_RADIOBUTTON(ID_RADIO, UebersSpeicherTakeOverDlg::on_Radio)
    wxEND_EVENT_TABLE()

        UebersSpeicherTakeOverDlg::UebersSpeicherTakeOverDlg(wxWindow* eltern, int modus)
    : wxDialog(eltern, ID_DIALOG_UebersSpeicherTakeOverDlg, uebersetzt("Texte übernehmen"), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      Modus(modus)
{
    // Has to come before the fit, because it installs the sizer that GetSizer returns.
    create_Controls();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

void UebersSpeicherTakeOverDlg::create_Controls()
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(
        new wxStaticBitmap(this, wxID_STATIC, wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER, wxSize(32, 32))), 0,
        wxALL, 10);
    auto* gitter = new wxFlexGridSizer(2, 0, 0);
    gitter->SetFlexibleDirection(wxBOTH);
    gitter->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    text_Frage = new wxStaticText(this, wxID_STATIC, frage(Modus));
    gitter->Add(text_Frage, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Fills the second cell of the first row in this two-column grid, so that the radio buttons
    // land in the first column of the next row, directly below the question.
    gitter->AddStretchSpacer();
    auto* knoepfe = new wxBoxSizer(wxVERTICAL);
    radio_Nein = new wxRadioButton(this, ID_RADIO, uebersetzt("Nein"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // "No" is preselected, so confirming the dialog unchanged yields answer 0.
    radio_Nein->SetValue(true);
    radio_maxLaenge = new wxRadioButton(this, ID_RADIO, uebersetzt("Ja, bevorzugt mit maximaler Länge."));
    radio_aehnlicheLaenge = new wxRadioButton(this, ID_RADIO, uebersetzt("Ja, bevorzugt mit ähnlicher Länge."));
    knoepfe->Add(radio_Nein, 0, wxALL, 5);
    knoepfe->Add(radio_maxLaenge, 0, wxALL, 5);
    knoepfe->Add(radio_aehnlicheLaenge, 0, wxALL, 5);
    auto* haken = new wxBoxSizer(wxHORIZONTAL);
    haken->AddSpacer(10);
    check_Ueberschreiben = new wxCheckBox(this, wxID_ANY, ueberschreiben_Text(Modus));
    haken->Add(check_Ueberschreiben, 0, wxALL, 5);
    knoepfe->Add(haken);
    gitter->Add(knoepfe);
    zeile->Add(gitter, 1, wxEXPAND);
    haupt->Add(zeile, 1, wxEXPAND);
    // The toolkit arranges these buttons in the platform's usual order, which Realize does once
    // all of them are added. Their standard ids close the modal dialog without a handler here.
    auto* reihe = new wxStdDialogButtonSizer();
    reihe->AddButton(new wxButton(this, wxID_OK));
    reihe->AddButton(new wxButton(this, wxID_CANCEL));
    reihe->Realize();
    haupt->Add(reihe, 0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, 5);
    // Hidden instead of left out, so that update_Ueberschreiben and get_Auswahl can use the
    // pointer in each mode. Hiding it before the fit below leaves no gap in the layout.
    if (Modus == 0)
        check_Ueberschreiben->Hide();
    // Brings the check box in line with the preselected "No": it starts disabled.
    update_Ueberschreiben();
    SetSizer(haupt);
    Layout();
    Fit();
    Centre();
}

// The check box is read even while disabled. If the user ticks it under a "yes" and then returns
// to "No", the result is antwort 0 with ueberschreiben true, so antwort must be tested first.
void UebersSpeicherTakeOverDlg::get_Auswahl(int& antwort, bool& ueberschreiben) const
{
    if (radio_Nein->GetValue())
        antwort = 0;
    else if (radio_maxLaenge->GetValue())
        antwort = 1;
    else if (radio_aehnlicheLaenge->GetValue())
        antwort = 2;
    ueberschreiben = check_Ueberschreiben->GetValue();
}

void UebersSpeicherTakeOverDlg::update_Ueberschreiben()
{
    // Only the enabled state changes; a tick survives a detour over "No".
    check_Ueberschreiben->Enable(!radio_Nein->GetValue());
}

void UebersSpeicherTakeOverDlg::on_Radio(wxCommandEvent&)
{
    update_Ueberschreiben();
}
