/*
 * Builds the question with its two radio buttons and OK and Abbrechen; the caller shows it and,
 * after OK, reads the choice through get_Auswahl while the dialog object still exists.
 */
#include "Uebersetzungsspeicher/Fenster/ChangeTextLanguageDlg.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

ChangeTextLanguageDlg::ChangeTextLanguageDlg(wxWindow* eltern)
    : wxDialog(eltern, wxID_ANY, uebersetzt("Texte") + " - " + uebersetzt("Sprache"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    create_Controls();
}

void ChangeTextLanguageDlg::create_Controls()
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(
        this, wxID_STATIC,
        uebersetzt("Möchten Sie die Sprache der auf den Seiten enthaltenen, übersetzbaren Texten festlegen oder "
                   "ändern?") +
            "\n" +
            uebersetzt("Beim Ändern der Sprache werden die auf den Seiten enthaltenen, übersetzbaren Texte durch "
                       "die entsprechenden Übersetzungen ersetzt."));
    text->Wrap(550);
    haupt->Add(text, 0, wxALL, 5);
    auto* knoepfe = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP opens the group, and the next radio button, created without it, joins. The order
    // of creation therefore matters: a button placed before this one would not exclude the other.
    radio_Sprache_aendern =
        new wxRadioButton(this, wxID_ANY, uebersetzt("Sprache ändern"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    radio_Sprache_festlegen = new wxRadioButton(this, wxID_ANY, uebersetzt("Sprache festlegen"));
    // Preselected, so OK without a click means changing the texts, not just recording the
    // language.
    radio_Sprache_aendern->SetValue(true);
    knoepfe->Add(radio_Sprache_aendern, 0, wxALL, 5);
    knoepfe->Add(radio_Sprache_festlegen, 0, wxALL, 5);
    haupt->Add(knoepfe);
    haupt->AddStretchSpacer();
    auto* reihe = new wxStdDialogButtonSizer();
    reihe->AddButton(new wxButton(this, wxID_OK, uebersetzt("OK")));
    reihe->AddButton(new wxButton(this, wxID_CANCEL, uebersetzt("Abbrechen")));
    reihe->Realize();
    haupt->Add(reihe, 0, wxEXPAND | wxALL, 5);
    SetSizer(haupt);
    Layout();
    Fit();
    Centre(wxBOTH);
}

void ChangeTextLanguageDlg::get_Auswahl(bool& festlegen, bool& aendern) const
{
    // The buttons form one group with one of them set from the start, so exactly one of the two
    // results is true.
    festlegen = radio_Sprache_festlegen->GetValue();
    aendern = radio_Sprache_aendern->GetValue();
}
