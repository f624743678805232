#pragma once
// The property dialog of a rotary knob: an endless knob (direction and
// scaling) or a limited one (start and end angle, dot size and position,
// drawn as a live picture), and how its value and label are shown. Colours
// of fonts and backgrounds travel as RGB565 words, 0xFE7F for a transparent
// background.
#include "Dialoge/Generiert/knob_prop.h"
#include "font/GlyphCache.h"
#include <wx/bitmap.h>

class IntProperty;
class wxEnumProperty;

class Myknob_prop : public knob_prop
{
public:
    GlyphFontNames font_table;
    wxEnumProperty* prop_Drehrichtung = nullptr;
    IntProperty* prop_Skalierung = nullptr;
    IntProperty* prop_Startwinkel = nullptr;
    IntProperty* prop_Endwinkel = nullptr;
    IntProperty* prop_Punktgroesse = nullptr;
    IntProperty* prop_Punktposition = nullptr;

    // Leaves the choice of knob to the caller (set_limited) or the user.
    explicit Myknob_prop(wxWindow* parent);
    ~Myknob_prop() override = default;

    // Selects the kind and enables only its grid (and, limited, the dot colour).
    void set_limited(bool limited);
    bool get_limited() const;
    void set_dot_colour(const wxColour& farbe);
    wxColour get_dot_colour() const;
    // The four limited-knob rows show the value as given, unchecked.
    void set_start_angle(int grad);
    void set_end_angle(int grad);
    void set_dot_size(int radius);
    void set_dot_position(int prozent);
    void set_show_value(bool an);
    void set_show_label(bool an);
    void set_value_font_colour(int rgb565);
    int get_value_font_colour() const;
    void set_label_font_colour(int rgb565);
    int get_label_font_colour() const;
    void set_value_back_colour(int rgb565);
    int get_value_back_colour() const;
    void set_label_back_colour(int rgb565);
    int get_label_back_colour() const;

    // 120 x 120 pictures of the two kinds in the dialog's background colour.
    wxBitmap draw_endless_preview() const;
    wxBitmap draw_limited_preview() const;
    void update_limited_preview();

    void on_radio_endlos(wxCommandEvent&) override { set_limited(false); }
    void on_grid_endlos_wheel(wxMouseEvent& event) override;
    void on_radio_begrenzt(wxCommandEvent&) override { set_limited(true); }
    void on_grid_begrenzt_wheel(wxMouseEvent& event) override;
    void on_grid_begrenzt_changed(wxPropertyGridEvent&) override { update_limited_preview(); }
    void on_check_wert_transparent(wxCommandEvent&) override;
    void on_check_bez_transparent(wxCommandEvent&) override;
};
