#pragma once
// Layout of the filled-shape property dialog: fill, gradient and rounded
// corners, preview, shadow and border, each with its property grid. The
// handlers pass their events on; myrechteck_prop gives them behaviour.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

class rechteck_prop : public wxDialog
{
public:
    wxBoxSizer* sizer_main;
    wxFlexGridSizer* sizer_sections;
    wxStaticBoxSizer* box_rechteck;
    wxFlexGridSizer* sizer_rechteck;
    wxStaticText* label_farbe_rechteck;
    wxColourPickerCtrl* picker_farbe_rechteck;
    wxPropertyGrid* grid_rechteck;
    wxCheckBox* check_verlauf;
    wxStaticText* label_farbe_verlauf;
    wxColourPickerCtrl* picker_farbe_verlauf;
    wxPropertyGrid* grid_verlauf;
    wxCheckBox* check_rundung;
    wxPropertyGrid* grid_rundung;
    wxStaticBoxSizer* box_vorschau;
    wxStaticBitmap* bitmap_vorschau;
    wxStaticBoxSizer* box_schatten;
    wxCheckBox* check_schatten;
    wxFlexGridSizer* sizer_farbe_schatten;
    wxStaticText* label_farbe_schatten;
    wxColourPickerCtrl* picker_farbe_schatten;
    wxPropertyGrid* grid_schatten;
    wxStaticBoxSizer* box_rahmen;
    wxCheckBox* check_rahmen;
    wxFlexGridSizer* sizer_farbe_rahmen;
    wxStaticText* label_farbe_rahmen;
    wxColourPickerCtrl* picker_farbe_rahmen;
    wxPropertyGrid* grid_rahmen;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;

    rechteck_prop(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, -1),
                  long style = wxDEFAULT_DIALOG_STYLE);
    ~rechteck_prop() override;

    virtual void on_farbe_rechteck(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_grid_rechteck_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_rechteck_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_check_verlauf(wxCommandEvent& event) { event.Skip(); }
    virtual void on_farbe_verlauf(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_grid_verlauf_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_verlauf_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_check_rundung(wxCommandEvent& event) { event.Skip(); }
    virtual void on_grid_rundung_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_rundung_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_check_schatten(wxCommandEvent& event) { event.Skip(); }
    virtual void on_farbe_schatten(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_grid_schatten_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_schatten_changed(wxPropertyGridEvent& event) { event.Skip(); }
    virtual void on_check_rahmen(wxCommandEvent& event) { event.Skip(); }
    virtual void on_farbe_rahmen(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_grid_rahmen_wheel(wxMouseEvent& event) { event.Skip(); }
    virtual void on_grid_rahmen_changed(wxPropertyGridEvent& event) { event.Skip(); }

private:
    // The controls of the shadow or the border box.
    struct Randbox
    {
        wxStaticBoxSizer*& box;
        wxCheckBox*& check;
        wxFlexGridSizer*& zeile;
        wxStaticText*& label;
        wxColourPickerCtrl*& picker;
        wxPropertyGrid*& grid;
    };
    // The box `titel` into `sections`: its ticked box `haken`, the colour row
    // `farbe` (added with `zeile_flag`) and the grid.
    void baue_Randbox(wxFlexGridSizer* sections, const char* titel, const char* haken, const char* farbe,
                      int zeile_flag, const Randbox& r);
    // Connects (true) or disconnects the 18 handlers, in the same order.
    void verbinden(bool an);
};
