#pragma once
// Generated base of the touch-display plain-text dialog: font, alignment, font
// and background colour with their "transparent" boxes, and the text.
// Connects no events; Mytxt_prop does.
#include "Dialoge/Generiert/Dialogzeilen.h"
#include <wx/dialog.h>

class txt_prop : public wxDialog, public Textfarbfelder
{
public:
    txt_prop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
             const wxSize& size, long style);
    ~txt_prop() override = default;

    wxStaticText* label_font;
    wxChoice* choice_font_size;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxStaticText* label_Text;
    wxTextCtrl* text_Text;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_ok;
    wxButton* button_cancel;
};
