#pragma once
// Checks of what an object class adds beside its stored forms: the part its
// own scatter and gather carry through each base's slot, its copy and its
// appended copy.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include "Objekt/objekt_testhilfen.h"

namespace objtest {

inline std::string hex(const Objektpuffer& b)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string r;
    for (unsigned char c : bytes(b)) {
        r += ziffern[c >> 4];
        r += ziffern[c & 15];
    }
    return r;
}

// What the object's scatter writes when called through the slot of its base B.
template <class B, class K>
std::string slot_hex(K& objekt)
{
    Objektpuffer b;
    static_cast<B&>(objekt).scatter(b);
    return hex(b);
}

// Read through the same slot into `ziel`, what the slot of B wrote of
// `quelle` is taken whole and alone, and written again alike.
template <class B, class K>
void expect_slot_reads_back(K& quelle, K ziel)
{
    Objektpuffer b;
    static_cast<B&>(quelle).scatter(b);
    size_t cursor = 0;
    static_cast<B&>(ziel).gather(b, cursor);
    EXPECT_EQ(cursor, b.GetDataLen()) << typeid(B).name();
    EXPECT_EQ(slot_hex<B>(ziel), slot_hex<B>(quelle)) << typeid(B).name();
}

// The copy is of the object's own class and holds both stored forms alike;
// copy_to appends such a copy, which ends the list, behind the tail.
template <class K>
void expect_copy_alike(K& objekt)
{
    std::unique_ptr<Objekt> kopie(objekt.clone());
    ASSERT_TRUE(kopie);
    EXPECT_EQ(typeid(*kopie), typeid(K));
    EXPECT_EQ(puffer_hex(*kopie), puffer_hex(objekt));
    EXPECT_EQ(xml_zeilen(*kopie), xml_zeilen(objekt));

    Objekt anfang;
    objekt.next = &anfang;
    Objekt* tail = &anfang;
    objekt.copy_to(tail);
    objekt.next = nullptr;
    ASSERT_NE(tail, &anfang);
    std::unique_ptr<Objekt> angehaengt(tail);
    EXPECT_EQ(anfang.next, tail);
    EXPECT_EQ(tail->next, nullptr);
    EXPECT_EQ(typeid(*tail), typeid(K));
    EXPECT_EQ(puffer_hex(*tail), puffer_hex(objekt));
}

template <class... K>
void expect_copies_alike(K&... objekte)
{
    (expect_copy_alike(objekte), ...);
}

}  // namespace objtest
