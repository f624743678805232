/*
 * Lets the user export either one language for a translator or the whole memory, and then runs
 * that export. Speicherexport drives the dialog: it fills the language list, shows the dialog
 * modally, and only after OK reads the choice and calls the matching export. The two radio buttons
 * decide whether the language controls are enabled. The list holds bare names without the source
 * language, so the choice travels back as a name that is looked up in a full Sprachtabelle.
 */
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherExpDlg.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Uebersetzungsspeicher/Speicherdialoge.h"
#include "Basis/uebersetzt.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum
{
    ID_GESAMTER_SPEICHER = 10010,
    ID_EINZELNE_SPRACHE = 10011,
    ID_DIALOG_UebersSpeicherExpDlg = 10006,
};
}

wxIMPLEMENT_DYNAMIC_CLASS(UebersSpeicherExpDlg, wxDialog);

// Both buttons need an entry, because the toolkit sends the event only for the button that becomes
// selected.
wxBEGIN_EVENT_TABLE(UebersSpeicherExpDlg, wxDialog)
    EVT_RADIOBUTTON(ID_GESAMTER_SPEICHER, UebersSpeicherExpDlg::on_Radio)
        EVT_RADIOBUTTON(ID_EINZELNE_SPRACHE, UebersSpeicherExpDlg::on_Radio) wxEND_EVENT_TABLE()

            UebersSpeicherExpDlg::UebersSpeicherExpDlg(wxWindow* eltern)
    : wxDialog(eltern, ID_DIALOG_UebersSpeicherExpDlg, uebersetzt("Exportieren"))
{
    // The controls must exist first, since update_Sprachauswahl dereferences them.
    create_Controls();
    update_Sprachauswahl();
}

void UebersSpeicherExpDlg::create_Controls()
{
    // wxRB_GROUP opens the group; radio_gesamterSpeicher, created later without that style, joins
    // it, so selecting one clears the other.
    radio_einzelneSprache = new wxRadioButton(this, ID_EINZELNE_SPRACHE, uebersetzt("einzelne Sprache für Übersetzer"),
                                              wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    text_Sprache = new wxStaticText(this, wxID_ANY, uebersetzt("Sprache:"));
    choice_Sprache = new wxChoice(this, wxID_ANY);
    check_inklUebersetzte = new wxCheckBox(this, wxID_ANY, uebersetzt("inkl. bereits übersetzten Texten"));
    radio_gesamterSpeicher = new wxRadioButton(this, ID_GESAMTER_SPEICHER, uebersetzt("gesamter Übersetzungsspeicher"));
    radio_einzelneSprache->SetValue(true);

    // The rows stand a margin inside the dialog, so that the texts keep two
    // margins off its edges.
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeilen = new wxBoxSizer(wxVERTICAL);
    zeilen->Add(radio_einzelneSprache, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->AddSpacer(30);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    auto* sprache = new wxBoxSizer(wxHORIZONTAL);
    sprache->Add(text_Sprache, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sprache->Add(choice_Sprache, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    spalte->Add(sprache);
    spalte->Add(check_inklUebersetzte, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    zeile->Add(spalte);
    zeilen->Add(zeile, 0, wxEXPAND | wxALL, 5);
    zeilen->Add(radio_gesamterSpeicher, 0, wxALL, 5);
    haupt->Add(zeilen, 0, wxEXPAND | wxALL, 5);
    fuege_OK_Abbrechen_an(this, haupt);
    SetSizer(haupt);
    // Fits the dialog to its rows and makes that its minimum size; it has to follow the last Add
    // and precede the centring, which uses the final size.
    haupt->SetSizeHints(this);
    Centre(wxBOTH);
}

// Works on a copy of the names and removes the one whose code equals quellsprache; names and codes
// share their index in the table. A code the table does not know removes nothing.
void UebersSpeicherExpDlg::set_Sprachen(const wxString& quellsprache)
{
    const Sprachtabelle tabelle;
    wxArrayString namen = tabelle.Sprachnamen;
    for (size_t i = 0; i < tabelle.Sprachkuerzel.size(); ++i) {
        if (tabelle.Sprachkuerzel[i] == quellsprache) {
            namen.RemoveAt(i);
            // After the removal the names no longer line up with the codes, so the loop must not
            // go on.
            break;
        }
    }
    choice_Sprache->Clear();
    choice_Sprache->Append(namen);
    // Appending selects nothing; without this the selected name would stay empty and get_Auswahl
    // would find no language.
    choice_Sprache->SetSelection(0);
}

// einzelne_Sprache and sprachen.Auswahl keep the caller's values when no button is selected or the
// name is not found, so the caller has to initialise them.
void UebersSpeicherExpDlg::get_Auswahl(bool& einzelne_Sprache, Sprachtabelle& sprachen, bool& inkl_uebersetzte) const
{
    if (radio_gesamterSpeicher->GetValue())
        einzelne_Sprache = false;
    else if (radio_einzelneSprache->GetValue())
        einzelne_Sprache = true;
    // The list position is no table index: with the source language at index 2 removed, position 2
    // shows the language with index 3. Looking up the name gives the right index.
    const int idx = sprachen.Sprachnamen.Index(choice_Sprache->GetStringSelection());
    if (idx != wxNOT_FOUND)
        sprachen.Auswahl = idx;
    inkl_uebersetzte = check_inklUebersetzte->GetValue();
}

// Enables the language controls for a single language and disables them for the whole memory.
// While neither button is selected, they stay as they are.
void UebersSpeicherExpDlg::update_Sprachauswahl()
{
    const bool an = !radio_gesamterSpeicher->GetValue();
    if (!an || radio_einzelneSprache->GetValue()) {
        text_Sprache->Enable(an);
        choice_Sprache->Enable(an);
        check_inklUebersetzte->Enable(an);
    }
}

void UebersSpeicherExpDlg::on_Radio(wxCommandEvent&)
{
    update_Sprachauswahl();
}

void Speicherexport(wxWindow* eltern, Uebersetzungsspeicher& speicher, const wxString& quellsprache)
{
    UebersSpeicherExpDlg dlg(eltern);
    dlg.set_Sprachen(quellsprache);
    if (dlg.ShowModal() != wxID_OK)
        return;
    // This is a separate table from the one in set_Sprachen; only the language name connects the
    // two.
    Sprachtabelle sprachen;
    bool einzelne_Sprache = true, inkl_uebersetzte = false;
    dlg.get_Auswahl(einzelne_Sprache, sprachen, inkl_uebersetzte);
    // The language and the check box matter for the translator's export alone; export_Speicher
    // takes neither.
    if (einzelne_Sprache)
        speicher.export_Uebersetzertexte(quellsprache, sprachen.get_Code(sprachen.Auswahl), inkl_uebersetzte);
    else
        speicher.export_Speicher();
}
