#pragma once
// Generated base of the value-change button dialog: the value's name over a
// line, the mode choice with the four option rows, a property grid for the
// step and the limits, OK and Cancel. The handlers skip their events;
// Mypm_prop overrides them.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

class pm_prop : public wxDialog
{
public:
    wxStaticText* label_Bez_CAN_Value;
    wxStaticLine* line_separator;
    wxFlexGridSizer* sizer_options;
    wxStaticText* label_mode;
    wxChoice* choice_set_add;
    wxStaticText* label_raster;
    wxCheckBox* check_raster;
    wxStaticText* label_rotate;
    wxCheckBox* check_rotate;
    wxStaticText* label_Min;
    wxCheckBox* check_Min;
    wxStaticText* label_Max;
    wxCheckBox* check_Max;
    wxPropertyGrid* grid_values;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    pm_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
            long style);
    ~pm_prop() override;

protected:
    virtual void on_mode_choice(wxCommandEvent& event) { event.Skip(); }
    virtual void on_min_check(wxCommandEvent& event) { event.Skip(); }
    virtual void on_max_check(wxCommandEvent& event) { event.Skip(); }
    virtual void on_grid_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_ok(wxCommandEvent& event) { event.Skip(); }
};
