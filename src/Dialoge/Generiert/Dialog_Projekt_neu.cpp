/*
 * Lays out the name and folder rows of the new-project dialog and routes the folder picker's
 * change event. The controls are child windows, which the dialog deletes. The constructor fits and
 * centres the dialog only after the last row is in and then binds the event; the destructor
 * removes that binding while the picker still exists.
 */
#include "Dialoge/Generiert/Dialog_Projekt_neu.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Basis/uebersetzt.h"

Dialog_Projekt_neu::Dialog_Projekt_neu(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    auto* grid = Freiraster(4, 2);

    label_Projektname = Knopf_Beschriftung(this, wxTRANSLATE("Projektname:"));
    grid->Add(label_Projektname, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    text_Projektname = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    grid->Add(text_Projektname, 0, wxALL | wxEXPAND, 5);

    label_Verzeichnis = Knopf_Beschriftung(this, wxTRANSLATE("Verzeichnis:"));
    grid->Add(label_Verzeichnis, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    dirPicker_Verzeichnis = new wxDirPickerCtrl(this, wxID_ANY, wxEmptyString,
                                                uebersetzt("W\xC3\xA4hlen Sie ein Verzeichnis"), wxDefaultPosition,
                                                wxDefaultSize, wxDIRP_DIR_MUST_EXIST);
    grid->Add(dirPicker_Verzeichnis, 0, wxALL | wxEXPAND, 5);

    // The grid has 4 x 2 cells and the two rows of fields use four of them; three empty cells push
    // the buttons into the eighth, at the bottom right.
    grid->Add(0, 0, 1, wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND, 5);

    buttonSizer = baue_OK_Abbrechen(this, button_OK, button_Cancel);
    grid->Add(buttonSizer, 1, wxEXPAND, 5);

    sizer_main->Add(grid, 1, wxEXPAND, 5);
    SetSizer(sizer_main);
    Layout();
    sizer_main->Fit(this);
    Centre(wxBOTH);

    // The handler is virtual, so binding the base class's method still reaches the override of a
    // derived dialog.
    dirPicker_Verzeichnis->Bind(wxEVT_DIRPICKER_CHANGED, &Dialog_Projekt_neu::on_Verzeichnis_changed, this);
}

Dialog_Projekt_neu::~Dialog_Projekt_neu()
{
    dirPicker_Verzeichnis->Unbind(wxEVT_DIRPICKER_CHANGED, &Dialog_Projekt_neu::on_Verzeichnis_changed, this);
}
