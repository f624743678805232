#pragma once
// What the web text dialogs do alike with their rows prefix, text and suffix.
#include <wx/textctrl.h>

// The text row; a single blank when all three rows are empty, so that an
// object never ends up with nothing to show or select.
inline wxString Text_oder_Leerzeichen(const wxTextCtrl* vor, const wxTextCtrl* text,
                                      const wxTextCtrl* nach)
{
    if ((vor->GetValue() + text->GetValue() + nach->GetValue()).empty())
        return " ";
    return text->GetValue();
}

// Keyboard focus to the field, the insertion point after its text.
inline void fokus_am_Ende(wxTextCtrl* feld)
{
    feld->SetFocus();
    feld->SetInsertionPointEnd();
}
