/*
 * Builds a dialog with two columns: on the left the two kinds of knob, each with a radio button, a
 * picture and a property grid, on the right the settings for showing the value and the label.
 * Small local helpers create the controls that recur. The constructor sets the preset states, fits
 * the window to its contents and then connects the events through one list, which the destructor
 * runs again to disconnect them. The colour handlers defined here only pass their events on.
 */
#include "Dialoge/Generiert/knob_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// With breit the picker is at least 100 pixels wide, as wide as the choices from Auswahl() in the
// same column; -1 leaves the height to the control. The dot colour alone is created without it.
wxColourPickerCtrl* Farbwahl(wxWindow* eltern, bool breit)
{
    auto* p = new wxColourPickerCtrl(eltern, wxID_ANY, *wxBLACK);
    if (breit)
        p->SetMinSize(wxSize(100, -1));
    return p;
}

// The choice starts without entries and has nothing to derive a width from, hence the minimum of
// 100 pixels. Entries are appended by the caller.
wxChoice* Auswahl(wxWindow* eltern)
{
    auto* c = new wxChoice(eltern, wxID_ANY);
    c->SetMinSize(wxSize(100, -1));
    return c;
}

// The sizer takes over the box. Controls placed in it are created afterwards with the dialog as
// parent, so that they lie in front of the box as its siblings.
wxStaticBoxSizer* Kasten(wxWindow* eltern, const wxString& titel)
{
    return new wxStaticBoxSizer(new wxStaticBox(eltern, wxID_ANY, titel), wxVERTICAL);
}

}  // namespace

// Stores nothing: the chosen colour stays in the picker, and the skipped event remains open to
// further handlers. The four handlers below work the same way.
void knob_prop::on_punktfarbe(wxColourPickerEvent& event)
{
    event.Skip();
}
void knob_prop::on_wert_schriftfarbe(wxColourPickerEvent& event)
{
    event.Skip();
}
void knob_prop::on_wert_hintergrundfarbe(wxColourPickerEvent& event)
{
    event.Skip();
}
void knob_prop::on_bez_schriftfarbe(wxColourPickerEvent& event)
{
    event.Skip();
}
void knob_prop::on_bez_hintergrundfarbe(wxColourPickerEvent& event)
{
    event.Skip();
}

