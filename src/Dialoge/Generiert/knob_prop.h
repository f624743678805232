#pragma once
// Generated base of the rotary-knob dialog: an endless and a limited knob,
// each with its picture and property grid, the dot colour, how the value is
// shown and the label. The handlers skip their events; Myknob_prop
// overrides some of them.
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>

class wxRadioButton;
class wxStaticBitmap;
class wxStaticText;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;
class wxStdDialogButtonSizer;
class wxButton;

class knob_prop : public wxDialog
{
public:
    knob_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
    ~knob_prop() override;

    wxRadioButton* radio_endlos;
    wxStaticBitmap* bitmap_endlos;
    wxPropertyGrid* grid_endlos;
    wxRadioButton* radio_begrenzt;
    wxStaticBitmap* bitmap_begrenzt;
    wxPropertyGrid* grid_begrenzt;
    wxStaticText* label_punktfarbe;
    wxColourPickerCtrl* picker_punktfarbe;
    wxCheckBox* check_wert_anzeigen;
    wxStaticText* label_wert_schriftart;
    wxChoice* choice_wert_schriftart;
    wxStaticText* label_wert_schriftfarbe;
    wxColourPickerCtrl* picker_wert_schriftfarbe;
    wxStaticText* label_wert_hintergrundfarbe;
    wxColourPickerCtrl* picker_wert_hintergrundfarbe;
    wxCheckBox* check_wert_transparent;
    wxCheckBox* check_bez_anzeigen;
    wxStaticText* label_bez_text;
    wxTextCtrl* text_bez;
    wxStaticText* label_bez_max;
    wxStaticText* label_bez_schriftart;
    wxChoice* choice_bez_schriftart;
    wxStaticText* label_bez_ausrichtung;
    wxChoice* choice_bez_ausrichtung;
    wxStaticText* label_bez_schriftfarbe;
    wxColourPickerCtrl* picker_bez_schriftfarbe;
    wxStaticText* label_bez_hintergrundfarbe;
    wxColourPickerCtrl* picker_bez_hintergrundfarbe;
    wxCheckBox* check_bez_transparent;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_radio_endlos(wxCommandEvent& event) { event.Skip(); }
    virtual void on_grid_endlos_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_radio_begrenzt(wxCommandEvent& event) { event.Skip(); }
    virtual void on_grid_begrenzt_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_begrenzt_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_punktfarbe(wxColourPickerEvent& event);
    virtual void on_wert_schriftfarbe(wxColourPickerEvent& event);
    virtual void on_wert_hintergrundfarbe(wxColourPickerEvent& event);
    virtual void on_check_wert_transparent(wxCommandEvent& event) { event.Skip(); }
    virtual void on_bez_schriftfarbe(wxColourPickerEvent& event);
    virtual void on_bez_hintergrundfarbe(wxColourPickerEvent& event);
    virtual void on_check_bez_transparent(wxCommandEvent& event) { event.Skip(); }

private:
    // The twelve connections, made in this order and undone in the same order.
    void verbinde(bool an);
};
