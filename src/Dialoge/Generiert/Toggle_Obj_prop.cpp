/*
 * Builds a dialog by nesting sizers from top to bottom: two header texts, the box with the type,
 * the buttons to remove and add a state, the preview between its two stepping buttons, and the
 * closing button row. Once the controls exist and have their preset values, the constructor
 * connects the handlers through one list, and the destructor runs the same list to disconnect
 * them. The handlers are virtual, so an event runs the override of a derived class where there is
 * one.
 */
#include "Dialoge/Generiert/Toggle_Obj_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

Toggle_Obj_prop::Toggle_Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);

    label_can_bez = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // A width of -1 means no wrapping, so a long name stays on one line.
    label_can_bez->Wrap(-1);
    label_can_bez->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_NORMAL));
    sizer_main->Add(label_can_bez, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    label_state = Knopf_Beschriftung(this, wxTRANSLATE("xx/10"));
    // A fixed size of 16 points, while label_can_bez above follows the point size of the normal
    // font.
    label_state->SetFont(wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    sizer_main->Add(label_state, 0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* koerper = Freiraster(0, 1);

    auto* typspalte = new wxBoxSizer(wxVERTICAL);
    // The box is created before the radio buttons because they are its siblings, with the dialog
    // as parent, and have to lie in front of it. The same order is kept for the preview box below.
    auto* typbox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxEmptyString), wxVERTICAL);
    // wxRB_GROUP starts a new group; radio_digital follows without the flag and joins it, so
    // choosing one clears the other.
    radio_analog = new wxRadioButton(this, wxID_ANY, uebersetzt("Analog"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    radio_digital = new wxRadioButton(this, wxID_ANY, uebersetzt("Digital"));
    typbox->Add(radio_analog, 0, wxALL, 5);
    typbox->Add(radio_digital, 0, wxALL, 5);
    typspalte->Add(typbox, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5);
    koerper->Add(typspalte, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    auto* knopfzeile = Freiraster(1, 3);
    // The button has no bitmap yet and so nothing to take its size from; the fixed 50 by 50 keeps
    // the layout independent of the picture set later.
    button_remove_state = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(50, 50),
                                             wxBU_AUTODRAW);
    button_add_state = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(50, 50),
                                          wxBU_AUTODRAW);
    knopfzeile->Add(button_remove_state, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Takes the middle one of the three cells and keeps the two buttons at least 25 pixels apart.
    knopfzeile->Add(25, 0, 1, wxEXPAND, 0);
    knopfzeile->Add(button_add_state, 0, wxALL | wxALIGN_RIGHT, 5);
    koerper->Add(knopfzeile, 0, wxTOP | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* vorschauzeile = Freiraster(0, 3);
    button_prev_state = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(50, 50),
                                           wxBU_AUTODRAW);
    vorschauzeile->Add(button_prev_state, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    auto* vorschauspalte = Freiraster(0, 1);
    auto* vorschaubox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxEmptyString), wxVERTICAL);
    check_preview = new wxCheckBox(this, wxID_ANY, uebersetzt("als Vorschau auf der Zeichenfläche verwenden"));
    vorschaubox->Add(check_preview, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* inhaltzeile = new wxBoxSizer(wxHORIZONTAL);
    auto* zustandspalte = new wxBoxSizer(wxVERTICAL);
    button_load_image = new wxButton(this, wxID_ANY, uebersetzt("Bild laden..."));
    zustandspalte->Add(button_load_image, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    label_link = Knopf_Beschriftung(this, wxTRANSLATE("Link zu"));
    zustandspalte->Add(label_link, 0, wxALL, 5);
    choice_link = new wxChoice(this, wxID_ANY);
    zustandspalte->Add(choice_link, 0, wxALL | wxEXPAND, 5);
    bitmap_image = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(250, 250),
                                      wxSIMPLE_BORDER);
    zustandspalte->Add(bitmap_image, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // As wide as the picture above, 250 pixels, so that both frames line up.
    bitmap_text = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(250, 50),
                                     wxSIMPLE_BORDER);
    zustandspalte->Add(bitmap_text, 0, wxALL, 5);
    button_text_props = new wxButton(this, wxID_ANY, uebersetzt("Eigenschaften"));
    zustandspalte->Add(button_text_props, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    inhaltzeile->Add(zustandspalte, 1, wxEXPAND, 0);

    auto* schwellenspalte = Freiraster(0, 1);
    // A flex grid sizer hands spare width only to growable columns; without this call the wxEXPAND
    // of the thresholds grid could not widen it beyond the column's minimum.
    schwellenspalte->AddGrowableCol(0);
    label_thresholds = Knopf_Beschriftung(this, wxTRANSLATE("Schwellen"));
    schwellenspalte->Add(label_thresholds, 0, wxALL, 5);
    grid_thresholds = Eigenschaftsraster(this);
    schwellenspalte->Add(grid_thresholds, 1, wxALL | wxEXPAND, 5);
    inhaltzeile->Add(schwellenspalte, 1, wxEXPAND, 0);

    vorschaubox->Add(inhaltzeile, 1, wxEXPAND, 0);
    vorschauspalte->Add(vorschaubox, 1, wxTOP | wxBOTTOM | wxEXPAND, 5);
    vorschauzeile->Add(vorschauspalte, 1, wxEXPAND, 0);
    button_next_state = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(50, 50),
                                           wxBU_AUTODRAW);
    vorschauzeile->Add(button_next_state, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    koerper->Add(vorschauzeile, 1, wxBOTTOM | wxEXPAND, 5);
    sizer_main->Add(koerper, 1, wxEXPAND, 0);

    // SetValue() sends no event, so on_preview_check does not run for this preset.
    check_preview->SetValue(true);
    choice_link->SetSelection(0);
    grid_thresholds->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                    wxFONTWEIGHT_NORMAL));
    // Keeps the grid at least 150 pixels wide, even while it holds no properties; -1 leaves the
    // height to the control.
    grid_thresholds->SetMinSize(wxSize(150, -1));

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_ok, button_cancel, 0, wxTOP | wxBOTTOM | wxEXPAND);
    // Has to stay behind the creation of the controls: verbinde() uses their pointers, which have
    // no value before the assignments above.
    verbinde(true);
}

