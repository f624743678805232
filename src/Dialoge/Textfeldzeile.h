#pragma once
// One naming row of the template dialogs: a label, a single-line text field
// and a separator line under each other in a one-column grid, chained to the
// next row. The controls belong to the parent window; the record only points
// at them.
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class Textfeldzeile
{
public:
    Textfeldzeile* next = nullptr;
    wxFlexGridSizer* Zeilensizer;
    wxStaticLine* Linie;
    wxStaticText* Bezeichnung;
    wxTextCtrl* Textfeld;

    explicit Textfeldzeile(wxWindow* parent);
};
