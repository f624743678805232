/*
 * Adds behaviour to two generated property dialogs: it fills their lists of refresh intervals,
 * ties the path field to its check box and checks the input on OK. The base constructors create
 * the controls, then the value members attach to them, and only then do the constructor bodies
 * fill the lists. Both lists have nine entries whose positions are the stored values, so order and
 * count must match the Listenindizes(9) in the header.
 */
#include "Dialoge/Webseiten_Eigenschaften.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"

namespace {

// The refresh intervals of both dialogs; the online schema starts with "nie".
void fuelle_Refreshliste(wxChoice* liste, const wxString& erster)
{
    const wxString sec = uebersetzt("sec"), min = uebersetzt("min");
    // Entries already in the list would shift the positions.
    liste->Clear();
    const wxString eintraege[] = {erster,
                                  wxString::Format("30 %s", sec),
                                  wxString::Format("45 %s", sec),
                                  wxString::Format("60 %s", sec),
                                  wxString::Format("2 %s", min),
                                  wxString::Format("5 %s", min),
                                  wxString::Format("10 %s", min),
                                  wxString::Format("30 %s", min),
                                  wxString::Format("60 %s", min)};
    for (unsigned i = 0; i < 9; ++i)
        liste->Insert(eintraege[i], i);
}

}  // namespace

Quendel_GlobalEigenschaften_Mein::Quendel_GlobalEigenschaften_Mein(wxWindow* parent)
    : Quendel_Eigenschaften(parent, wxID_ANY, uebersetzt("Quendel Eigenschaften"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE)
{
    check_amQuendel->Bind(wxEVT_CHECKBOX, &Quendel_GlobalEigenschaften_Mein::on_Grafikpfad_amQuendel, this);
    fuelle_Refreshliste(choice_Refresh_Zeit, uebersetzt("nie"));
    button_ok->SetFocus();
}

Quendel_GlobalEigenschaften_Mein::~Quendel_GlobalEigenschaften_Mein()
{
    // Takes the same arguments as the Bind call, otherwise wxWidgets finds no handler to remove.
    // The check box itself is destroyed later, with the base class.
    check_amQuendel->Unbind(wxEVT_CHECKBOX, &Quendel_GlobalEigenschaften_Mein::on_Grafikpfad_amQuendel, this);
}

void Quendel_GlobalEigenschaften_Mein::set_Grafikpfad_amQuendel(int v)
{
    amQuendel.set(v);
    // Set here as well as in the handler, because setting a wxCheckBox from code raises no
    // wxEVT_CHECKBOX.
    text_Grafikpfad->Enable(v == 0);
}

void Quendel_GlobalEigenschaften_Mein::on_Grafikpfad_amQuendel(wxCommandEvent&)
{
    text_Grafikpfad->Enable(!check_amQuendel->GetValue());
}

Oriel_Mon_GlobalEigenschaften_Mein::Oriel_Mon_GlobalEigenschaften_Mein(wxWindow* parent)
    : Oriel_Mon_Eigenschaften(parent, wxID_ANY, uebersetzt("Oriel Monitoring Eigenschaften"), wxDefaultPosition,
                              wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    fuelle_Refreshliste(choice_Refresh_Zeit, wxString::Format("10 %s", uebersetzt("sec")));
    button_ok->SetFocus();
}

void Oriel_Mon_GlobalEigenschaften_Mein::on_OK(wxCommandEvent& event)
{
    if (!text_Systemnr->GetValue().empty()) {
        // Skipping passes the event on to the default handling of wxDialog, which closes the
        // dialog. Without it the event ends here and the dialog stays open after the message.
        event.Skip();
        return;
    }
    zeige_Meldung(uebersetzt("Bitte geben Sie Ihre Systemnummer ein!"), Meldungstitel("4.004"), wxOK | wxICON_ERROR);
}
