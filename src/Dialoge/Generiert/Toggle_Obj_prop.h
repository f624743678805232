#pragma once
// Generated base of the value-dependent object dialog: value name, state
// counter, analog/digital, the state buttons, the preview column (picture,
// link target, text preview and its style button) and the thresholds grid.
// Each handler only skips its event; MyToggle_Obj_prop overrides them.
#include <wx/dialog.h>

class wxBoxSizer;
class wxStaticText;
class wxRadioButton;
class wxBitmapButton;
class wxCheckBox;
class wxButton;
class wxChoice;
class wxStaticBitmap;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxStdDialogButtonSizer;

class Toggle_Obj_prop : public wxDialog
{
public:
    Toggle_Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    ~Toggle_Obj_prop() override;

    wxBoxSizer* sizer_main;
    wxStaticText* label_can_bez;
    wxStaticText* label_state;
    wxRadioButton* radio_analog;
    wxRadioButton* radio_digital;
    wxBitmapButton* button_remove_state;
    wxBitmapButton* button_add_state;
    wxBitmapButton* button_prev_state;
    wxCheckBox* check_preview;
    wxButton* button_load_image;
    wxStaticText* label_link;
    wxChoice* choice_link;
    wxStaticBitmap* bitmap_image;
    wxStaticBitmap* bitmap_text;
    wxButton* button_text_props;
    wxStaticText* label_thresholds;
    wxPropertyGrid* grid_thresholds;
    wxBitmapButton* button_next_state;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

protected:
    virtual void on_key_down(wxKeyEvent& event) { event.Skip(); }
    virtual void on_analog(wxCommandEvent& event) { event.Skip(); }
    virtual void on_digital(wxCommandEvent& event) { event.Skip(); }
    virtual void on_remove_state(wxCommandEvent& event) { event.Skip(); }
    virtual void on_add_state(wxCommandEvent& event) { event.Skip(); }
    virtual void on_prev_state(wxCommandEvent& event) { event.Skip(); }
    virtual void on_load_image(wxCommandEvent& event) { event.Skip(); }
    virtual void on_link_choice(wxCommandEvent& event) { event.Skip(); }
    virtual void on_text_props(wxCommandEvent& event) { event.Skip(); }
    virtual void on_grid_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_changed(wxPropertyGridEvent& event);
    virtual void on_next_state(wxCommandEvent& event) { event.Skip(); }
    virtual void on_preview_check(wxCommandEvent& event) { event.Skip(); }

private:
    // The connections, made once and removed in the same order.
    void verbinde(bool an);
};
