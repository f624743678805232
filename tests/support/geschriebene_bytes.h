#pragma once
// The bytes XmlStrom writes of one element, a toolkit node or a tree, with
// the declaration before it; empty where the writer fails.
#include "Basis/XmlSchreiber.h"
#include "Basis/XmlZiel.h"
#include <cstdint>
#include <string>
#include <vector>

namespace hvtest {

template <class Element>
std::string geschriebene_Bytes(const Element& element, int einrueckung = -1)
{
    XmlStrom strom(einrueckung);
    std::vector<uint8_t> bytes;
    if (!strom.knoten(element) || !strom.fertig(bytes))
        return std::string();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace hvtest
