/*
 * Closes a dialog's main sizer with the shared button row.
 */
#include "Uebersetzungsspeicher/Speicherdialoge.h"
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

void fuege_OK_Abbrechen_an(wxDialog* dlg, wxSizer* haupt)
{
    haupt->AddSpacer(10);
    auto* knoepfe = new wxStdDialogButtonSizer();
    knoepfe->AddButton(new wxButton(dlg, wxID_OK));
    knoepfe->AddButton(new wxButton(dlg, wxID_CANCEL));
    // Realize arranges the buttons in platform order, so both must be added before it.
    knoepfe->Realize();
    haupt->Add(knoepfe, 0, wxALIGN_RIGHT | wxBOTTOM, 5);
}
