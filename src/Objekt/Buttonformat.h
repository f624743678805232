#pragma once
// The button style that the format transfer keeps in the settings, shared by
// the touch and the controller button: the four scheme colours ("Button_but1_f1"
// ... "Button_but2_f2", CSS form) and eight numbers ("Button_farbschema",
// "Button_align", "Button_font_colour", "Button_font_size",
// "Button_align_aktiv", "Button_font_colour_aktiv", "Button_font_size_aktiv",
// "Button_auto_text").
#include <wx/colour.h>

struct Buttonformat
{
    wxColour farben[4];
    long farbschema = 0, align = 0, font_colour = 0, font_size = 0;
    long align_aktiv = 0, font_colour_aktiv = 0, font_size_aktiv = 0, auto_text = 0;

    void speichern() const;
    // Takes each key that holds a value (a colour the colour reader knows, a
    // base-10 integer in the 32-bit range); the others leave the field; true
    // when "Button_font_size" held one.
    bool laden();
};
