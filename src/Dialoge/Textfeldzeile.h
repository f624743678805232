#pragma once
// One naming row of the template dialogs: a label, a single-line text field
// and a separator line below them, in a one-column grid that the dialog lays
// into its box. The controls belong to the parent window.
#include <wx/string.h>

class wxFlexGridSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class Textfeldzeile
{
public:
    explicit Textfeldzeile(wxWindow* eltern);

    void set_Beschriftung(const wxString& text);
    wxString get_Beschriftung() const;
    void set_Text(const wxString& text);
    wxString get_Text() const;

    wxFlexGridSizer* Raster;  // owned by the sizer it is added to
    wxStaticText* Beschriftung;
    wxTextCtrl* Textfeld;
    wxStaticLine* Linie;
};
