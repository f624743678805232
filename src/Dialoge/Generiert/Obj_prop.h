#pragma once
// Generated layout of the touch-display text and value dialog: colours of the
// normal and the selected state, prefix, test text and suffix, font size,
// alignment, decimals and the unit box. Connects no events; MyObj_prop does.
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/dialog.h>

class wxStaticBoxSizer;
class wxBoxSizer;

class Obj_prop : public wxDialog, public Textfarbfelder, public Textzeilenfelder
{
public:
    Obj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
             const wxSize& size, long style);
    ~Obj_prop() override = default;

    wxStaticBoxSizer* sizer_selected;
    wxStaticText* label_font_colour_a;
    wxColourPickerCtrl* picker_font_colour_a;
    wxCheckBox* check_font_transparent_a;
    wxStaticText* label_back_colour_a;
    wxColourPickerCtrl* picker_back_colour_a;
    wxCheckBox* check_back_transparent_a;
    wxChoice* choice_font_size;
    wxChoice* choice_align;
    wxBoxSizer* sizer_numb_comma;
    wxStaticText* label_numb_comma;
    wxChoice* choice_numb_comma;
    wxCheckBox* check_show_unit;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;
};
