#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The entry lists of the value-dependent objects as parts of their
// composition, for the classes' .cpp files.
#include "Objekt/Toggle_Eintraege.h"
#include "Objekt/Zusammensetzung.h"
#include <functional>
#include <utility>

namespace toggle {

// The entry list of a value-dependent object as a part of its composition
// (XML only): written by save_Eintraege for the first `anzahl` states, each
// entry through `schreibe`, read by load_Eintraege, each entry through `lies`.
template <class K>
Teil<K> Eintragsliste(const char* liste, const char* praefix, int (Toggle_Basis::*anzahl)() const,
                      std::function<void(XmlZiel, K&, int, const Xml_Schreibort&)> schreibe,
                      std::function<void(XmlKnoten, K&, int, const Xml_Leseort&)> lies)
{
    return Teil<K>::nur_XML(
        [=](XmlZiel e, K& k, const Xml_Schreibort& o) {
            save_Eintraege(e, liste, praefix, k, (k.*anzahl)(), [&](XmlZiel x, int i) { schreibe(x, k, i, o); });
        },
        [=](XmlKnoten e, K& k, const Xml_Leseort& o) {
            load_Eintraege(e, k, [&](XmlKnoten x, int i) { lies(x, k, i, o); });
        });
}

// The value-dependent text's list "Texte" with "Text_0" ..., each entry
// written by `schreibe` and read by the entry's own reader.
template <class K>
Teil<K> Textliste(int (Toggle_Basis::*anzahl)() const,
                  std::function<void(XmlZiel, K&, int, const Xml_Schreibort&)> schreibe)
{
    return Eintragsliste<K>("Texte", "Text_", anzahl, std::move(schreibe),
                            [](XmlKnoten e, K& k, int i, const Xml_Leseort& o) {
                                k.entries[i].load_xml(e, o.basis_pfad, o.flag, o.kontext);
                            });
}

}  // namespace toggle
