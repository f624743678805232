/*
 * Builds a properties dialog in one pass through its constructor: a grid of four rows with three
 * cells each (label, middle cell, field), then a stretching spacer and the row with OK and Cancel.
 * Two lambdas create or place the outer cells, so the order of the calls is the order on screen.
 * No event is bound here; the protected controls are left for a derived class to fill and connect.
 */
#include "Dialoge/Generiert/Quendel_Eigenschaften.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

Quendel_Eigenschaften::Quendel_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    // The base was default constructed, so the window exists only after Create(); no child can be
    // made with this as its parent before that.
    Create(parent, id, title, pos, size, style, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    auto* grid = Dialograster(4, 3, 2);

    auto label = [this, grid](const char* text) {
        auto* l = Knopf_Beschriftung(this, text);
        grid->Add(l, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return l;
    };
    // The cast gives null for the wxChoice, which thus keeps its own best width. For text fields
    // the width follows the font in use, and -1 leaves the height alone.
    auto feld = [grid](wxWindow* w) {
        // A text field shows a title or a picture path of 50 characters whole.
        if (auto* t = dynamic_cast<wxTextCtrl*>(w))
            t->SetMinSize(
                wxSize(t->GetSizeFromTextSize(t->GetTextExtent(wxString('x', 50)).GetWidth()).GetWidth(), -1));
        grid->Add(w, 0, wxALL | wxEXPAND, 5);
        return w;
    };

    label_Titel = label(wxTRANSLATE("Titel:"));
    // Fills the middle cell; without it the field would move into the column of the check box and
    // shift each later cell.
    grid->Add(0, 0, 1, wxEXPAND, 5);
    text_Titel = new wxTextCtrl(this, wxID_ANY, uebersetzt("Onlineschema"));
    feld(text_Titel);

    label_Grafikpfad = label(wxTRANSLATE("Grafikpfad"));
    check_amQuendel = new wxCheckBox(this, wxID_ANY, uebersetzt("am Quendel"));
    check_amQuendel->SetValue(true);
    grid->Add(check_amQuendel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    text_Grafikpfad = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    // Matches the box ticked above: SetValue() sends no event, so both states are set by hand.
    text_Grafikpfad->Enable(false);
    feld(text_Grafikpfad);

    label_Refresh_Zeit = label(wxTRANSLATE("Refresh Zeit:"));
    grid->Add(0, 0, 1, wxEXPAND, 5);
    choice_Refresh_Zeit = new wxChoice(this, wxID_ANY);
    feld(choice_Refresh_Zeit);

    label_Refresh_Link = label(wxTRANSLATE("Refresh Link:"));
    grid->Add(0, 0, 1, wxEXPAND, 5);
    text_Refresh_Link = new wxTextCtrl(this, wxID_ANY, uebersetzt("Werte aktualisieren"));
    feld(text_Refresh_Link);

    sizer_main->Add(grid, 0, wxEXPAND, 5);
    sizer_main->Add(0, 0, 1, wxEXPAND, 5);

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);
}
