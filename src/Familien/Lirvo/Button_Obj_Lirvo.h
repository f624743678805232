#pragma once
#include "Familien/Lirvo/Zugang.h"
// The touch-display button: a touch text with a bus address, a second text
// for the active state and a colour scheme. It is not a CAN_Obj.
//
// The active state's font and text colour are the touch text part's
// font_size_a and font_colour_a (get_font_aktiv, get_font_colour_aktiv).
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Buttonteil.h"
#include <wx/colour.h>

#include "Objekt/Zusammensetzung_Deklaration.h"
class Button_Obj_Lirvo : public Farbknopf<Button_Obj_Lirvo, CAN_Text>
{
public:
    int32_t align_aktiv = 2;

    // The factory's form: a 250 x 30 button "XXX".
    Button_Obj_Lirvo();
    // Button_Obj_Lirvo_copy.
    Button_Obj_Lirvo(const Button_Obj_Lirvo&) = default;
    Button_Obj_Lirvo& operator=(const Button_Obj_Lirvo&) = default;
    // Button_Obj_Lirvo_values: a prototype for a device tree at
    // (0, 0)-(250, 30); `unbenutzt` is not read.
    Button_Obj_Lirvo(int can_knoten, int can_index, int can_subindex, const wxString& bezeichnung, int sperre,
                     int dev_id, int unbenutzt, int m_typ, int dat_numb, int fkt_id, int fkt_typ);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;

    // Format transfer through the settings keys "Button_*" shared with the
    // controller button.
    void save_Format();
    void apply_Format();

    int get_font_colour_aktiv() const { return static_cast<int>(font_colour_a); }
    int get_font_aktiv() const { return static_cast<int>(font_size_a); }
    int get_align_aktiv() const { return align_aktiv; }

    // The gradient colours as drawn and exported: scheme 1 gives the fixed
    // (25, 154, 239), (0, 117, 239), (230, 101, 82), (222, 36, 8).
    void get_Verlaufsfarben(wxColour farben[4]) const;

private:
    // Its stored parts in order, once (the four form functions read it).
    // The CAN_Text attributes, the CAN_attributes ones, then "m_typ", the
    // scheme and its four colours, "Text2", "align_aktiv", "auto_text"; at top
    // level "Objekt_Typ" "Button_Obj_Lirvo". The binary form: Objekt part,
    // text part, CAN_attributes part, m_typ, the scheme and colours,
    // align_aktiv, auto_text, Text2.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Button_Obj_Lirvo);
};