// Runs before wxDialog destroys the child windows, so the pointers in the list are still valid. A
// listed control must therefore not be destroyed earlier on its own. The derived part of the
// object is already gone at this point.
Toggle_Obj_prop::~Toggle_Obj_prop()
{
    verbinde(false);
}

// Defined here and not in the header because the header only forward declares wxPropertyGridEvent,
// and calling Skip() needs the complete type.
void Toggle_Obj_prop::on_grid_changed(wxPropertyGridEvent& event)
{
    event.Skip();
}

// A new event needs one row here and is then both connected and disconnected. OK and Cancel have
// no row, so no handler of this class answers them.
void Toggle_Obj_prop::verbinde(bool an)
{
    // The generic parameters let one lambda take handlers with different event classes, and Bind()
    // checks at compile time that handler and event type fit. Unbind() finds an entry only by the
    // same event type, method and target as in Bind(), which the shared row guarantees.
    auto bind = [an](wxEvtHandler* quelle, const auto& art, auto methode, Toggle_Obj_prop* ziel) {
        if (an)
            quelle->Bind(art, methode, ziel);
        else
            quelle->Unbind(art, methode, ziel);
    };
    // Key events do not climb from a child to its parent as command events do, so this row sees
    // only keys that reach the dialog itself.
    bind(this, wxEVT_KEY_DOWN, &Toggle_Obj_prop::on_key_down, this);
    bind(radio_analog, wxEVT_RADIOBUTTON, &Toggle_Obj_prop::on_analog, this);
    bind(radio_digital, wxEVT_RADIOBUTTON, &Toggle_Obj_prop::on_digital, this);
    bind(button_remove_state, wxEVT_BUTTON, &Toggle_Obj_prop::on_remove_state, this);
    bind(button_add_state, wxEVT_BUTTON, &Toggle_Obj_prop::on_add_state, this);
    bind(button_prev_state, wxEVT_BUTTON, &Toggle_Obj_prop::on_prev_state, this);
    bind(button_load_image, wxEVT_BUTTON, &Toggle_Obj_prop::on_load_image, this);
    bind(choice_link, wxEVT_CHOICE, &Toggle_Obj_prop::on_link_choice, this);
    bind(button_text_props, wxEVT_BUTTON, &Toggle_Obj_prop::on_text_props, this);
    // Handlers added with Bind() run before the grid's own event table, so an override that does
    // not skip the event keeps the grid from scrolling.
    bind(grid_thresholds, wxEVT_MOUSEWHEEL, &Toggle_Obj_prop::on_grid_wheel, this);
    // wxEVT_PG_CHANGED comes after the new value has been taken over, so the handler can read it
    // from the grid but no longer veto it.
    bind(grid_thresholds, wxEVT_PG_CHANGED, &Toggle_Obj_prop::on_grid_changed, this);
    bind(button_next_state, wxEVT_BUTTON, &Toggle_Obj_prop::on_next_state, this);
    bind(check_preview, wxEVT_CHECKBOX, &Toggle_Obj_prop::on_preview_check, this);
}
