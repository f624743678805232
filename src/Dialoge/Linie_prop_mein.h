#pragma once
// The line style dialog: widths and colours of a polyline. OK is refused,
// with a tooltip at the field, while a width lies outside its range.
#include "Dialoge/Generiert/Linie_prop.h"

// Ranges of the two widths.
constexpr int LINIE_LINE_WITH_MIN = 1;
constexpr int LINIE_LINE_WITH_MAX = 20;
constexpr int LINIE_BOARDER_WITH_MIN = 0;
constexpr int LINIE_BOARDER_WITH_MAX = 10;

class Linie_prop_mein : public Linie_prop
{
public:
    explicit Linie_prop_mein(wxWindow* parent);

    void set_line_with(int v);
    void set_boarder_with(int v);
    int get_line_with() const;
    int get_boarder_with() const;
    void set_line_colour(const wxColour& c);
    void set_boarder_colour(const wxColour& c);
    wxColour get_line_colour() const;
    wxColour get_boarder_colour() const;

    // Whether the whole field text is a decimal number within the range;
    // otherwise the warning tooltip points at the field.
    bool check_range(wxTextCtrl* feld, int minimum, int maximum);
    // The text of the last warning (empty when none was shown).
    wxString get_last_warning() const { return letzte_Warnung; }

    wxTextCtrl* get_text_line_with() const { return text_line_with; }
    wxTextCtrl* get_text_boarder_with() const { return text_boarder_with; }

protected:
    void on_OK(wxCommandEvent& event) override;

private:
    wxString letzte_Warnung;
};
