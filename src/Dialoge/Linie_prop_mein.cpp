/*
 * Puts range checks and typed accessors on the width and colour controls of the line dialog. The
 * setters write straight into the controls and the getters read them back, so the controls hold
 * the values. On OK both widths go through check_range, and the event travels on only when both
 * pass.
 */
#include "Dialoge/Linie_prop_mein.h"
#include "Dialoge/Bereichshinweis.h"
#include "Basis/uebersetzt.h"
#include <wx/valnum.h>

Linie_prop_mein::Linie_prop_mein(wxWindow* parent)
    : Linie_prop(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE)
{
    // SetValidator keeps a clone, so a local validator may go out of scope here.
    wxIntegerValidator<int> v_line;
    v_line.SetRange(LINIE_LINE_WITH_MIN, LINIE_LINE_WITH_MAX);
    text_line_with->SetValidator(v_line);
    wxIntegerValidator<int> v_boarder;
    v_boarder.SetRange(LINIE_BOARDER_WITH_MIN, LINIE_BOARDER_WITH_MAX);
    text_boarder_with->SetValidator(v_boarder);
    SetTitle(uebersetzt("Eigenschaften") + " - " + uebersetzt("Linie"));
}

void Linie_prop_mein::set_line_with(int v)
{
    // ChangeValue sends no text event, unlike SetValue.
    text_line_with->ChangeValue(wxString::Format("%d", v));
}

void Linie_prop_mein::set_boarder_with(int v)
{
    text_boarder_with->ChangeValue(wxString::Format("%d", v));
}

namespace {
int field_int(const wxTextCtrl* f)
{
    long n = 0;
    // ToLong succeeds only if the whole text is a number: "12" gives 12, while an empty field or
    // "12a" gives 0.
    return f->GetValue().ToLong(&n, 10) ? static_cast<int>(n) : 0;
}
}

int Linie_prop_mein::get_line_with() const
{
    return field_int(text_line_with);
}

int Linie_prop_mein::get_boarder_with() const
{
    return field_int(text_boarder_with);
}

void Linie_prop_mein::set_line_colour(const wxColour& c)
{
    if (c.IsOk())
        picker_line_colour->SetColour(c);
}

void Linie_prop_mein::set_boarder_colour(const wxColour& c)
{
    if (c.IsOk())
        picker_boarder_colour->SetColour(c);
}

wxColour Linie_prop_mein::get_line_colour() const
{
    return picker_line_colour->GetColour();
}

wxColour Linie_prop_mein::get_boarder_colour() const
{
    return picker_boarder_colour->GetColour();
}

bool Linie_prop_mein::check_range(wxTextCtrl* feld, int minimum, int maximum)
{
    long n = 0;
    const wxString text = feld->GetValue();
    if (!text.empty() && text.ToLong(&n, 10) && minimum <= n && n <= maximum)
        return true;
    // Both bounds count as valid: for the line width 20 passes and 21 ends here.
    letzte_Warnung = zeige_Bereichshinweis(feld, minimum, maximum);
    return false;
}

void Linie_prop_mein::on_OK(wxCommandEvent& event)
{
    // The && stops at the first bad field, so one click warns about one field at most.
    if (check_range(text_line_with, LINIE_LINE_WITH_MIN, LINIE_LINE_WITH_MAX) &&
        check_range(text_boarder_with, LINIE_BOARDER_WITH_MIN, LINIE_BOARDER_WITH_MAX))
        event.Skip();
}
