#pragma once
#include "Familien/Morsk/Zugang.h"
// The controller button: a face in a colour scheme with a text in the
// controller's pixel fonts, bound to one bus value. Two-state kinds have an
// active state with its own text, font, alignment and text colour; the page
// previews it while Shift, Alt or the grid is on.
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Buttonteil.h"
#include <wx/colour.h>

#include "Objekt/Zusammensetzung_Deklaration.h"

class Button_Obj_Morsk : public Farbknopf<Button_Obj_Morsk, CAN_Qztech_Text>, public Eckenmarke
{
public:
    int32_t font_colour_aktiv = 0;
    int32_t font_aktiv = 6;
    int32_t align_aktiv = 2;

    // The factory's form: a 250 x 30 button.
    Button_Obj_Morsk();
    Button_Obj_Morsk(const Button_Obj_Morsk&) = default;
    Button_Obj_Morsk& operator=(const Button_Obj_Morsk&) = default;
    // Button_Obj_Morsk_values: a prototype for trees and the function model
    // at (0, 0)-(250, 30).
    Button_Obj_Morsk(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int sperre,
                     int dev_id, int m_typ, int dat_numb, int fkt_id, int fkt_typ);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    // The font number the property dialog gives back, through the undoable setter.
    using CAN_Qztech_Text::set_Schrift;

    // Format transfer through the "Button_*" keys shared with the touch button.
    void save_Format();
    void apply_Format();

    int get_align_aktiv() const { return align_aktiv; }
    int get_font_aktiv() const { return font_aktiv; }
    int get_font_colour_aktiv() const { return font_colour_aktiv; }
    // The corner being dragged with Ctrl held (1 top left ... 4 bottom
    // right), 0 none; the next draw fits the proportions.
    void set_resize_flag(int ecke) { resize_flag = ecke; }
    // The page's corner drag: with Ctrl held the button keeps its proportions.
    void set_Eckenmarke(int ecke, bool strg) override { set_resize_flag(strg ? ecke : 0); }

    // Height of the wrapped text block in the font.
    int get_Texthoehe(const wxString& text, int font_nr) const;
    // Keeps the 250 : 30 proportions anchored at the corner opposite the
    // dragged one, at least 20 x 20.
    void fit_Proportionen(int ecke);

private:
    int resize_flag = 0;
    // The lines of the text for the available width: start and end index of
    // each (end without the breaking blank).
    std::vector<std::pair<size_t, size_t>> umbrechen(const wxString& text, int font_nr, int breite) const;
    void draw_Text(wxDC& dc, bool aktiv);
    // Its stored parts in order, once (the four form functions read it).
    // The text part, the bus attributes, then "m_typ", the scheme and its four
    // colours, "Text2", "font_aktiv", "align_aktiv", "font_colour_aktiv",
    // "auto_text"; at top level "Objekt_Typ" "Button_Obj_Morsk". The binary
    // form: text part, bus attributes, m_typ, auto_text, Text2, the scheme and
    // colours, the active text colour, font and alignment.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Button_Obj_Morsk);
};
