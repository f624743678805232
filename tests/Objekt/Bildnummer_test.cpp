// The picture number of an object: taken once, given back by a load when no
// live object holds it, never shared by two live objects but by the versions
// of one in its page's undo steps.
#include <gtest/gtest.h>
#include "Objekt/Bildnummer.h"
#include <memory>

namespace Bildnummer_test {

TEST(Bildnummer, StaysForTheObjectAndIsNeverHeldTwice)
{
    const size_t n = 7340001;
    Bildnummer a;
    EXPECT_EQ(a.get(n), n);
    EXPECT_EQ(a.get(n + 5), n);  // the first number stays
    a.uebernimm(n + 9);          // a number it has is kept
    EXPECT_EQ(a.get(0), n);

    // A load gives back a number no live object holds; a held one is refused.
    Bildnummer b;
    b.uebernimm(n);
    EXPECT_EQ(b.get(n), n + 1);
    auto c = std::make_unique<Bildnummer>();
    c->uebernimm(n + 20);
    EXPECT_EQ(c->get(n), n + 20);

    // A copy is another object with a number of its own ...
    Bildnummer kopie(a);
    EXPECT_EQ(kopie.get(n), n + 2);
    // ... but the original's once that is gone.
    auto original = std::make_unique<Bildnummer>();
    EXPECT_EQ(original->get(n + 30), n + 30);
    Bildnummer schnappschuss(*original);
    Bildnummer kopie_der_kopie(schnappschuss);
    original.reset();
    EXPECT_EQ(schnappschuss.get(n), n + 30);
    EXPECT_EQ(kopie_der_kopie.get(n + 30), n + 31);

    // Once its object is gone a number is free again.
    c.reset();
    Bildnummer d;
    d.uebernimm(n + 20);
    EXPECT_EQ(d.get(1), n + 20);
}

// The copy in an undo step's snapshot is a version of the same object: it
// shares the number, one taken after the snapshot too, and the number stays
// held while any version lives.
TEST(Bildnummer, AnUndoStepsCopySharesTheNumber)
{
    const size_t n = 7340101;
    auto original = std::make_unique<Bildnummer>();
    std::unique_ptr<Bildnummer> fassung;
    {
        const Bildnummer::Fassungen schnappschuss;
        fassung = std::make_unique<Bildnummer>(*original);
    }
    EXPECT_EQ(original->get(n), n);
    EXPECT_EQ(fassung->get(n + 5), n);
    Bildnummer kopie(*fassung);  // an ordinary copy is another object
    EXPECT_EQ(kopie.get(n), n + 1);
    original.reset();
    Bildnummer andere;
    andere.uebernimm(n);  // still held by the version
    EXPECT_EQ(andere.get(n), n + 2);
    fassung.reset();
    Bildnummer frei;
    frei.uebernimm(n);
    EXPECT_EQ(frei.get(1), n);
}

TEST(Bildnummer, TheNumberOfAStoredName)
{
    const struct
    {
        const char* name;
        const char* praefix;
        size_t nummer;
    } faelle[] = {{"Symb93965657917232.png", "Symb", 93965657917232u},
                  {"Symb12.svg", "Symb", 12},
                  {"Symb12", "Symb", 12},
                  {"1_4711.jpg", "1_", 4711},
                  {"0_4711.jpg", "1_", 0},
                  {"Symb.png", "Symb", 0},
                  {"Symb0.png", "Symb", 0},
                  {"Symb012.png", "Symb", 0},
                  {"Symb+12.png", "Symb", 0},
                  {"Symb1a.png", "Symb", 0},
                  {"Symb99999999999999999999999.png", "Symb", 0},
                  {"bild.png", "Symb", 0},
                  {"", "Symb", 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(Bildnummer::aus_Name(f.name, f.praefix), f.nummer) << f.name;
}

}  // namespace Bildnummer_test
