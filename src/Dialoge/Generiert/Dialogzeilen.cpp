/*
 * Supplies the rows that property dialogs are put together from, and the step that completes such
 * a dialog. A dialog takes a raster from Dialograster, fills it cell by cell, adds it to its main
 * sizer and calls schliesse_Dialog_ab last, because that call fits the window to what the sizer
 * holds by then. The label, picker, box and button pointers go back through references, while the
 * windows themselves belong to their parent.
 */
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxFlexGridSizer* Dialograster(int zeilen, int spalten, int wachsend)
{
    auto* g = Freiraster(zeilen, spalten);
    g->AddGrowableCol(wachsend);
    return g;
}

namespace {
// Commits the grid's open editor when the dialog validates its windows.
class Zeileneingabe : public wxValidator
{
public:
    // SetValidator keeps a clone and not the temporary it is given, so the grid works with the
    // object made here.
    wxObject* Clone() const override { return new Zeileneingabe(); }
    bool Validate(wxWindow*) override
    {
        auto* grid = wxDynamicCast(GetWindow(), wxPropertyGrid);
        return !grid || grid->CommitChangesFromEditor();
    }
    // The base class versions return false, which the dialog would take as a failed transfer
    // although there is no data to move.
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
};
}  // namespace

wxPropertyGrid* Eigenschaftsraster(wxWindow* eltern, const wxSize& groesse)
{
    auto* grid = new wxPropertyGrid(eltern, wxID_ANY, wxDefaultPosition, groesse, wxPG_HIDE_MARGIN | wxBORDER_SIMPLE,
                                    "wxPropertyGrid");
    grid->SetValidator(Zeileneingabe());
    return grid;
}

wxChoice* Ausrichtungswahl(wxWindow* eltern)
{
    auto* c = new wxChoice(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, Knopf_Ausrichtungen());
    c->SetSelection(0);
    return c;
}

void fuege_Farbzeile_an(wxWindow* eltern, wxFlexGridSizer* raster, const char* text, const Farbzeile& z,
                        bool startet_transparent)
{
    const int mitte = wxALL | wxALIGN_CENTER_VERTICAL;
    // z is const, but its members are references to pointers, so these assignments reach the
    // caller's own fields.
    z.label = Knopf_Beschriftung(eltern, text);
    z.picker = new wxColourPickerCtrl(eltern, wxID_ANY, *wxBLACK);
    z.transparent = new wxCheckBox(eltern, wxID_ANY, uebersetzt("transparent"));
    if (startet_transparent) {
        // SetValue sends no event, so the picker has to be switched off here by hand to match the
        // ticked box.
        z.picker->Enable(false);
        z.transparent->SetValue(true);
    }
    raster->Add(z.label, 0, mitte, 5);
    raster->Add(z.picker, 0, mitte | wxEXPAND, 5);
    raster->Add(z.transparent, 0, mitte, 5);
}

wxStdDialogButtonSizer* schliesse_Dialog_ab(wxDialog* dialog, wxSizer* haupt, wxButton*& ok, wxButton*& cancel,
                                            int anteil, int flags)
{
    wxStdDialogButtonSizer* knoepfe = baue_OK_Abbrechen(dialog, ok, cancel);
    haupt->Add(knoepfe, anteil, flags, 5);
    dialog->SetSizer(haupt);
    dialog->Layout();
    haupt->Fit(dialog);
    dialog->Centre(wxBOTH);
    return knoepfe;
}

void Textzeilenfelder::set_VorText(const wxString& t)
{
    setze_Feldtext(text_VorText, t);
}

void Textzeilenfelder::set_Text(const wxString& t)
{
    setze_Feldtext(text_Text, t);
}

void Textzeilenfelder::set_NachText(const wxString& t)
{
    setze_Feldtext(text_NachText, t);
}

wxString Textzeilenfelder::get_VorText() const
{
    return text_VorText->GetValue();
}

wxString Textzeilenfelder::get_NachText() const
{
    return text_NachText->GetValue();
}

void Textzeilenfelder::set_Text_max_length(int n)
{
    begrenze_Textfeld(text_Text, n);
}

void Textzeilenfelder::set_VorText_NachText_max_length(int n)
{
    begrenze_Textfeld(text_VorText, n);
    begrenze_Textfeld(text_NachText, n);
}

void Textzeilenfelder::focus_VorText()
{
    // Focus comes first because gaining it may select the whole text, and the first key would then
    // replace it; moving the insertion point afterwards clears the selection.
    text_VorText->SetFocus();
    text_VorText->SetInsertionPointEnd();
}
