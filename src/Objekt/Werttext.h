#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// What the text objects of the controller and interface-device families
// store alike: the Objekt part, the text part in the family's form, the
// class's own fields and, for an object that shows a bus value (a class that
// holds CAN_attributes), the value part last. The lock level stands in the XML form only,
// under the family's name: the binary form holds it in the Objekt part.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Zusammensetzung.h"
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// The composition of such a text class K.
template <class K>
Zusammensetzung<K> Werttext_Zusammensetzung(Zusammensetzung_Name<K> name, Teil<K> textteil,
                                            std::initializer_list<Teil<K>> eigene,
                                            std::vector<Formatfeld<K>> format = {})
{
    std::vector<Teil<K>> teile{Teil<K>::template Basis<Objekt>(), std::move(textteil)};
    teile.insert(teile.end(), eigene.begin(), eigene.end());
    if constexpr (std::is_base_of_v<CAN_attributes, K>)
        teile.push_back(Teil<K>::template Basis<CAN_attributes>());
    return Zusammensetzung<K>(name, std::move(teile), std::move(format));
}

// The lock level under `name`, in the XML form only.
template <class K>
Feld<K> Sperrstufe(const char* name)
{
    return Feld<K>(name, &Objekt::Sperre, Ablage::nur_XML);
}

// The controller text part: its XML form is Text_Basis_Qztech::xml_felder,
// read back by the text part's own reader, which knows the older names too;
// its binary form is the whole text part; its format transfer the keys of
// xml_felder.
template <class K>
Teil<K> Textteil_Qztech()
{
    return Teil<K>(
        Ablage::beide,
        [](XmlZiel e, K& k, const Xml_Schreibort&) {
            Text_Basis_Qztech::xml_felder.save_xml(e, static_cast<Text_attributes&>(k));
        },
        [](XmlKnoten e, K& k, const Xml_Leseort& o) {
            k.Text_attributes::load_xml(e, o.basis_pfad, o.flag, o.kontext);
        },
        [](Objektpuffer& b, K& k) { k.Text_attributes::scatter(b); },
        [](const Objektpuffer& b, K& k, size_t& c) { k.Text_attributes::gather(b, c); })
        .mit_Format([](std::vector<Formatfeld<K>>& f) { fuege_Formatfelder_an(f, Text_Basis_Qztech::xml_felder); })
        .mit_Eigenschaften_aus(Text_Basis_Qztech::xml_felder);
}
