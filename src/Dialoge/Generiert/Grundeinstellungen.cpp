/*
 * Puts one labelled check box above OK and Cancel; check_export_on_save is the only control kept
 * as a member, and schliesse_Dialog_ab adds the buttons and fits the window.
 */
#include "Dialoge/Generiert/Grundeinstellungen.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

Grundeinstellungen::Grundeinstellungen(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* raster = new wxFlexGridSizer(0, 2, 0, 0);
    raster->SetFlexibleDirection(wxBOTH);
    auto* label = new wxStaticText(this, wxID_ANY, _("beim Speichern automatisch exportieren"));
    label->Wrap(-1);
    raster->Add(label, 0, wxALL, 5);
    check_export_on_save = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    raster->Add(check_export_on_save, 0, wxALL, 5);
    // The row and the buttons stand a margin off the dialog's edges, the
    // text and its box two.
    sizer->Add(raster, 1, wxEXPAND | wxALL, 5);
    // schliesse_Dialog_ab writes both pointers through references, so it needs variables here; the
    // buttons belong to the dialog and outlive them.
    wxButton *ok = nullptr, *abbrechen = nullptr;
    schliesse_Dialog_ab(this, sizer, ok, abbrechen, 1, wxEXPAND | wxALL);
}
