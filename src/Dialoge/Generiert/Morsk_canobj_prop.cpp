/*
 * Lays out a dialog for a text or value line: formatting grid, prefix, text and suffix, decimals
 * with unit, then a language box and two choices. The constructor builds the groups from top to
 * bottom, adds each to one vertical sizer and hands that to schliesse_Dialog_ab for the button
 * row. No event is connected here, which is why the destructor has nothing to undo. The controls
 * are created in reading order, which also gives the tab order.
 */
#include "Dialoge/Generiert/Morsk_canobj_prop.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The choices that start empty get their items (and a selection) from the
// derived dialog; selecting in an empty choice would select nothing anyway.
namespace {

// Makes the italic length hint used under prefix and suffix, at the normal font's size. The "xx"
// goes into the label as it stands; no number is filled in here.
wxStaticText* Hinweis(wxWindow* eltern)
{
    wxStaticText* t = Knopf_Beschriftung(eltern, wxTRANSLATE("Maximal xx Zeichen"));
    t->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL,
                      false, wxEmptyString));
    return t;
}

}  // namespace

Morsk_canobj_prop::Morsk_canobj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);
    // Shared flags for cells that sit in the vertical middle of their row with a border on all
    // sides.
    const int mitte = wxALL | wxALIGN_CENTER_VERTICAL;

    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")), wxVERTICAL);
    // Four rows of three cells, filled row by row: the twelve Add calls below must stay in groups
    // of three. The third column holds the text_can fields in rows one to three and the
    // transparency box in row four.
    wxFlexGridSizer* grid = Dialograster(4, 3);
    label_font = Knopf_Beschriftung(this, wxTRANSLATE("Schriftart:"));
    choice_font = new wxChoice(this, wxID_ANY);
    text_can_knoten = new wxTextCtrl(this, wxID_ANY);
    grid->Add(label_font, 0, mitte, 5);
    grid->Add(choice_font, 0, mitte | wxEXPAND, 5);
    grid->Add(text_can_knoten, 0, wxALL | wxEXPAND, 5);

    label_align = Knopf_Beschriftung(this, wxTRANSLATE("Textausrichtung:"));
    choice_align = Ausrichtungswahl(this);
    text_can_index = new wxTextCtrl(this, wxID_ANY);
    grid->Add(label_align, 0, mitte, 5);
    grid->Add(choice_align, 0, mitte | wxEXPAND, 5);
    grid->Add(text_can_index, 0, wxALL | wxEXPAND, 5);

    label_font_colour = Knopf_Beschriftung(this, wxTRANSLATE("Schriftfarbe:"));
    picker_font_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    // At least 100 pixels wide; -1 leaves the height to the control.
    picker_font_colour->SetMinSize(wxSize(100, -1));
    text_can_subindex = new wxTextCtrl(this, wxID_ANY);
    grid->Add(label_font_colour, 0, mitte, 5);
    grid->Add(picker_font_colour, 0, mitte | wxEXPAND, 5);
    grid->Add(text_can_subindex, 0, wxALL | wxEXPAND, 5);

    label_back_colour = Knopf_Beschriftung(this, wxTRANSLATE("Hintergrund:"));
    picker_back_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    picker_back_colour->SetMinSize(wxSize(100, -1));
    // The picker starts disabled to match the ticked transparency box below. Nothing in this class
    // keeps the two in step afterwards, so code that changes one has to update the other.
    picker_back_colour->Enable(false);
    check_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
    check_transparent->SetValue(true);
    grid->Add(label_back_colour, 0, mitte, 5);
    grid->Add(picker_back_colour, 0, mitte | wxEXPAND, 5);
    grid->Add(check_transparent, 0, mitte, 5);
    box->Add(grid, 0, wxEXPAND, 5);
    main->Add(box, 0, wxEXPAND | wxALL, 5);
    // A fixed gap of 20 pixels between the format box and the texts; with proportion 0 it does not
    // grow.
    main->Add(0, 20, 0, 0, 0);

    auto* spalte = new wxBoxSizer(wxVERTICAL);
    // Zero rows means as many as needed: the ten cells added below make five rows of two.
    wxFlexGridSizer* texte = Dialograster(0, 2);
    // The labels and fields for prefix, text and suffix are inherited from Textzeilenfelder; this
    // constructor has to create them, as it does the class's own controls.
    label_VorText = Knopf_Beschriftung(this, wxTRANSLATE("Vor-Text:"));
    text_VorText = new wxTextCtrl(this, wxID_ANY);
    // Prefix and suffix get the same limit of 15; the text between them gets none here.
    begrenze_Textfeld(text_VorText, 15);
    label_VorText_max_length = Hinweis(this);
    label_Text = Knopf_Beschriftung(this, wxTRANSLATE("Test-Text:"));
    text_Text = new wxTextCtrl(this, wxID_ANY);
    label_NachText = Knopf_Beschriftung(this, wxTRANSLATE("Nach-Text:"));
    text_NachText = new wxTextCtrl(this, wxID_ANY);
    begrenze_Textfeld(text_NachText, 15);
    label_NachText_max_length = Hinweis(this);
    texte->Add(label_VorText, 0, mitte, 5);
    // No bottom border, so that the hint in the next row sits close under its field. The suffix
    // below is built the same way.
    texte->Add(text_VorText, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
    // An empty cell under the label; without it the hint would land in the label column and every
    // later cell would move by one.
    texte->Add(0, 0, 1, wxEXPAND, 5);
    texte->Add(label_VorText_max_length, 0, wxLEFT | wxRIGHT, 5);
    texte->Add(label_Text, 0, mitte, 5);
    texte->Add(text_Text, 0, mitte | wxEXPAND, 5);
    texte->Add(label_NachText, 0, mitte, 5);
    texte->Add(text_NachText, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
    texte->Add(0, 0, 1, wxEXPAND, 5);
    texte->Add(label_NachText_max_length, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    spalte->Add(texte, 0, wxEXPAND | wxALL, 5);

    // Three items in two columns: label and choice fill the first row, the unit box starts the
    // second. The sizer is a member, so the whole group can be reached through it.
    sizer_numb_comma = Dialograster(0, 2);
    label_numb_comma = Knopf_Beschriftung(this, wxTRANSLATE("Anzahl der Nachkommastellen"));
    choice_numb_comma = new wxChoice(this, wxID_ANY);
    check_show_unit = new wxCheckBox(this, wxID_ANY, uebersetzt("Einheit automatisch anzeigen"));
    sizer_numb_comma->Add(label_numb_comma, 0, mitte, 5);
    sizer_numb_comma->Add(choice_numb_comma, 0, wxALL | wxEXPAND, 5);
    sizer_numb_comma->Add(check_show_unit, 0, wxALL, 5);
    spalte->Add(sizer_numb_comma, 1, wxEXPAND | wxALL, 5);
    // The one item in the main sizer with a proportion above 0, so this column takes up spare
    // height when the dialog grows.
    main->Add(spalte, 1, wxEXPAND | wxALL, 5);

    sizer_node = new wxBoxSizer(wxVERTICAL);
    check_lang_dep = new wxCheckBox(this, wxID_ANY, uebersetzt("Sprachabhängig"));
    check_lang_dep->SetValue(true);
    choice_nodeMode = new wxChoice(this, wxID_ANY);
    choice_selectedNode = new wxChoice(this, wxID_ANY);
    sizer_node->Add(check_lang_dep, 0, wxALL, 5);
    sizer_node->Add(choice_nodeMode, 0, wxALL | wxEXPAND, 5);
    sizer_node->Add(choice_selectedNode, 0, wxALL | wxEXPAND, 5);
    main->Add(sizer_node, 0, wxEXPAND, 5);

    // Comes last, when the main sizer holds all groups. It sets both button pointers and returns
    // their row.
    sizer_buttons = schliesse_Dialog_ab(this, main, button_OK, button_Cancel, 0, wxEXPAND | wxALL);
}