// The base constructor creates the window at once, so this can serve as parent from the first line
// of the body.
knob_prop::knob_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    // Sizer flags for cells with a border on all sides, centred vertically, so that a label lines
    // up with a taller control beside it.
    const int mitte = wxALL | wxALIGN_CENTER_VERTICAL;
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* spalten = new wxBoxSizer(wxHORIZONTAL);

    // Left: the two kinds of knob.
    wxFlexGridSizer* links = Freiraster(0, 1);
    wxStaticBoxSizer* endlos = Kasten(this, wxEmptyString);
    radio_endlos = new wxRadioButton(this, wxID_ANY, uebersetzt("Endloser Drehknopf"));
    endlos->Add(radio_endlos, 0, wxALL, 5);
    // Reserves 120 by 120 pixels while there is no picture; the window is fitted at the end of the
    // constructor and would otherwise be calculated without this room.
    bitmap_endlos = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(120, 120));
    endlos->Add(bitmap_endlos, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    grid_endlos = Eigenschaftsraster(this, wxSize(-1, 42));
    // Setting the width on this grid is enough for both: the two boxes share the single column of
    // links and expand to its width, and the second grid expands inside its box.
    grid_endlos->SetMinSize(wxSize(250, -1));
    endlos->Add(grid_endlos, 0, wxEXPAND | wxALL, 5);
    links->Add(endlos, 1, wxEXPAND, 5);

    wxStaticBoxSizer* begrenzt = Kasten(this, wxEmptyString);
    radio_begrenzt = new wxRadioButton(this, wxID_ANY, uebersetzt("Begrenzter Drehknopf"));
    begrenzt->Add(radio_begrenzt, 0, wxALL, 5);
    bitmap_begrenzt = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(120, 120));
    begrenzt->Add(bitmap_begrenzt, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    grid_begrenzt = Eigenschaftsraster(this, wxSize(-1, 82));
    begrenzt->Add(grid_begrenzt, 0, wxEXPAND | wxALL, 5);
    wxFlexGridSizer* punkt = Freiraster(0, 2);
    label_punktfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Punktfarbe:"));
    punkt->Add(label_punktfarbe, 0, wxALL, 5);
    picker_punktfarbe = Farbwahl(this, false);
    punkt->Add(picker_punktfarbe, 0, wxALL, 5);
    begrenzt->Add(punkt, 1, wxEXPAND, 5);
    links->Add(begrenzt, 1, wxEXPAND, 5);
    spalten->Add(links, 1, wxEXPAND | wxALL, 5);

    // Right: the value and the label.
    wxFlexGridSizer* rechts = Freiraster(0, 1);
    wxStaticBoxSizer* wert = Kasten(this, uebersetzt("Wert"));
    check_wert_anzeigen = new wxCheckBox(this, wxID_ANY, uebersetzt("Wert anzeigen"));
    // SetValue() sends no event, and the handlers are not connected yet either, so the presets in
    // this constructor trigger nothing.
    check_wert_anzeigen->SetValue(true);
    wert->Add(check_wert_anzeigen, 0, wxALL, 5);
    wxFlexGridSizer* wert_raster = Freiraster(4, 2);
    label_wert_schriftart = Knopf_Beschriftung(this, wxTRANSLATE("Schriftart:"));
    wert_raster->Add(label_wert_schriftart, 0, mitte, 5);
    choice_wert_schriftart = Auswahl(this);
    choice_wert_schriftart->SetSelection(0);
    wert_raster->Add(choice_wert_schriftart, 0, wxEXPAND | mitte, 5);
    label_wert_schriftfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Schriftfarbe:"));
    wert_raster->Add(label_wert_schriftfarbe, 0, mitte, 5);
    picker_wert_schriftfarbe = Farbwahl(this, true);
    wert_raster->Add(picker_wert_schriftfarbe, 0, wxEXPAND | wxALL, 5);
    label_wert_hintergrundfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Hintergrundfarbe:"));
    wert_raster->Add(label_wert_hintergrundfarbe, 0, wxALL, 5);
    picker_wert_hintergrundfarbe = Farbwahl(this, true);
    wert_raster->Add(picker_wert_hintergrundfarbe, 0, wxEXPAND | mitte, 5);
    // The seventh and last cell: three rows of label and control come before it, so the box stands
    // in the left column of the fourth row. It starts unticked, unlike its counterpart for the
    // label further down.
    check_wert_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("Hintergrund transparent"));
    wert_raster->Add(check_wert_transparent, 0, wxALL, 5);
    // Without a side flag such as wxALL the border of 5 has no effect, so the grid sits flush in
    // the box.
    wert->Add(wert_raster, 0, 0, 5);
    rechts->Add(wert, 1, wxEXPAND, 5);

    wxStaticBoxSizer* bez = Kasten(this, uebersetzt("Bezeichnung"));
    check_bez_anzeigen = new wxCheckBox(this, wxID_ANY, uebersetzt("Bezeichnung anzeigen"));
    check_bez_anzeigen->SetValue(true);
    bez->Add(check_bez_anzeigen, 0, wxALL, 5);
    // The text has a row of its own outside the grid below, so that the field can stretch over the
    // full width of the box and not just over one column.
    auto* text_zeile = new wxBoxSizer(wxHORIZONTAL);
    label_bez_text = Knopf_Beschriftung(this, wxTRANSLATE("Text:"));
    text_zeile->Add(label_bez_text, 0, mitte, 5);
    text_bez = new wxTextCtrl(this, wxID_ANY);
    // Changing this limit does not change the text of label_bez_max, which is set separately.
    begrenze_Textfeld(text_bez, 31);
    text_zeile->Add(text_bez, 1, mitte, 5);
    bez->Add(text_zeile, 0, wxEXPAND, 5);
    wxFlexGridSizer* bez_raster = Freiraster(0, 2);
    label_bez_max = Knopf_Beschriftung(this, wxTRANSLATE("Maximal xx Zeichen"));
    // Takes the point size from the system's GUI font, so the italic note follows the user's
    // setting.
    label_bez_max->SetFont(wxFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(),
                                  wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    bez_raster->Add(label_bez_max, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Fills the cell beside the note. Without it the next label would move up into the right
    // column, and each later label would be parted from its control.
    bez_raster->Add(0, 0, 1, wxEXPAND, 5);
    label_bez_schriftart = Knopf_Beschriftung(this, wxTRANSLATE("Schriftart:"));
    bez_raster->Add(label_bez_schriftart, 0, wxALL, 5);
    choice_bez_schriftart = Auswahl(this);
    choice_bez_schriftart->SetSelection(0);
    bez_raster->Add(choice_bez_schriftart, 0, wxALL, 5);
    label_bez_ausrichtung = Knopf_Beschriftung(this, wxTRANSLATE("Textausrichtung:"));
    bez_raster->Add(label_bez_ausrichtung, 0, wxALL, 5);
    choice_bez_ausrichtung = Auswahl(this);
    // wxTRANSLATE only marks the literals for the catalogue; the translation happens in the loop,
    // each time a dialog is built. The index follows this order: 0 left, 1 right, 2 centred. The
    // selection below needs the entries to be there first.
    for (const char* eintrag : {wxTRANSLATE("Linksbündig"), wxTRANSLATE("Rechtsbündig"), wxTRANSLATE("Zentriert")})
        choice_bez_ausrichtung->Append(uebersetzt(eintrag));
    choice_bez_ausrichtung->SetSelection(0);
    bez_raster->Add(choice_bez_ausrichtung, 0, wxALL, 5);
    label_bez_schriftfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Schriftfarbe:"));
    bez_raster->Add(label_bez_schriftfarbe, 0, wxALL, 5);
    picker_bez_schriftfarbe = Farbwahl(this, true);
    bez_raster->Add(picker_bez_schriftfarbe, 0, wxEXPAND | wxALL, 5);
    label_bez_hintergrundfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Hintergrundfarbe:"));
    bez_raster->Add(label_bez_hintergrundfarbe, 0, wxALL, 5);
    picker_bez_hintergrundfarbe = Farbwahl(this, true);
    bez_raster->Add(picker_bez_hintergrundfarbe, 0, wxEXPAND | wxALL, 5);
    check_bez_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("Hintergrund transparent"));
    check_bez_transparent->SetValue(true);
    bez_raster->Add(check_bez_transparent, 0, wxALL, 5);
    bez->Add(bez_raster, 1, wxEXPAND, 5);
    rechts->Add(bez, 1, wxEXPAND, 5);
    // A proportion of 0 keeps this column at its own width; spare width goes to the left column,
    // which was added with 1.
    spalten->Add(rechts, 0, wxALL, 5);
    main->Add(spalten, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // Realize() arranges the buttons in the order usual on the platform, whatever the order of the
    // AddButton() calls, and so has to follow the last of them. The standard ids bring the stock
    // labels and let wxDialog close itself, so verbinde() has no rows for these buttons.
    sizer_buttons = new wxStdDialogButtonSizer();
    button_ok = new wxButton(this, wxID_OK);
    sizer_buttons->AddButton(button_ok);
    button_cancel = new wxButton(this, wxID_CANCEL);
    sizer_buttons->AddButton(button_cancel);
    sizer_buttons->Realize();
    main->Add(sizer_buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    SetSizer(main);
    Layout();
    // Replaces the size given to the constructor with the one the controls need. Centre() then
    // replaces the given position and has to come after it, as it works with the final size.
    main->Fit(this);
    Centre(wxBOTH);
    verbinde(true);
}

// The child windows still exist here, as wxDialog destroys them only after this body, so the
// control pointers in the list can be used once more.
knob_prop::~knob_prop()
{
    verbinde(false);
}

// Needs the listed controls to exist, which is why the constructor calls it last. Controls without
// a row, such as check_wert_anzeigen or the choices, reach no handler through this list.
void knob_prop::verbinde(bool an)
{
    // Connect and Disconnect take the same arguments; one list serves both.
    auto v = [this, an](wxEvtHandler* quelle, wxEventType typ, wxObjectEventFunction f) {
        verbinde_Ereignis(an, quelle, typ, f, this);
    };
    // The handler macros turn each method into one general function type, so the compiler no
    // longer checks it against the event type. Each row must pair them correctly by hand, such as
    // wxMouseEventHandler with wxEVT_MOUSEWHEEL; a wrong pair would hand the method an event of
    // another class.
    v(radio_endlos, wxEVT_RADIOBUTTON, wxCommandEventHandler(knob_prop::on_radio_endlos));
    v(grid_endlos, wxEVT_MOUSEWHEEL, wxMouseEventHandler(knob_prop::on_grid_endlos_wheel));
    v(radio_begrenzt, wxEVT_RADIOBUTTON, wxCommandEventHandler(knob_prop::on_radio_begrenzt));
    v(grid_begrenzt, wxEVT_MOUSEWHEEL, wxMouseEventHandler(knob_prop::on_grid_begrenzt_wheel));
    // Sent after a value has changed. This grid alone reports changes here; grid_endlos is
    // connected for the mouse wheel only.
    v(grid_begrenzt, wxEVT_PG_CHANGED, wxPropertyGridEventHandler(knob_prop::on_grid_begrenzt_changed));
    v(picker_punktfarbe, wxEVT_COLOURPICKER_CHANGED, wxColourPickerEventHandler(knob_prop::on_punktfarbe));
    v(picker_wert_schriftfarbe, wxEVT_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(knob_prop::on_wert_schriftfarbe));
    v(picker_wert_hintergrundfarbe, wxEVT_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(knob_prop::on_wert_hintergrundfarbe));
    v(check_wert_transparent, wxEVT_CHECKBOX, wxCommandEventHandler(knob_prop::on_check_wert_transparent));
    v(picker_bez_schriftfarbe, wxEVT_COLOURPICKER_CHANGED, wxColourPickerEventHandler(knob_prop::on_bez_schriftfarbe));
    v(picker_bez_hintergrundfarbe, wxEVT_COLOURPICKER_CHANGED,
      wxColourPickerEventHandler(knob_prop::on_bez_hintergrundfarbe));
    v(check_bez_transparent, wxEVT_CHECKBOX, wxCommandEventHandler(knob_prop::on_check_bez_transparent));
}
