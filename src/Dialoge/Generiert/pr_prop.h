#pragma once
// Generated base of the position and size dialog: one property grid above OK
// and Cancel. The handlers skip their events; mypr_prop overrides them.
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/button.h>
#include <wx/propgrid/propgrid.h>

class pr_prop : public wxDialog
{
protected:
    wxBoxSizer* sizer_main;
    wxPropertyGrid* grid_position;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    virtual void on_grid_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_changed(wxPropertyGridEvent& event) { event.Skip(); }

public:
    pr_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style);
    ~pr_prop() override;
};
