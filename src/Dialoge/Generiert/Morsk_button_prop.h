#pragma once
// Generated base of the button dialog of the touch-display, controller and
// text-page buttons: the texts of both states, their format side by side, and
// the three colour schemes with their previews. Fills no family lists;
// MyMorsk_button_prop does.
#include <wx/clrpicker.h>
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include <wx/dialog.h>

class wxBoxSizer;
class wxStaticText;
class wxChoice;

class Morsk_button_prop : public Knopfdialog
{
public:
    Morsk_button_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                      const wxSize& size, long style);
    ~Morsk_button_prop() override;

    wxStaticText* label_font_size;
    wxChoice* choice_font_size;
    wxChoice* choice_font_size_aktiv;
    wxStaticText* label_font_colour;
    wxColourPickerCtrl* picker_font_colour;
    wxColourPickerCtrl* picker_font_colour_aktiv;
    wxBoxSizer* sizer_farbschema;

protected:
    virtual void on_font_size(wxCommandEvent& event) { event.Skip(); }
    virtual void on_font_size_aktiv(wxCommandEvent& event) { event.Skip(); }
    virtual void on_font_colour(wxColourPickerEvent& event) { event.Skip(); }
    virtual void on_font_colour_aktiv(wxColourPickerEvent& event) { event.Skip(); }

private:
    // Connects (true) or disconnects (false) the shared handlers and the font rows' four.
    void verbinden(bool an);
};
