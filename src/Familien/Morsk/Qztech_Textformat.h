#pragma once
#include "Familien/Morsk/Zugang.h"
// The format transfer of the controller text and of the classes built on it:
// the text's four style keys, each number cut to 32 bits, the font number 6
// for a part that holds a description; then the two keys of the touch
// value's presentation, written empty; then the class's own keys.
#include "Objekt/Text_attributes.h"
#include "Objekt/Zusammensetzung.h"
#include <initializer_list>
#include <vector>

template <class K>
std::vector<Formatfeld<K>> Qztech_Textformat(std::initializer_list<Formatfeld<K>> weitere = {})
{
    std::vector<Formatfeld<K>> f = {
        {"CAN_Qztech_Text_prop_align", &Text_attributes::align, Formatzahl::abgeschnitten},
        {"CAN_Qztech_Text_prop_back_colour", &Text_attributes::back_colour, Formatzahl::abgeschnitten},
        {"CAN_Qztech_Text_prop_font_colour", &Text_attributes::font_colour, Formatzahl::abgeschnitten},
        {"CAN_Qztech_Text_prop_font_size", &Text_attributes::font, Schriftart::Nummer, 6, Formatzahl::abgeschnitten},
        {"CAN_Obj_prop_numb_comma"},
        {"CAN_Obj_prop_show_unit"},
    };
    f.insert(f.end(), weitere.begin(), weitere.end());
    return f;
}
