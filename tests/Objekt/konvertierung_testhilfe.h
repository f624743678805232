#pragma once
// Another family's object as a page of the family converts it: through the
// converter the conversion table holds for the object's class.
#include "Objekt/Objekt.h"
#include "Objekt/Objektkonvertierung.h"
#include <gtest/gtest.h>
#include <typeinfo>

namespace hvtest {

// The families' page types the tests convert into.
constexpr int PONTOR_SEITEN = 2, MORSK_SEITEN = 3;

// The converted object (the caller owns it); null, after a failure, when the
// table has no converter or it makes no object of the class.
template <class Ziel>
Ziel* konvertiert(const Objekt& quelle, int familie)
{
    const Objektkonverter k = finde_Objektkonverter(quelle, familie);
    EXPECT_NE(k, nullptr) << typeid(quelle).name() << " into " << familie;
    Objekt* o = k ? k(quelle) : nullptr;
    auto* z = dynamic_cast<Ziel*>(o);
    EXPECT_NE(z, nullptr) << typeid(quelle).name() << " into " << familie;
    if (!z)
        delete o;
    return z;
}

}  // namespace hvtest
