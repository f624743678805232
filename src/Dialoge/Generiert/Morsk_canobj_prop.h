#pragma once
// Generated base of the controller text and value dialog (also the text
// pages' lines): the text formatting grid with the hidden bus address fields,
// prefix, text and suffix with their length hints, decimals and unit, and the
// file selector's language box and node choices. Connects no events;
// MyMorsk_canobj_prop does.
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/dialog.h>

class wxBoxSizer;

class Morsk_canobj_prop : public wxDialog, public Textzeilenfelder
{
public:
    Morsk_canobj_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style);
    ~Morsk_canobj_prop() override = default;

    wxStaticText* label_font;
    wxChoice* choice_font;
    wxTextCtrl* text_can_knoten;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxTextCtrl* text_can_index;
    wxStaticText* label_font_colour;
    wxColourPickerCtrl* picker_font_colour;
    wxTextCtrl* text_can_subindex;
    wxStaticText* label_back_colour;
    wxColourPickerCtrl* picker_back_colour;
    wxCheckBox* check_transparent;
    wxStaticText* label_VorText_max_length;
    wxStaticText* label_NachText_max_length;
    wxFlexGridSizer* sizer_numb_comma;
    wxStaticText* label_numb_comma;
    wxChoice* choice_numb_comma;
    wxCheckBox* check_show_unit;
    wxBoxSizer* sizer_node;
    wxCheckBox* check_lang_dep;
    wxChoice* choice_nodeMode;
    wxChoice* choice_selectedNode;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;
};
