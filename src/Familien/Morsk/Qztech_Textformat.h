#pragma once
#include "Familien/Morsk/Zugang.h"
// The format transfer of the controller text and of the classes built on it
// after the text part's four style keys (Text_Basis_Qztech::xml_felder): the
// two keys of the touch value's presentation, written empty; then the
// class's own keys.
#include "Objekt/Zusammensetzung.h"
#include <initializer_list>
#include <vector>

template <class K>
std::vector<Formatfeld<K>> Qztech_Textformat(std::initializer_list<Formatfeld<K>> weitere = {})
{
    std::vector<Formatfeld<K>> f = {
        {"CAN_Obj_prop_numb_comma"},
        {"CAN_Obj_prop_show_unit"},
    };
    f.insert(f.end(), weitere.begin(), weitere.end());
    return f;
}
